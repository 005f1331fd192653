#include "phonetic/Particles.h"

#include <cstring>
#include <string_view>

#include "phonetic/Encoder.h"

namespace veskor::phonetic {

namespace {

using text::Byte;

// Every language's particles are looked for in every language: a list keeps
// its people's names whatever its language (Van Dyke in London, De Luca in
// Lyon). A word here must be one that names write apart or joined; an
// article that is also a name of its own (Vietnamese "Do") stays out.
// Elided particles are only particles with their apostrophe (D'Arcy, O'Brien).
struct Particle {
    std::string_view folded;
    bool elided;
    // Also a number word ("dos"): a particle only where it starts a name, before
    // a capitalised word (Dos Santos, not "Calle Dos de Mayo" or "Los Dos Robles").
    bool number = false;
};

constexpr Particle kParticles[] = {
    // French
    {"de", false}, {"du", false}, {"des", false}, {"le", false}, {"la", false}, {"d", true}, {"l", true},
    // Dutch and German
    {"van", false}, {"von", false}, {"vom", false}, {"der", false}, {"den", false}, {"ter", false}, {"ten", false},
    {"zu", false}, {"zum", false}, {"zur", false},
    // Italian
    {"di", false}, {"del", false}, {"della", false}, {"dello", false}, {"dei", false}, {"degli", false},
    {"da", false}, {"dal", false}, {"dalla", false}, {"lo", false}, {"li", false}, {"dell", true}, {"dall", true},
    // Spanish and Portuguese
    {"los", false}, {"las", false}, {"dos", false, true},
    // Irish
    {"o", true},
};

constexpr size_t kLongestParticle = 5;

// Particles that go in pairs (van der Berg, de la Salle, de los Santos).
constexpr std::string_view kPairs[] = {"vander", "vanden", "vonder", "vondem", "dela", "delos", "delas", "vande"};

// Every particle's key in every language, for telling a particle left off.
struct ParticleKeys {
    static constexpr int kMaxKey = 8;
    static constexpr int kMax = 5 * (std::size(kParticles) + std::size(kPairs));
    char key[kMax][kMaxKey];
    int length[kMax];
    int count = 0;

    ParticleKeys()
    {
        const auto add = [this](std::string_view word, Lang lang) {
            char sounds[kMaxWordKey];
            const int n = encoderFor(lang).encode(reinterpret_cast<const Byte *>(word.data()),
                                                  static_cast<int>(word.size()), sounds, false);
            if (n <= 0 || n > kMaxKey)
                return;
            for (int i = 0; i < n; ++i)
                sounds[i] = static_cast<char>(text::toLower(static_cast<Byte>(sounds[i])));
            for (int k = 0; k < count; ++k)
                if (length[k] == n && std::memcmp(key[k], sounds, static_cast<size_t>(n)) == 0)
                    return;
            std::memcpy(key[count], sounds, static_cast<size_t>(n));
            length[count++] = n;
        };
        for (int code = 1; code <= 5; ++code) {
            for (const Particle &p : kParticles)
                add(p.folded, langFrom(code));
            for (std::string_view pair : kPairs)
                add(pair, langFrom(code));
        }
    }
};

bool isApostrophe(Byte c) { return c == '\'' || c == 0x92 || c == '`' || c == 0xB4; }

// Whether s[b, e) is a particle; *elided tells which kind.
const Particle *particleAt(const Byte *s, size_t b, size_t e)
{
    if (e - b > kLongestParticle)
        return nullptr;
    char folded[kLongestParticle];
    for (size_t i = b; i < e; ++i) {
        const Byte c = text::toLower(s[i]);
        if (c < 'a' || c > 'z')
            return nullptr;  // accented or a digit: no particle of the lists
        folded[i - b] = static_cast<char>(c);
    }
    const std::string_view word(folded, e - b);
    for (const Particle &p : kParticles)
        if (p.folded == word)
            return &p;
    return nullptr;
}

// Whether the word before s[b] is a particle too ("Los" before "Dos").
bool particleBefore(const Byte *s, size_t b)
{
    size_t e = b;
    while (e > 0 && !text::isAlnum(s[e - 1]))
        --e;
    size_t start = e;
    while (start > 0 && text::isAlnum(s[start - 1]))
        --start;
    return start < e && particleAt(s, start, e);
}

}  // namespace

bool isParticle(const Byte *s, size_t b, size_t e) { return particleAt(s, b, e) != nullptr; }

bool isParticleKey(const char *folded, int length)
{
    static const ParticleKeys keys;  // built once, without the heap: scoring may ask for it
    for (int k = 0; k < keys.count; ++k)
        if (keys.length[k] == length && std::memcmp(keys.key[k], folded, static_cast<size_t>(length)) == 0)
            return true;
    return false;
}

int joinParticles(const Byte *s, size_t len, size_t b, size_t e, NumberTest numbers, Byte *out, int capacity,
                  size_t *end)
{
    int o = 0, particles = 0;
    while (const Particle *p = particleAt(s, b, e)) {
        size_t next = e;
        if (p->elided) {
            if (next >= len || !isApostrophe(s[next]))
                break;
            ++next;
        } else {
            // Apart by spaces or a hyphen: "van der Berg", "Le-Goff".
            while (next < len && (s[next] == ' ' || s[next] == '-'))
                ++next;
            if (next == e)
                break;
        }
        if (next >= len || !text::isLetter(s[next]))
            break;
        size_t nextEnd = next;
        while (nextEnd < len && text::isAlnum(s[nextEnd]))
            ++nextEnd;
        if (numbers.isNumber(numbers.context, s, len, next, nextEnd))
            break;
        if (p->number && (particles > 0 || text::toUpper(s[next]) != s[next] || particleBefore(s, b)))
            break;
        if (o + static_cast<int>(e - b) > capacity)
            return 0;
        std::memcpy(out + o, s + b, e - b);
        o += static_cast<int>(e - b);
        ++particles;
        b = next;
        e = nextEnd;
    }
    if (particles == 0)
        return 0;
    for (size_t i = b; i < e; ++i)
        if (!text::isLetter(s[i]))
            return 0;  // "De 1999": a particle before a number is no surname
    if (o + static_cast<int>(e - b) > capacity)
        return 0;
    std::memcpy(out + o, s + b, e - b);
    *end = e;
    return o + static_cast<int>(e - b);
}

}  // namespace veskor::phonetic
