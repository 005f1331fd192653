/*
 * Reads a typed date into a yyyymmdd number, or 0. parseDate splits the folded text into runs of
 * digits and runs of other characters, skips filler words, lets at most one word name a month
 * (monthOf), then picks a reading from how many numbers there are and how many digits each has.
 * dateValue checks every reading against the calendar and the year range, and fullYear widens
 * two-digit years. Both public functions run this one parse with the same earliest year.
 */
#include "DateOfBirth.h"

#include "DedupeText.h"

#include <QDate>
#include <QStringList>

namespace tarnwick::dedupe {
namespace {

struct MonthName {
    const char16_t *name;
    int month;
};

// Full names in the five languages; any unambiguous start of three letters or
// more also counts ("sept", "mar", "dic").
constexpr MonthName kMonths[] = {
    {u"january", 1},   {u"february", 2}, {u"march", 3},     {u"april", 4},     {u"may", 5},
    {u"june", 6},      {u"july", 7},     {u"august", 8},    {u"september", 9}, {u"october", 10},
    {u"november", 11}, {u"december", 12},
    {u"janvier", 1},   {u"fevrier", 2},  {u"mars", 3},      {u"avril", 4},     {u"mai", 5},
    {u"juin", 6},      {u"juillet", 7},  {u"aout", 8},      {u"septembre", 9}, {u"octobre", 10},
    {u"novembre", 11}, {u"decembre", 12},
    {u"januar", 1},    {u"februar", 2},  {u"marz", 3},      {u"maerz", 3},     {u"juni", 6},
    {u"juli", 7},      {u"oktober", 10}, {u"dezember", 12}, {u"jaenner", 1},   {u"janner", 1},
    {u"gennaio", 1},   {u"febbraio", 2}, {u"marzo", 3},     {u"aprile", 4},    {u"maggio", 5},
    {u"giugno", 6},    {u"luglio", 7},   {u"agosto", 8},    {u"settembre", 9}, {u"ottobre", 10},
    {u"dicembre", 12},
    {u"enero", 1},     {u"febrero", 2},  {u"abril", 4},     {u"mayo", 5},      {u"junio", 6},
    {u"julio", 7},     {u"septiembre", 9}, {u"setiembre", 9}, {u"octubre", 10}, {u"noviembre", 11},
    {u"diciembre", 12},
};

// 0 when the word names no month or could name two.
int monthOf(const QString &word)
{
    // Words shorter than three letters never name a month, so "ma" is read as neither March nor
    // May.
    if (word.size() < 3)
        return 0;
    int found = 0;
    for (const MonthName &m : kMonths) {
        const QStringView name(m.name);
        // An exact name wins at once, even when an earlier entry was only a prefix match.
        if (name == word)
            return m.month;
        // A prefix counts only when every name it starts gives one month: "mar" starts march,
        // mars, marz and marzo, all 3, while "jui" starts juin (6) and juillet (7) and gives 0.
        if (name.startsWith(word)) {
            if (found && found != m.month)
                return 0;
            found = m.month;
        }
    }
    return found;
}

// Words that may stand between the parts of a written date.
bool isFiller(const QString &word)
{
    // Holds the ordinal endings split off a day ("1st" gives "1" and "st") and the joining words
    // of the five languages; a word not listed here must be a month.
    static const QStringList kFillers = {u"de"_qs, u"del"_qs, u"of"_qs, u"the"_qs, u"st"_qs, u"nd"_qs,
                                         u"rd"_qs, u"th"_qs, u"er"_qs, u"le"_qs, u"il"_qs, u"am"_qs,
                                         u"den"_qs, u"o"_qs, u"a"_qs, u"e"_qs, u"y"_qs};
    return kFillers.contains(word);
}

int fullYear(int year, int digits)
{
    // A year of one, three or four digits is used as written.
    if (digits != 2)
        return year;
    const int now = QDate::currentDate().year();
    const int century = now / 100 * 100;
    // The year in the current century unless that would be in the future: if the current year is
    // 2030, 30 gives 2030 and 31 gives 1931.
    return century + year <= now ? century + year : century - 100 + year;
}

// A register of people long dead holds births of any century; a year written
// in full is taken as written.
constexpr int kEarliestDate = 1000;

int dateValue(int y, int m, int d, int earliest)
{
    const int now = QDate::currentDate().year();
    // Years after next year are refused, as is any day that does not exist, such as 31 April.
    if (y < earliest || y > now + 1 || !QDate::isValid(y, m, d))
        return 0;
    // 12 March 1980 gives 19800312, so numbers compare in date order.
    return y * 10000 + m * 100 + d;
}

// A run of digits or of other characters; an empty token stands for a space.
struct Token {
    QString text;
    bool number;
};

int parseDate(QStringView text, int earliest)
{
    // Digits and letters apart: "1st" and "12." become "1" "st" and "12".
    QList<Token> tokens;
    for (const QChar c : folded(text)) {
        const bool digit = c.isDigit();
        if (c == u' ') {
            tokens.append(Token{});
            continue;
        }
        // A new token starts at the beginning, after a space, or where digits and other characters
        // meet.
        if (tokens.isEmpty() || tokens.back().text.isEmpty() || tokens.back().number != digit)
            tokens.append(Token{QString(), digit});
        tokens.back().text += c;
    }
    QList<Token> numbers;
    int month = 0;
    for (const Token &t : tokens) {
        if (t.text.isEmpty())
            continue;
        if (t.number) {
            numbers.append(t);
            continue;
        }
        if (isFiller(t.text))
            continue;
        const int m = monthOf(t.text);
        if (m == 0 || month != 0)
            return 0;  // a word that is not a month, or two months
        month = m;
    }
    auto value = [](const Token &t) { return t.text.toInt(); };
    // With a month name there must be exactly two numbers, a day and a year.
    if (month) {
        if (numbers.size() != 2)
            return 0;
        // The year is the one written with four digits, or the one over 31.
        int yi = numbers[0].text.size() == 4 || value(numbers[0]) > 31 ? 0 : 1;
        // "March 12, 1980": 12 has neither four digits nor is it over 31, so the year is 1980 and
        // the day 12. A day of three or more digits is refused.
        if (numbers[1 - yi].text.size() > 2)
            return 0;
        return dateValue(fullYear(value(numbers[yi]), int(numbers[yi].text.size())), month,
                         value(numbers[1 - yi]), earliest);
    }
    // Eight digits: first yyyymmdd ("19800312"); when that is no date, ddmmyyyy ("12031980" gives
    // 12 March 1980).
    if (numbers.size() == 1 && numbers[0].text.size() == 8) {
        const QString &s = numbers[0].text;
        if (const int v = dateValue(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt(), earliest))
            return v;
        return dateValue(s.mid(4, 4).toInt(), s.mid(2, 2).toInt(), s.left(2).toInt(), earliest);
    }
    if (numbers.size() != 3)
        return 0;
    // Each part has one, two or four digits.
    for (const Token &t : numbers)
        if (t.text.size() > 4 || t.text.size() == 3)
            return 0;
    if (numbers[0].text.size() == 4)
        return numbers[1].text.size() <= 2 && numbers[2].text.size() <= 2
                   ? dateValue(value(numbers[0]), value(numbers[1]), value(numbers[2]), earliest)
                   : 0;
    // Otherwise the year comes last and the first two parts have at most two digits each.
    if (numbers[0].text.size() > 2 || numbers[1].text.size() > 2)
        return 0;
    const int y = fullYear(value(numbers[2]), int(numbers[2].text.size()));
    const int first = value(numbers[0]), second = value(numbers[1]);
    // "03/15/80" reads month 3 and day 15. "05/06/80" is 5 June. When both parts are over 12, the
    // month is over 12 and dateValue gives 0.
    if (first <= 12 && second > 12)
        return dateValue(y, first, second, earliest);  // month first, told by a day over 12
    return dateValue(y, second, first, earliest);
}

}  // namespace

int parseDateOfBirth(QStringView text) { return parseDate(text, kEarliestDate); }

int parseWrittenDate(QStringView text) { return parseDate(text, kEarliestDate); }

}  // namespace tarnwick::dedupe
