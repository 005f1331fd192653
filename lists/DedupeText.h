#pragma once
// Text as the whole-list comparison sees it, and the string measures it uses.
#include <QString>
#include <QStringView>

namespace tarnwick::dedupe {

// Lower case, accents and marks dropped (ß ss, æ ae, œ oe, ø o, ł l),
// punctuation as a space, runs of spaces as one, trimmed:
// "  O'Brien-Smith, Zoë " -> "o brien smith zoe".
QString folded(QStringView text);

// Letters and digits only, upper case: identifiers, post codes.
QString alphanumericUpper(QStringView text);

// Digits of a telephone number without its country prefix (+NN, 00NN; +1 and
// +7 have one digit) or trunk 0: "+44 (0)20 7946 0000" and "020 7946 0000" ->
// "2079460000".
QString telephoneDigits(QStringView text);

// A mobile number by its country's prefixes, from the number as written and the
// contact's language (1 en .. 5 es; 0: not known, so not decided): a mobile
// belongs to one person, a landline to everyone at home.
bool isMobileNumber(QStringView text, int language);

// Both of the above from one reading of the number.
struct PhoneNumber {
    QString digits;
    bool mobile = false;
};
PhoneNumber readTelephone(QStringView text, int language);

// Jaro-Winkler similarity, 0..1 (prefix scale 0.1, up to 4 characters).
double jaroWinkler(QStringView a, QStringView b);

// At most one insertion, deletion, substitution or swap of two neighbours apart.
bool withinOneEdit(QStringView a, QStringView b);

}  // namespace tarnwick::dedupe
