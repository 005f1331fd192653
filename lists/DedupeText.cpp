#include "DedupeText.h"

#include <cstring>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace tarnwick::dedupe {
namespace {

// Letters that do not decompose into a base letter and a mark.
QStringView specialFold(char16_t c)
{
    switch (c) {
    case u'ß': return u"ss";
    case u'æ': return u"ae";
    case u'œ': return u"oe";
    case u'ø': return u"o";
    case u'ł': return u"l";
    case u'đ': return u"d";
    case u'ð': return u"d";
    case u'þ': return u"th";
    case u'ı': return u"i";
    case u'º': return u"o";  // superscript letters of abbreviations: Pº, Avª
    case u'ª': return u"a";
    default: return {};
    }
}

}  // namespace

QString folded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool space = false;
    auto put = [&](QChar c) {
        if (space && !out.isEmpty())
            out += u' ';
        space = false;
        out += c;
    };
    for (const QChar raw : text) {
        const QChar c = raw.toLower();
        if (c.unicode() < 128) {
            if (c.isLetterOrNumber())
                put(c);
            else
                space = true;
            continue;
        }
        if (const QStringView s = specialFold(c.unicode()); !s.isEmpty()) {
            for (QChar x : s)
                put(x);
            continue;
        }
        if (c.isMark())
            continue;
        if (!c.isLetterOrNumber()) {
            space = true;
            continue;
        }
        const QString d = c.decomposition();
        if (d.isEmpty() || c.decompositionTag() != QChar::Canonical) {
            put(c);
            continue;
        }
        for (QChar x : d)
            if (!x.isMark())
                put(x.toLower());
    }
    return out;
}

QString alphanumericUpper(QStringView text)
{
    QString out;
    for (QChar c : folded(text))
        if (c != u' ')
            out += c.toUpper();
    return out;
}

namespace {

// The digits after the country prefix, and how many zeros lead them.
QString nationalDigits(QStringView text, qsizetype &zeros)
{
    const QStringView t = text.trimmed();
    QString digits;
    for (QChar c : t)
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
    qsizetype skip = 0;
    const bool plus = t.startsWith(u'+');
    if (!digits.isEmpty() && (plus || digits.startsWith(u"00"))) {
        if (!plus)
            skip = 2;
        const QChar first = skip < digits.size() ? digits[skip] : QChar();
        skip += (first == u'1' || first == u'7') ? 1 : 2;
    }
    zeros = 0;
    while (skip + zeros < digits.size() && digits[skip + zeros] == u'0')
        ++zeros;
    return digits.mid(std::min(skip, digits.size()));
}

}  // namespace

PhoneNumber readTelephone(QStringView text, int language)
{
    qsizetype zeros = 0;
    QString national = nationalDigits(text, zeros);
    const QStringView d = QStringView(national).mid(zeros);
    const qsizetype n = d.size();
    // The first digit one of `firsts`, then (when given) the second one of `seconds`.
    auto starts = [&](const char *firsts, const char *seconds = nullptr) {
        if (n < 2 || !std::strchr(firsts, d[0].toLatin1()))
            return false;
        return !seconds || std::strchr(seconds, d[1].toLatin1());
    };
    bool mobile = false;
    switch (language) {
    case 1: mobile = n == 10 && starts("7"); break;                  // UK 07xxx xxxxxx
    case 2: mobile = n == 9 && starts("67"); break;                  // France 06 / 07
    case 3: mobile = (n == 10 || n == 11) && starts("1", "567"); break;  // Germany 015x / 016x / 017x
    // Italy keeps the 0 of a landline's area code (0363 ...) even from abroad;
    // a mobile is 3xx with no 0 before it.
    case 4: mobile = zeros == 0 && (n == 9 || n == 10) && starts("3"); break;
    case 5: mobile = n == 9 && starts("67"); break;                  // Spain 6xx / 7xx
    default: break;
    }
    national.remove(0, zeros);
    return {std::move(national), mobile};
}

bool isMobileNumber(QStringView text, int language) { return readTelephone(text, language).mobile; }

QString telephoneDigits(QStringView text) { return readTelephone(text, 0).digits; }

