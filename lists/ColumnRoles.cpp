#include "ColumnRoles.h"

#include "lists/ContactColumns.h"
#include "lists/DateOfBirth.h"
#include "engine/Engine.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>

namespace tarnwick {
namespace {

using R = ColumnRole;

constexpr std::array<const char *, kColumnRoleCount> kRoleNames = {
    "nothing", "title", "first name", "surname", "whole name", "position", "company", "address", "address 2",
    "house number", "town", "county", "post code", "telephone", "e-mail", "date of birth", "identifier",
    "language", "category", "free text", "row ID"};

constexpr double kMost = 0.8;         // a shape nearly every value has
constexpr double kPlainly = 0.9;      // values that overrule their header
constexpr double kFew = 0.2;          // a header's own shape too rare to hold
constexpr qsizetype kEnough = 10;     // values to judge more than each one's shape by
constexpr qsizetype kOverrule = 20;   // values before they overrule a header
constexpr qsizetype kConstant = 5;    // one value this often and no other: constant
constexpr qsizetype kFewValues = 10;  // distinct values a category may have at most ...
constexpr qsizetype kFewShare = 5;    // ... and at most one n-th of the values
constexpr int kForenameFormat = 2;    // Engine::gender's answer for a forename alone
constexpr qsizetype kEngineText = 200;

// What the values look like, one shape at a time; each count is of values.
struct Shapes {
    qsizetype n = 0, distinct = 0;
    qsizetype email = 0, date = 0, recentDate = 0, phone = 0, postCode = 0;
    qsizetype code = 0;         // one token that holds a digit: an ID, a customer number
    qsizetype shortNumber = 0;  // up to four digits and a letter: a house number, a row number
    qsizetype street = 0;       // words and a number: "12 High Street", "Via Roma 5"
    qsizetype gender = 0, language = 0, digitsOnly = 0;
    qsizetype plain = 0;     // letters and what names hold between them
    qsizetype longText = 0;  // a sentence rather than a name
    qsizetype lowerCase = 0; // starts with a small letter: no proper noun
    bool dense = false;      // unique whole numbers spanning little more than their count
    double share(qsizetype k) const { return n ? double(k) / double(n) : 0.0; }
    bool unique() const { return n >= kEnough && distinct == n; }
};

bool isEmail(const QString &v)
{
    const qsizetype at = v.indexOf(u'@');
    return at > 0 && at == v.lastIndexOf(u'@') && v.indexOf(u'.', at) > at + 1 && !v.endsWith(u'.')
           && !v.contains(u' ');
}

qsizetype digitCount(const QString &v)
{
    return std::count_if(v.begin(), v.end(), [](QChar c) { return c.isDigit(); });
}

// A number as people write telephones: 7-15 digits, with a leading + or 0 or
// separated in groups; a bare run of digits is a code as much as a number.
bool isPhone(const QString &v)
{
    const qsizetype digits = digitCount(v);
    if (digits < 7 || digits > 15)
        return false;
    bool separated = false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c.isDigit())
            continue;
        if (!QStringView(u" +()-./").contains(c))
            return false;
        separated = separated || (c != u'+' && i > 0);
    }
    return v.startsWith(u'+') || v.startsWith(u'0') || v.startsWith(u'(') || separated;
}

// Post codes of the five countries and the UK (also with a country's letter
// before them), of the US, and the Netherlands' digits and letters.
bool isPostCode(const QString &v)
{
    static const QRegularExpression shapes(
        QStringLiteral("^(?:[A-Z]{1,2}[0-9][A-Z0-9]? ?[0-9][A-Z]{2}"  // UK
                       "|(?:(?:D|F|I|E|A|B|L|CH)-)?[0-9]{5}"          // France, Germany, Italy, Spain
                       "|(?:D|F|I|E|A|B|L|CH)-[0-9]{4}"               // four digits with the country
                       "|[0-9]{5}-[0-9]{4}|[0-9]{4} ?[A-Z]{2})$"),
        QRegularExpression::CaseInsensitiveOption);
    return shapes.match(v).hasMatch();
}

