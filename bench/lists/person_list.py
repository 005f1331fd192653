"""Labelled person lists: invented people in five languages, some typed into
the list again with the damage real lists carry, beside households, neighbours,
namesakes and twins that are different people however alike they look.

Writes LIST.csv and LIST.truth.csv (`row,id,person,role,changes,relation,related,language`:
rows counted from 1 after the header; rows with the same person are
duplicates; `changes` names what a copy had done to it; `relation` marks the
hard negatives: family, neighbour, namesake, twin, junior; `id` the list's own
record number with --record-id; `language` the person's)."""
import csv
import random

import corrupt
import person_data as D

# How many copies an original gets: most none or one, a few up to five.
COPIES = [0.60, 0.25, 0.08, 0.04, 0.02, 0.01]

# Per copy, the chance of each change (scaled by --noise). The typing slips are
# counted per copy: one slip at this rate, a second one at a fifth of it.
RATES = {
    "slip": 0.40, "swap_names": 0.05, "missing": 0.30, "other_first_name": 0.03, "moved": 0.07,
    "nickname": 0.25, "initial": 0.03, "abbreviation": 0.30, "second_surname_dropped": 0.35,
    "accents": 0.25, "case": 0.10, "dob_swap": 0.05, "dob_digit": 0.05, "phone_format": 0.45,
    "other_phone": 0.08, "email_case": 0.10, "other_email": 0.08, "id_slip": 0.05, "language_value": 0.10,
    "new_customer_number": 0.8, "ident_not_given": 0.25,
}
# Share of copies that may come out exactly like the original (or differ only
# in how the telephone is written): the rest are changed until they differ.
EXACT = 0.2
# Fields a value goes missing from, with weights (a copy often lacks the extras).
MISSING = {"phone": 4, "email": 4, "dob": 3, "ident": 4, "addr2": 2, "county": 3, "postcode": 2, "town": 1,
           "first": 1, "street": 1, "company": 2, "language": 2}
# Fields slips land in, with weights.
SLIP_FIELDS = {"first": 4, "surname": 5, "street": 3, "town": 1, "postcode": 1, "phone": 1, "email": 1,
               "ident": 1}
# Share of people whose forename comes from another of the five languages.
FOREIGN_FORENAME = 0.08
# Share of originals that come with a hard negative of each kind.
HOUSEHOLD, NEIGHBOUR, NAMESAKE, TWIN, JUNIOR = 0.10, 0.05, 0.03, 0.01, 0.005
# The hard negatives who live at the person's address (--no-households leaves them out).
AT_HOME = ("family", "neighbour", "twin", "junior")

HEADERS = {
    # style: field -> header (None: the field has no column of its own in that style)
    "export": {"first": "First name", "surname": "Surname", "line1": "Address 1", "addr2": "Address 2",
               "town": "Town", "county": "County", "postcode": "Post code", "phone": "Telephone",
               "email": "E-mail", "dob": "Date of birth", "company": "Company", "language": "Language",
               "record": "ID"},
    "snake": {"first": "given_name", "surname": "surname", "number": "street_number", "street": "address_1",
              "addr2": "address_2", "town": "suburb", "postcode": "postcode", "county": "state",
              "phone": "phone_number", "email": "email", "dob": "date_of_birth", "company": "company",
              "language": "language", "record": "rec_id"},
    "program": {"first": "FirstName", "surname": "Surname", "line1": "Address1", "addr2": "Address2",
                "town": "Town", "county": "County", "postcode": "PostCode", "phone": "TelephoneNo",
                "email": "EMailAddress", "dob": "Date of birth", "company": "CompanyName", "language": "Language",
                "record": "ID"},
    # Lower-case names the reader knows, as a spreadsheet of one's own carries them.
    "lower": {"first": "first_name", "surname": "last_name", "line1": "address", "addr2": "address_2",
              "town": "city", "county": "county", "postcode": "postcode", "phone": "phone", "email": "email",
              "dob": "dob", "company": "company", "language": "language", "record": "id"},
    # A register's own short names, which no header list holds.
    "unknown": {"first": "given_nm", "surname": "family_nm", "line1": "addr_ln1", "addr2": "addr_ln2",
                "town": "birthplace", "county": "county_nm", "postcode": "postcode_area", "phone": "phone_nbr",
                "email": "email_adr", "dob": "birth_dt", "company": "employer_nm", "language": "lang_cd",
                "record": "rec_key"},
}
# A register's columns: names and date of birth under names the reader knows, the place of birth, its post
# code and the gender under names of the register's own.
HEADERS["register"] = dict(HEADERS["lower"], town="birthplace", postcode="postcode_area", county="county_nm")
for _style, _names in {"export": ("Gender", "Occupation", "House number", "Street"),
                       "snake": ("gender", "occupation", "street_number", "address_1"),
                       "program": ("Gender", "Occupation", "House number", "Street"),
                       "lower": ("gender", "occupation", "house_number", "street"),
                       "unknown": ("sex", "occupation", "house_nbr", "street_nm"),
                       "register": ("sex", "occupation", "house_number", "street")}.items():
    HEADERS[_style].update(gender=_names[0], occupation=_names[1], number=_names[2], street=_names[3])
