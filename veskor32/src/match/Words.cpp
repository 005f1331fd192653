/*
 * Splits a text into words through a 256-entry byte fold table built at compile time, then
 * prepares each word for scoring. splitWords treats every byte that is no letter or digit as a
 * separator and writes each word's folded letters (one or two per byte) back to back into one
 * buffer, recording both the folded and the raw offset and length. prepare runs splitWords first,
 * then builds each word's masks and forename partners from that buffer, and a joined mask of all
 * words.
 */
#include "match/Words.h"

#include <array>

#include "text/Charset.h"

namespace veskor::match {

namespace {

// A byte's folded letters, first 0 for a byte that is no letter or digit:
// one table read per byte of every text scored.
struct FoldedByte {
    // first is the digit itself or the byte's base letter; second is the extra letter some bytes
    // fold to, or 0.
    text::Byte first, second;
};

constexpr std::array<FoldedByte, 256> makeFolds()
{
    std::array<FoldedByte, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<text::Byte>(i);
        if (text::isAlnum(c))
            t[i] = {text::isDigit(c) ? c : text::foldBase(c), text::foldSecond(c)};
    }
    return t;
}

constexpr std::array<FoldedByte, 256> kFolds = makeFolds();

constexpr bool everyLetterFolds()
{
    for (int i = 0; i < 256; ++i)
        if (text::isAlnum(static_cast<text::Byte>(i)) && kFolds[i].first == 0)
            return false;
    return true;
}
// A letter or digit folding to 0 would be read by splitWords as a separator.
static_assert(everyLetterFolds());

}  // namespace

void splitWords(const char *text, Words &out)
{
    using text::Byte;
    const auto *p = reinterpret_cast<const Byte *>(text);
    out.count = 0;
    out.hasDigits = false;
    int f = 0, at = 0;
    // Words after the kMaxWords-th are dropped without notice.
    while (at < kMaxTextBytes && p[at] && out.count < kMaxWords) {
        if (!kFolds[p[at]].first) {
            ++at;
            continue;
        }
        Word &w = out.word[out.count];
        w.folded = static_cast<short>(f);
        w.raw = static_cast<short>(at);
        int length = 0;
        for (; at < kMaxTextBytes; ++at) {
            const FoldedByte c = kFolds[p[at]];
            if (!c.first)
                break;
            out.hasDigits = out.hasDigits || text::isDigit(c.first);
            // Letters past kMaxWordChars are dropped, but at still advances, so rawLength spans
            // the whole raw word.
            if (length < kMaxWordChars)
                out.folded[f + length++] = static_cast<char>(c.first);
            if (c.second && length < kMaxWordChars)
                out.folded[f + length++] = static_cast<char>(c.second);
        }
        w.length = static_cast<short>(length);
        w.numeric = true;
        for (int k = 0; k < length; ++k)
            w.numeric = w.numeric && text::isDigit(static_cast<Byte>(out.folded[f + k]));
        w.rawLength = static_cast<short>(at - w.raw);
        // "Gymn." is marked truncated; "G." is not, since its folded length is 1.
        w.truncated = !w.numeric && length >= 2 && at < kMaxTextBytes && p[at] == '.';
        w.unplaced = !w.numeric && at < kMaxTextBytes && p[at] == '?';
        f += length;
        ++out.count;
    }
    out.foldedLength = f;
}

void prepare(const char *text, const Relations &relations, PreparedWords &out)
{
    splitWords(text, out.words);
    out.related = nullptr;
    for (int i = 0; i < out.words.count; ++i) {
        const Word &w = out.words.word[i];
        buildMasks(out.words.folded + w.folded, w.length, out.masks[i]);
        const char *folded = out.words.folded + w.folded;
        out.partners[i] = !w.numeric && relations.mayRelate(folded, w.length)
                              ? relations.partnersOf(Relations::hashOf(folded, w.length))
                              : Relations::Partners{};
        // related stays null unless at least one word has partners.
        if (out.partners[i].count)
            out.related = &relations;
    }
    // When the joined letters exceed one mask, joined is left unbuilt.
    if (out.words.foldedLength <= kMaxWordChars)
        buildMasks(out.words.folded, out.words.foldedLength, out.joined);
}

}  // namespace veskor::match
