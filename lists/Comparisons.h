#pragma once
// What each comparison of two contacts is, as data: its name, its levels, and
// what is true of the role it compares. The model, the scorer and the names in
// files read this table, not field numbers; the levels themselves are
// DedupeCompare.h's.
#include "lists/Dedupe.h"

#include <array>
#include <cstdint>

namespace tarnwick::dedupe {

struct ComparisonTraits {
    const char *name;  // as files and the terminal give it (a further column: its header)
    int levels;        // agreement levels, strongest first, the last one disagreement
    int learnBit;      // its bit among the fields blocking keys are made of; -1: no key is
    bool rarity;       // exact agreement weighs by how rare the value is in the list
    bool place;        // where someone lives: a copy may have moved, so differing is never rare among duplicates
    bool weak;         // need not say who someone is: a bit at most either way
    bool further;      // one of the list's further columns: agreeing on it never weighs against
};

inline constexpr std::array<ComparisonTraits, FieldCount> kComparisons = {{
    {"FirstName", 5, 0, true, false, false, false},
    {"Surname", 5, 1, true, false, false, false},
    {"Company", 4, 2, false, false, false, false},
    {"Address", 4, 3, false, true, false, false},
    {"Town", 3, 4, true, true, false, false},
    {"PostCode", 3, 5, true, true, false, false},
    {"Telephone", 4, 6, false, false, false, false},
    {"Email", 3, 7, false, false, false, false},
    {"Title", 2, -1, false, false, true, false},
    {"Position", 2, -1, false, false, true, false},
    {"DateOfBirth", 4, 8, true, false, false, false},
    {"Identifier", 3, 9, false, false, false, false},
    {"County", 2, -1, false, true, false, false},
    {"Other1", 3, -1, false, false, true, true},
    {"Other2", 3, -1, false, false, true, true},
    {"Other3", 3, -1, false, false, true, true},
    {"Other4", 3, -1, false, false, true, true},
}};

inline constexpr std::array<int, FieldCount> kLevels = [] {
    std::array<int, FieldCount> levels{};
    for (int f = 0; f < FieldCount; ++f)
        levels[size_t(f)] = kComparisons[size_t(f)].levels;
    return levels;
}();

// The places (a bit per field): what a household shares.
inline constexpr std::uint32_t kPlaceFields = [] {
    std::uint32_t fields = 0;
    for (int f = 0; f < FieldCount; ++f)
        if (kComparisons[size_t(f)].place)
            fields |= 1u << f;
    return fields;
}();

}  // namespace tarnwick::dedupe
