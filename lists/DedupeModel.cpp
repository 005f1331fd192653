#include "DedupeModel.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::dedupe {
namespace {

constexpr double kWeakCap = 1.0;       // bits, title and position
constexpr double kTfMaxGain = 4.0;     // bits a value's rarity may add to or take from exact agreement
constexpr double kMinProbability = 1e-6;
constexpr int kMaxIterations = 200;
constexpr double kConverged = 1e-5;
constexpr double kPseudoPairs = 50.0;
constexpr double kMinM = 0.02;
constexpr double kMinMoved = 0.05;
constexpr float kIdenticalRows = 0.99f;

bool agrees(std::int8_t level) { return level == 0 || level == 1; }

// The text whose frequency counts for exact agreement, per field.
int valueOf(const Prepared &c, int field)
{
    switch (field) {
    case FirstName: return c.firstName;
    case Surname: return c.surname;
    case Town: return c.town;
    case PostCode: return c.postCode;
    default: return kNone;
    }
}

bool adjusted(int field) { return field == FirstName || field == Surname || field == Town || field == PostCode; }

// What exact agreement means per field, as a value each contact has.
qint64 exactValue(const Prepared &c, int field)
{
    switch (field) {
    case FirstName: return c.firstName;
    case Surname: return c.surname;
    case Company: return c.company;
    case Address: return c.address;
    case Town: return c.town;
    case PostCode: return c.postCode;
    case Telephone: return c.telephone;
    case Email: return c.email;
    case Title: return c.title;
    case Position: return c.position;
    case DateOfBirth: return c.dateOfBirth ? c.dateOfBirth : kNone;
    case Identifier: return c.identifier;
    case County: return c.county;
    default: return kNone;
    }
}

}  // namespace

double levelWeight(const Model &model, int f, int l)
{
    const double m = std::max(model.m[size_t(f)][size_t(l)], kMinProbability);
    const double u = std::max(model.u[size_t(f)][size_t(l)], kMinProbability);
    double w = std::log2(m / u);
    if (f == Title || f == Position)
        w = std::clamp(w, -kWeakCap, kWeakCap);
    return w;
}

namespace {

using Weights = std::array<std::array<double, kMaxLevels>, FieldCount>;

// A weaker level never weighs more than a stronger one: a slip in a town is
// as rare among different people as among duplicates, so where the list has
// too few such pairs to tell, their ratio must not outweigh agreement itself.
Weights weightsOf(const Model &model)
{
    Weights w{};
    for (int f = 0; f < FieldCount; ++f)
        for (int l = 0; l < kLevels[size_t(f)]; ++l) {
            w[size_t(f)][size_t(l)] = levelWeight(model, f, l);
            if (l > 0)
                w[size_t(f)][size_t(l)] = std::min(w[size_t(f)][size_t(l)], w[size_t(f)][size_t(l - 1)]);
        }
    return w;
}

}  // namespace

bool listHoldsHouseholds(const std::vector<std::uint64_t> &levels)
{
    constexpr double kHouseholdShare = 0.25;
    qint64 sameFirst = 0, otherFirst = 0;
    for (const std::uint64_t packed : levels) {
        const auto l = unpackLevels(packed);
        if (!agrees(l[Surname]) || !agrees(l[Address]) || l[FirstName] == kMissing)
            continue;
        if (l[FirstName] == kLevels[FirstName] - 1)
            ++otherFirst;
        else if (l[FirstName] <= 2)
            ++sameFirst;
    }
    return double(otherFirst) >= kHouseholdShare * double(sameFirst);
}

