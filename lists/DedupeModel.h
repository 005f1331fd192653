#pragma once
// The match model learnt from the list itself, with no labels
// (Fellegi-Sunter): per field and level an m-probability (among duplicates)
// and a u-probability (among different people). u starts from the list: the
// share of all pairs that agree exactly, counted from how often each value
// occurs, and the other levels from random pairs (fixed seed). m, u and the
// prior are then learnt by expectation-maximisation over the blocked pairs:
// different people who share a block agree far more often than random pairs
// do, and a u held at the random pairs' values lets the duplicates' class
// swallow them all; u never falls below the random pairs' agreement, which
// blocking can only raise. The probabilities are those of a compared pair.
//
// Evidence that says the same thing twice is counted once: a place that
// agrees says what the coarser places say (an address implies its post code,
// town and county; a post code its town and county; a town its county), so
// the coarser fields' agreement is left out then; their disagreement still
// counts. Two different addresses in one post code are neighbours: the post
// code's agreement is left out too; where the addresses differ, so is the post
// code's disagreement (a move changes both: counted once, by the address). Households share their address and
// telephone: once the first names disagree (or one is missing), or the dates
// of birth are years apart (a father and son of one name), the agreement of
// address, post code, town, county and a landline is left out; a shared
// mobile number, one person's own, still counts. A shared e-mail is left out
// too (a family address), unless the dates of birth or an identifier agree.
// In a list that holds no households (listHoldsHouseholds) the place is left
// out so only for people of other surnames: one surname at one address is
// there a copy whose first name was typed over or left out. A weaker level
// never weighs more than a stronger one. Title and position weigh one bit at
// most either way.
//
// Exact agreement on a first name, surname, town or post code weighs by how
// rare the value is in the list (term frequency): the level's weight plus
// log2(typical share / this value's share), where the typical share is that
// of the value an agreeing pair shares (the pairs the level's weight was
// learnt from), within 4 bits either way, never below no evidence. A first
// name or surname one slip apart or keyed alike gains or loses what the more
// common of its two spellings would, never weighing more than that one exactly.
//
// Two contacts alike in every field both have (a name and two more at least)
// are one contact typed twice: probability 0.99 at least, whatever the model
// says (a list made mostly of such copies teaches it that agreement is what
// every pair does).
#include "lists/DedupeCompare.h"

#include <unordered_map>

namespace tarnwick::dedupe {

// Levels the model reads: the comparison's, with implied agreement left out.
// households: whether the list holds them (Model::households).
std::array<std::int8_t, FieldCount> modelLevels(const std::array<std::int8_t, FieldCount> &level, bool households);

// Whether a list holds households, from its blocked pairs' own levels
// (packLevels; bits above the levels are ignored). At one surname and
// address, people with other first names are, in a list of people at home,
// more than half as many as the copies of one person (couples, parents and
// children); in a list without households they are only the copies whose
// first name was typed over, a few in a hundred. One such pair for four
// copies or more: households.
bool listHoldsHouseholds(const std::vector<std::uint64_t> &levels);

using PatternCounts = std::unordered_map<std::uint64_t, qint64>;

// u-probabilities from value counts and `sampled` random pairs' levels.
Model uFromList(const PreparedList &list, const PatternCounts &sampled);

// m, u and the prior by expectation-maximisation over the blocked pairs' patterns.
void learnM(Model &model, const PatternCounts &blocked);

// Weights of a model, and the term-frequency weights of a list.
class Scorer {
public:
    Scorer(const Model &model, const PreparedList &list);
    // Fills probability and weights of a pair whose levels are set.
    void score(ScoredPair &pair) const;

private:
    double fieldWeight(int field, int level) const { return m_weight[size_t(field)][size_t(level)]; }
    double tfWeight(int field, int contact) const;

    std::array<std::array<double, kMaxLevels>, FieldCount> m_weight{};
    double m_priorLogOdds = 0;
    bool m_households = true;
    // Per field that is adjusted: contacts holding each text, and how many hold one.
    std::array<std::unordered_map<int, int>, FieldCount> m_counts;
    std::array<qint64, FieldCount> m_present{};
    std::array<std::vector<float>, FieldCount> m_tf;  // per adjusted field, each contact's exact-agreement weight
};

}  // namespace tarnwick::dedupe
