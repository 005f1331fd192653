/*
 * Writes and reads the two hand-off formats of the dedupe stages: a JSON model file carrying the
 * learnt Model and the identity of the list it came from, and a little-endian binary file of one
 * shard's scored pairs. Each format function has a parser that checks every value it reads back
 * and throws StageFileProblem through damaged() on the first bad one, so a caller gets either a
 * complete structure or an exception. identifyList hashes a list file into the ListIdentity that
 * formatModelFile stores, which lets a later stage compare the list it is given with the one the
 * model was learnt from.
 */
#include "DedupeStageFiles.h"
#include "lists/Comparisons.h"

#include "DedupeCompare.h"
#include "core/Failure.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>

namespace tarnwick::dedupe {
namespace {

constexpr char kFormat[] = "tarnwick-dedupe model";
constexpr int kVersion = 1;
constexpr char kPairMagic[] = "TWPAIRS1";


// Zero-pads to exactly 16 lowercase hex digits, e.g. 255 becomes "00000000000000ff";
// parseModelFile rejects any fingerprint that is not exactly 16 characters long.
QString hex(std::uint64_t v) { return QStringLiteral("%1").arg(v, 16, 16, QChar(u'0')); }

// Every validation failure in the parsers goes through here, so all of them surface as
// StageFileProblem rather than Failure.
[[noreturn]] void damaged(const QString &why) { throw StageFileProblem(why); }

// Writes only the first `count` entries, one per level the field uses; the rest of the fixed-size
// array is left out of the file.
QJsonArray numbers(const std::array<double, kMaxLevels> &values, int count)
{
    QJsonArray a;
    for (int l = 0; l < count; ++l)
        a.append(values[size_t(l)]);
    return a;
}

// A probability per level, exactly `count` of them.
void readLevels(const QJsonValue &value, int count, const QString &where, std::array<double, kMaxLevels> &out)
{
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != count)
        damaged(QStringLiteral("%1 should hold %2 numbers").arg(where).arg(count));
    for (int l = 0; l < count; ++l) {
        // The -1 default makes a non-number fail the range test; the !(a && b) form also rejects
        // NaN.
        const double v = a[l].toDouble(-1.0);
        if (!a[l].isDouble() || !(v >= 0.0 && v <= 1.0))
            damaged(QStringLiteral("%1 holds %2, not a probability").arg(where, a[l].toVariant().toString()));
        out[size_t(l)] = v;
    }
}

QJsonArray strings(const QStringList &list)
{
    QJsonArray a;
    for (const QString &s : list)
        a.append(s);
    return a;
}

// A missing key gives a non-array value and is rejected; an empty array is accepted and yields an
// empty list.
QStringList stringsOf(const QJsonValue &value, const QString &where)
{
    if (!value.isArray())
        damaged(QStringLiteral("%1 is missing").arg(where));
    QStringList out;
    for (const QJsonValue &v : value.toArray()) {
        if (!v.isString())
            damaged(QStringLiteral("%1 holds something other than text").arg(where));
        out.append(v.toString());
    }
    return out;
}

// Accepts a JSON number only if it is integral and within [low, high]; 3.5 fails the floor test
// and a missing key fails isDouble. Upper bounds of 2^52 keep the value exactly representable in a
// double.
qint64 wholeNumber(const QJsonObject &o, const char *key, qint64 low, qint64 high)
{
    const QJsonValue v = o.value(QLatin1StringView(key));
    const double d = v.toDouble(-1.0);
    if (!v.isDouble() || d != std::floor(d) || d < double(low) || d > double(high))
        damaged(QStringLiteral("\"%1\" is missing or not a whole number from %2 to %3")
                    .arg(QLatin1StringView(key))
                    .arg(low)
                    .arg(high));
    return qint64(d);
}

}  // namespace

// Out-of-range indexes return an empty name instead of reading past the comparison table.
const char *fieldName(int field) { return field >= 0 && field < FieldCount ? kComparisons[size_t(field)].name : ""; }

