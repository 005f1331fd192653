#include "DedupeModel.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::dedupe {
namespace {

constexpr double kWeakCap = 1.0;       // bits, title, position and the agreement of further columns
constexpr double kTfMaxGain = 4.0;     // bits a value's rarity may add to or take from exact agreement
constexpr double kMinProbability = 1e-6;
constexpr int kMaxIterations = 200;
constexpr double kConverged = 1e-5;
constexpr double kPseudoPairs = 50.0;
constexpr double kMinM = 0.02;
constexpr double kMinMoved = 0.05;
constexpr float kIdentity = 0.99f;
constexpr double kLeastShare = 0.5;  // of u, once duplicates are taken out
// A date held by this many times as many contacts as a date is on average,
// and by ten at least, stands for "not known" (1 January 1900), not for a
// birthday: many copies of one person share theirs, but not that many more.
constexpr double kPlaceholderTimes = 8.0;
constexpr int kPlaceholderLeast = 10;

// Bits 52 and up of a blocked pattern key: the fields a key may block on
// (title, position and county never do: their m is always learnt).
constexpr int kLearnShift = kLevelBits * FieldCount;
static_assert(kLearnShift + 10 <= 61, "the search's pair flags sit in bits 61 to 63");

// The text whose frequency counts for exact agreement, per field.
int valueOf(const Prepared &c, int field)
{
    switch (field) {
    case FirstName: return c.firstName;
    case Surname: return c.surname;
    case Town: return c.town;
    case PostCode: return c.postCode;
    case DateOfBirth: return c.dateOfBirth ? c.dateOfBirth : kNone;
    default: return field >= Other1 && field < FieldCount ? c.other[size_t(field - Other1)] : kNone;
    }
}

bool adjusted(int field) { return kComparisons[size_t(field)].rarity; }
int learnBit(int field) { return kComparisons[size_t(field)].learnBit; }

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
    default: return field >= Other1 && field < FieldCount ? c.other[size_t(field - Other1)] : kNone;
    }
}

}  // namespace

bool agrees(int field, std::int8_t level)
{
    return level != kMissing && level <= 1 && level < kLevels[size_t(field)] - 1;
}

std::uint64_t withLearnable(std::uint64_t packedLevels, std::uint32_t learnableFields)
{
    for (int f = 0; f < FieldCount; ++f)
        if (learnBit(f) >= 0 && (learnableFields >> f & 1u))
            packedLevels |= std::uint64_t(1) << (kLearnShift + learnBit(f));
    return packedLevels;
}

std::uint32_t learnableOf(std::uint64_t key)
{
    std::uint32_t fields = 0;
    for (int f = 0; f < FieldCount; ++f)
        if (learnBit(f) < 0 || (key >> (kLearnShift + learnBit(f)) & 1u))
            fields |= 1u << f;
    return fields;
}

