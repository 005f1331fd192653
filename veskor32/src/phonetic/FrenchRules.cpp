// French: silent endings, vowel spellings of one sound (eau/au/o, ai/ei),
// nasal vowels, soft c/g, gn and the wet l of -ill-.
#include <iterator>

#include "phonetic/RuleTable.h"

namespace veskor::phonetic {

namespace {

// é is kept apart from e inside a word (Hébert), but a final é keys like the
// silent e it is so often typed as: lists that lost their accents write
// Dupré as Dupre far more often than a family spells it Duprez (which still
// scores as alike). The diaeresis folds plainly: it is dropped so often in
// stored data (Anais, Loic) that honouring it would split more than it joins.
constexpr Fold kFolds[] = {{0xE7, "s"}, {0xC7, "s"}, {0xE9, "E"}, {0xC9, "E"}};

constexpr Rule kRules[] = {
    // Silent endings.
    {"ault", "O", End}, {"aults", "O", End}, {"aux", "O", End}, {"eaux", "O", End},
    {"ts", "", End}, {"ds", "", End}, {"ps", "", End}, {"es", "", End | NotStart},
    {"ent", "AN", End | NotStart}, {"er", "E", End | NotStart}, {"ez", "E", End | NotStart},
    {"et", "E", End | NotStart},
    {"t", "", End | NotStart}, {"d", "", End | NotStart}, {"s", "", End | NotStart},
    {"x", "", End | NotStart}, {"z", "", End | NotStart}, {"p", "", End | NotStart},
    // Final -ne/-me keep the consonant oral: Martine is not Martin, Jeanne not Jean.
    {"nne", "NE", End}, {"ne", "NE", End}, {"mme", "ME", End}, {"me", "ME", End},
    {"e", "", End | NotStart}, {"E", "", End | NotStart}, {"Es", "", End | NotStart},
    // Vowel spellings.
    {"eau", "O"}, {"au", "O"}, {"oeu", "E"}, {"eu", "E"}, {"ou", "U"},
    {"oin", "UIN", Nasal}, {"oi", "UA"}, {"oy", "UA"},
    {"aill", "AY"}, {"eill", "EY"}, {"euill", "EY"}, {"ouill", "UY"},
    // -ill- is a wet l except in these well-known words.
    // Before i or y it is the l of a borrowed name (Phillips, Williams, Billy).
    {"vill", "VIL"}, {"mill", "MIL", Start}, {"gill", "JIL", Start}, {"illi", "ILI", NotStart},
    {"illy", "ILI", NotStart}, {"ill", "IY", NotStart | BeforeVowel},
    {"ain", "IN", Nasal}, {"ein", "IN", Nasal}, {"aim", "IN", Nasal},
    {"ai", "E"}, {"ei", "E"}, {"ay", "E", NotBeforeVowel},
    // Nasal vowels.
    {"ean", "AN", Nasal}, {"ea", "A"},
    {"an", "AN", Nasal}, {"am", "AN", Nasal}, {"en", "AN", Nasal}, {"em", "AN", Nasal},
    {"ien", "IIN", Nasal}, {"in", "IN", Nasal}, {"im", "IN", Nasal}, {"yn", "IN", Nasal}, {"ym", "IN", Nasal},
    {"un", "IN", Nasal}, {"um", "IN", Nasal},
    {"on", "ON", Nasal}, {"om", "ON", Nasal},
    // Consonants.
    {"sch", "X"}, {"chr", "KR"}, {"chl", "KL"}, {"ch", "X"}, {"bv", "V"}, {"ph", "F"}, {"th", "T"}, {"gn", "NY"},
    {"qu", "K"}, {"gu", "G", BeforeFront}, {"ge", "J", BeforeVowel}, {"g", "J", BeforeFront},
    {"cc", "KS", BeforeFront}, {"ck", "K"}, {"c", "S", BeforeFront}, {"c", "K"},
    {"s", "Z", AfterVowel | BeforeVowel}, {"x", "KS"}, {"w", "V"},
    {"h", ""},
    {"y", "Y", BeforeVowel}, {"y", "I"},
};

constexpr LanguageRules kFrench{kRules, static_cast<int>(std::size(kRules)), kFolds,
                                static_cast<int>(std::size(kFolds)), VowelPolicy::KeepAll};

}  // namespace

const LanguageRules &frenchRules() { return kFrench; }

}  // namespace veskor::phonetic