namespace {

// Jaro's matching: each character of x takes the first unmatched equal one of
// y within `range` of its place. Bit-parallel over y's positions when both
// are ASCII, which folded names and words nearly always are.
int jaroMatches(const char16_t *x, qsizetype la, const char16_t *y, qsizetype lb, qsizetype range,
                std::uint64_t &ma, std::uint64_t &mb)
{
    int matches = 0;
    bool ascii = true;
    for (qsizetype j = 0; j < lb && ascii; ++j)
        ascii = y[j] < 128;
    for (qsizetype i = 0; i < la && ascii; ++i)
        ascii = x[i] < 128;
    if (ascii) {
        std::uint64_t at[128];  // where each of y's characters stands
        std::uint64_t present[2] = {0, 0};
        for (qsizetype j = 0; j < lb; ++j)
            at[y[j]] = 0;
        for (qsizetype j = 0; j < lb; ++j) {
            at[y[j]] |= std::uint64_t(1) << j;
            present[y[j] >> 6] |= std::uint64_t(1) << (y[j] & 63);
        }
        const std::uint64_t all = lb == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << lb) - 1;
        for (qsizetype i = 0; i < la; ++i) {
            if (!(present[x[i] >> 6] >> (x[i] & 63) & 1))
                continue;
            const qsizetype lo = std::max<qsizetype>(0, i - range), hi = i + range;
            const std::uint64_t below = hi >= 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << hi) - 1;
            const std::uint64_t window = all & below & ~((std::uint64_t(1) << lo) - 1);
            if (const std::uint64_t free = at[x[i]] & window & ~mb) {
                const std::uint64_t j = free & (~free + 1);
                mb |= j;
                ma |= std::uint64_t(1) << i;
                ++matches;
            }
        }
        return matches;
    }
    for (qsizetype i = 0; i < la; ++i) {
        const qsizetype lo = std::max<qsizetype>(0, i - range), hi = std::min(lb - 1, i + range);
        for (qsizetype j = lo; j <= hi; ++j)
            if (!(mb >> j & 1) && x[i] == y[j]) {
                ma |= std::uint64_t(1) << i;
                mb |= std::uint64_t(1) << j;
                ++matches;
                break;
            }
    }
    return matches;
}

}  // namespace

double jaroWinkler(QStringView a, QStringView b)
{
    qsizetype la = a.size(), lb = b.size();
    if (la == 0 || lb == 0)
        return 0.0;
    if (a == b)
        return 1.0;
    constexpr qsizetype kMax = 64;
    la = std::min(la, kMax);
    lb = std::min(lb, kMax);
    const char16_t *x = a.utf16(), *y = b.utf16();
    const qsizetype range = std::max<qsizetype>(0, std::max(la, lb) / 2 - 1);
    std::uint64_t ma = 0, mb = 0;  // matched positions
    const int matches = jaroMatches(x, la, y, lb, range, ma, mb);
    if (matches == 0)
        return 0.0;
    // Matched characters of each side in order; those that differ are half transpositions.
    int transpositions = 0;
    for (std::uint64_t p = ma, q = mb; p; p &= p - 1, q &= q - 1)
        transpositions += x[std::countr_zero(p)] != y[std::countr_zero(q)];
    const double m = matches;
    const double jaro = (m / double(la) + m / double(lb) + (m - transpositions / 2.0) / m) / 3.0;
    int prefix = 0;
    while (prefix < 4 && prefix < la && prefix < lb && x[prefix] == y[prefix])
        ++prefix;
    return jaro + prefix * 0.1 * (1.0 - jaro);
}

bool withinOneEdit(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    const qsizetype la = a.size(), lb = b.size();
    if (lb - la > 1)
        return false;
    qsizetype i = 0;
    while (i < la && a[i] == b[i])
        ++i;
    if (i == la)
        return true;  // equal, or one character added at the end
    if (la == lb) {
        if (a.mid(i + 1) == b.mid(i + 1))
            return true;  // substitution
        return i + 1 < la && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2);
    }
    return a.mid(i) == b.mid(i + 1);  // insertion
}

}  // namespace tarnwick::dedupe