ID_HEADERS = {"export": {"customer": "Customer number", "member": "Member number", "tax": "Tax number"},
              "snake": {"customer": "customer_id", "member": "member_id", "tax": "tax_id"},
              "program": {"customer": "Customer number", "member": "Member number", "tax": "Tax number"},
              "lower": {"customer": "customer_id", "member": "member_id", "tax": "tax_id"},
              "unknown": {"customer": "cust_ref", "member": "mbr_ref", "tax": "tax_ref"},
              "register": {"customer": "customer_id", "member": "member_id", "tax": "tax_id"}}
# Fields --fields may name, and the street lines they stand for.
FIELDS = ["first", "surname", "company", "line1", "number", "street", "addr2", "town", "county", "postcode",
          "phone", "email", "dob", "ident", "language", "gender", "occupation"]
# Register shapes: the chance, per copy, of each (scaled by its option).
SECOND_NAME_AS_FIRST, BOTH_GIVEN_NAMES = 0.35, 0.2
TITLE_SHOWN, TITLE_OTHER_FORM = 0.6, 0.3
OTHER_OCCUPATION, OTHER_GENDER_WORDS = 0.15, 0.1


def copy_weights(mean, most):
    """Weights of 0..most copies, skewed (a discrete gamma of shape 2) with about `mean` copies on average."""
    import math
    lo, hi = 0.01, 100.0
    for _ in range(60):  # the scale that gives the mean, by bisection
        scale = (lo + hi) / 2
        w = [(k + 1) * math.exp(-k / scale) for k in range(most + 1)]
        if sum(k * x for k, x in enumerate(w)) / sum(w) < mean:
            lo = scale
        else:
            hi = scale
    return w


def copy_count(rnd, args):
    mean = getattr(args, "copies_mean", None)
    if not mean:
        return rnd.choices(range(len(COPIES)), weights=COPIES)[0]
    if not hasattr(args, "_copy_weights"):
        most = args.copies_max or min(20, int(2 * mean) + 2)
        args._copy_weights = copy_weights(mean, most)
    return rnd.choices(range(len(args._copy_weights)), weights=args._copy_weights)[0]


def weighted(rnd, items, steep=1.0):
    """An item of `items`, earlier ones likelier (Zipf-like with exponent `steep`)."""
    return rnd.choices(items, weights=[1.0 / (i + 1) ** steep for i in range(len(items))])[0]