double levelWeight(const Model &model, int f, int l)
{
    const double m = std::max(model.m[size_t(f)][size_t(l)], kMinProbability);
    const double u = std::max(model.u[size_t(f)][size_t(l)], kMinProbability);
    double w = std::log2(m / u);
    // Fields that need not say who someone is weigh a bit at most either way:
    // a title, a position, and the list's further columns, which may say
    // again what others say (a place read as a category) or be written by
    // each source its own way (two guides' types of a restaurant). Agreeing
    // on one is never evidence against.
    if (const ComparisonTraits &c = kComparisons[size_t(f)]; c.weak)
        w = std::clamp(w, c.further && l < c.levels - 1 ? 0.0 : -kWeakCap, kWeakCap);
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

bool listHoldsHouseholds(const std::vector<std::uint64_t> &levels, qint64 addresses)
{
    constexpr double kHouseholdShare = 0.25;
    // Fewer pairs than this at one surname and address tell nothing either way.
    constexpr qint64 kEvidence = 10;
    if (addresses < 2)
        return false;
    qint64 sameFirst = 0, otherFirst = 0;
    for (const std::uint64_t packed : levels) {
        const auto l = unpackLevels(packed);
        if (!agrees(Surname, l[Surname]) || !agrees(Address, l[Address]) || l[FirstName] == kMissing)
            continue;
        if (l[FirstName] == kLevels[FirstName] - 1)
            ++otherFirst;
        else if (l[FirstName] <= 2)
            ++sameFirst;
    }
    return otherFirst >= kEvidence && double(otherFirst) >= kHouseholdShare * double(sameFirst);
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
    // Rows without a person's name (companies, places) have no household.
    const bool named = level[FirstName] != kMissing || level[Surname] != kMissing;
    const bool household = named && ((firstApart && (households || !sameSurname))
                                     || level[DateOfBirth] == kLevels[DateOfBirth] - 1);
    if (!household)
        return 0;
    std::uint32_t fields = kPlaceFields;
    const bool sharedMobile = level[Telephone] == 0;
    if (!sharedMobile)
        fields |= 1u << Telephone;
    const bool datesApart = level[DateOfBirth] != kMissing && level[DateOfBirth] >= 2;
    if (!sharedMobile && level[DateOfBirth] != 0 && level[Identifier] != 0
        && (level[FirstName] != kMissing || datesApart))
        fields |= 1u << Email;
    // Twins share their birthday as they share their home: one surname, two
    // first names and one date of birth is two people as often as a copy
    // whose first name was typed over.
    if (households && level[FirstName] == kLevels[FirstName] - 1 && sameSurname && level[DateOfBirth] == 0)
        fields |= 1u << DateOfBirth;
    return fields;
}

std::array<std::int8_t, FieldCount> modelLevels(const std::array<std::int8_t, FieldCount> &level, bool households)
{
    std::array<std::int8_t, FieldCount> l = level;
    auto implied = [&](bool finer, std::initializer_list<Field> coarser) {
        if (!finer)
            return;
        for (Field f : coarser)
            if (agrees(f, l[size_t(f)]))
                l[size_t(f)] = kMissing;
    };
    const std::uint32_t atHome = sharedAtHome(level, households);
    if (atHome)
        for (int f = 0; f < FieldCount; ++f)
            if ((kPlaceFields >> f & 1u) && agrees(f, l[size_t(f)]))
                l[size_t(f)] = kMissing;
    for (Field f : {Telephone, Email, DateOfBirth})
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
    if (l[Email] == 1 && agrees(FirstName, level[FirstName]) && agrees(Surname, level[Surname]))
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
    model.otherColumn = list.otherColumn;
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
    return kComparisons[size_t(f)].place && l == kLevels[size_t(f)] - 1 ? kMinMoved : kMinM;
}

}  // namespace

namespace {

struct PatternRow {
    std::array<std::int8_t, FieldCount> level;
    std::uint32_t learnable;
    double count;
};

// Per field, levels from agreement down: what duplicates are taken to do
// before anything is learnt, and where the learning cannot be trusted.
std::array<std::array<double, kMaxLevels>, FieldCount> startingM()
{
    std::array<std::array<double, kMaxLevels>, FieldCount> m{};
    for (int f = 0; f < FieldCount; ++f) {
        const int levels = kLevels[size_t(f)];
        double sum = 0;
        for (int l = 0; l < levels; ++l)
            sum += m[size_t(f)][size_t(l)] = l == 0 ? 0.8 : 0.2 / (1 << l);
        for (int l = 0; l < levels; ++l)
            m[size_t(f)][size_t(l)] /= sum;
    }
    return m;
}

double posterior(const Weights &weight, double priorBits, const PatternRow &r)
{
    double bits = priorBits;
    for (int f = 0; f < FieldCount; ++f)
        if (r.level[size_t(f)] != kMissing)
            bits += weight[size_t(f)][size_t(r.level[size_t(f)])];
    return 1.0 / (1.0 + std::exp2(-std::clamp(bits, -60.0, 60.0)));
}

double priorBitsOf(double prior) { return std::log2(prior / (1.0 - prior)); }

// One round of the prior alone, m and u held.
double nextPrior(const Model &model, const std::vector<PatternRow> &rows, double all, double most)
{
    const Weights weight = weightsOf(model);
    const double priorBits = priorBitsOf(model.prior);
    double matches = 0;
    for (const PatternRow &r : rows)
        matches += posterior(weight, priorBits, r) * r.count;
    return std::clamp(matches / all, 1.0 / all, most);
}

// The prior over all pairs that the model's own posteriors of the blocked
// pairs settle on, m and u held.
void settlePrior(Model &model, const std::vector<PatternRow> &rows, double all, double most)
{
    for (int i = 0; i < kMaxIterations; ++i) {
        const double next = nextPrior(model, rows, all, most);
        const bool settled = std::abs(next - model.prior) < kConverged * model.prior;
        model.prior = next;
        if (settled)
            break;
    }
}

// Pairs alike in every field both hold, names and two more fields at least:
// copies whatever the model says. Their number is the least the prior must
// leave to the duplicates.
double plainCopies(const std::vector<PatternRow> &rows)
{
    double copies = 0;
    for (const PatternRow &r : rows) {
        int present = 0;
        bool alike = r.level[FirstName] == 0 && r.level[Surname] == 0;
        for (int f = 0; f < FieldCount && alike; ++f)
            if (r.level[size_t(f)] != kMissing) {
                ++present;
                alike = r.level[size_t(f)] == 0;
            }
        if (alike && present >= 4)
            copies += r.count;
    }
    return copies;
}

// The first check the model fails, with its field.
std::pair<int, int> failedCheck(const Model &model, const std::vector<PatternRow> &rows, double all, double most)
{
    // Fields whose agreement random pairs share this rarely must read as evidence for.
    constexpr double kRarelyShared = 0.01;
    constexpr double kCopiesKept = 0.5;
    if (model.iterations > kMaxIterations)
        return {ModelNotSettled, -1};
    std::array<double, FieldCount> seen{};
    for (const PatternRow &r : rows)
        for (int f = 0; f < FieldCount; ++f)
            if (r.level[size_t(f)] != kMissing && (r.learnable >> f & 1u))
                seen[size_t(f)] += r.count;
    for (int f = 0; f < FieldCount; ++f) {
        // Title, position and the list's further columns need not say who
        // someone is (a note, a status that changes): their weights stand as learnt.
        if (seen[size_t(f)] < kPseudoPairs || kComparisons[size_t(f)].weak)
            continue;
        const int last = kLevels[size_t(f)] - 1;
        if (model.u[size_t(f)][0] < kRarelyShared && levelWeight(model, f, 0) <= 0)
            return {ModelAgreementAgainst, f};
        if (levelWeight(model, f, last) >= levelWeight(model, f, 0))
            return {ModelLevelsInverted, f};
    }
    if (model.prior * all < kCopiesKept * plainCopies(rows) || model.prior >= most)
        return {ModelPriorImplausible, -1};
    return {ModelSound, -1};
}

}  // namespace

