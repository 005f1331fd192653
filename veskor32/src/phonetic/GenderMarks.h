#pragma once
// Women's forenames that sound exactly like a man's name of the same language
// (French Danielle / Daniel, English Frances / Francis, René / Renée): their
// keys get a mark so that the two people never share a key. Built once per
// language from the forename dictionary (its gender tags), then only read.
#include <cstdint>

#include "text/Language.h"

namespace veskor::phonetic {

// The letter appended to a marked key word.
inline constexpr char kFeminineMark = 'E';

// Whether the folded word (lower-case ASCII, as dict::Dictionary keys it) is a
// marked woman's name in this language.
bool isMarkedFeminine(Lang lang, const char *folded, int length);

// A spelling no forename list holds, one slip from a name of one sex and keyed
// like a name of the other (Christna: Christina / Christian; Edin: Edwin /
// Edna), gets this mark after its key word: a spelling the engine does not
// know is no evidence of sex, so scoring never takes it for the other sex's
// look-alike.
inline constexpr char kUnplacedMark = '?';

// Whether the folded word is one slip (a letter dropped, added, replaced, two
// swapped) from a one-word forename of one sex while its key word, given here
// (upper-case, without marks), is the plain key of a forename of the other,
// or the key of a person scoring holds that forename apart from.
bool isOtherSexMistyped(Lang lang, const char *key, int keyLength, const char *folded, int length);

// The mark of a name that keys exactly like a different, more common name of
// the same sex in this language's list (Jonah / John): the name's last
// spelled vowel, upper-case, appended to its key word; 0 for other words.
char distinctNameMark(Lang lang, const char *folded, int length);

// Hash of a folded word, as the marks are stored.
std::uint64_t foldedHash(const char *folded, int length);

// Drops the marks; the next lookup builds them again.
void releaseGenderMarks();

}  // namespace veskor::phonetic
