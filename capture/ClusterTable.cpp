#include "ClusterTable.h"

#include "i18n/Catalogue.h"
#include "i18n/LanguageLocale.h"
#include "lists/DateOfBirth.h"
#include "lists/DedupeText.h"

#include <QHash>

#include <algorithm>

#include <cmath>

namespace tarnwick {
namespace {

using dedupe::ExtraKind;
using dedupe::Field;

// Captions of the twelve contact lines, as the contact grid heads them.
constexpr int kLineKeys[contact::kFieldCount] = {136, 137, 142, 121, 124, 22, 22, 125, 126, 127, 122, 78};
constexpr int kLanguageKey = 334;
// English, French, German, Italian, Spanish: the language page's names.
constexpr int kLanguageNameKeys[5] = {6, 8, 7, 10, 9};
// A further column is named by its own header (0).
constexpr int kFieldKeys[dedupe::FieldCount] = {137, 142, 124, 22, 125, 127, 122, 78, 136, 121, 332, 333, 126, 0, 0, 0, 0};

// The words of each field's agreement levels, strongest first (the levels the
// comparison of lists/DedupeCompare.h gives); the last one is disagreement.
constexpr int kWrittenOut = 392, kSameNumber = 393, kSameDate = 394, kOtherHome = 395;
constexpr int kExact = 321, kSounds = 340, kSlip = 323, kSimilar = 324, kDiffers = 325;
const std::array<std::array<int, dedupe::kMaxLevels>, dedupe::FieldCount> kLevelKeys = {{
    {kExact, kSounds, kSlip, kSimilar, kDiffers},  // first name
    {kExact, kSounds, kSlip, kSimilar, kDiffers},  // surname
    {kExact, 322, kSimilar, kDiffers},             // company
    {kExact, 341, 342, kDiffers},                  // address
    {kExact, kSlip, kDiffers},                     // town
    {kExact, kSlip, kDiffers},                     // post code
    {346, kExact, 343, kDiffers},                  // telephone: a mobile, another number
    {kExact, 328, kDiffers},                       // e-mail
    {kExact, kDiffers},                            // title
    {kExact, kDiffers},                            // position
    {kExact, 329, 344, kDiffers},                  // date of birth
    {kExact, kSlip, kDiffers},                     // identifier
    {kExact, kDiffers},                            // county
    {kExact, kSlip, kDiffers},                     // the list's further columns
    {kExact, kSlip, kDiffers},
    {kExact, kSlip, kDiffers},
    {kExact, kSlip, kDiffers},
}};

// The extra column a further field compares, -1 when none.
int otherColumn(const dedupe::ListInput &list, Field field)
{
    return field >= dedupe::Other1 && field < dedupe::FieldCount
               ? dedupe::otherColumnsOf(list.extraKinds)[size_t(field - dedupe::Other1)]
               : -1;
}

QString fieldCaption(const dedupe::ListInput &list, Field field, int language)
{
    if (field < 0 || field >= dedupe::FieldCount)
        return {};
    return field >= dedupe::Other1 ? list.extraHeaders.value(otherColumn(list, field))
                                   : CatalogueText(language, kFieldKeys[field]);
}

QString lineCaption(int language, int line)
{
    QString caption = CatalogueText(language, kLineKeys[line]);
    if (line == 5 || line == 6)
        caption += line == 5 ? QStringLiteral(" 1") : QStringLiteral(" 2");
    return caption;
}

QString folded(const QString &value) { return value.simplified().toCaseFolded(); }

QString joined(const QStringList &parts)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            kept.append(p.trimmed());
    return kept.join(QStringLiteral(", "));
}

QString extrasOfKind(const dedupe::ListInput &list, const dedupe::Record &r, ExtraKind kind)
{
    QStringList values;
    for (qsizetype k = 0; k < list.extraKinds.size() && k < r.extra.size(); ++k)
        if (list.extraKinds[k] == kind)
            values.append(r.extra[k]);
    return joined(values);
}

// The text a field of the evidence compares.
QString fieldValue(const dedupe::ListInput &list, const dedupe::Record &r, Field field)
{
    const auto &f = r.fields;
    switch (field) {
    case dedupe::FirstName: return f[1];
    case dedupe::Surname: return f[2];
    case dedupe::Company: return f[4];
    case dedupe::Address: return joined({extrasOfKind(list, r, ExtraKind::HouseNumber), f[5], f[6]});
    case dedupe::Town: return f[7];
    case dedupe::PostCode: return f[9];
    case dedupe::Telephone: return f[10];
    case dedupe::Email: return f[11];
    case dedupe::Title: return f[0];
    case dedupe::Position: return f[3];
    case dedupe::DateOfBirth: return extrasOfKind(list, r, ExtraKind::DateOfBirth);
    case dedupe::Identifier: return extrasOfKind(list, r, ExtraKind::Identifier);
    case dedupe::County: return f[8];
    default: return r.extra.value(otherColumn(list, field));
    }
}

QString signedNumber(const QLocale &locale, double value)
{
    const QString digits = locale.toString(std::fabs(value), 'f', 1);
    if (locale.toString(std::fabs(value), 'f', 1) == locale.toString(0.0, 'f', 1))
        return digits;
    return (value < 0 ? QString(QChar(0x2212)) : locale.positiveSign()) + digits;
}

// writtenAlike: the two values read alike as typed; where they do not, the
// comparison made them the same (a street type written out, a number with
// its country code), and the words say so rather than "agrees exactly".
QString levelWords(int language, Field field, int level, int levels, bool swappedNames, bool writtenAlike)
{
    const auto text = [language](int key) { return CatalogueText(language, key); };
    if (level == dedupe::kMissing)
        return text(326);
    const auto &keys = kLevelKeys[size_t(field)];
    // A model with other levels than these still reads: its last level
    // disagrees, others agree partly.
    const int known = int(std::count_if(keys.begin(), keys.end(), [](int k) { return k != 0; }));
    const int sameKey = field == dedupe::Telephone ? kSameNumber : field == dedupe::DateOfBirth ? kSameDate : kWrittenOut;
    QString words = !writtenAlike && level >= 0 && level < levels - 1 && readsAsSame(field, level)
                            && keys[size_t(level)] == kExact
                        ? text(sameKey)
                    : level == 0                             ? text(keys[0] ? keys[0] : kExact)
                    : level >= levels - 1                  ? text(kDiffers)
                    : levels == known && level < known     ? text(keys[size_t(level)])
                                                           : text(327);
    if (swappedNames && (field == dedupe::FirstName || field == dedupe::Surname))
        words += QStringLiteral(" (") + text(330) + QLatin1Char(')');
    return words;
}

}  // namespace