std::uint32_t sharedAtHome(const std::array<std::int8_t, FieldCount> &level, bool households)
{
    // People at one address share it: once the first names disagree (or one
    // is missing: it could be anyone of the household), or the dates of birth
    // are years apart (a father and son of one name), the place agreeing says
    // nothing about being one person. In a list without households that holds
    // only for people of other surnames (lodgers, chance): one surname at one
    // address (or one close to it: a slip beside the change, the second of two
    // surnames left out) is then a copy whose first name was typed over or
    // left out.
    // A mobile number is one person's, not the household's: a shared one
    // still counts. So is a family e-mail the household's, unless the dates
    // of birth or an identifier agree (the first name was then typed over),
    // or the first name was left out and no date of birth says otherwise: a
    // shared e-mail then says whose row it is.
    const bool firstApart = level[FirstName] == kLevels[FirstName] - 1 || level[FirstName] == kMissing;
    const bool sameSurname = level[Surname] != kMissing && level[Surname] <= 3;
    const bool household = (firstApart && (households || !sameSurname))
                           || level[DateOfBirth] == kLevels[DateOfBirth] - 1;
    if (!household)
        return 0;
    std::uint32_t fields = 1u << Address | 1u << PostCode | 1u << Town | 1u << County;
    const bool sharedMobile = level[Telephone] == 0;
    if (!sharedMobile)
        fields |= 1u << Telephone;
    const bool datesApart = level[DateOfBirth] != kMissing && level[DateOfBirth] >= 2;
    if (!sharedMobile && level[DateOfBirth] != 0 && level[Identifier] != 0
        && (level[FirstName] != kMissing || datesApart))
        fields |= 1u << Email;
    return fields;
}

std::array<std::int8_t, FieldCount> modelLevels(const std::array<std::int8_t, FieldCount> &level, bool households)
{
    std::array<std::int8_t, FieldCount> l = level;
    auto implied = [&](bool finer, std::initializer_list<Field> coarser) {
        if (!finer)
            return;
        for (Field f : coarser)
            if (agrees(l[size_t(f)]))
                l[size_t(f)] = kMissing;
    };
    const std::uint32_t atHome = sharedAtHome(level, households);
    implied(atHome != 0, {Address, PostCode, Town, County});
    for (Field f : {Telephone, Email})
        if ((atHome >> f & 1u) && l[size_t(f)] != kMissing && l[size_t(f)] < kLevels[size_t(f)] - 1)
            l[size_t(f)] = kMissing;
    const bool sharedMobile = level[Telephone] == 0;
    implied(level[Address] == 0 || level[Address] == 1, {PostCode, Town, County});
    // An agreeing address says the landline agrees; a mobile is more.
    if ((level[Address] == 0 || level[Address] == 1) && !sharedMobile && l[Telephone] != kMissing
        && l[Telephone] < kLevels[Telephone] - 1)
        l[Telephone] = kMissing;
    // Two different addresses in one post code (another number in the same
    // street too) are neighbours: the post code agreeing then only says what
    // the town says. Its disagreement only says again that the home is
    // another (a move changes both): the address counts it once.
    if (level[Address] >= 2)
        l[PostCode] = kMissing;
    implied(level[PostCode] == 0, {Town, County});
    implied(level[Town] == 0, {County});
    // E-mails are mostly written from the names (anna.kelby@ at one
    // provider and at another): where the names agree, the part before @
    // agreeing says what they say. Namesakes otherwise read as one person,
    // and where they outnumber the copies the learning takes them for the
    // duplicates.
    if (l[Email] == 1 && agrees(level[FirstName]) && agrees(level[Surname]))
        l[Email] = kMissing;
    return l;
}

double exactShare(const PreparedList &list, int field)
{
    std::unordered_map<qint64, qint64> counts;
    qint64 present = 0;
    for (const Prepared &c : list.contacts)
        if (const qint64 v = exactValue(c, field); v != kNone) {
            ++counts[v];
            ++present;
        }
    double exact = 0;
    for (const auto &[v, k] : counts)
        exact += double(k) * double(k - 1);
    return present > 1 ? exact / (double(present) * double(present - 1)) : 0.5;
}

