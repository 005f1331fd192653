#pragma once
// Which pairs are compared: those that share a key in any of several passes
// (a union, so a pair that shares any strong evidence is compared), each pair
// once.
//
// Passes: surname key (engine language, and the contact's own); first name
// and surname keys as an unordered pair (swapped entries meet); first name key
// with the first three or the last three letters of the surname (a slip that
// changes the surname's key); post code with the surname's initial, and with
// the first name's (a surname replaced), and with the house number (one
// address however its street is written); the first three letters of both
// names in either order; street and house number in one town; date of birth;
// telephone; e-mail, and its part before @; identifier; company key. Two weak
// keys count only in blocks of at most kLooseBlock: town and house number (a
// street written otherwise and its post code slipped), town and the initials
// of both names either way round (both names slipped, and moved in town).
//
// A block larger than kMaxBlock would make the search quadratic (100,000
// copies of one contact, one post code for a whole list): it is split by a
// finer key its own key is not made of (surname, first name, year of birth,
// post code, town), each part compared in full where small enough and split
// again where not, three times at most; and beside that its members are
// sorted by name and address and each is compared with its kWindow
// neighbours, the last resort for what no finer key tells apart. Such a block
// costs a few kWindow comparisons a member.
#include "lists/DedupePrepare.h"

#include <cstdint>
#include <vector>

namespace tarnwick::dedupe {

inline constexpr int kMaxBlock = 50;
inline constexpr int kWindow = 10;
inline constexpr int kLooseBlock = 10;

// One part of the blocked pairs: a pair belongs to the first key (in key
// order) its two contacts share, and the key's hash names its shard.
struct Shard {
    int index = 0;
    int count = 1;
};

// (a << 32 | b), a < b, ascending, each once; only those of `shard`. Empty
// when cancelled.
std::vector<std::uint64_t> blockedPairs(const PreparedList &list, int threads, Progress &progress,
                                        Shard shard = {});

// Per pair, the fields (a bit per Field) whose m it may teach: every field
// but those that made up every key the two share. Empty when cancelled.
std::vector<std::uint32_t> learnableFields(const PreparedList &list, const std::vector<std::uint64_t> &pairs,
                                           int threads, Progress &progress);

inline int pairFirst(std::uint64_t p) { return int(p >> 32); }
inline int pairSecond(std::uint64_t p) { return int(p & 0xFFFFFFFFu); }

}  // namespace tarnwick::dedupe