bool isGenderWord(const QString &v)
{
    static const QSet<QString> words = {
        u"m"_qs, u"f"_qs, u"w"_qs, u"h"_qs, u"v"_qs, u"d"_qs, u"x"_qs, u"male"_qs, u"female"_qs, u"man"_qs,
        u"woman"_qs, u"homme"_qs, u"femme"_qs, u"masculin"_qs, u"feminin"_qs, u"mannlich"_qs, u"weiblich"_qs,
        u"divers"_qs, u"maschio"_qs, u"femmina"_qs, u"maschile"_qs, u"femminile"_qs, u"uomo"_qs, u"donna"_qs,
        u"hombre"_qs, u"mujer"_qs, u"masculino"_qs, u"femenino"_qs, u"varon"_qs};
    return words.contains(foldedName(v));
}

QStringList wordsOf(const QString &v) { return v.split(u' ', Qt::SkipEmptyParts); }

Shapes shapesOf(const QStringList &values)
{
    Shapes s;
    const int recent = QDate::currentDate().year() - 2;
    QSet<QString> seen;
    bool numbers = true;
    qint64 low = 0, high = 0;
    for (const QString &v : values) {
        if (v.isEmpty())
            continue;
        ++s.n;
        seen.insert(v);
        const QStringList words = wordsOf(v);
        const qsizetype digits = digitCount(v);
        const bool letters = std::any_of(v.begin(), v.end(), [](QChar c) { return c.isLetter(); });
        if (isEmail(v)) {
            ++s.email;
            continue;
        }
        if (const int date = dedupe::parseWrittenDate(v)) {
            ++s.date;
            s.recentDate += date / 10000 >= recent;
            continue;
        }
        s.phone += isPhone(v);
        s.postCode += isPostCode(v);
        s.gender += isGenderWord(v);
        s.language += letters && contactLanguageOf(v) != 0;
        s.digitsOnly += digits == v.size();
        s.code += words.size() == 1 && digits > 0 && v.size() <= 30;
        static const QRegularExpression houseNumber(QStringLiteral("^[0-9]{1,4} ?[A-Za-z]?$"));
        s.shortNumber += houseNumber.match(v).hasMatch();
        s.street += digits > 0 && digits <= 6 && letters && words.size() >= 2 && words.size() <= 6;
        s.plain += letters && std::all_of(v.begin(), v.end(), [](QChar c) {
                       return c.isLetter() || c.isMark() || QStringView(u" -'.’,").contains(c);
                   });
        s.longText += v.size() > 40 || words.size() > 5;
        s.lowerCase += v.front().isLower();
        if (numbers && digits == v.size() && digits <= 12) {
            const qint64 x = v.toLongLong();
            low = seen.size() == 1 ? x : std::min(low, x);
            high = seen.size() == 1 ? x : std::max(high, x);
        } else {
            numbers = false;
        }
    }
    s.distinct = seen.size();
    s.dense = s.unique() && numbers && high - low < 3 * s.n;
    return s;
}

// Words the engine knows, asked once each, in the list's language first.
class EngineWords {
public:
    EngineWords(Engine *engine, int language) : m_engine(engine)
    {
        m_languages.append(std::clamp(language, 1, 5));
        for (int l = 1; l <= 5; ++l)
            if (l != m_languages.first())
                m_languages.append(l);
    }

