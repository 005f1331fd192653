#pragma once
// Surname particles ("Le Goff", "van der Berg", "D'Arcy"): written apart or
// joined, they are one surname, so the key runs them together with the name.
#include <cstddef>

#include "text/Charset.h"

namespace veskor::phonetic {

// Whether the word at s[at, wordEnd) is a number ("drei", "tres"): a particle
// before it is an article ("Los Tres Robles"), not part of a surname.
struct NumberTest {
    bool (*isNumber)(const void *context, const text::Byte *s, size_t len, size_t at, size_t wordEnd);
    const void *context;
};

// The letters of the particles that start at s[b, e) and of the word after
// them, run together into out (room for capacity letters); *end is set past
// that word. 0 when the word at s[b, e) is no particle followed by a word of
// letters.
int joinParticles(const text::Byte *s, size_t len, size_t b, size_t e, NumberTest numbers, text::Byte *out,
                  int capacity, size_t *end);

// Whether s[b, e) is a particle of some language (cheap: most words are not).
bool isParticle(const text::Byte *s, size_t b, size_t e);

// Whether folded key letters (lower case, as scoring folds a key) are the key
// of a particle, or of two run together ("vander", "dela"), in some language.
bool isParticleKey(const char *folded, int length);

}  // namespace veskor::phonetic
