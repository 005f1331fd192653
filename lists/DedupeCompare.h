#pragma once
// Two prepared contacts compared field by field, each field at a few
// agreement levels (0 the strongest, the last one disagreement, kMissing when
// either side is empty).
//
//   first name, surname  0 same text  1 same engine key, or (first names) a full form in common: a
//                          nickname in any of the five languages
//                        2 one typing slip: one edit apart, Jaro-Winkler >= 0.92, or MatchIt of keys >= 90
//                        3 weaker: an initial (or initials: J.-L. / Jean-Luc), Jaro-Winkler >= 0.87, MatchIt >= 75, one name of two
//                        4 disagree
//   company              0 same text after business words  1 same key  2 similar  3 disagree
//   address              0 same street and number  1 same number, similar street  2 similar street  3 disagree
//                        (similar: Jaro-Winkler >= 0.85, one edit, one's words among the other's, or
//                        words cut short: "r pasteur" / "rue pasteur"); a number without a street is missing
//   town                 0 same  1 one slip  2 disagree
//   post code            0 same  1 one edit  2 disagree
//   telephone            0 same mobile number  1 same number  2 one edit, or the same last seven digits
//                        3 disagree
//   e-mail               0 same  1 same part before @  2 disagree
//   title, position      0 same (position: or similar)  1 disagree
//   date of birth        0 same  1 day and month swapped or one digit slip  2 same year  3 disagree
//   identifier           0 same  1 one edit  2 disagree
//   county               0 same  1 disagree
//   other columns        0 same  1 one typing error (values of four characters or more)  2 disagree
//                        (a category such as gender or occupation, or free text, as written)
//
// Names are also compared crossed (first name against surname) and the
// crossed reading is taken when it agrees better: entries typed the wrong way
// round. Two contacts of the same language compare that language's keys,
// others the engine language's. MatchIt is asked for two first names one of
// which is short (a nickname need not look like its name: Chus / Jesús, Enzo /
// Vincenzo), for other names only when the texts are close enough for it to
// matter; its answers are kept per thread.
#include "lists/Comparisons.h"
#include "lists/DedupePrepare.h"

#include <vector>

namespace tarnwick::dedupe {


struct Comparison {
    std::array<std::int8_t, FieldCount> level{};
    bool swapped = false;
    // Swapped with the first contact's names crossed: its first name is the
    // other's surname (the levels of a typed-over swap are the surname's
    // agreement and the first names' difference, whichever contact holds the
    // names crossed). Otherwise the second contact's names are the crossed ones.
    bool firstCrossed = false;
    bool apart = false;  // two generations of one name (Jr / Sr): two people, whatever else agrees
};

// One per thread.
class Comparer {
public:
    Comparer(Engine &engine, const PreparedList &list)
        : m_engine(engine), m_list(list), m_recent(size_t(1) << kRecentBits), m_firstNames(size_t(1) << kSoundBits),
          m_sounds(size_t(1) << kSoundBits), m_streets(size_t(1) << kStreetBits)
    {
    }
    Comparison compare(int a, int b);

private:
    std::int8_t nameLevel(int textA, int textB, int keyA, int keyB, bool sameForm = false, bool forenames = false);
    std::int8_t companyLevel(const Prepared &a, const Prepared &b, size_t lang);
    std::int8_t firstNameLevel(const Prepared &a, const Prepared &b, size_t lang);
    std::int8_t addressLevel(const Prepared &a, const Prepared &b);
    bool streetsAlike(int x, int y);  // street texts alike, kept

    Engine &m_engine;
    const PreparedList &m_list;
    std::int8_t uncachedNameLevel(int textA, int textB, int keyA, int keyB, bool forenames);
    // Whether a name is the first word of a compound one (Orzuado / Orzuado García).
    bool leadsCompound(int word, int compound) const;
    int soundsAlike(int keyA, int keyB);  // MatchIt of two keys, kept
    static constexpr int kRecentBits = 16;
    struct NameAnswer {
        std::uint64_t texts = 0, keys = 0;
        std::int8_t level = -1;
        bool forenames = false;
    };
    std::vector<NameAnswer> m_recent;
    struct FirstNameAnswer {
        std::uint64_t texts = 0, keys = 0;
        int language = 0;
        std::int8_t level = -1;
    };
    std::vector<FirstNameAnswer> m_firstNames;
    static constexpr int kSoundBits = 18;
    struct SoundAnswer {
        std::uint64_t keys = 0;
        std::int8_t score = -1;
    };
    std::vector<SoundAnswer> m_sounds;
    static constexpr int kStreetBits = 16;
    struct StreetAnswer {
        std::uint64_t texts = 0;
        std::int8_t alike = -1;
    };
    std::vector<StreetAnswer> m_streets;
};

// The comparison's levels packed three bits a field (7: missing), the
// fields from bit 0 up; the bits above FieldCount * kLevelBits are free for flags.
inline constexpr int kLevelBits = 3;
inline constexpr int kPackedMissing = (1 << kLevelBits) - 1;
static_assert(kMaxLevels < kPackedMissing);
std::uint64_t packLevels(const std::array<std::int8_t, FieldCount> &level);
std::array<std::int8_t, FieldCount> unpackLevels(std::uint64_t packed);

}  // namespace tarnwick::dedupe
