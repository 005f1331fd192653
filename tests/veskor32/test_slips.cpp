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

// A woman's forename mistyped into a spelling no list holds keys like the
// man's look-alike, but it is no evidence of sex: still her name, and his.
TEST(SlipContract, MistypedWomansNameIsNoOtherGender)
{
    const Case slips[] = {
        {"Christina", "Christna", 1}, {"Alexandra", "Alexandar", 1}, {"Danielle", "Daniell", 1},
        {"Danielle", "Danielel", 1},  {"Adriana", "Adrianaa", 1},    {"Christina", "Christnia", 1},
        {"Danielle", "Daniellle", 2}, {"Emmanuelle", "Emmannuelle", 2},
    };
    for (const Case &c : slips) {
        EXPECT_GE(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_GE(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    // Two known names of opposite sex stay two people, in both directions.
    const Case people[] = {
        {"Christina", "Christian", 1}, {"Alexandra", "Alexander", 1}, {"Danielle", "Daniel", 1},
        {"Adriana", "Adrian", 1},      {"Danielle", "Daniel", 2},     {"Emmanuelle", "Emmanuel", 2},
        {"Denise", "Denis", 2},
    };
    for (const Case &c : people) {
        EXPECT_LT(forenames(c.a, c.b, c.lang), kDuplicate) << c.a << " / " << c.b;
        EXPECT_LT(forenames(c.b, c.a, c.lang), kDuplicate) << c.b << " / " << c.a;
    }
    // The known spellings keep their keys; only the unknown one carries the mark.
    EXPECT_EQ(forenameKey("Christian", 1), "KRISTN");
    EXPECT_EQ(forenameKey("Christna", 1), "KRISTN?");
}

}  // namespace
