#pragma once
// Short forms made by rule from a forename: the first syllable or two
// (Nicodemus / Nic, Frederica / Fred), the last ones (Martina / Tina,
// Broderick / Rick), and either with the language's pet endings (Addison /
// Addie, Sebastian / Basti, Pierre / Pierrot, Giovanni / Giovannino, Juan /
// Juanito). The generator relates each to its name, a level below a listed
// nickname, unless it spells a name of its own.
#include <string>
#include <vector>

#include "text/Language.h"

namespace veskor::match {

// A pet ending of a language and the names it is given to.
struct PetEnding {
    const char *ending;  // lower-case Windows-1252
    char gender;         // 'M' or 'F': only names of that sex (or either); 0: any name
    // Taken by a name's first syllables (Addie, Gabi, Dani); otherwise only by
    // the whole name (Pierrot, Giovannino, Juanito).
    bool cut = false;
    // The stem's last consonant is doubled after a short vowel (Aggie, Freddy, Steffi).
    bool doubles = false;
};

// The endings of a language, in the order they are tried.
std::vector<PetEnding> petEndings(Lang lang);

// Short forms of a one-word form of letters (Windows-1252), for a name of
// the given gender ('M', 'F' or 'U'), each spelled as the language would.
std::vector<std::string> shortFormsOf(const std::string &form, Lang lang, char gender);

}  // namespace veskor::match
