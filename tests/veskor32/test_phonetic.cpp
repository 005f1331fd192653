// Phonetic keys: homophones and spelling variants meet, different names stay
// apart, flags behave, and no input can overrun the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "phonetic/Phonetic.h"

namespace {

using veskor::Lang;
using veskor::phonetic::generateKey;
using veskor::phonetic::KeyOptions;

// Runs generateKey into a 256-byte stack buffer with capacity 255 and returns the text up to the
// first NUL. The capacity is one less than the buffer because the writer may put the terminator at
// out[capacity], as the capacity test below shows. Keys longer than 255 characters would be cut,
// so two long texts could compare equal on their prefix alone.
std::string key(const std::string &text, Lang lang, KeyOptions options = {})
{
    char out[256];
    generateKey(text.c_str(), lang, options, out, 255);
    return out;
}

// One language and two texts. The same shape serves both tables, and the test decides whether the
// two keys must match or differ.
struct NamePair {
    Lang lang;
    const char *a, *b;
};

// Texts are Windows-1252, as the engine receives them.
const NamePair kSameKey[] = {
    {Lang::English, "Smith", "Smyth"}, {Lang::English, "Philips", "Phillips"}, {Lang::English, "Phillips", "Filips"},
    {Lang::English, "Meyer", "Maier"}, {Lang::English, "Catherine", "Kathryn"}, {Lang::English, "Knight", "Night"},
    {Lang::English, "Wright", "Right"}, {Lang::English, "MacDonald", "McDonald"},
    {Lang::English, "Thompson", "Thomson"},
    {Lang::English, "Stephen", "Steven"}, {Lang::English, "Clark", "Clarke"}, {Lang::English, "Gray", "Grey"},
    {Lang::English, "Lamb", "Lam"}, {Lang::English, "Jon", "John"},
    {Lang::French, "Thibault", "Thibaut"}, {Lang::French, "Rousseau", "Roussot"}, {Lang::French, "Dupont", "Dupond"},
    {Lang::French, "Gauthier", "Gautier"}, {Lang::French, "Lefebvre", "Lef\xE8vre"},
    {Lang::French, "Girault", "Giraud"}, {Lang::French, "Fran\xE7ois", "Fransois"},
    {Lang::French, "Philippe", "Filipe"}, {Lang::French, "Ren\xE9", "Rene"},
    {Lang::French, "Jacques", "Jacque"}, {Lang::French, "Dupr\xE9", "Dupre"}, {Lang::French, "Duprez", "Dupret"},
    {Lang::French, "Christelle", "Cristelle"}, {Lang::French, "Rapha\xEBl", "Raphael"},
    {Lang::German, "Schmidt", "Schmitt"}, {Lang::German, "Schmidt", "Schmid"}, {Lang::German, "M\xFCller", "Mueller"},
    {Lang::German, "Meyer", "Maier"}, {Lang::German, "Mayer", "Meier"}, {Lang::German, "K\xF6nig", "Koenig"},
    {Lang::German, "Wei\xDF", "Weiss"}, {Lang::German, "Vogel", "Fogel"}, {Lang::German, "Pfeiffer", "Pfeifer"},
    {Lang::German, "Lehmann", "Leman"}, {Lang::German, "Seitz", "Seiz"}, {Lang::German, "Stefan", "Stephan"},
    {Lang::German, "Becker", "B\xE4\x63ker"}, {Lang::German, "Christian", "Kristian"},
    {Lang::Italian, "Giacomo", "Jacomo"}, {Lang::Italian, "Giovanni", "Giovani"}, {Lang::Italian, "Bianchi", "Bianki"},
    {Lang::Italian, "Pasquale", "Pascuale"}, {Lang::Italian, "Mazza", "Maza"}, {Lang::Italian, "Chiara", "Kiara"},
    {Lang::Spanish, "Gonzalez", "Gonsales"}, {Lang::Spanish, "V\xE1zquez", "Vasquez"},
    {Lang::Spanish, "Llorente", "Yorente"}, {Lang::Spanish, "Hern\xE1ndez", "Ern\xE1ndez"},
    {Lang::Spanish, "Jim\xE9nez", "Gim\xE9nez"}, {Lang::Spanish, "Bravo", "Brabo"},
    {Lang::Spanish, "Mu\xF1oz", "Munoz"}, {Lang::Spanish, "Quintero", "Kintero"}, {Lang::Spanish, "Javier", "Xavier"},
    // A dropped accent, and -ill- in a borrowed name read as it is there.
    {Lang::French, "Labb\xE9", "Labbe"}, {Lang::French, "Duch\xE9", "Duche"}, {Lang::French, "Phillips", "Philips"},
    {Lang::French, "Williams", "Wiliams"},
    // A surname's particle written apart, joined or cut off by an apostrophe.
    {Lang::French, "Le Goff", "Legoff"}, {Lang::French, "De La Salle", "Delasalle"}, {Lang::French, "D'Arcy", "Darcy"},
    {Lang::French, "Jean Le Roux", "Jean Leroux"}, {Lang::French, "Mme Du Pont", "Mme Dupont"},
    {Lang::English, "O'Brien", "OBrien"}, {Lang::English, "Van Dyke", "Vandyke"},
    {Lang::German, "van der Berg", "Vanderberg"}, {Lang::German, "ter Horst", "Terhorst"},
    {Lang::Italian, "Della Rovere", "Dellarovere"}, {Lang::Italian, "Lo Presti", "Lopresti"},
    {Lang::Italian, "Dell'Acqua", "Dellacqua"}, {Lang::Spanish, "Dos Santos", "Dossantos"},
    {Lang::Spanish, "Mar\xED" "a de los Santos", "Mar\xED" "a Delossantos"},
    // An article before a number stays an article ("Los 3 Robles").
    {Lang::Spanish, "Los Tres Robles", "Los 3 Robles"}, {Lang::German, "Zu den drei Linden", "Zu den 3 Linden"},
    {Lang::Spanish, "Calle Dos de Mayo", "Calle 2 de Mayo"},
};

// Pairs whose keys must differ in the given language. Several names also appear in kSameKey with
// another partner (Smith with Smyth here against Schmidt, Meyer with Maier against Mary), so a
// rule that merges too much to pass one table fails the other.
const NamePair kDifferentKey[] = {
    {Lang::English, "Martin", "Morton"}, {Lang::English, "Smith", "Schmidt"}, {Lang::English, "Michael", "Mitchell"},
    {Lang::English, "Mary", "Meyer"}, {Lang::English, "Harris", "Morris"},
    {Lang::French, "Martin", "Martine"}, {Lang::French, "Jean", "Jeanne"}, {Lang::French, "Simon", "Simone"},
    {Lang::French, "Louis", "Louise"}, {Lang::French, "Bernard", "Bertrand"},
    // Homophones, but a man and a woman: the forenames keep them apart.
    {Lang::French, "Daniel", "Danielle"}, {Lang::French, "Ren\xE9", "Ren\xE9\x65"}, {Lang::French, "Michel", "Mich\xE8le"},
    {Lang::English, "Francis", "Frances"},
    {Lang::German, "Bauer", "Baier"}, {Lang::German, "M\xFCller", "Miller"}, {Lang::German, "Fischer", "Fichter"},
    {Lang::German, "Schmidt", "Smith"}, {Lang::German, "Lang", "Lange"},
    {Lang::Italian, "Mario", "Maria"}, {Lang::Italian, "Luca", "Lucia"}, {Lang::Italian, "Rossi", "Russo"},
    {Lang::Italian, "Chiara", "Ciara"}, {Lang::Italian, "Gherardi", "Gerardi"},
    {Lang::Spanish, "Juan", "Juana"}, {Lang::Spanish, "Garc\xED" "a", "Garc\xE9s"}, {Lang::Spanish, "Ruiz", "R\xEDos"},
    {Lang::Spanish, "Pablo", "Paula"}, {Lang::Spanish, "Marta", "Mateo"},
    // The particle is evidence of its own: Le Roux is not Roux.
    {Lang::French, "Le Roux", "Roux"}, {Lang::Italian, "De Luca", "Luca"}, {Lang::German, "von Braun", "Braun"},
    {Lang::French, "Martin", "Martineau"}, {Lang::French, "Martin", "Martinet"},
    // Only a name's particle joins it: street names "of the" something stay apart.
    {Lang::French, "rue des Lilas", "rue des Lys"}, {Lang::Spanish, "Plaza de la Paz", "Plaza de la Plaza"},
};

// Each pair is keyed in its own language, and a failure prints the language as its int value.
TEST(PhoneticKey, HomophonesAndVariantsShareAKey)
{
    for (const auto &p : kSameKey)
        EXPECT_EQ(key(p.a, p.lang), key(p.b, p.lang)) << p.a << " / " << p.b << " lang " << static_cast<int>(p.lang);
}

TEST(PhoneticKey, DifferentNamesKeepDifferentKeys)
{
    for (const auto &p : kDifferentKey)
        EXPECT_NE(key(p.a, p.lang), key(p.b, p.lang)) << p.a << " / " << p.b << " lang " << static_cast<int>(p.lang);
}

// The expected strings fix the key's format: upper-case ASCII letters and digits, one key word for
// each input word, and single spaces between them.
TEST(PhoneticKey, UpperCaseAsciiOneKeyWordPerWord)
{
    // Case and accents do not matter; punctuation and spaces separate words; digits stay.
    EXPECT_EQ(key("M\xDCLLER", Lang::German), key("m\xFCller", Lang::German));
    // The hyphen, the double space and the comma each end a word, yet the key has single spaces.
    // Runs of separators therefore collapse into one space, and the digits survive as their own
    // word.
    EXPECT_EQ(key("Jean-Pierre  Dupont,12", Lang::French), "JAN PIER DUPON 12");
    // A particle and its name are one surname, however they are written.
    EXPECT_EQ(key("John O'Brien 12b", Lang::English), "JON OBRN 12B");
    // For each language 1 to 5, a five-word text of accented and ligature bytes must give only
    // A–Z, 0–9 and spaces, with exactly four spaces. No language may drop, join or split any of
    // these words.
    for (int lang = 1; lang <= 5; ++lang) {
        const std::string k = key("\xC9milie \xC6sa Stra\xDF\x65 \xD1\xFA\xF1\x65z 42", veskor::langFrom(lang));
        for (char c : k)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') << k;
        EXPECT_EQ(std::count(k.begin(), k.end(), ' '), 4) << k;
    }
}

// Both sides of the range 1 to 5, 0 and 9, must give the same key as English.
TEST(PhoneticKey, LanguageOutsideRangeIsEnglish)
{
    EXPECT_EQ(key("Knight Catherine", veskor::langFrom(0)), key("Knight Catherine", Lang::English));
    EXPECT_EQ(key("Knight Catherine", veskor::langFrom(9)), key("Knight Catherine", Lang::English));
}

// All cases use Italian. The positional list of four true values sets every option. Traced: ANA
// loses its later vowel to become AN, J goes as an initial, BAKER becomes BKR, 12 goes as a
// number, and compact joins what is left into ANBKR.
TEST(PhoneticKey, Flags)
{
    struct Case {
        const char *text;
        KeyOptions options;
        const char *expected;
    };
    // The last three rows pin edge rules. A leading vowel survives vowel deletion, a mixed word
    // keeps its letters when its digits are removed, and an all-number text gives an empty key.
    const Case cases[] = {
        {"Anna J. Baker 12", {}, "ANA J BAKER 12"},
        {"Anna J. Baker 12", {.deleteVowels = true}, "AN J BKR 12"},
        {"Anna J. Baker 12", {.removeNumbers = true}, "ANA J BAKER"},
        {"Anna J. Baker 12", {.removeInitials = true}, "ANA BAKER 12"},
        {"Anna J. Baker 12", {.compact = true}, "ANAJBAKER12"},
        {"Anna J. Baker 12", {true, true, true, true}, "ANBKR"},
        {"Elena Udo", {.deleteVowels = true}, "ELN UD"},  // the first letter stays even when it is a vowel
        {"Via 12b", {.removeNumbers = true}, "VIA B"},    // digits go, the word's letters stay
        {"42 7", {.removeNumbers = true}, ""},            // nothing left: an empty key, not stray spaces
    };
    for (const auto &c : cases)
        EXPECT_EQ(key(c.text, Lang::Italian, c.options), c.expected) << c.text;
}

// Every capacity is tried, from 0 to two past the full key. The buffer is prefilled with '#' so
// any write beyond out[capacity] shows. The result must be a prefix of the full key that never
// ends in a space, so a cut falling on a separator returns n one less than the capacity.
TEST(PhoneticKey, NeverWritesPastCapacityAndAlwaysTerminates)
{
    // A hyphenated compound and a number give cut points inside letters, on separators and inside
    // digits.
    const std::string text = "Bartholomew Featherstonehaugh-Cholmondeley 1234 Knightsbridge";
    const std::string full = key(text, Lang::English);
    // Capacities above the key's length check that extra room changes nothing.
    for (int capacity = 0; capacity <= static_cast<int>(full.size()) + 2; ++capacity) {
        char out[128];
        std::memset(out, '#', sizeof out);
        const int n = generateKey(text.c_str(), Lang::English, {}, out, capacity);
        ASSERT_LE(n, capacity);
        ASSERT_EQ(out[n], '\0');
        // With capacity 0 this checks out[1], so even a zero capacity may write only the
        // terminator at out[0].
        ASSERT_EQ(out[capacity + 1], '#') << "capacity " << capacity;
        EXPECT_EQ(std::string(out), full.substr(0, n));
        if (n > 0) {
            EXPECT_NE(out[n - 1], ' ') << "no dangling separator at capacity " << capacity;
        }
    }
}

// A null text and a negative capacity each return 0 and still write the terminator at out[0]. A
// negative capacity therefore acts like zero and does not skip the terminator.
TEST(PhoneticKey, HostileInputIsSafe)
{
    char out[64];
    EXPECT_EQ(generateKey(nullptr, Lang::French, {}, out, 63), 0);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(generateKey("Smith", Lang::French, {}, out, -5), 0);
    EXPECT_EQ(out[0], '\0');

    // Every byte value, very long words and texts: bounded output, no crash.
    std::string all;
    // Byte 0 is left out because it would end the C string early.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    // The huge text holds one 5000-byte word, one 3000-byte word of a single high byte, and then
    // every byte value.
    const std::string huge = std::string(5000, 'x') + " " + std::string(3000, '\xDF') + " " + all;
    for (int lang = 1; lang <= 5; ++lang)
        for (const std::string &text : {all, huge}) {
            // The buffer is 4097 bytes and the capacity 4095, so big[4095] can hold the terminator
            // and big[4096] is a sentinel that must stay '#'.
            char big[4097];
            big[4096] = '#';
            const int n = generateKey(text.c_str(), veskor::langFrom(lang), {}, big, 4095);
            ASSERT_LE(n, 4095);
            ASSERT_EQ(big[n], '\0');
            ASSERT_EQ(big[4096], '#');
        }
}

}  // namespace
