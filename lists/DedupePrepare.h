#pragma once
// Each contact made ready for comparison once, never per pair: folded texts
// and engine keys as numbers into one text pool, so most tests are integer
// comparisons and every engine call is made once per distinct value.
#include "lists/Dedupe.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace tarnwick::dedupe {

inline constexpr int kNone = -1;
// Nicknames unlike their names are short (Jo, Chus, Enzo, Ted, Moncho).
inline constexpr qsizetype kNicknameLength = 6;

struct Prepared {
    // Texts: folded values and keys, each once. kNone for an empty value.
    int firstName = kNone, surname = kNone;
    // Keys in the engine language [0] and in the contact's own language [1]:
    // its Language, or the one its address words name (the same as [0] when
    // neither tells one or it is the engine language).
    std::array<int, 2> firstNameKey{kNone, kNone}, surnameKey{kNone, kNone}, companyKey{kNone, kNone};
    // A short surname keyed as a first name, as above and in each of the five
    // languages: a nickname typed in the surname's place (Talmayer | Ted for
    // Edward Talmayer). kNone for a surname too long to be a nickname.
    std::array<int, 2> surnameAsFirstKey{kNone, kNone};
    std::array<int, 5> surnameAsFirstKeyIn{kNone, kNone, kNone, kNone, kNone};
    // The first name's key in each of the five languages [0..4]: a nickname
    // belongs to its language's keys (Jo / Johannes are one name in German).
    std::array<int, 5> firstNameKeyIn{kNone, kNone, kNone, kNone, kNone};
    // The first name's full forms by the name dictionaries of all five
    // languages (a nickname is known in whichever language it belongs to),
    // ascending, kNone after the last.
    std::array<int, 5> firstNameForms{kNone, kNone, kNone, kNone, kNone};
    // The surname is a forename the name dictionaries know (Martin, or a
    // first name typed in the surname's place).
    bool surnameIsForename = false;
    int company = kNone;  // folded after Exclude of business words
    int street = kNone;   // address words after the engine's address groups (the contact's language, or
                          // the engine language's when none is known), numbers out
    int typedStreet = kNone;  // the street's words as typed, folded: where the language read is wrong
    int houseNumber = -1; // the first number of the address (or its own column)
    int address = kNone;  // street and number together
    int town = kNone, county = kNone, postCode = kNone;
    int telephone = kNone, email = kNone, emailLocal = kNone;
    bool mobile = false;  // the telephone is a mobile number by its language's prefixes
    int title = kNone, position = kNone;
    int identifier = kNone;
    std::array<int, kOtherFields> other{kNone, kNone, kNone, kNone};  // the list's further columns, folded
    int dateOfBirth = 0;  // yyyymmdd
    int language = 0;     // given, or named by the address words; 0 when neither
    std::int8_t generation = 0;  // a generation written after the name (Jr, Sr, III): NameGeneration.h
};

struct PreparedList {
    QStringList texts;  // the pool
    std::vector<Prepared> contacts;
    std::array<int, kOtherFields> otherColumn{-1, -1, -1, -1};  // Model::otherColumn
    const QString &text(int id) const { return texts[id]; }
};

// Empty list when cancelled.
PreparedList prepare(Engine &engine, const ListInput &list, int threads, Progress &progress);

}  // namespace tarnwick::dedupe
