#pragma once
// Families of cases the keys must handle by rule rather than by listed names:
// short forms no list holds, surname particles written apart or joined, and
// accents dropped. Pairs in pairs/families_<lang>.tsv: family, kind (the
// pipeline to key with), label, text1, text2; label 0 marks look-alikes
// that must stay apart.

namespace bench {

inline constexpr const char *kFamilies[] = {"short", "particle", "accent"};

// Prints one row per language and family; dump lists every pair.
// Returns false when a file is missing.
bool printFamilies(const char *dir, double threshold, bool dump);

}  // namespace bench
