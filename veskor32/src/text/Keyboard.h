#pragma once
// Keys next to each letter on the keyboards the five languages are typed on
// (QWERTY, QWERTZ and AZERTY together): the letters a typing slip strikes
// instead of the one meant.

namespace veskor::text {

namespace detail {
inline constexpr const char *kKeyboardNeighbours[26] = {
    "qwsz", "vghn", "xdfv", "serfcx", "wsdrz", "drtgvc", "ftyhbv", "gyujnbz", "ujko", "huikmn",
    "jiolm", "kopm", "njkl", "bhjm", "iklp", "olm", "wasz", "edft", "awedxzq", "rfgyz",
    "yhji", "cfgb", "qasezx", "zsdcw", "tghuxa", "asxtuhwe"};
}  // namespace detail

// Lower-case ASCII letter in, its neighbours out; "" for anything else.
constexpr const char *keyboardNeighbours(char c)
{
    return c >= 'a' && c <= 'z' ? detail::kKeyboardNeighbours[c - 'a'] : "";
}

}  // namespace veskor::text
