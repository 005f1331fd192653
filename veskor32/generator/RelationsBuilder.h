#pragma once
// Works out the forename relations (match/Relations.h) from the compiled-in
// dictionaries and the encoders. Run by the table generator when the library
// is built; the library itself only reads what it wrote.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "match/Relations.h"

namespace veskor::match {

class RelationsBuilder {
public:
    // Words given by their folded letters.
    void add(const std::string &a, const std::string &b, Relation r);
    void addName(const std::string &word);
    Relation between(std::uint64_t a, std::uint64_t b) const;
    // Called once all pairs are in: lays out the tables below.
    void index();

    std::vector<std::uint64_t> filter = std::vector<std::uint64_t>(Relations::kFilterBits / 64);
    std::vector<std::uint64_t> names;  // sorted by index()
    std::vector<std::uint64_t> partnerWords;
    std::vector<std::uint8_t> partnerRelations;
    std::vector<std::uint64_t> slots;  // Relations::kSlotWords per slot
    // Every pair as added, for checking the tables against.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;

    // The tables as the library reads them.
    Relations view() const;

private:
    static std::uint64_t pairKey(std::uint64_t a, std::uint64_t b);
    void grow();

    std::vector<std::pair<char, char>> pairFirsts_;  // first letters of pairs
    std::vector<std::uint64_t> keys_;                // 0: empty slot
    std::vector<Relation> values_;
    size_t used_ = 0;
};

// Every language's relations, in the order that decides between them.
void buildRelations(RelationsBuilder &r);

}  // namespace veskor::match