void learnM(Model &model, const PatternCounts &blocked, qint64 contacts)
{
    const auto mStart = startingM();
    model.m = mStart;
    model.check = ModelSound;
    model.checkField = -1;
    std::vector<PatternRow> rows;
    rows.reserve(blocked.size());
    double total = 0;
    // In one order whatever order the threads counted in, so that the sums,
    // and every probability, are the same from run to run.
    std::vector<std::pair<std::uint64_t, qint64>> patterns(blocked.begin(), blocked.end());
    std::sort(patterns.begin(), patterns.end());
    for (const auto &[key, count] : patterns) {
        rows.push_back({unpackLevels(key), learnableOf(key), double(count)});
        total += double(count);
    }
    // u is that of any two contacts, so the prior is too: the share of
    // duplicates among all pairs of the list. A blocked pair's levels are what
    // blocked it, so its odds are those of any pair with its levels. All
    // duplicates are taken to be among the blocked pairs.
    const double all = std::max(1.0, 0.5 * double(contacts) * double(contacts - 1));
    const double most = std::min(0.999, total / all);
    // One duplicate for each contact, to start with.
    model.prior = std::min(most, 1.0 / std::max(2.0, double(contacts)));
    if (rows.empty())
        return;
    // u as the list's pairs give it, duplicates among them. Agreement among
    // different people is what is left once the duplicates' own agreement is
    // taken out: never more than that, and in a small list, where a few
    // copies are much of all agreement, less; at most half as much, since
    // the duplicates taken out are the model's own guess.
    const auto uAll = model.u;
    auto uWithoutDuplicates = [&](const std::array<double, FieldCount> &agreeingMatches, double matches) {
        for (int f = 0; f < FieldCount; ++f) {
            const double others = std::max(1.0, all - matches);
            const double u0 = std::clamp((uAll[size_t(f)][0] * all - agreeingMatches[size_t(f)]) / others,
                                         kLeastShare * uAll[size_t(f)][0], uAll[size_t(f)][0]);
            const double scale = (1.0 - u0) / std::max(kMinProbability, 1.0 - uAll[size_t(f)][0]);
            model.u[size_t(f)][0] = u0;
            for (int l = 1; l < kLevels[size_t(f)]; ++l)
                model.u[size_t(f)][size_t(l)] = uAll[size_t(f)][size_t(l)] * scale;
        }
    };
    // The starting rates count as one duplicate pair for each contact: a
    // list must show more than that to move them. Blocked pairs hold other
    // likenesses than copies (people of one family name, one town, one first
    // name), and a few copies among many such pairs would otherwise teach that
    // duplicates are whoever shares a block.
    const double startWeight = std::max(kPseudoPairs, double(contacts));
    for (model.iterations = 1; model.iterations <= kMaxIterations; ++model.iterations) {
        std::array<double, FieldCount> agreeingMatches{};
        std::array<std::array<double, kMaxLevels>, FieldCount> mSum{};
        for (int f = 0; f < FieldCount; ++f)
            for (int l = 0; l < kLevels[size_t(f)]; ++l)
                mSum[size_t(f)][size_t(l)] = startWeight * mStart[size_t(f)][size_t(l)];
        const Weights weight = weightsOf(model);
        const double priorBits = priorBitsOf(model.prior);
        double matches = 0;
        for (const PatternRow &r : rows) {
            const double w = posterior(weight, priorBits, r) * r.count;
            matches += w;
            for (int f = 0; f < FieldCount; ++f) {
                if (r.level[size_t(f)] != kMissing && (r.learnable >> f & 1u))
                    mSum[size_t(f)][size_t(r.level[size_t(f)])] += w;
                if (r.level[size_t(f)] == 0)
                    agreeingMatches[size_t(f)] += w;
            }
        }
        // Converged when a round moves nothing, floors included: measured
        // before them, a level held at its floor seems to move every round.
        const auto mBefore = model.m;
        const double priorBefore = model.prior;
        model.prior = std::clamp(matches / all, 1.0 / all, most);
        double change = std::abs(model.prior - priorBefore) / priorBefore;
        const auto uBefore = model.u;
        uWithoutDuplicates(agreeingMatches, matches);
        for (int f = 0; f < FieldCount; ++f)
            change = std::max(change, std::abs(model.u[size_t(f)][0] - uBefore[size_t(f)][0]) / uAll[size_t(f)][0]);
        // Among duplicates any field may be typed wrong or replaced now and
        // then (people move, a first name is typed over): no level is taken as
        // rarer than 2 % for them. Below that, the duplicates the learning
        // first misses teach it they cannot exist (a moved person is read as
        // a namesake, and the evidence against moves with each round).
        for (int f = 0; f < FieldCount; ++f) {
            const int levels = kLevels[size_t(f)];
            double sum = 0;
            for (int l = 0; l < levels; ++l)
                sum += mSum[size_t(f)][size_t(l)];
            auto &m = model.m[size_t(f)];
            double floored = 0;
            for (int l = 0; l < levels; ++l)
                floored += m[size_t(l)] = std::max(mSum[size_t(f)][size_t(l)] / sum, minM(f, l));
            for (int l = 0; l < levels; ++l) {
                m[size_t(l)] /= floored;
                change = std::max(change, std::abs(m[size_t(l)] - mBefore[size_t(f)][size_t(l)]));
            }
        }
        if (change < kConverged)
            break;
    }
    const auto [check, field] = failedCheck(model, rows, all, most);
    if (check == ModelSound)
        return;
    // The fallback: duplicates agree as the starting values say; the prior
    // alone is learnt, from what those values and the list's u make of its pairs.
    model.check = check;
    model.checkField = field;
    model.m = mStart;
    model.u = uAll;
    model.prior = std::min(most, 1.0 / std::max(2.0, double(contacts)));
    settlePrior(model, rows, all, most);
}

