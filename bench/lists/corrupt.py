"""The small damages a value takes when a person is typed into a list again:
typing slips of four kinds, dropped accents, case changes, abbreviated street
words, telephone and date slips."""
import unicodedata

# Keyboard rows per layout; neighbours are the keys left and right and the
# keys above and below at the same place.
LAYOUTS = {
    "qwerty": ["1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"],
    "azerty": ["1234567890", "azertyuiop", "qsdfghjklm", "wxcvbn"],
    "qwertz": ["1234567890", "qwertzuiop", "asdfghjkl", "yxcvbnm"],
}
LAYOUT_OF = {"en": "qwerty", "fr": "azerty", "de": "qwertz", "it": "qwerty", "es": "qwerty"}


def _neighbours(rows):
    near = {}
    for r, row in enumerate(rows):
        for c, key in enumerate(row):
            keys = [row[c - 1]] if c > 0 else []
            keys += [row[c + 1]] if c + 1 < len(row) else []
            for other in (r - 1, r + 1):
                if 0 <= other < len(rows):
                    keys += [rows[other][k] for k in (c - 1, c) if 0 <= k < len(rows[other])]
            near[key] = keys
    return near


NEIGHBOURS = {name: _neighbours(rows) for name, rows in LAYOUTS.items()}
SLIPS = ["drop", "double", "neighbour", "transpose"]


def strip_accents(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if unicodedata.category(c) != "Mn")


def slip(rnd, text, kind, lang):
    """One typing slip of `kind` at a letter or digit of `text` (never its first
    character, which people rarely get wrong); `text` unchanged when too short."""
    places = [i for i, c in enumerate(text) if c.isalnum() and i > 0]
    if kind == "transpose":
        places = [i for i in places if i + 1 < len(text) and text[i + 1].isalnum() and text[i + 1] != text[i]]
    if not places:
        return text
    i = rnd.choice(places)
    c = text[i]
    if kind == "drop":
        return text[:i] + text[i + 1:]
    if kind == "double":
        return text[:i] + c + text[i:]
    if kind == "transpose":
        return text[:i] + text[i + 1] + c + text[i + 2:]
    keys = NEIGHBOURS[LAYOUT_OF[lang]].get(strip_accents(c).lower())
    if not keys:
        return text
    if c.isdigit():
        keys = [k for k in keys if k.isdigit()] or keys
    k = rnd.choice(keys)
    return text[:i] + (k.upper() if c.isupper() else k) + text[i + 1:]


def change_case(rnd, text):
    return rnd.choice([str.upper, str.lower, str.title])(text)


def abbreviate_street(rnd, line, words):
    """The street word of `line` written short ("Road" -> "Rd", "Via" -> "V.",
    "Hauptstraße" -> "Hauptstr."); None when the line has no word with a short form."""
    for word, shorts in words:
        if not shorts:
            continue
        short = rnd.choice(shorts)
        at = line.find(word)
        if at < 0:
            continue
        glued = at > 0 and line[at - 1].isalpha()  # German: Bahnhofstraße
        end = at + len(word)
        if not glued and ((at > 0 and line[at - 1].isalnum()) or (end < len(line) and line[end].isalnum())):
            continue
        return line[:at] + short + line[end:]
    return None


def date_slip(rnd, date, kind):
    """(y, m, d) with day and month swapped, or one digit mistyped; None when the
    slip would not change the date or would make it impossible."""
    y, m, d = date
    if kind == "swap":
        return (y, d, m) if d <= 12 and d != m else None
    if rnd.random() < 0.5:  # the year's last digit
        cand = (y - y % 10 + rnd.choice([v for v in range(10) if v != y % 10]), m, d)
    else:  # the day's last digit
        cand = (y, m, d - d % 10 + rnd.choice([v for v in range(10) if v != d % 10]))
    y2, m2, d2 = cand
    return cand if 1 <= m2 <= 12 and 1 <= d2 <= 28 and cand != date else None