Model uFromList(const PreparedList &list, const PatternCounts &sampled)
{
    Model model;
    model.levels = kLevels;
    std::array<std::array<double, kMaxLevels>, FieldCount> seen{};
    for (const auto &[packed, count] : sampled) {
        const auto level = unpackLevels(packed);
        for (int f = 0; f < FieldCount; ++f)
            if (level[size_t(f)] != kMissing)
                seen[size_t(f)][size_t(level[size_t(f)])] += double(count);
    }
    for (int f = 0; f < FieldCount; ++f) {
        // Exact agreement among all pairs, from how many contacts hold each value.
        const double exact = exactShare(list, f);
        const int levels = kLevels[size_t(f)];
        double rest = 0;
        for (int l = 1; l < levels; ++l)
            rest += seen[size_t(f)][size_t(l)] + 0.5;
        auto &u = model.u[size_t(f)];
        u[0] = std::clamp(exact, kMinProbability, 1.0 - kMinProbability);
        for (int l = 1; l < levels; ++l)
            u[size_t(l)] = (1.0 - u[0]) * (seen[size_t(f)][size_t(l)] + 0.5) / rest;
    }
    return model;
}

namespace {

// The least share of duplicates a level is taken to hold. People move: a
// list gathered over years holds more than one copy in twenty at an old
// address, so a place that differs is never taken as rarer than that among
// duplicates. On large lists with names and places alone, the learning
// otherwise reads the moved copies it first misses as namesakes and pushes
// a move down to the general floor.
double minM(int f, int l)
{
    const bool place = f == Address || f == Town || f == PostCode || f == County;
    return place && l == kLevels[size_t(f)] - 1 ? kMinMoved : kMinM;
}

}  // namespace

