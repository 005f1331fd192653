// Typing slips through the program's contact keys: a forename keyed as
// GeneratePHK(Normalise(x, 12)), a surname as GeneratePHK(x), scored by MatchIt.
#include <gtest/gtest.h>

#include <string>

#include "CallHelpers.h"

namespace {

using namespace veskor_test;

constexpr int kDuplicate = 70;

std::string forenameKey(const std::string &name, int lang) { return phk(normalise(name, lang, 12), lang); }

int forenames(const std::string &a, const std::string &b, int lang)
{
    return matchIt(forenameKey(a, lang), forenameKey(b, lang));
}

struct Case {
    const char *a, *b;
    int lang;
};

// A forename mistyped into a spelling no list holds may key like a name of the
// other sex (Christna like Christian, Dyan like Diane), but it is no evidence
// of sex: still the name it was, and the other when they sound the same.
TEST(SlipContract, MistypedWomansNameIsNoOtherGender)
{
    const Case slips[] = {
        {"Christina", "Christna", 1}, {"Alexandra", "Alexandar", 1}, {"Danielle", "Daniell", 1},
        {"Danielle", "Danielel", 1},  {"Adriana", "Adrianaa", 1},    {"Christina", "Christnia", 1},
        {"Danielle", "Daniellle", 2}, {"Emmanuelle", "Emmannuelle", 2}, {"Dylan", "Dyan", 1},
        // Keyed like a person the name is held apart from, not like a name it
        // is one slip from; also through another language's name (JULIEN).
        {"Margaret", "Maryaret", 1},  {"Theresa", "Therea", 1},       {"Julienne", "Juliennd", 2},
        {"Mathieu", "Mathiue", 2},
        // French: her name slipped at its end keys like his, and is as near his
        // (Denies: Denise, Denis): either name, not his.
        {"Denise", "Denies", 2},      {"Alexandra", "Alexandrs", 2},  {"Martine", "Martind", 2},
        {"Eloise", "Eloie", 2},
    };
    for (const Case &c : slips) {
        EXPECT_GE(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_GE(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    // Two known names of opposite sex stay two people, in both directions.
    const Case people[] = {
        {"Christina", "Christian", 1}, {"Alexandra", "Alexander", 1}, {"Danielle", "Daniel", 1},
        {"Adriana", "Adrian", 1},      {"Danielle", "Daniel", 2},     {"Emmanuelle", "Emmanuel", 2},
        {"Denise", "Denis", 2},       {"Dylan", "Diane", 1},         {"Julien", "Julienne", 2},
        {"Mathis", "Mathieu", 2},
    };
    for (const Case &c : people) {
        EXPECT_LT(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_LT(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    // The known spellings keep their keys; only the unknown one carries the mark.
    EXPECT_EQ(forenameKey("Christian", 1), "KRISTN");
    EXPECT_EQ(forenameKey("Christna", 1), "KRISTN?");
    EXPECT_EQ(forenameKey("Maryaret", 1), "MART?");
    // A letter added after a whole name makes another name, no slip of it:
    // the surname Franke keeps its key.
    EXPECT_EQ(phk("Franke", 3), "FRANKE");
}

// A nickname keyed as its name on one side and mistyped on the other is still
// that name: the slip does not stop the expansion from counting.
TEST(SlipContract, MistypedNicknameMeetsItsName)
{
    const Case slips[] = {
        {"Hans", "Hsns", 3},  {"Fritz", "Frtiz", 3}, {"Lutz", "Luttz", 3}, {"Heinz", "Heiz", 3},
        {"Basti", "Basi", 3}, {"Gerd", "Grd", 3},    {"Achim", "Acihm", 3},
        // The slip keys like another known name (BET, JIN, JEN, XAN), but its
        // spelling is no list's: it is the nickname slipped.
        {"Betty", "Bettyy", 1}, {"Ginny", "Giny", 1}, {"Jenny", "Jennny", 1}, {"Shaun", "Shan", 1},
        {"Michi", "Mici", 3},   {"Antonia", "Atonia", 1}, {"Amanda", "Aanda", 1},
        // A nickname of a name of two words meets it whole (Chema: José María).
        {"Chema", "Chea", 5},   {"Chema", "Chemaa", 5}, {"Maite", "Miate", 5},
    };
    for (const Case &c : slips) {
        EXPECT_GE(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_GE(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    // A slip that spells another known name is that name: Hanna is no Hans.
    // The known name that key belongs to stays another person.
    const Case people[] = {{"Hans", "Hanna", 3}, {"Karl", "Karla", 3}, {"Denise", "Denis", 2},
                           {"Gene", "Jenny", 1}, {"Gene", "Jennifer", 1}};
    for (const Case &c : people)
        EXPECT_LT(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
}

// A slip that makes another spelling rule fire (ph/p, sh/s, a vowel moved in
// a language that keys only the first vowels) rewrites key letters; the name
// is still found, and look-alikes that are two names stay apart.
TEST(SlipContract, SlipThatChangesTheRuleIsStillTheName)
{
    const Case forenameSlips[] = {
        {"Sophie", "Sopihe", 1}, {"Daniel", "Dainel", 1}, {"Giulia", "Guilia", 4},
        {"Georg", "Geogr", 3},   {"Fritz", "Frtiz", 3},   {"Christian", "Chrsitian", 1},
    };
    for (const Case &c : forenameSlips) {
        EXPECT_GE(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_GE(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    // Through the keys a slip weighs by what the rules rewrite: a vowel kept
    // or dropped, a broken sch, a vowel struck as the consonant beside it, a
    // letter the rules trade for another, a dropped letter that drops one more.
    const Case surnameSlips[] = {
        {"Davies", "Dvies", 1},     {"Baker", "Bkaer", 1},      {"Robertson", "Rboertson", 1},
        {"Gross", "Goss", 3},       {"Moreau", "Mreau", 2},     {"Schulz", "Scuulz", 3},
        {"Schmitz", "Shcmitz", 3},  {"Walker", "Wzlker", 1},    {"Weber", "Weer", 3},
        {"Konig", "Koing", 3},      {"Michelin", "Mcihelin", 2}, {"Greco", "Gerco", 4},
        {"Moreau", "Moreua", 2},    {"Michaud", "Michuad", 2},  {"Giraud", "Griaud", 2},
        {"Tanner", "Tqnner", 1},    {"Mancini", "Mqncini", 4},  {"Schmitt", "Sdhmitt", 3},
        {"Schmid", "Sxhmid", 3},    {"K\xF6nig", "K\xF6ngi", 3}, {"Garc\xED" "a", "Gacr\xED" "a", 5},
        // A letter the key keeps silent heard again: a first letter (NIT /
        // KINT), the p after m (SIMSN / SIJPSN, TOMSN / TMOPSN), the p of ph,
        // the w after a vowel (MATS / MATDWS).
        {"Knight", "Kinght", 1},    {"Knight", "Kmight", 1},    {"Wright", "Wirght", 1},
        {"Simpson", "Sijpson", 1},  {"Simpson", "Smipson", 1},  {"Thompson", "Tmopson", 1},
        {"Phillips", "Pjillips", 1}, {"Mathews", "Mathdws", 1},
        // A swap that parts au (ARNO / ARNATU, FOR / FARU).
        {"Arnaut", "Arnatu", 2},    {"Faure", "Farue", 2},      {"Richaud", "Richadu", 2},
        {"Perrault", "Perratu", 2},
    };
    for (const Case &c : surnameSlips)
        EXPECT_GE(matchIt(phk(c.a, c.lang), phk(c.b, c.lang)), kDuplicate) << c.a << " / " << c.b;
    // Different surnames as alike stay apart: an ending added, a letter
    // replaced with a vowel moved, a first letter that is no rule's.
    const Case surnamesApart[] = {
        {"Lang", "Lange", 3},     {"Fichter", "Fischer", 3}, {"Bauer", "Becker", 3}, {"Hartmann", "Hermann", 3},
        {"Cullen", "Hollane", 1}, {"Rossi", "Russo", 4},     {"Dumont", "Durand", 2}, {"Maier", "Mueller", 3},
        // A consonant written as two, or a name with a consonant and its last
        // one more (BARKR / BAR), is another name, not a silent letter heard.
        {"Weber", "Werner", 3},   {"Weber", "Werner", 1},    {"Holmes", "Hollane", 1}, {"Charles", "Chaves", 3},
        {"Carlisle", "Carmelo", 1}, {"Barker", "Barry", 1},  {"Tour", "Turner", 1},   {"Clement", "Neuman", 2},
        {"Faure", "Favre", 2},    {"Giraud", "Girard", 2},
    };
    for (const Case &c : surnamesApart)
        EXPECT_LT(matchIt(phk(c.a, c.lang), phk(c.b, c.lang)), kDuplicate) << c.a << " / " << c.b;
    const Case apart[] = {
        {"Justin", "Justine", 1}, {"Roberto", "Roberta", 4}, {"Jens", "Jonas", 3},
        {"Mar\xEDn", "Moreno", 5}, {"Carsten", "Christian", 3}, {"Lena", "Lina", 3},
    };
    for (const Case &c : apart) {
        EXPECT_LT(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_LT(matchIt(phk(c.a, c.lang), phk(c.b, c.lang)), kDuplicate) << c.a << " / " << c.b;
    }
}

// A vowelless word one slip from a known forename is that name mistyped, not
// a word cut short: no full stop in its key. Real abbreviations keep theirs.
TEST(SlipContract, VowellessSlipIsNoAbbreviation)
{
    struct Key {
        const char *text;
        int lang;
        bool cut;
    };
    const Key keys[] = {
        {"Hsns", 3, false}, {"Grd", 3, false}, {"Frtz", 3, false}, {"Hsns", 1, false},
        {"Kfm", 3, true},   {"Gbr", 3, true},  {"Smth", 1, true},  {"Mgmt", 1, true},
    };
    for (const Key &k : keys)
        EXPECT_EQ(phk(k.text, k.lang).find('.') != std::string::npos, k.cut) << k.text << " " << phk(k.text, k.lang);
}

// Two different names of the same sex never share a key: the later, rarer one
// is marked, and the two are scored as two people. Spellings of one name
// still key alike.
TEST(SlipContract, DifferentNamesKeyApart)
{
    const Case people[] = {{"Jack", "Jonah", 1}, {"John", "Jonah", 1}, {"Mary", "Marie", 1}};
    for (const Case &c : people) {
        EXPECT_NE(forenameKey(c.a, c.lang), forenameKey(c.b, c.lang)) << c.a << " / " << c.b;
        EXPECT_LT(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_LT(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    const Case sameName[] = {{"Sara", "Sarah", 1}, {"Jonah", "Jonha", 1}, {"Jon", "John", 1}};
    for (const Case &c : sameName)
        EXPECT_GE(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
}

}  // namespace