QString columnValue(const dedupe::Record &record, int source, int language)
{
    if (source == dedupe::kLanguageColumn)
        return record.language >= 1 && record.language <= 5
                   ? CatalogueText(language, kLanguageNameKeys[record.language - 1])
                   : QString();
    if (source >= dedupe::kExtraColumn)
        return record.extra.value(source - dedupe::kExtraColumn);
    return source >= 0 && source < contact::kFieldCount ? record.fields[size_t(source)] : QString();
}

int fieldOfColumn(const dedupe::ListInput &list, int source)
{
    // Contact lines 0-11 as the comparison reads them: both address lines
    // are one address.
    static constexpr int kLineFields[contact::kFieldCount] = {
        dedupe::Title, dedupe::FirstName, dedupe::Surname, dedupe::Position, dedupe::Company, dedupe::Address,
        dedupe::Address, dedupe::Town, dedupe::County, dedupe::PostCode, dedupe::Telephone, dedupe::Email};
    if (source >= 0 && source < contact::kFieldCount)
        return kLineFields[source];
    if (source < dedupe::kExtraColumn)
        return -1;
    switch (list.extraKinds.value(source - dedupe::kExtraColumn)) {
    case ExtraKind::DateOfBirth: return dedupe::DateOfBirth;
    case ExtraKind::Identifier: return dedupe::Identifier;
    case ExtraKind::HouseNumber: return dedupe::Address;
    default: {
        const auto others = dedupe::otherColumnsOf(list.extraKinds);
        const auto at = std::find(others.begin(), others.end(), source - dedupe::kExtraColumn);
        return at == others.end() ? -1 : dedupe::Other1 + int(at - others.begin());
    }
    }
}