void learnM(Model &model, const PatternCounts &blocked)
{
    const auto uStart = model.u;
    // Start: duplicates mostly agree, less and less at weaker levels.
    for (int f = 0; f < FieldCount; ++f) {
        const int levels = kLevels[size_t(f)];
        double sum = 0;
        for (int l = 0; l < levels; ++l)
            sum += model.m[size_t(f)][size_t(l)] = l == 0 ? 0.8 : 0.2 / (1 << l);
        for (int l = 0; l < levels; ++l)
            model.m[size_t(f)][size_t(l)] /= sum;
    }
    model.prior = 0.01;
    const auto mStart = model.m;
    struct Row {
        std::array<std::int8_t, FieldCount> level;
        double count;
    };
    std::vector<Row> rows;
    rows.reserve(blocked.size());
    double total = 0;
    // In one order whatever order the threads counted in, so that the sums,
    // and every probability, are the same from run to run.
    std::vector<std::pair<std::uint64_t, qint64>> patterns(blocked.begin(), blocked.end());
    std::sort(patterns.begin(), patterns.end());
    for (const auto &[packed, count] : patterns) {
        rows.push_back({unpackLevels(packed), double(count)});
        total += double(count);
    }
    if (rows.empty())
        return;
    for (model.iterations = 1; model.iterations <= kMaxIterations; ++model.iterations) {
        // Each class starts from kPseudoPairs pairs as the starting values say,
        // so that a list whose pairs all look alike (one contact many times)
        // cannot make agreement as common among different people as among
        // duplicates.
        std::array<std::array<double, kMaxLevels>, FieldCount> mSum{}, uSum{};
        for (int f = 0; f < FieldCount; ++f)
            for (int l = 0; l < kLevels[size_t(f)]; ++l) {
                mSum[size_t(f)][size_t(l)] = kPseudoPairs * mStart[size_t(f)][size_t(l)];
                uSum[size_t(f)][size_t(l)] = kPseudoPairs * uStart[size_t(f)][size_t(l)];
            }
        const Weights weight = weightsOf(model);
        const double priorOdds = std::log2(model.prior / (1.0 - model.prior));
        double matches = 0;
        for (const Row &r : rows) {
            double bits = priorOdds;
            for (int f = 0; f < FieldCount; ++f)
                if (r.level[size_t(f)] != kMissing)
                    bits += weight[size_t(f)][size_t(r.level[size_t(f)])];
            const double p = 1.0 / (1.0 + std::exp2(-std::clamp(bits, -60.0, 60.0)));
            const double w = p * r.count;
            matches += w;
            for (int f = 0; f < FieldCount; ++f)
                if (r.level[size_t(f)] != kMissing) {
                    mSum[size_t(f)][size_t(r.level[size_t(f)])] += w;
                    uSum[size_t(f)][size_t(r.level[size_t(f)])] += r.count - w;
                }
        }
        // Converged when a round moves nothing, floors included: measured
        // before them, a level held at its floor seems to move every round.
        const auto mBefore = model.m, uBefore = model.u;
        double change = std::abs(matches / total - model.prior);
        model.prior = std::clamp(matches / total, std::max(1e-6, 1.0 / total), 0.999);
        auto update = [&](std::array<std::array<double, kMaxLevels>, FieldCount> &to,
                          const std::array<std::array<double, kMaxLevels>, FieldCount> &sums) {
            for (int f = 0; f < FieldCount; ++f) {
                const int levels = kLevels[size_t(f)];
                double sum = 0;
                for (int l = 0; l < levels; ++l)
                    sum += sums[size_t(f)][size_t(l)];
                if (sum <= 0)
                    continue;
                for (int l = 0; l < levels; ++l)
                    to[size_t(f)][size_t(l)] = std::max(sums[size_t(f)][size_t(l)] / sum, kMinProbability);
            }
        };
        update(model.m, mSum);
        update(model.u, uSum);
        // Among duplicates any field may be typed wrong or replaced now and
        // then (people move, a first name is typed over): no level is taken as
        // rarer than 2 % for them. Below that, the duplicates the learning
        // first misses teach it they cannot exist (a moved person is read as
        // a namesake, and the evidence against moves with each round).
        for (int f = 0; f < FieldCount; ++f) {
            double sum = 0;
            for (int l = 0; l < kLevels[size_t(f)]; ++l)
                sum += model.m[size_t(f)][size_t(l)] = std::max(model.m[size_t(f)][size_t(l)], minM(f, l));
            for (int l = 0; l < kLevels[size_t(f)]; ++l)
                model.m[size_t(f)][size_t(l)] /= sum;
        }
        // Blocking makes different people agree more often than random pairs
        // do, never less: agreement among them is at least its share among
        // all pairs (the disagreement level gives way).
        for (int f = 0; f < FieldCount; ++f) {
            const int last = kLevels[size_t(f)] - 1;
            double agree = 0;
            for (int l = 0; l < last; ++l)
                agree += model.u[size_t(f)][size_t(l)] = std::max(model.u[size_t(f)][size_t(l)], uStart[size_t(f)][size_t(l)]);
            model.u[size_t(f)][size_t(last)] = std::max(1.0 - agree, kMinProbability);
        }
        for (int f = 0; f < FieldCount; ++f)
            for (int l = 0; l < kLevels[size_t(f)]; ++l)
                change = std::max({change, std::abs(model.m[size_t(f)][size_t(l)] - mBefore[size_t(f)][size_t(l)]),
                                   std::abs(model.u[size_t(f)][size_t(l)] - uBefore[size_t(f)][size_t(l)])});
        if (change < kConverged)
            break;
    }
}

double heldWeight(const Model &model, int field, int level) { return weightsOf(model)[size_t(field)][size_t(level)]; }

