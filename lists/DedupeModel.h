#pragma once
// The match model learnt from the list itself, with no labels
// (Fellegi-Sunter): per field and level an m-probability (among duplicates)
// and a u-probability (among different people). u comes from the list as a
// whole and stays fixed: exact agreement from how often each value occurs,
// the other levels from random pairs (fixed seed). Blocking selects pairs
// that agree, so the blocked pairs say nothing about u: learnt from them, a
// list of many copies per person gives an agreeing surname the weight of
// chance. m and the prior are learnt by expectation-maximisation over the
// blocked pairs, and a field's m only from pairs that some key not made of
// that field brought together (a pair blocked on its surname alone agrees on
// it by selection). The starting rates of m count as one duplicate pair for
// each contact, so that the other likenesses blocked pairs hold (one family
// name, one town) cannot teach that duplicates are whoever shares a block.
// The prior is the share of duplicates among all pairs of the list, as u is
// that of any two contacts.
//
// After learning the model is checked (ModelCheck): exact agreement on a
// field random pairs rarely share must be evidence for, agreement must weigh
// more than disagreement, the prior must leave some duplicates and no more
// duplicate pairs than the list's contacts can form, and the learning must
// settle. Where a check fails, m falls back to fixed agreement rates and only
// the prior is learnt; the check is kept so the user is told.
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
// never weighs more than a stronger one. Title, position and the list's
// further columns weigh one bit at most either way (Comparisons.h).
//
// Exact agreement on a first name, surname, town, post code or date of birth weighs by how
// rare the value is in the list (term frequency): the level's weight plus
// log2(typical share / this value's share), where the typical share is that
// of the value an agreeing pair shares (the pairs the level's weight was
// learnt from), within 4 bits either way, never below no evidence. A first
// name or surname one slip apart or keyed alike gains or loses what the more
// common of its two spellings would, never weighing more than that one exactly.
//
// Two contacts with the same identifier, or the same names and full date of
// birth, are one person whatever else the model says (identity-grade
// evidence): probability 0.99 at least, and the pair says so. A date many
// contacts hold (a placeholder) is nobody's own and is no such evidence.
#include "lists/DedupeCompare.h"

#include <limits>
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
// copies or more, and enough of them to tell: households. A list with no
// address to share (addresses: contacts with a street) holds none to see.
bool listHoldsHouseholds(const std::vector<std::uint64_t> &levels, qint64 addresses);

// Whether exact agreement reads as agreement for a field: the first levels
// short of disagreement (a county has two: same and differs).
bool agrees(int field, std::int8_t level);

using PatternCounts = std::unordered_map<std::uint64_t, qint64>;

// u-probabilities from value counts and `sampled` random pairs' levels.
Model uFromList(const PreparedList &list, const PatternCounts &sampled);

// Blocked pattern keys: the model levels packed (packLevels) and, above
// them, the fields whose m the pair may teach (learnableBits).
std::uint64_t withLearnable(std::uint64_t packedLevels, std::uint32_t learnableFields);
std::uint32_t learnableOf(std::uint64_t key);

// m and the prior by expectation-maximisation over the blocked pairs'
// patterns, u held; then the checks, and the fallback where one fails.
// contacts: the list's size, for the prior's bounds.
void learnM(Model &model, const PatternCounts &blocked, qint64 contacts);

// Weights of a model, and the term-frequency weights of a list.
class Scorer {
public:
    Scorer(const Model &model, const PreparedList &list);
    // Fills probability and weights of a pair whose levels are set.
    void score(ScoredPair &pair) const;

private:
    double fieldWeight(int field, int level) const { return m_weight[size_t(field)][size_t(level)]; }
    double tfWeight(int field, int contact) const;
    bool placeholderDate(int contact) const;  // its date of birth stands for "not known"

    std::array<std::array<double, kMaxLevels>, FieldCount> m_weight{};
    double m_priorLogOdds = 0;
    bool m_households = true;
    // Per field that is adjusted: contacts holding each text, and how many hold one.
    std::array<std::unordered_map<int, int>, FieldCount> m_counts;
    std::array<qint64, FieldCount> m_present{};
    std::array<std::vector<float>, FieldCount> m_tf;  // per adjusted field, each contact's exact-agreement weight
    const PreparedList &m_list;
    qint64 m_placeholderCount = std::numeric_limits<qint64>::max();
};

}  // namespace tarnwick::dedupe