bool readsAsSame(Field field, int level)
{
    // A landline and a mobile number are both the same number.
    return level == 0 || (field == dedupe::Telephone && level == 1);
}

QString comparableValue(const dedupe::ListInput &list, int source, const QString &value)
{
    const auto kind = source >= dedupe::kExtraColumn ? list.extraKinds.value(source - dedupe::kExtraColumn)
                                                      : ExtraKind::Other;
    if (kind == ExtraKind::DateOfBirth)
        if (const int date = dedupe::parseDateOfBirth(value); date > 0)
            return QString::number(date);
    // A number as the comparison reads it: "+44 1632 400000" is "01632 400000".
    if (source == 10)
        if (const QString digits = dedupe::telephoneDigits(value); !digits.isEmpty())
            return digits;
    if (kind == ExtraKind::Identifier || source == 9 || source == 10) {
        QString kept;
        for (QChar c : value)
            if (c.isLetterOrNumber())
                kept.append(c);
        return kept;
    }
    return value;
}

QList<ResultColumn> resultColumns(const dedupe::ListInput &list, int language)
{
    std::array<bool, contact::kFieldCount> used{};
    bool languages = false;
    for (const dedupe::Record &r : list.records) {
        for (int line = 0; line < contact::kFieldCount; ++line)
            used[size_t(line)] = used[size_t(line)] || !r.fields[size_t(line)].trimmed().isEmpty();
        languages = languages || r.language > 0;
    }
    QList<ResultColumn> columns;
    for (int line = 0; line < contact::kFieldCount; ++line)
        if (used[size_t(line)])
            columns.append({line, lineCaption(language, line)});
    for (qsizetype k = 0; k < list.extraHeaders.size(); ++k)
        columns.append({dedupe::kExtraColumn + int(k), list.extraHeaders[k]});
    if (languages)
        columns.append({dedupe::kLanguageColumn, CatalogueText(language, kLanguageKey)});
    return columns;
}