    bool forename(const QString &word)
    {
        return cached(m_forenames, word, [&](int lang) { return m_engine->gender(word, lang, kForenameFormat) != u"U"; });
    }
    // Every word of the value is one of the group's (titles: "Dr", "Mme").
    bool allInGroup(const QString &value, int group)
    {
        return cached(m_all[group], value, [&](int lang) {
            return foldedName(m_engine->exclude(value + u" 1"_qs, lang, group)) == u"1";
        });
    }
    // The value holds one of the group's words (a street's "Rue", a trade).
    bool holdsGroupWord(const QString &value, int group)
    {
        return cached(m_some[group], value, [&](int lang) {
            const QString probe = value + u" 1"_qs;
            return m_engine->exclude(probe, lang, group) != probe;
        });
    }

private:
    template <typename Ask>
    bool cached(QHash<QString, bool> &cache, const QString &text, Ask ask)
    {
        if (!m_engine || text.isEmpty() || text.size() > kEngineText)
            return false;
        if (const auto found = cache.constFind(text); found != cache.constEnd())
            return *found;
        const bool yes = std::any_of(m_languages.begin(), m_languages.end(), ask);
        cache.insert(text, yes);
        return yes;
    }

    Engine *m_engine;
    QList<int> m_languages;
    QHash<QString, bool> m_forenames;
    QHash<int, QHash<QString, bool>> m_all, m_some;
};

QString bare(QString word)
{
    while (!word.isEmpty() && !word.back().isLetter())
        word.chop(1);
    return word;
}

// How many values start with a forename (after a title: "Professor Sabine"),
// and how many of two words or more end with one.
struct Forenames {
    qsizetype first = 0, several = 0, lastToo = 0;
};

Forenames forenamesOf(const QStringList &values, EngineWords &words)
{
    Forenames f;
    for (const QString &v : values) {
        const QStringList w = wordsOf(QString(v).replace(u',', u' '));
        if (w.isEmpty())
            continue;
        const bool first = words.forename(bare(w[0])) || (w.size() > 1 && words.forename(bare(w[1])));
        f.first += first;
        if (w.size() > 1) {
            ++f.several;
            f.lastToo += words.forename(bare(w.last()));
        }
    }
    return f;
}

qsizetype countWhere(const QStringList &values, const std::function<bool(const QString &)> &test)
{
    return std::count_if(values.begin(), values.end(), test);
}

// Roles that stand for a name, a place or a line of text.
bool textRole(ColumnRole role)
{
    switch (role) {
    case R::Title:
    case R::FirstName:
    case R::Surname:
    case R::WholeName:
    case R::Position:
    case R::Company:
    case R::Address:
    case R::Address2:
    case R::Town:
    case R::County:
    case R::Category:
    case R::FreeText: return true;
    default: return false;
    }
}

// The share of values that have the shape a header's role wants: for a name
// or a place, any that is not an e-mail, a date or a telephone.
double ownShare(ColumnRole role, const Shapes &s)
{
    switch (role) {
    case R::Email: return s.share(s.email);
    case R::Telephone: return s.share(s.phone + s.digitsOnly);
    case R::DateOfBirth: return s.share(s.date);
    default: return textRole(role) ? 1.0 - s.share(s.email + s.date + s.phone) : 1.0;
    }
}

// The role a header's values plainly show instead of the header's; empty when
// they bear it out or are too few to say.
std::optional<ColumnRole> overruled(ColumnRole proposed, const Shapes &s)
{
    if (s.n < kOverrule || ownShare(proposed, s) >= kFew)
        return std::nullopt;
    const bool typed = proposed == R::Email || proposed == R::Telephone || proposed == R::DateOfBirth;
    if (!typed && !textRole(proposed))
        return std::nullopt;  // numbers and codes may look like anything
    if (s.share(s.email) >= kPlainly)
        return R::Email;
    if (s.share(s.date) >= kPlainly)
        return s.recentDate * 2 > s.date ? R::FreeText : R::DateOfBirth;
    if (s.share(s.phone) >= kPlainly)
        return R::Telephone;
    return std::nullopt;
}

// What a column is when no header says: decided by values alone. Names and
// places (Surname, Town) are told apart afterwards, by the columns beside them.
enum Undecided { kNone, kNameOrPlace, kHouseNumber };

