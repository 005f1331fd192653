#pragma once
// What the forename dictionaries know about pairs of key words, for scoring:
// a nickname and the names it stands for are one name ("Gigi" with Luigi and
// with Pierluigi, "Bill" with William), a man's and a woman's forename
// that look alike are two people (Justin / Justine, Roberto / Roberta), and a
// known form typed with one slip is still that name, even where the slip makes
// another spelling rule fire or the form is a nickname keyed as its name. Keyed
// on the phonetic keys GeneratePHK writes for them.
//
// The tables are worked out when the library is built (generator/), from the
// five languages' forename groups and the encoders, and compiled in: working
// them out takes a large share of a second, which a program's first comparison
// would otherwise pay. Read-only, so any thread may read them at any time.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace veskor::match {

// Slip: one word is a known forename, the other a spelling of it with one
// typing slip that keys apart from it (Sophie / Sopihe, Hans / Hsns).
// OtherName: two names of the same sex that would key alike but for the mark
// the later one takes (John / Jonah): two people, like OtherGender.
// SlipIfUnknown: a slip that keys like another known name (Bettyy: BET, like
// Bet); the name it was only where the spelling is marked as no list's.
// ApartUnlessSlip: two people held apart (OtherGender, OtherName) whose keys
// a slip also joins (Jennny: JEN, a man's key, and Jenny's name Jennifer):
// two people when both spellings are known, the name slipped otherwise.
// ShortForm: a short form made by rule and the name it is cut from (Addie /
// Addison, Basti / Sebastian), no list's nickname: one name, a little less sure.
enum class Relation : std::uint8_t {
    None, SameName, OtherGender, Slip, OtherName, SlipIfUnknown, ApartUnlessSlip, ShortForm
};

// Whether the relation holds two known spellings to be two people.
constexpr bool holdsApart(Relation r)
{
    return r == Relation::OtherGender || r == Relation::OtherName || r == Relation::ApartUnlessSlip;
}

class Relations {
public:
    // Hash of a folded word (lower-case ASCII key letters), as words are looked up.
    static constexpr std::uint64_t hashOf(const char *folded, int length)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (int i = 0; i < length; ++i)
            h = (h ^ static_cast<unsigned char>(folded[i])) * 1099511628211ull;
        return h | 1u;
    }

    // Every word a word stands in a relation to, for the side that is scored
    // against many: one lookup per word instead of one per pair of words.
    struct Partners {
        const std::uint64_t *words = nullptr;     // sorted: a known name has dozens (its slips)
        const std::uint8_t *relations = nullptr;  // a Relation for each
        int count = 0;
        std::uint64_t bloom = 0;         // one bit per partner, by the low bits of its hash
        std::uint32_t firstLetters = 0;  // one bit per first letter of a partner
        bool apart = false;              // some partner is another person (holdsApart)
        // Whether a word starting with this folded letter may be a partner.
        bool mayHold(char first) const { return (firstLetters >> letterBit(first)) & 1u; }
        Relation find(std::uint64_t word) const
        {
            if (word == 0 || !((bloom >> (word & 63)) & 1u))
                return Relation::None;
            const std::uint64_t *end = words + count, *at = std::lower_bound(words, end, word);
            return at != end && *at == word ? static_cast<Relation>(relations[at - words]) : Relation::None;
        }
    };

    // The generator's output. A slot is kSlotWords words, empty where its
    // word is 0: the word, the bloom of its partners, the first partner's
    // index (low half) and their count (high half), their first letters
    // (low half) and bit 32 for apart. One 32-byte slot per lookup.
    static constexpr int kSlotWords = 4;
    static constexpr std::uint64_t kApartBit = std::uint64_t{1} << 32;
    struct Tables {
        const std::uint64_t *filter = nullptr;  // kFilterBits bits
        const std::uint64_t *names = nullptr;   // sorted
        std::size_t nameCount = 0;
        const std::uint64_t *partnerWords = nullptr;  // grouped by word
        const std::uint8_t *partnerRelations = nullptr;
        const std::uint64_t *slots = nullptr;  // slotCount slots, open addressing
        std::size_t slotCount = 0;             // a power of two
    };
    constexpr explicit Relations(const Tables &t) : t_(t) {}

    // Whether the word may take part in any pair, from its length and its
    // first and last letters: most words do not, and this spares them the
    // hash and the pair lookup.
    bool mayRelate(const char *folded, int length) const
    {
        const std::uint32_t bit = signature(folded, length);
        return (t_.filter[bit / 64] >> (bit % 64)) & 1u;
    }
    Relation between(std::uint64_t a, std::uint64_t b) const { return partnersOf(a).find(b); }
    Partners partnersOf(std::uint64_t word) const
    {
        if (t_.slotCount == 0 || word == 0)
            return {};
        for (std::size_t i = word & (t_.slotCount - 1);; i = (i + 1) & (t_.slotCount - 1)) {
            const std::uint64_t *s = t_.slots + i * kSlotWords;
            if (s[0] == 0)
                return {};
            if (s[0] == word) {
                const auto first = static_cast<std::uint32_t>(s[2]);
                return {t_.partnerWords + first, t_.partnerRelations + first, static_cast<int>(s[2] >> 32), s[1],
                        static_cast<std::uint32_t>(s[3]), (s[3] & kApartBit) != 0};
            }
        }
    }

    // Whether the word is the key of a forename some list holds.
    bool isName(std::uint64_t word) const { return std::binary_search(t_.names, t_.names + t_.nameCount, word); }

    static constexpr int letterBit(char c) { return c >= 'a' && c <= 'z' ? c - 'a' : 26; }
    static constexpr std::uint32_t kFilterBits = 1 << 16;
    static constexpr std::uint32_t signature(const char *folded, int length)
    {
        const auto first = static_cast<unsigned char>(folded[0]), last = static_cast<unsigned char>(folded[length - 1]);
        return ((first * 37u + last) * 64u + static_cast<std::uint32_t>(length < 63 ? length : 63)) % kFilterBits;
    }

private:
    Tables t_;
};

// The compiled-in tables.
const Relations &relations();

}  // namespace veskor::match