QList<Agreement> agreementOf(const QStringList &values, const QList<std::pair<int, int>> &same)
{
    // Values that agree form one set: equal texts, or two the comparison
    // read as the same, also through a third.
    const int n = int(values.size());
    QList<int> root(n);
    for (int i = 0; i < n; ++i)
        root[i] = i;
    const auto find = [&root](int i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    QStringList keys;
    QHash<QString, int> firstOf;
    int given = 0;
    for (int i = 0; i < n; ++i) {
        keys.append(folded(values[i]));
        if (keys.back().isEmpty())
            continue;
        ++given;
        if (const auto it = firstOf.constFind(keys.back()); it != firstOf.constEnd())
            root[find(i)] = find(*it);
        else
            firstOf.insert(keys.back(), i);
    }
    for (const auto &[i, j] : same)
        if (i >= 0 && j >= 0 && i < n && j < n && !keys[i].isEmpty() && !keys[j].isEmpty())
            root[find(j)] = find(i);
    QHash<int, int> count;
    for (int i = 0; i < n; ++i)
        if (!keys[i].isEmpty())
            ++count[find(i)];
    QList<Agreement> out;
    for (int i = 0; i < n; ++i)
        out.append(keys[i].isEmpty()          ? Agreement::Empty
                   : given == 1               ? Agreement::Alone
                   : count.value(find(i)) > 1 ? Agreement::Agrees
                                              : Agreement::Differs);
    return out;
}

QLocale localeOf(int language) { return languageLocale(language); }

QString percentText(int language, double probability)
{
    const double percent = probability * 100.0;
    // Small shares keep two significant digits rather than reading as nothing.
    const int decimals = percent >= 1.0 || percent <= 0.0 ? 1 : qBound(1, 1 - int(std::floor(std::log10(percent))), 4);
    return CatalogueText(language, 301).arg(localeOf(language).toString(percent, 'f', decimals));
}

QString levelText(int language, Field field, int level, int levels, bool swappedNames)
{
    return levelWords(language, field, level, levels, swappedNames, true);
}

QString modelNotice(const dedupe::ListInput &list, const dedupe::Model &model, int language)
{
    QStringList notices;
    if (model.check != dedupe::ModelSound) {
        const QString field = fieldCaption(list, Field(model.checkField), language);
        const QString failed = model.check == dedupe::ModelNotSettled         ? CatalogueText(language, 351)
                               : model.check == dedupe::ModelAgreementAgainst ? CatalogueText(language, 352).arg(field)
                               : model.check == dedupe::ModelLevelsInverted   ? CatalogueText(language, 353).arg(field)
                                                                              : CatalogueText(language, 354);
        notices.append(CatalogueText(language, 350).arg(failed));
    }
    if (model.households)
        notices.append(CatalogueText(language, 355));
    return notices.join(u'\n');
}

QList<EvidenceRow> evidenceRows(const dedupe::ListInput &list, const dedupe::Model &model,
                                const dedupe::ScoredPair &pair, int language)
{
    const QLocale locale = localeOf(language);
    const dedupe::Record &a = list.records.at(pair.a);
    const dedupe::Record &b = list.records.at(pair.b);
    QList<EvidenceRow> rows;
    const std::uint32_t atHome = dedupe::sharedAtHome(pair.level, model.households);
    // Names compared crossed are shown crossed: each row beside the value it
    // was compared with (Sophie Nash's first name against "Sophie" typed in
    // the surname's place).
    auto shownField = [&](const dedupe::Record &r, Field field) {
        const bool crossed = pair.swappedNames && (field == dedupe::FirstName || field == dedupe::Surname)
                             && (&r == &a) == pair.firstCrossed;
        return crossed ? (field == dedupe::FirstName ? dedupe::Surname : dedupe::FirstName) : field;
    };
    for (int f = 0; f < dedupe::FieldCount; ++f) {
        const auto field = Field(f);
        if (!dedupe::fieldInUse(model, f))
            continue;
        EvidenceRow row{field, fieldCaption(list, field, language), fieldValue(list, a, shownField(a, field)),
                        fieldValue(list, b, shownField(b, field)), {}, {}, {}, false};
        const int level = pair.level[size_t(f)];
        if (row.valueA.isEmpty() && row.valueB.isEmpty() && level == dedupe::kMissing)
            continue;
        row.missing = level == dedupe::kMissing;
        row.level = levelWords(language, field, level, model.levels[size_t(f)], pair.swappedNames,
                               row.valueA.isEmpty() || row.valueB.isEmpty()
                                   || folded(row.valueA) == folded(row.valueB));
        if (!row.missing) {
            row.weight = signedNumber(locale, pair.weight[size_t(f)]);
            // The library gives exactly no weight to an agreement another field
            // already counts, or that a household shares.
            // A household shares what agrees; a post code that differs with
            // the address is one move, counted by the address.
            const bool differs = level >= model.levels[size_t(f)] - 1;
            if (pair.weight[size_t(f)] == 0.f)
                row.reason = CatalogueText(language, differs ? (field == dedupe::PostCode ? kOtherHome : 345)
                                                     : (atHome >> f & 1u) ? 347
                                                                          : 345);
            else if (level < dedupe::kMaxLevels) {
                row.reason = CatalogueText(language, 331)
                                 .arg(percentText(language, model.m[size_t(f)][size_t(level)]),
                                      percentText(language, model.u[size_t(f)][size_t(level)]));
                // The shares alone give the level's own weight: say why the
                // weight shown is another (a rare or common value, or a
                // weaker level held to what a closer agreement weighs).
                constexpr double kShown = 0.05;
                const double held = dedupe::heldWeight(model, f, level);
                if (std::abs(pair.weight[size_t(f)] - held) > kShown)
                    row.reason = CatalogueText(language, 349).arg(row.reason);
                else if (dedupe::levelWeight(model, f, level) - held > kShown)
                    row.reason = CatalogueText(language, 348).arg(row.reason);
            }
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace tarnwick