ColumnRole byValues(const QStringList &values, const Shapes &s, EngineWords &words, bool haveEngine,
                    Undecided &later)
{
    later = kNone;
    if (s.n == 0 || (s.n >= kConstant && s.distinct == 1))
        return R::Nothing;
    if (s.share(s.email) >= kMost)
        return R::Email;
    // Dates mostly of the last two years are the record's own, not births.
    if (s.share(s.date) >= kMost)
        return s.recentDate * 2 > s.date ? R::FreeText : R::DateOfBirth;
    if (s.share(s.postCode) >= kMost && !s.dense)
        return R::PostCode;
    if (s.share(s.phone) >= kMost)
        return R::Telephone;
    if (s.n < kEnough)
        return R::FreeText;
    if (s.share(s.gender) >= kMost)
        return R::Category;
    if (s.share(s.language) >= kPlainly && s.share(s.digitsOnly) < kFew)
        return R::Language;
    if (s.share(s.shortNumber) >= kMost) {
        if (s.dense)
            return R::RowId;
        later = kHouseNumber;
        return R::FreeText;
    }
    if (s.share(s.code) >= kMost)
        return s.unique() ? R::RowId : R::Identifier;
    if (s.share(s.street) >= 0.6)
        return R::Address;
    if (haveEngine) {
        if (double(countWhere(values, [&](const QString &v) { return words.allInGroup(v, ElementGroup::NamePrefix); }))
            >= kMost * double(s.n))
            return R::Title;
        const Forenames f = forenamesOf(values, words);
        if (double(f.first) >= 0.6 * double(s.n)) {
            const bool whole = double(f.several) >= 0.7 * double(s.n) && 2 * f.lastToo < f.several;
            return whole ? R::WholeName : R::FirstName;
        }
    }
    if (s.share(s.longText) >= 0.5)
        return R::FreeText;
    if (haveEngine) {
        const double n = double(s.n);
        if (double(countWhere(values, [&](const QString &v) { return words.holdsGroupWord(v, ElementGroup::Occupations); }))
            >= 0.5 * n)
            return R::Category;
        if (double(countWhere(values, [&](const QString &v) { return words.holdsGroupWord(v, ElementGroup::Thoroughfares); }))
            >= 0.5 * n)
            return R::Address;
    }
    if (s.distinct <= kFewValues && s.distinct * kFewShare <= s.n)
        return R::Category;
    if (s.share(s.plain) >= kMost) {
        later = kNameOrPlace;
        return R::FreeText;
    }
    return R::FreeText;
}

}  // namespace

QString columnRoleName(ColumnRole role) { return QString::fromLatin1(kRoleNames[size_t(role)]); }

std::optional<ColumnRole> columnRoleNamed(QStringView name)
{
    const QString folded = foldedName(name);
    for (int r = 0; r < kColumnRoleCount; ++r)
        if (foldedName(QString::fromLatin1(kRoleNames[size_t(r)])) == folded)
            return ColumnRole(r);
    return std::nullopt;
}

std::optional<ColumnRoleOverrides> userRoles(const QList<ColumnRoleChoice> &shown, const QList<ColumnRole> &chosen)
{
    ColumnRoleOverrides given;
    bool changed = false;
    for (qsizetype c = 0; c < shown.size() && c < chosen.size(); ++c) {
        const bool now = chosen[c] != shown[c].role;
        changed = changed || now;
        if (now || shown[c].source == RoleSource::User)
            given.insert(int(c), chosen[c]);
    }
    if (!changed)
        return std::nullopt;
    return given;
}