Scorer::Scorer(const Model &model, const PreparedList &list)
{
    m_weight = weightsOf(model);
    m_households = model.households;
    m_priorLogOdds = std::log2(std::max(model.prior, 1e-9) / std::max(1.0 - model.prior, 1e-9));
    for (int f = 0; f < FieldCount; ++f) {
        if (!adjusted(f))
            continue;
        for (const Prepared &c : list.contacts)
            if (const int v = valueOf(c, f); v != kNone) {
                ++m_counts[size_t(f)][v];
                ++m_present[size_t(f)];
            }
        // Pairs agreeing on a value v number about n_v squared: the share a
        // typical agreeing pair's value has is sum(n^3) / (sum(n^2) * present).
        double squares = 0, cubes = 0;
        for (const auto &[v, n] : m_counts[size_t(f)]) {
            squares += double(n) * double(n);
            cubes += double(n) * double(n) * double(n);
        }
        const double typical = squares > 0 ? cubes / squares / double(m_present[size_t(f)]) : 1.0;
        // How much rarer each contact's value is than the one a pair agreeing
        // on this field typically shares (the level's weight was learnt from
        // those pairs), once per contact.
        const double base = fieldWeight(f, 0);
        auto &tf = m_tf[size_t(f)];
        tf.assign(list.contacts.size(), -1.f);
        for (size_t i = 0; i < list.contacts.size(); ++i)
            if (const int v = valueOf(list.contacts[i], f); v != kNone) {
                const double share = double(m_counts[size_t(f)].at(v)) / double(m_present[size_t(f)]);
                const double gain = std::log2(typical / share);
                tf[i] = float(std::max(0.0, base + std::clamp(gain, -kTfMaxGain, kTfMaxGain)));
            }
    }
}

double Scorer::tfWeight(int field, int contact) const
{
    const float w = m_tf[size_t(field)].empty() ? -1.f : m_tf[size_t(field)][size_t(contact)];
    return w < 0 ? fieldWeight(field, 0) : double(w);
}

void Scorer::score(ScoredPair &pair) const
{
    const auto level = modelLevels(pair.level, m_households);
    double bits = m_priorLogOdds;
    for (int f = 0; f < FieldCount; ++f) {
        const std::int8_t l = level[size_t(f)];
        double w = 0;
        if (l != kMissing)
            w = l == 0 && adjusted(f) ? tfWeight(f, pair.a) : fieldWeight(f, l);
        // Names typed the wrong way round and a first name typed over: the
        // surname that agrees stands in one contact's surname field and in
        // the other's first-name field, where it reads as a rare surname.
        // The more common reading is the surname's own.
        if (l == 0 && f == Surname && pair.swappedNames && level[FirstName] == kLevels[FirstName] - 1 && adjusted(f))
            w = std::min(w, tfWeight(f, pair.b));
        // A name spelt a little otherwise (one slip, or keyed alike) is as
        // rare as the name itself: the more common of the two spellings says
        // how much, never more than agreeing on it exactly would.
        if ((l == 1 || l == 2) && (f == FirstName || f == Surname) && !pair.swappedNames && !m_tf[size_t(f)].empty()) {
            const double common = std::min(tfWeight(f, pair.a), tfWeight(f, pair.b));
            const double own = fieldWeight(f, l);
            w = std::min(own + common - fieldWeight(f, 0), common);
            if (own > 0)
                w = std::max(w, 0.0);
        }
        pair.weight[size_t(f)] = float(w);
        bits += w;
    }
    pair.probability = float(1.0 / (1.0 + std::exp2(-std::clamp(bits, -60.0, 60.0))));
    // A row typed into the list twice: alike in every field both have, a
    // name and at least two more among them. The model cannot see it when
    // most of a list is such copies (agreement is then what every pair does).
    int present = 0;
    bool identical = pair.level[FirstName] != kMissing || pair.level[Surname] != kMissing
                     || pair.level[Company] != kMissing;
    for (int f = 0; f < FieldCount; ++f)
        if (pair.level[size_t(f)] != kMissing) {
            ++present;
            identical = identical && (pair.level[size_t(f)] == 0 || (f == Telephone && pair.level[size_t(f)] == 1));
        }
    if (identical && present >= 3)
        pair.probability = std::max(pair.probability, kIdenticalRows);
}

}  // namespace tarnwick::dedupe
