#pragma once
// What a column of a contact list beyond the twelve contact fields holds, told
// by its header, and how the list's own columns map back when it is written.
#include <cstdint>

namespace tarnwick::dedupe {

// Category: few distinct values (gender, occupation, status); FreeText: any
// other text about the person. Both compared as they are written. Other: kept,
// never compared (the list's own row key, an empty or constant column).
enum class ExtraKind : std::uint8_t { Other, DateOfBirth, Identifier, HouseNumber, Category, FreeText };

inline constexpr int kLanguageColumn = -1;
inline constexpr int kExtraColumn = 100;

}  // namespace tarnwick::dedupe