QList<ColumnRoleChoice> decideColumnRoles(const QStringList &header, const QList<QStringList> &samples,
                                          Engine *engine, int language, const ColumnRoleOverrides &given)
{
    const qsizetype count = header.size();
    QList<ColumnRoleChoice> roles(count);
    QList<Undecided> later(count, kNone);
    QList<qsizetype> distinct(count, 0), sampled(count, 0), lowerCase(count, 0);
    QList<bool> generic(count, false);
    EngineWords words(engine, language);
    const QStringList none;
    for (qsizetype c = 0; c < count; ++c) {
        if (const auto user = given.constFind(int(c)); user != given.constEnd()) {
            roles[c] = {*user, RoleSource::User};
            continue;
        }
        const QStringList &values = c < samples.size() ? samples[c] : none;
        const Shapes s = shapesOf(values);
        distinct[c] = s.distinct;
        sampled[c] = s.n;
        lowerCase[c] = s.lowerCase;
        bool isGeneric = false;
        if (const std::optional<ColumnRole> proposed = headerRoleOf(header[c], &isGeneric)) {
            if (const std::optional<ColumnRole> shown = overruled(*proposed, s)) {
                roles[c] = {*shown, RoleSource::Values};
            } else {
                roles[c] = {*proposed, RoleSource::Header};
                generic[c] = isGeneric;
            }
            continue;
        }
        roles[c] = {byValues(values, s, words, engine != nullptr, later[c]), RoleSource::Values};
    }
    auto has = [&](ColumnRole role) {
        return std::any_of(roles.begin(), roles.end(), [&](const ColumnRoleChoice &r) { return r.role == role; });
    };
    auto hasOther = [&](ColumnRole role, qsizetype self) {
        for (qsizetype c = 0; c < count; ++c)
            if (c != self && roles[c].role == role && !generic[c])
                return true;
        return false;
    };

    // A generic "Name": the surname beside a first name with no better
    // surname column; else the whole name, unless a column is named so.
    bool surnameTaken = has(R::Surname);
    for (qsizetype c = 0; c < count; ++c) {
        if (!generic[c])
            continue;
        if (!surnameTaken && has(R::FirstName)) {
            roles[c].role = R::Surname;
            surnameTaken = true;
        } else if (hasOther(R::WholeName, c)) {
            roles[c].role = R::FreeText;
        }
        generic[c] = false;
    }

    // Names and places are written with a capital in all five languages; a
    // column of plain words many of which start small (occupations, states)
    // is none, unless the list writes its forenames so too.
    qsizetype firstValues = 0, firstLower = 0;
    for (qsizetype c = 0; c < count; ++c)
        if (roles[c].role == R::FirstName) {
            firstValues += sampled[c];
            firstLower += lowerCase[c];
        }
    const double usualLower = firstValues ? double(firstLower) / double(firstValues) : 0.0;
    // Columns of plain words: the surname where a first name wants one (or no
    // name is there at all), the one of most distinct values; places have
    // fewer. The rest are the town, then the county.
    QList<qsizetype> plain;
    for (qsizetype c = 0; c < count; ++c) {
        if (later[c] != kNameOrPlace)
            continue;
        const double lower = double(lowerCase[c]) / double(sampled[c]);
        if (lower >= std::max(0.3, 2 * usualLower))
            roles[c].role = distinct[c] * kFewShare <= sampled[c] ? R::Category : R::FreeText;
        else
            plain.append(c);
    }
    std::stable_sort(plain.begin(), plain.end(), [&](qsizetype a, qsizetype b) { return distinct[a] > distinct[b]; });
    const bool anyName = has(R::Surname) || has(R::WholeName) || has(R::Company);
    if (!plain.isEmpty() && !has(R::Surname) && (has(R::FirstName) || !anyName)) {
        roles[plain.takeFirst()].role = R::Surname;
    }
    std::sort(plain.begin(), plain.end());
    for (const qsizetype c : plain) {
        if (!has(R::Town))
            roles[c].role = R::Town;
        else if (!has(R::County))
            roles[c].role = R::County;
    }
    // Short numbers are house numbers only beside a street.
    for (qsizetype c = 0; c < count; ++c)
        if (later[c] == kHouseNumber && has(R::Address) && !has(R::HouseNumber))
            roles[c].role = R::HouseNumber;
    return roles;
}

}  // namespace tarnwick