class People:
    """Makes people and their copies; one random source, so a seed gives one list."""

    def __init__(self, rnd, args):
        self.rnd = rnd
        self.args = args
        self.postcodes = {}   # (town, street) -> post code: one street, one code
        self.area_codes = {}  # town -> telephone area code
        self.idents = set()
        self.emails = set()
        self._villages = {}
        from make_list import LANGS, company, render  # the company names list_bench uses
        self.companies = {c: [render(*company(rnd, LANGS[c])) for _ in range(max(20, args.count // 40))]
                          for c in args.languages}
        self.extra = random.Random(args.seed * 104729 + 3)

    # --- an original ----------------------------------------------------
    def surname(self, lang):
        rnd = self.rnd
        if rnd.random() < 0.12:  # a few surnames very common (the first near 2 %), then a long tail
            name = weighted(rnd, D.COMMON_SURNAMES[lang], 0.8)
        else:
            syl, tails = D.SURNAME_PARTS[lang]
            name = "".join(rnd.choice(syl) for _ in range(rnd.randint(1, 2))) + rnd.choice(tails)
            name = name[0].upper() + name[1:]
        return name

    def full_surname(self, lang):
        if self.args.one_surname:
            return D.COMMON_SURNAMES[lang][0]
        # Spanish people carry two surnames, father's and mother's.
        return self.surname(lang) + (" " + self.surname(lang) if lang == "es" else "")

    def forename(self, lang, gender=None, avoid=()):
        if self.rnd.random() < FOREIGN_FORENAME:
            lang = self.rnd.choice(D.LANGUAGES)
        names = [f for f in D.FORENAMES[lang] if (gender is None or f[1] == gender) and f[0] not in avoid]
        return weighted(self.rnd, names, 0.4)

    def address(self, lang, town=None):
        rnd = self.rnd
        if not town:
            town = weighted(rnd, D.TOWNS[lang], 0.8) if rnd.random() < 0.6 else rnd.choice(self.villages(lang))
        name = rnd.choice(D.STREET_NAMES[lang])
        word = weighted(rnd, D.STREET_WORDS[lang], 1.0)[0]
        if lang == "de":
            street = name + word if name[-1] != "-" else name + word.capitalize()
        elif D.STREET_WORD_BEFORE[lang]:
            street = f"{word} {name}"
        else:
            street = f"{name} {word}"
        key = (town[0], street)
        if key not in self.postcodes:
            area = town[2]
            if lang == "en":
                code = f"{area}{rnd.randint(1, 20)} {rnd.randint(1, 9)}{rnd.choice('ABDEFGHJLNPQRSTUWXYZ')}" \
                       f"{rnd.choice('ABDEFGHJLNPQRSTUWXYZ')}"
            else:
                code = f"{area}{rnd.randint(0, 999):03d}"
            self.postcodes[key] = code
        addr2 = ""
        if rnd.random() < 0.15:
            addr2 = rnd.choice(D.ADDRESS2[lang]).format(n=rnd.randint(1, 12), L=rnd.choice("ABCD"),
                                                        house=rnd.choice(D.STREET_NAMES[lang]).split()[-1])
        return dict(number=str(weighted(rnd, list(range(1, 300)), 0.5)), street=street, addr2=addr2,
                    town=town[0], county=town[1], postcode=self.postcodes[key])

    def villages(self, lang):
        """Invented villages of the language's regions, more for a longer list
        (about one for every 150 people): (name, county, post code area)."""
        if lang not in self._villages:
            rnd = self.rnd
            syl, _ = D.SURNAME_PARTS[lang]
            endings, prefixes = D.VILLAGE_ENDINGS[lang]
            places = {}
            wanted = max(10, self.args.count // len(self.args.languages) // 150)
            for attempt in range(50 * wanted):  # the parts make some thousands of names: stop there
                if len(places) >= wanted:
                    break
                # One syllable and an ending make a few hundred names; two when they run out.
                name = rnd.choice(syl) + (rnd.choice(syl) if attempt > 10 * wanted else "") + rnd.choice(endings)
                if rnd.random() < 0.2:
                    prefix = rnd.choice(prefixes)
                    name = prefix + (name.capitalize() if prefix[-1] in " -" else name)
                name = name[0].upper() + name[1:]
                region = rnd.choice(D.TOWNS[lang])
                places.setdefault(name, (name, region[1], region[2]))
            self._villages[lang] = list(places.values())
        return self._villages[lang]

    def landline(self, lang, town):
        rnd = self.rnd
        if town not in self.area_codes:
            self.area_codes[town] = {
                "en": lambda: "01" + str(rnd.randint(100, 999)), "fr": lambda: "0" + str(rnd.randint(1, 5)),
                "de": lambda: "0" + self.german_area(rnd.randint(30, 9999)),
                "it": lambda: "0" + str(rnd.randint(10, 999)),
                "es": lambda: "9" + str(rnd.randint(10, 88))}[lang]()
        area = self.area_codes[town]
        length = {"en": 11, "fr": 10, "de": 11, "it": 10, "es": 9}[lang]
        rest = "".join(str(rnd.randint(0, 9)) for _ in range(length - len(area)))
        return dict(digits=area + rest, area=len(area), landline=True)

    @staticmethod
    def german_area(n):
        """A German area code after its 0: never 1, which leads the mobile (015, 016, 017) and service numbers."""
        code = str(n)
        return "2" + code[1:] if code[0] == "1" else code

    def mobile(self, lang):
        rnd = self.rnd
        prefix, length, area = {"en": ("07", 11, 5), "fr": ("0" + rnd.choice("67"), 10, 2),
                                "de": ("01" + rnd.choice("567") + str(rnd.randint(0, 9)), 11, 4),
                                "it": ("3" + str(rnd.randint(20, 49)), 10, 3), "es": ("6", 9, 3)}[lang]
        return dict(digits=prefix + "".join(str(rnd.randint(0, 9)) for _ in range(length - len(prefix))),
                    area=area, landline=False)

    def email(self, lang, first, surname):
        rnd = self.rnd
        f = corrupt.strip_accents(first).lower().replace(" ", "").replace("-", "")
        s = corrupt.strip_accents(surname.split()[0]).lower().replace("'", "")
        local = rnd.choice([f"{f}.{s}", f"{f[0]}{s}", f"{f}{s}", f"{f}_{s}", f"{s}.{f}",
                            f"{f}.{s}{rnd.randint(1, 99)}", f"{f[0]}.{s}{rnd.randint(50, 99)}"])
        address = f"{local}@{rnd.choice(D.EMAIL_DOMAINS[lang])}"
        tries = 0
        while address in self.emails:  # taken by a namesake: the provider wants another
            tries += 1
            address = f"{local}{rnd.randint(1, 999 * 10 ** (tries // 20))}@{rnd.choice(D.EMAIL_DOMAINS[lang])}"
        self.emails.add(address)
        return address

    def ident(self, lang):
        rnd = self.rnd
        while True:
            kind = self.args.ids
            if kind == "customer":
                value = f"{rnd.randint(1000000, 9999999)}"
            elif kind == "member":
                value = f"M{rnd.randint(1000000, 9999999)}"
            elif lang == "en":
                value = f"{rnd.choice('ABCEGHJKLMNPRSTWXYZ')}{rnd.choice('ABCEGHJKLMNPRSTWXYZ')} " \
                        f"{rnd.randint(10, 99)} {rnd.randint(10, 99)} {rnd.randint(10, 99)} {rnd.choice('ABCD')}"
            elif lang == "es":
                n = rnd.randint(10000000, 99999999)
                value = f"{n}{'TRWAGMYFPDXBNJZSQVHLCKE'[n % 23]}"
            else:
                value = "".join(str(rnd.randint(0, 9)) for _ in range({"fr": 13, "de": 11, "it": 11}[lang]))
            if value not in self.idents:
                self.idents.add(value)
                return value

    def person(self, lang, gender=None, first=None, surname=None, home=None, dob=None, phone=None):
        rnd = self.rnd
        gender = gender or rnd.choice("mf")
        first = first or self.forename(lang, gender)[0]
        surname = surname or self.full_surname(lang)
        home = dict(home) if home else self.address(lang)
        if dob is None:
            first_year, last_year = getattr(self.args, "born", None) or (1935, 2005)
            dob = (rnd.randint(first_year, last_year), rnd.randint(1, 12), rnd.randint(1, 28))
        if phone is None:
            roll = rnd.random()
            phone = self.landline(lang, home["town"]) if roll < 0.45 else self.mobile(lang) if roll < 0.9 else None
        p = dict(lang=lang, gender=gender, first=first, surname=surname, dob=dob, phone=phone, **home)
        p["email"] = self.email(lang, first, surname) if rnd.random() < 0.7 else ""
        p["ident"] = self.ident(lang) if self.args.ids else ""
        p["company"] = rnd.choice(self.companies[lang]) if self.args.company and rnd.random() < 0.6 else ""
        p["language"] = rnd.choice(D.LANGUAGE_SPELLINGS[lang])
        p["phone_format"] = 0 if rnd.random() < 0.7 else rnd.randrange(5)
        if rnd.random() < 0.1:
            p["county"] = ""  # a county or state many people leave empty
        if self.register:
            self.register_person(p)
        return p

    # --- register shapes (a random source of their own: the rest of the list stays as it was) ---
    @property
    def register(self):
        a = self.args
        return bool(getattr(a, "titles", 0) or getattr(a, "second_names", 0) or getattr(a, "shifted", 0)
                    or getattr(a, "dob_changes", 0) or {"gender", "occupation"} & set(getattr(a, "fields", None) or ()))

    def register_person(self, p):
        x, lang, a = self.extra, p["lang"], self.args
        p["second"] = ""
        if x.random() < a.second_names:
            names = [f[0] for f in D.FORENAMES[lang] if f[1] == p["gender"] and f[0] != p["first"]]
            p["second"] = weighted(x, names, 0.4)
        p["titles"] = []
        if x.random() < a.titles:
            fits = [t for t in D.TITLES[lang] if t[3] in (None, p["gender"])]
            p["titles"] = [x.choice(fits)]
            after = [t for t in fits if t[2] == "after"]
            if after and p["titles"][0][2] == "before" and x.random() < 0.3:
                p["titles"].append(x.choice(after))  # Sir John Smith, 1st Baronet
        p["occupations"] = x.sample(D.OCCUPATIONS[lang], x.choice([1, 1, 2]))
        self.dress(p, p)

    def dress(self, p, c):
        """The row's titles, gender and occupation as this row writes them; what differs from how the
        person is usually written."""
        x, lang, done = self.extra, p["lang"], []
        c["before"] = c["after"] = ""
        for form, others, place, _ in p["titles"]:
            if x.random() < TITLE_SHOWN:
                c[place] = x.choice(others) if others and x.random() < TITLE_OTHER_FORM else form
        if c is not p and (c["before"], c["after"]) != (p["before"], p["after"]):
            done.append("title")
        words = D.GENDER_WORDS[lang]
        form = words[0] if x.random() >= OTHER_GENDER_WORDS else x.choice(words)
        c["gender_text"] = form[0 if p["gender"] == "m" else 1]
        c["occupation"] = p["occupations"][0]
        if x.random() < OTHER_OCCUPATION * (1 if c is p else 2):
            c["occupation"] = x.choice(p["occupations"][1:] or D.OCCUPATIONS[lang])
        if c is not p and c["occupation"] != p["occupation"]:
            done.append("occupation")
        return done

    def register_copy(self, p, c):
        """A register's own changes to a copy: its names as another clerk wrote them, another date."""
        x, a, done = self.extra, self.args, []
        done += self.dress(p, c)
        if p["second"] and c["first"]:
            roll = x.random()
            if roll < SECOND_NAME_AS_FIRST:
                c["first"] = p["second"]
                done.append("second_given_name")
            elif roll < SECOND_NAME_AS_FIRST + BOTH_GIVEN_NAMES:
                c["first"] = c["first"] + " " + p["second"]
                done.append("both_given_names")
        if c["dob"] and x.random() < a.dob_changes:
            y, m, d = c["dob"]
            if x.random() < 0.5:
                c["dob"] = (y + x.choice([-1, 1]) * x.randint(1, 12), m, d)
                done.append("dob_years")
            else:
                c["dob"] = (y + x.randint(-1, 1), x.randint(1, 12), x.randint(1, 28))
                if c["dob"] != (y, m, d):
                    done.append("dob_day_month")
        if x.random() < a.shifted:
            kind = x.choice(["swap_names", "whole_name_first", "whole_name_surname", "first_in_surname"])
            if kind == "swap_names":
                c["first"], c["surname"] = c["surname"], c["first"]
                c["before"], c["after"] = "", ""
            elif kind == "whole_name_first":
                c["first"], c["surname"] = f"{c['first']} {c['surname']}".strip(), ""
                c["after"] = ""
            elif kind == "whole_name_surname":
                c["first"], c["surname"] = "", f"{c['first']} {c['surname']}".strip()
            else:  # the first name alone, in the surname's column
                c["first"], c["surname"] = "", c["first"]
                c["after"] = ""
            done.append(kind)
        return done

    # --- hard negatives ---------------------------------------------------
    def household(self, head):
        """Family at the same address: same surname, landline, other first names and ages."""
        rnd, lang = self.rnd, head["lang"]
        home = {k: head[k] for k in ("number", "street", "addr2", "town", "county", "postcode")}
        members, taken = [], {head["first"]}
        for _ in range(rnd.choice([1, 1, 2, 3])):
            gender = rnd.choice("mf")
            first = self.forename(lang, gender, avoid=taken)[0]
            taken.add(first)
            y = head["dob"][0] + rnd.choice([rnd.randint(-4, 4), rnd.randint(20, 35)])
            surname = head["surname"]
            if lang == "es" and rnd.random() < 0.5:  # a child: father's surname, then the mother's
                surname = head["surname"].split()[0] + " " + self.surname(lang)
            phone = head["phone"] if self.home_phone(head) and rnd.random() < 0.7 else None
            m = self.person(lang, gender, first, surname, home,
                            (min(max(y, 1930), 2008), rnd.randint(1, 12), rnd.randint(1, 28)), phone)
            if head["email"] and rnd.random() < 0.2:
                m["email"] = head["email"]  # one family address
            members.append(m)
        return members

    def related(self, p, kind):
        rnd, lang = self.rnd, p["lang"]
        if kind == "family":
            return self.household(p)
        home = {k: p[k] for k in ("number", "street", "addr2", "town", "county", "postcode")}
        if kind == "neighbour":  # same building, another flat
            home["addr2"] = rnd.choice(D.ADDRESS2[lang]).format(n=rnd.randint(1, 12), L=rnd.choice("ABCD"),
                                                                house=p["street"].split()[-1])
            return [self.person(lang, home=home)]
        if kind == "namesake":
            return [self.person(lang, p["gender"], p["first"], p["surname"])]
        if kind == "twin":
            gender = rnd.choice("mf")
            first = self.forename(lang, gender, avoid={p["first"]})[0]
            return [self.person(lang, gender, first, p["surname"], home, p["dob"], self.home_phone(p))]
        # junior: the father's name, his address, a generation later
        y = min(p["dob"][0] + rnd.randint(22, 35), 2008)
        return [self.person(lang, p["gender"], p["first"], p["surname"], home,
                            (y, rnd.randint(1, 12), rnd.randint(1, 28)), self.home_phone(p))]

    @staticmethod
    def home_phone(p):
        """The household's landline, which the people living there share; None for a mobile."""
        return p["phone"] if p["phone"] and p["phone"]["landline"] else None

    # --- a copy -------------------------------------------------------------
    def copy(self, p):
        """A copy of `p` as typed again: most copies differ by more than the way
        the telephone is written, a few are exact (the same export read in twice)."""
        c, done = dict(p), []
        exact_allowed = self.rnd.random() < EXACT
        for _ in range(10):
            done += [d for d in self.change(p, c) if self.shows(d)]
            if exact_allowed or any(d not in ("phone_format",) for d in done):
                break
        if self.register:
            done += [d for d in self.register_copy(p, c) if self.shows(d)]
        return c, done

    def shows(self, change):
        """Whether a change lands in a column the list has."""
        a = self.args
        hidden = {"dob": not a.dob, "ident": not a.ids, "id": not a.ids, "customer": not a.ids,
                  "language": not a.language_column, "company": not a.company}
        fields = getattr(a, "fields", None)
        if fields:
            shown = set(fields) | ({"number", "street"} if "line1" in fields else set())
            hidden = {f: f not in shown for f in FIELDS if f not in ("first", "surname")}
            hidden.update(id="ident" not in shown, customer="ident" not in shown,
                          abbreviation="street" not in shown,
                          moved=not shown & {"street", "town", "postcode", "addr2", "county"},
                          occupation="occupation" not in shown, title=not shown & {"first", "surname"})
        return not any(hidden.get(part) for part in change.split("_"))

    def change(self, p, c):
        """Changes to the copy `c` of `p`, each at its rate; what was done."""
        rnd, lang = self.rnd, p["lang"]
        rate = {k: min(1.0, v * self.args.noise) for k, v in RATES.items()}
        done = []

        def chance(name):
            return rnd.random() < rate[name]

        names = {f[0]: f for other in D.LANGUAGES for f in D.FORENAMES[other]}
        names.update({f[0]: f for f in D.FORENAMES[lang]})
        if chance("nickname") and names.get(c["first"], (0, 0, []))[2]:
            c["first"] = rnd.choice(names[c["first"]][2])
            done.append("nickname")
        elif chance("initial"):
            c["first"] = c["first"][0] + "."
            done.append("initial")
        if chance("other_first_name"):
            c["first"] = self.forename(lang, p["gender"], avoid={p["first"]})[0]
            done.append("other_first_name")
        if lang == "es" and " " in c["surname"] and chance("second_surname_dropped"):
            c["surname"] = c["surname"].split()[0]
            done.append("second_surname_dropped")
        if chance("moved"):  # most people move within their town
            town = next(t for t in D.TOWNS[lang] + self.villages(lang) if t[0] == p["town"]) \
                if rnd.random() < 0.6 else None
            c.update(self.address(lang, town))
            if c["phone"] and c["phone"]["landline"]:
                c["phone"] = self.landline(lang, c["town"])
            done.append("moved")
        if chance("abbreviation"):
            short = corrupt.abbreviate_street(rnd, c["street"], D.STREET_WORDS[lang])
            if short:
                c["street"] = short
                done.append("abbreviation")
        if c["dob"] and chance("dob_swap"):
            d = corrupt.date_slip(rnd, c["dob"], "swap")
            if d:
                c["dob"] = d
                done.append("dob_swap")
        if c["dob"] and chance("dob_digit"):
            d = corrupt.date_slip(rnd, c["dob"], "digit")
            if d:
                c["dob"] = d
                done.append("dob_digit")
        if chance("other_phone"):
            c["phone"] = self.mobile(lang) if rnd.random() < 0.7 else self.landline(lang, c["town"])
            done.append("other_phone")
        if chance("phone_format"):
            c["phone_format"] = rnd.choice([f for f in range(5) if f != c["phone_format"]])
            done.append("phone_format")
        if c["email"] and chance("other_email"):
            c["email"] = self.email(lang, p["first"], p["surname"])
            done.append("other_email")
        if c["email"] and chance("email_case"):
            local, _, domain = c["email"].partition("@")
            c["email"] = rnd.choice([local.capitalize(), local.upper(), local.title()]) + "@" + \
                rnd.choice([domain, domain.upper()])
            done.append("email_case")
        if c["ident"] and self.args.ids == "customer" and chance("new_customer_number"):
            c["ident"] = self.ident(lang)  # typed in as a new customer: the system gave a new number
            done.append("new_customer_number")
        elif c["ident"] and chance("ident_not_given"):
            c["ident"] = ""  # the number was not at hand when the person was typed in again
            done.append("missing_ident")
        if c["ident"] and chance("id_slip"):
            c["ident"] = corrupt.slip(rnd, c["ident"], rnd.choice(corrupt.SLIPS), lang)
            done.append("id_slip")
        if chance("language_value"):
            c["language"] = rnd.choice(D.LANGUAGE_SPELLINGS[lang])
        heavy = getattr(self.args, "slips", 1.0)
        for n in range(2 if heavy == 1.0 else 2 + int(heavy)):
            # Heavier typing makes the first slip likelier and the later ones far likelier.
            if rnd.random() < min(1.0, rate["slip"] * heavy) / (1 if n == 0 else 5 / min(heavy, 5)):
                field = rnd.choices(list(SLIP_FIELDS), weights=list(SLIP_FIELDS.values()))[0]
                kind = rnd.choice(corrupt.SLIPS)
                if field == "phone" and c["phone"]:
                    digits = corrupt.slip(rnd, c["phone"]["digits"], kind, lang)
                    c["phone"] = dict(c["phone"], digits=digits)
                elif field != "phone" and c[field]:
                    c[field] = corrupt.slip(rnd, c[field], kind, lang)
                done.append(f"slip_{kind}_{field}")
        if chance("missing"):
            for _ in range(rnd.choice([1, 1, 1, 2])):
                field = rnd.choices(list(MISSING), weights=list(MISSING.values()))[0]
                if c.get(field):
                    c[field] = None if field in ("phone", "dob") else ""
                    done.append(f"missing_{field}")
        if chance("swap_names"):
            c["first"], c["surname"] = c["surname"], c["first"]
            done.append("swap_names")
        if chance("accents"):
            plain = {k: corrupt.strip_accents(c[k]) for k in ("first", "surname", "street", "town", "county",
                                                             "addr2", "company") if c[k]}
            if any(plain[k] != c[k] for k in plain):
                c.update(plain)
                done.append("accents")
        if chance("case"):
            field = rnd.choice(["surname", "surname", "first", "street", "town"])
            if c[field]:
                c[field] = corrupt.change_case(rnd, c[field])
                done.append(f"case_{field}")
        return done


def phone_text(lang, phone, fmt):
    """A national number written one of five ways: 0 the national habit, then
    without spaces, with the country code, with another separator, and the
    country code with the trunk 0 kept in brackets (or none at all)."""
    if not phone:
        return ""
    n, a = phone["digits"], phone["area"]
    cc = D.COUNTRY_CODE[lang]
    trunkless = n if D.KEEPS_TRUNK_ZERO[lang] or not n.startswith("0") else n[1:]
    head, tail = n[:a], n[a:]
    if lang == "fr":
        groups = " ".join(n[i:i + 2] for i in range(0, len(n), 2))
        return [groups, n, f"+{cc} {trunkless[0]} " + " ".join(trunkless[i:i + 2] for i in range(1, 9, 2)),
                groups.replace(" ", "."), f"+{cc}{trunkless}"][fmt]
    if lang == "es":
        return [f"{n[:3]} {n[3:6]} {n[6:]}", n, f"+{cc} {n[:3]} {n[3:6]} {n[6:]}",
                f"{n[:2]} {n[2:5]} {n[5:7]} {n[7:]}", f"00{cc} {n}"][fmt]
    international = trunkless[:a - (len(n) - len(trunkless))] + " " + tail
    sep = {"en": "-", "de": "/", "it": "-"}[lang]
    fifth = f"+{cc} (0){n[1:a]} {tail}" if n.startswith("0") and not D.KEEPS_TRUNK_ZERO[lang] else f"+{cc}{n}"
    return [f"{head} {tail}", n, f"+{cc} {international}", f"{head}{sep}{tail}", fifth][fmt]


def date_text(dob, style, lang):
    if not dob:
        return ""
    y, m, d = dob
    form = D.LANGUAGE_DATE[lang] if style == "mixed" else style
    return D.DATE_FORMATS[form].format(y=y, m=m, d=d)


def address_line(lang, number, street):
    if not street:
        return ""
    if D.HOUSE_NUMBER_FIRST[lang]:
        return f"{number} {street}" if number else street
    return f"{street} {number}" if number else street


def columns(args):
    """(header, field) pairs of the list's columns, in order."""
    h = HEADERS[args.header_style]
    if getattr(args, "fields", None):
        out = [(h[f] if f != "ident" else ID_HEADERS[args.header_style][args.ids or "member"], f)
               for f in args.fields]
        return ([(h["record"], "record")] if args.record_id else []) + out
    fields = ["first", "surname"]
    fields += ["company"] if args.company else []
    fields += ["number", "street"] if args.header_style == "snake" else ["line1"]
    fields += ["addr2", "town", "county", "postcode"]
    fields += [] if args.no_contact else ["phone", "email"]
    fields += ["dob"] if args.dob else []
    fields += ["ident"] if args.ids else []
    fields += ["language"] if args.language_column else []
    out = [(h[f] if f != "ident" else ID_HEADERS[args.header_style][args.ids], f) for f in fields]
    return ([(h["record"], "record")] if args.record_id else []) + out


def row_values(r, cols, args):
    lang = r["lang"]
    out = []
    for _, f in cols:
        if f == "line1":
            out.append(address_line(lang, r["number"], r["street"]))
        elif f == "phone":
            out.append(phone_text(lang, r["phone"], r["phone_format"]))
        elif f == "dob":
            out.append(date_text(r["dob"], args.dob_format, lang))
        elif f == "first" and r.get("before"):
            out.append(" ".join(filter(None, [r["before"], r["first"]])))
        elif f == "surname" and r.get("after"):
            out.append(" ".join(filter(None, [r["surname"], r["after"]])))
        elif f == "gender":
            out.append(r.get("gender_text", ""))
        else:
            out.append(r.get(f) or "")
    return out


def generate(args):
    """Rows of people and their copies, shuffled: (record, person, role, changes, relation, related)."""
    rnd = random.Random(args.seed)
    people = People(rnd, args)
    rows = []
    person_ids = iter(range(1, 10 ** 9))

    def add(p, relation="", related=""):
        pid = next(person_ids)
        p["person"] = pid
        rows.append((p, pid, "original", "", relation, related))
        for _ in range(copy_count(rnd, args)):
            c, done = people.copy(p)
            rows.append((c, pid, "copy", ";".join(done), relation, related))
        return pid

    if args.identical:  # one person typed in N times, every row alike
        p = people.person(rnd.choice(args.languages))
        p["person"] = 1
        return [(p, 1, "original" if i == 0 else "copy", "", "", "") for i in range(args.count)]
    while len(rows) < args.count:
        lang = rnd.choice(args.languages)
        p = people.person(lang)
        pid = add(p)
        roll = rnd.random() / args.hard_negatives if args.hard_negatives > 0 else 1.0
        for kind, share in (("family", HOUSEHOLD), ("neighbour", NEIGHBOUR), ("namesake", NAMESAKE),
                            ("twin", TWIN), ("junior", JUNIOR)):
            if roll < share:
                if not (getattr(args, "no_households", False) and kind in AT_HOME):
                    for other in people.related(p, kind):
                        add(other, kind, str(pid))
                break
            roll -= share
    # The last person's copies may run over: drop rows from the end, copies first.
    while len(rows) > args.count:
        rows.pop()
    rnd.shuffle(rows)
    if args.record_id:  # the list's own record numbers, unique but not in row order
        numbers = rnd.sample(range(10000, 10000 + 10 * len(rows)), len(rows))
        for (r, *_), n in zip(rows, numbers):
            r["record"] = f"R{n}"
    blank_cells(rows, args)
    if getattr(args, "missing_numbers", 0) > 0:  # a source of its own, so that the rest of the list stays as it was
        apart = random.Random(args.seed * 7919 + 1)
        for i, (r, pid, role, changes, relation, related) in enumerate(rows):
            if role == "copy" and r.get("number") and apart.random() < args.missing_numbers:
                r = dict(r, number="")
                changes = ";".join(filter(None, [changes, "missing_number"]))
                rows[i] = (r, pid, role, changes, relation, related)
    return rows


def blank(r, field):
    if field == "line1":
        r["number"] = r["street"] = ""
    elif field in ("phone", "dob"):
        r[field] = None
    elif field == "gender":
        r["gender_text"] = ""
    else:
        r[field] = ""
        if field in ("first", "surname"):
            r["before" if field == "first" else "after"] = ""


def blank_cells(rows, args):
    """Cells left empty across the whole list (originals too), and rows with no name at all but a date of
    birth and a place: a random source of their own, so that the rest of the list stays as it was."""
    nameless, empty = getattr(args, "nameless", 0), getattr(args, "empty", 0)
    if nameless <= 0 and empty <= 0:
        return
    apart = random.Random(args.seed * 7919 + 5)
    shown = [f for _, f in columns(args) if f != "record"]
    for i, (r, pid, role, changes, relation, related) in enumerate(rows):
        r, gone, keep = dict(r), [], set()
        if r.get("dob") and apart.random() < nameless:
            blank(r, "first")
            blank(r, "surname")
            gone.append("no_name")
            keep = {"dob", "town", "postcode"}
        for f in shown:
            if apart.random() < empty and f not in keep and row_values(r, [(None, f)], args)[0]:
                blank(r, f)
                gone.append("empty_" + f)
        if gone:
            rows[i] = (r, pid, role, ";".join(filter(None, [changes] + gone)), relation, related)


def write(args):
    rows = generate(args)
    cols = columns(args)
    with open(args.out, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow([h for h, _ in cols])
        for r, *_ in rows:
            w.writerow(row_values(r, cols, args))
    side = args.out[:-4] if args.out.endswith(".csv") else args.out
    with open(side + ".truth.csv", "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow(["row", "id", "person", "role", "changes", "relation", "related", "language"])
        for i, (r, pid, role, changes, relation, related) in enumerate(rows, 1):
            w.writerow([i, r.get("record", ""), pid, role, changes, relation, related, r["lang"]])