double heldWeight(const Model &model, int field, int level) { return weightsOf(model)[size_t(field)][size_t(level)]; }

Scorer::Scorer(const Model &model, const PreparedList &list) : m_list(list)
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
        if (m_present[size_t(f)] == 0)
            continue;  // a further column the list does not have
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
    if (const auto &dates = m_counts[DateOfBirth]; !dates.empty())
        m_placeholderCount = std::max<qint64>(
            kPlaceholderLeast,
            qint64(std::ceil(kPlaceholderTimes * double(m_present[DateOfBirth]) / double(dates.size()))));
}

bool Scorer::placeholderDate(int contact) const
{
    const auto &counts = m_counts[DateOfBirth];
    const auto it = counts.find(valueOf(m_list.contacts[size_t(contact)], DateOfBirth));
    return it != counts.end() && it->second >= m_placeholderCount;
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
    // Identity-grade evidence: one identifier, or both names and a full
    // date of birth. A list of one person many times teaches the model that
    // agreement is what every pair does; such pairs are one person all the same.
    // A date many contacts hold (a placeholder such as 1 January 1900) is no
    // one's own.
    const bool ownDate = pair.level[DateOfBirth] == 0 && !placeholderDate(pair.a);
    const bool identity = pair.level[Identifier] == 0
                          || (agrees(FirstName, pair.level[FirstName]) && agrees(Surname, pair.level[Surname])
                              && ownDate);
    if (identity && pair.probability < kIdentity) {
        pair.probability = kIdentity;
        pair.identity = true;
    }
}

}  // namespace tarnwick::dedupe
