#pragma once
// Typing slips through the product's keys: every forename and surname of five
// letters or more from the pair files, each given one slip of four kinds (a
// letter dropped, doubled, replaced by a keyboard neighbour, two adjacent
// letters swapped), never on the first letter; the same seed gives the same
// table. A forename slip that spells another forename (of the pair files or
// the engine's forename list of the language) is left out and counted apart. Against it, every pair of different names of the same kind and
// language, to see what the tolerance costs.
#include <string>
#include <vector>

#include "PairSet.h"

namespace bench {

struct SlipFigures {
    int slips = 0, slipsFound = 0;      // slipped pairs, those scoring at the threshold or more
    int otherNames = 0, otherNamesFound = 0;  // slips left out (they spell another name), those scoring as slips
    long others = 0, othersFound = 0;   // pairs of different names, those reaching the threshold
    int byKind[4] = {}, foundByKind[4] = {};
};

inline constexpr const char *kSlipKinds[] = {"dropped", "doubled", "neighbour", "swapped"};

// kind: "forenames" or "surnames". Misses and false matches are printed when list is set.
SlipFigures slipFigures(const std::vector<Pair> &pairs, const std::string &kind, int lang, double threshold,
                        unsigned seed, bool list);

}  // namespace bench
