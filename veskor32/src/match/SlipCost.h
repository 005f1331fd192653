#pragma once
// Whether two key words are one typing slip apart, seen through the keys: a
// slip in the typed word often makes another spelling rule fire, so the keys
// differ by more than the one letter struck (Schulz / Scuulz: XULZ / SKULZ,
// Walker / Wzlker: WALKR / WSLKER, Weber / Weer: VEBER / VER). Words are
// folded key letters (lower-case ASCII).

namespace veskor::match {

// Plain edit distance above which two keys are never one slip apart.
inline constexpr int kMaxSlipEdits = 3;

bool oneSlipApart(const char *a, int na, const char *b, int nb);

// A slip that makes a letter the key kept silent heard, so that the keys
// differ by more than the letter struck, in ways the weighted distance cannot
// see: a silent first letter (Knight / Kinght: NIT / KINT), the p after m
// (Simpson / Sijpson: SIMSN / SIJPSN, Simpson / Smipson: SIMSN / SMIPSN), the
// p of ph (Phillips / Pjillips: FILPS / PJILPS), the w after a vowel
// (Mathews / Mathdws: MATS / MATDWS).
bool ruleSlipApart(const char *a, int na, const char *b, int nb);

// Whether two consonant key letters are one, or letters that spelling rules
// trade for one another (X / S, J / G, H / K...).
bool sameOrRuleRelated(char a, char b);

}  // namespace veskor::match
