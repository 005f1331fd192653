#pragma once
// Keys next to each letter on the keyboards the five languages are typed on
// (QWERTY, QWERTZ and AZERTY together): the letters a typing slip strikes
// instead of the one meant.

namespace veskor::text {

// Lower-case ASCII letter in, its neighbours out; "" for anything else.
inline const char *keyboardNeighbours(char c)
{
    static const char *const table[26] = {
        "qwsz", "vghn", "xdfv", "serfcx", "wsdrz", "drtgvc", "ftyhbv", "gyujnbz", "ujko", "huikmn",
        "jiolm", "kopm", "njkl", "bhjm", "iklp", "olm", "wasz", "edft", "awedxzq", "rfgyz",
        "yhji", "cfgb", "qasezx", "zsdcw", "tghuxa", "asxtuhwe"};
    return c >= 'a' && c <= 'z' ? table[c - 'a'] : "";
}

}  // namespace veskor::text