ListIdentity identifyList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file %1").arg(path));
    ListIdentity id;
    id.file = QFileInfo(path).fileName();
    // The loop applies FNV-1a 64 as the header describes: xor each byte into the hash, then
    // multiply by the prime, in file order.
    std::uint64_t h = 1469598103934665603ull;
    QByteArray chunk;
    // Reads in 1 MiB chunks, so large lists never have to fit in memory; an empty read ends the
    // loop both at end of file and on error, which is why the error is checked afterwards.
    while (!(chunk = file.read(1 << 20)).isEmpty()) {
        for (const char c : chunk)
            h = (h ^ std::uint8_t(c)) * 1099511628211ull;
        id.bytes += chunk.size();
    }
    if (file.error() != QFileDevice::NoError)
        throw Failure(QStringLiteral("Cannot open file %1").arg(path));
    id.fingerprint = h;
    return id;
}

QByteArray formatModelFile(const ModelFile &file)
{
    const Model &m = file.model;
    QJsonArray fields;
    for (int f = 0; f < FieldCount; ++f)
        fields.append(QJsonObject{{u"name"_qs, QString::fromLatin1(fieldName(f))},
                                  {u"m"_qs, numbers(m.m[size_t(f)], m.levels[size_t(f)])},
                                  {u"u"_qs, numbers(m.u[size_t(f)], m.levels[size_t(f)])}});
    // The extra column each of Other1..Other4 compares (-1: none).
    QJsonArray otherColumns;
    // otherColumn is written in full, so the parser can require exactly kOtherFields entries.
    for (const int k : m.otherColumn)
        otherColumns.append(k);
    // The byte size and contact count go out as doubles because JSON numbers are doubles; the
    // parser caps them at 2^52 to match.
    const QJsonObject list{{u"file"_qs, file.list.file},
                           {u"bytes"_qs, double(file.list.bytes)},
                           {u"fingerprint"_qs, hex(file.list.fingerprint)},
                           {u"header"_qs, strings(file.list.header)},
                           {u"roles"_qs, strings(file.list.roles)},
                           {u"language"_qs, file.list.language},
                           {u"contacts"_qs, double(file.list.contacts)}};
    const QJsonObject model{
        {u"prior"_qs, m.prior},
        {u"iterations"_qs, m.iterations},
        {u"households"_qs, m.households},
        {u"check"_qs, m.check},
        {u"check field"_qs, m.checkField >= 0 ? QJsonValue(QString::fromLatin1(fieldName(m.checkField))) : QJsonValue()},
        {u"other columns"_qs, otherColumns},
        {u"fields"_qs, fields}};
    const QJsonObject root{{u"format"_qs, QString::fromLatin1(kFormat)},
                           {u"version"_qs, kVersion},
                           {u"list"_qs, list},
                           {u"blocked pairs"_qs, double(file.blockedPairs)},
                           {u"model"_qs, model}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ModelFile parseModelFile(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull())
        damaged(QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = doc.object();
    if (root.value(u"format"_qs).toString() != QLatin1StringView(kFormat))
        damaged(QStringLiteral("not a model file of tarnwick-dedupe"));
    // toInt(-1) turns a missing or non-integer version into -1, which never equals kVersion.
    if (root.value(u"version"_qs).toInt(-1) != kVersion)
        damaged(QStringLiteral("a model file of another version"));
    ModelFile out;
    const QJsonObject list = root.value(u"list"_qs).toObject();
    bool ok = false;
    // The fingerprint must parse as base-16 and also be exactly 16 characters long, mirroring
    // hex().
    out.list.fingerprint = list.value(u"fingerprint"_qs).toString().toULongLong(&ok, 16);
    if (!ok || list.value(u"fingerprint"_qs).toString().size() != 16)
        damaged(QStringLiteral("the list's fingerprint is missing"));
    out.list.file = list.value(u"file"_qs).toString();
    out.list.bytes = wholeNumber(list, "bytes", 0, qint64(1) << 52);
    out.list.header = stringsOf(list.value(u"header"_qs), u"the list's header"_qs);
    out.list.roles = stringsOf(list.value(u"roles"_qs), u"the columns' roles"_qs);
    // Roles are per column, so the two lists must have the same length.
    if (out.list.roles.size() != out.list.header.size())
        damaged(QStringLiteral("%1 roles for %2 columns").arg(out.list.roles.size()).arg(out.list.header.size()));
    out.list.language = int(wholeNumber(list, "language", 1, 5));
    out.list.contacts = wholeNumber(list, "contacts", 0, qint64(1) << 52);
    out.blockedPairs = wholeNumber(root, "blocked pairs", 0, qint64(1) << 62);

    const QJsonObject model = root.value(u"model"_qs).toObject();
    Model &m = out.model;
    const QJsonValue prior = model.value(u"prior"_qs);
    if (!prior.isDouble() || !(prior.toDouble() > 0.0 && prior.toDouble() < 1.0))
        damaged(QStringLiteral("the prior is missing or not a probability"));
    m.prior = prior.toDouble();
    m.iterations = int(wholeNumber(model, "iterations", 0, 1 << 30));
    if (!model.value(u"households"_qs).isBool())
        damaged(QStringLiteral("\"households\" is missing"));
    m.households = model.value(u"households"_qs).toBool();
    m.check = int(wholeNumber(model, "check", ModelSound, ModelPriorImplausible));
    const QJsonArray fields = model.value(u"fields"_qs).toArray();
    // Marks each field as it is read, so a duplicate is rejected inside the loop and an absent
    // field in the check after it; fields may appear in any order.
    std::array<bool, FieldCount> seen{};
    for (const QJsonValue &v : fields) {
        const QJsonObject field = v.toObject();
        const QString name = field.value(u"name"_qs).toString();
        int f = 0;
        while (f < FieldCount && name != QLatin1StringView(fieldName(f)))
            ++f;
        if (f == FieldCount || seen[size_t(f)])
            damaged(name.isEmpty() ? QStringLiteral("a field without a name")
                                   : QStringLiteral("field %1 unknown or given twice").arg(name));
        seen[size_t(f)] = true;
        // The comparisons give each field its levels; a model of other levels scores nothing right.
        const int levels = kLevels[size_t(f)];
        m.levels[size_t(f)] = levels;
        // readLevels requires exactly kLevels entries, so a file written with another level count
        // is rejected here rather than misread.
        readLevels(field.value(u"m"_qs), levels, QStringLiteral("m of %1").arg(name), m.m[size_t(f)]);
        readLevels(field.value(u"u"_qs), levels, QStringLiteral("u of %1").arg(name), m.u[size_t(f)]);
    }
    for (int f = 0; f < FieldCount; ++f)
        if (!seen[size_t(f)])
            damaged(QStringLiteral("field %1 is missing").arg(QLatin1StringView(fieldName(f))));
    const QJsonArray others = model.value(u"other columns"_qs).toArray();
    if (others.size() != kOtherFields)
        damaged(QStringLiteral("\"other columns\" must name %1 columns (-1 for none)").arg(kOtherFields));
    for (int k = 0; k < kOtherFields; ++k) {
        const QJsonValue v = others[k];
        if (!v.isDouble() || v.toDouble() != double(v.toInt()) || v.toInt() < -1)
            damaged(QStringLiteral("\"other columns\" holds something other than column numbers"));
        m.otherColumn[size_t(k)] = v.toInt();
    }
    const QJsonValue checkField = model.value(u"check field"_qs);
    m.checkField = -1;
    // A missing key is undefined, not null, so it reaches the lookup and must name a field; only
    // an explicit null leaves checkField at -1.
    if (!checkField.isNull()) {
        const QString name = checkField.toString();
        for (int f = 0; f < FieldCount; ++f)
            if (name == QLatin1StringView(fieldName(f)))
                m.checkField = f;
        if (m.checkField < 0)
            damaged(QStringLiteral("\"check field\" names no field"));
    }
    return out;
}

QByteArray formatPairFile(const ShardPairs &pairs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // SinglePrecision makes the stream write floating values as the 32-bit floats the format
    // specifies; the parser sets the same mode.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData(kPairMagic, 8);
    // This header is 8 magic bytes plus 8+4+4+8+4+8, 44 bytes in all, which is the offset
    // parsePairFile subtracts before dividing the rest into pairs.
    out << quint64(pairs.fingerprint) << qint32(pairs.shard) << qint32(pairs.shards) << qint64(pairs.comparisons)
        << qint32(FieldCount) << qint64(pairs.pairs.size());
    for (const ScoredPair &p : pairs.pairs) {
        out << qint32(p.a) << qint32(p.b) << p.probability
            << quint8((p.swappedNames ? 1 : 0) | (p.firstCrossed ? 2 : 0) | (p.heldApart ? 4 : 0) | (p.identity ? 8 : 0));
        for (int f = 0; f < FieldCount; ++f)
            out << qint8(p.level[size_t(f)]) << p.weight[size_t(f)];
    }
    return bytes;
}

ShardPairs parsePairFile(const QByteArray &bytes)
{
    // The magic is checked on the raw bytes before any stream reading begins.
    if (!bytes.startsWith(kPairMagic))
        damaged(QStringLiteral("not a pair file of tarnwick-dedupe score"));
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    in.skipRawData(8);
    ShardPairs s;
    quint64 fingerprint = 0;
    qint32 shard = 0, shards = 0, fields = 0;
    qint64 comparisons = 0, count = 0;
    in >> fingerprint >> shard >> shards >> comparisons >> fields >> count;
    // Each pair takes 13 fixed bytes (a, b, probability, flags) plus 5 per field (an i8 level and
    // an f32 weight).
    constexpr qint64 kPairBytes = 4 + 4 + 4 + 1 + FieldCount * 5;
    // Requiring the payload to be a whole multiple of kPairBytes equal to count pairs keeps a
    // damaged count from sizing the resize below beyond the data present.
    if (in.status() != QDataStream::Ok || shards < 1 || shard < 0 || shard >= shards || comparisons < 0
        || fields != FieldCount || count < 0 || count != (bytes.size() - 44) / kPairBytes
        || (bytes.size() - 44) % kPairBytes != 0)
        damaged(QStringLiteral("a damaged pair file"));
    s.fingerprint = fingerprint;
    s.shard = shard;
    s.shards = shards;
    s.comparisons = comparisons;
    s.pairs.resize(count);
    for (ScoredPair &p : s.pairs) {
        qint32 a = 0, b = 0;
        quint8 flags = 0;
        in >> a >> b >> p.probability >> flags;
        p.a = a;
        p.b = b;
        p.swappedNames = flags & 1;
        p.firstCrossed = flags & 2;
        p.heldApart = flags & 4;
        p.identity = flags & 8;
        for (int f = 0; f < FieldCount; ++f) {
            qint8 level = 0;
            in >> level >> p.weight[size_t(f)];
            p.level[size_t(f)] = level;
        }
        // Each pair must have 0 <= a < b and a probability in [0, 1]; NaN fails the probability
        // test.
        if (a < 0 || b <= a || !(p.probability >= 0.f && p.probability <= 1.f))
            damaged(QStringLiteral("a damaged pair file"));
    }
    // This catches any read that ran past the end of the data, which the per-pair checks do not
    // test.
    if (in.status() != QDataStream::Ok)
        damaged(QStringLiteral("a damaged pair file"));
    return s;
}

}  // namespace tarnwick::dedupe
