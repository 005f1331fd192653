"""Labelled business lists: places (restaurants, bakeries, garages...) as two
guides list them, merged into one list. A place both guides list is a pair,
each guide writing it its own way: the name shortened or with "&" for "and",
the street word short, the telephone in another format, another category word.
Branches of one chain and businesses at one address are different places.

Writes LIST.csv (name, address, town, telephone, category) and LIST.truth.csv
(`row,id,person,role,changes,relation,related,language`: `person` is the
place, `role` the guide, `changes` what the second guide wrote otherwise,
`relation` branch or neighbour for the hard negatives)."""
import csv
import random

import corrupt
import person_data as D
import person_list

HEADERS = {"export": ["Company", "Address", "Town", "Telephone", "Category"],
           "snake": ["name", "address", "city", "phone", "type"]}

# A country that writes telephone numbers the North American way, beside the five.
NA = dict(
    towns=["Toledo", "Spokane", "Tucson", "Omaha", "Boise", "Madison", "Dayton", "Fresno", "Albany", "Wichita"],
    streets=["Maple", "Oak", "Washington", "Lincoln", "Main", "Lake", "Hill", "Park", "Elm", "Cedar", "Pine",
             "Jefferson", "Sunset", "Ridge", "Highland"],
    street_words=[("Street", ["St.", "St"]), ("Avenue", ["Ave.", "Ave", "Av."]), ("Boulevard", ["Blvd.", "Blvd"]),
                  ("Road", ["Rd.", "Rd"]), ("Drive", ["Dr."]), ("Place", ["Pl."])],
    districts=["North {t}", "West {t}", "{t} Heights", "Downtown {t}"],
)
CODES = D.LANGUAGES + ["na"]

# Per language and category: the first guide's word, the second guide's words,
# and name patterns ({S} a surname, {S2} another, {F} a forename, {A} a sign's name, {T} the town).
CATEGORIES = {
    "en": {
        "restaurant": ("restaurant", ["british", "modern european", "indian", "seafood"],
                       ["The {A}", "{S}'s", "{A} Restaurant", "{F}'s Kitchen"]),
        "pub": ("pub", ["public house", "inn"], ["The {A}", "{A} Inn"]),
        "bakery": ("bakery", ["bakers"], ["{S} Bakery", "{S} and Sons Bakers", "The {A} Bakery"]),
        "garage": ("garage", ["car repairs", "motor engineers"], ["{S} Motors", "{S} and {S2} Garage", "{T} Garage"]),
        "cafe": ("cafe", ["coffee shop", "tea room"], ["Cafe {F}", "The {A} Cafe", "{F}'s Tea Room"]),
        "butcher": ("butcher", ["butchers"], ["{S} Butchers", "{S} and Son"]),
    },
    "fr": {
        "restaurant": ("restaurant", ["cuisine française", "brasserie", "bistrot"],
                       ["Chez {F}", "Le {A}", "Restaurant {S}", "Au {A}"]),
        "bakery": ("boulangerie", ["boulangerie-pâtisserie"], ["Boulangerie {S}", "Au Pain de {F}"]),
        "garage": ("garage", ["réparation automobile"], ["Garage {S}", "Garage {S} et {S2}", "Garage du {A}"]),
        "cafe": ("café", ["bar-tabac", "café-bar"], ["Café du {A}", "Le {A}"]),
        "butcher": ("boucherie", ["boucherie-charcuterie"], ["Boucherie {S}", "{S} et Fils"]),
    },
    "de": {
        "restaurant": ("Restaurant", ["Gasthaus", "deutsche Küche", "Wirtshaus"],
                       ["Gasthaus {A}", "Restaurant {A}", "Zum {A}", "{S}s Stube"]),
        "bakery": ("Bäckerei", ["Bäckerei-Konditorei"], ["Bäckerei {S}", "Bäckerei {S} und Söhne"]),
        "garage": ("Autowerkstatt", ["Kfz-Werkstatt"], ["Autohaus {S}", "Kfz-Werkstatt {S} und {S2}"]),
        "cafe": ("Café", ["Konditorei"], ["Café {S}", "Café {A}"]),
        "butcher": ("Metzgerei", ["Fleischerei"], ["Metzgerei {S}", "Fleischerei {S}"]),
    },
    "it": {
        "restaurant": ("ristorante", ["trattoria", "pizzeria", "cucina italiana"],
                       ["Trattoria da {F}", "Ristorante {A}", "Pizzeria {A}", "Osteria {S}"]),
        "bakery": ("panificio", ["forno", "panetteria"], ["Panificio {S}", "Forno {S}"]),
        "garage": ("autofficina", ["officina meccanica"], ["Autofficina {S}", "Officina {S} e {S2}"]),
        "cafe": ("bar", ["caffetteria", "bar pasticceria"], ["Bar {A}", "Caffè {S}"]),
        "butcher": ("macelleria", ["macelleria salumeria"], ["Macelleria {S}", "Macelleria {S} e Figli"]),
    },
    "es": {
        "restaurant": ("restaurante", ["cocina española", "mesón", "marisquería"],
                       ["Restaurante {A}", "Casa {F}", "Mesón {A}"]),
        "bakery": ("panadería", ["horno", "panadería-pastelería"], ["Panadería {S}", "Horno {S}"]),
        "garage": ("taller", ["taller mecánico"], ["Taller {S}", "Talleres {S} y {S2}"]),
        "cafe": ("bar", ["cafetería", "bar-cafetería"], ["Bar {A}", "Cafetería {S}"]),
        "butcher": ("carnicería", ["charcutería"], ["Carnicería {S}", "Carnicería {S} e Hijos"]),
    },
    "na": {
        "restaurant": ("restaurant", ["american", "steakhouses", "diner", "seafood"],
                       ["{S}'s Diner", "The {A} Grill", "{A} Steakhouse", "{F}'s"]),
        "bakery": ("bakery", ["bakeries", "bake shop"], ["{F}'s Bakery", "{A} Bakery"]),
        "garage": ("auto repair", ["garage", "auto service"], ["{S} Brothers Auto Repair", "{S} and {S2} Auto"]),
        "cafe": ("coffee shop", ["cafe", "coffeehouse"], ["Cafe {F}", "{A} Coffee"]),
        "butcher": ("butcher", ["meat market"], ["{S} Meats", "{S} and Sons Meat Market"]),
    },
}
SIGNS = {
    "en": ["Golden Lion", "Red Cow", "Black Horse", "White Hart", "Royal Oak", "Green Man", "Blue Anchor",
           "Kings Arms", "Old Mill", "Silver Birch", "Three Bells", "Saint George"],
    "fr": ["Lion d'Or", "Cheval Blanc", "Coq Hardi", "Vieux Moulin", "Petit Pont", "Bon Accueil", "Relais Fleuri",
           "Saint Michel"],
    "de": ["Krone", "Adler", "Hirsch", "Linde", "Sonne", "Löwen", "Ochsen", "Sankt Georg"],
    "it": ["Il Gabbiano", "La Pergola", "Il Girasole", "La Lanterna", "Il Cantuccio", "Vecchio Mulino", "San Marco"],
    "es": ["El Olivo", "La Giralda", "El Rincón", "Los Arcos", "La Bodeguilla", "El Faro", "Las Palmeras"],
    "na": ["Blue Moon", "Red Barn", "Silver Spur", "Lone Star", "Big Sky", "Maple Leaf", "Harbor View",
           "Saint Louis"],
}
AND = {"en": "and", "fr": "et", "de": "und", "it": "e", "es": "y", "na": "and"}
# Words of a name a guide writes short.
SHORT = {
    "en": [("Saint", "St."), ("Brothers", "Bros."), ("Restaurant", "Rest."), ("Kitchen", "Kitch.")],
    "fr": [("Saint", "St"), ("Restaurant", "Rest."), ("Boulangerie", "Boul.")],
    "de": [("Sankt", "St."), ("Restaurant", "Rest."), ("Kfz-Werkstatt", "Kfz-Werkst.")],
    "it": [("Ristorante", "Rist."), ("Trattoria", "Tratt."), ("Figli", "F.lli"), ("San", "S.")],
    "es": [("Restaurante", "Rest."), ("Hijos", "Hnos."), ("Cafetería", "Cafet.")],
    "na": [("Saint", "St."), ("Brothers", "Bros."), ("Restaurant", "Rest.")],
}
# Leading words a guide may leave out of a name (an article, the kind of place).
LEADING = {"en": ["The"], "fr": ["Le", "Au", "Restaurant"], "de": ["Gasthaus", "Restaurant", "Zum"],
           "it": ["Ristorante", "Trattoria"], "es": ["Restaurante", "Bar"], "na": ["The"]}
DISTRICTS = {"en": ["{t} Central", "North {t}"], "fr": ["{t} Centre", "{t} 2e"], "de": ["{t}-Mitte", "{t}-Nord"],
             "it": ["{t} Centro", "{t} Nord"], "es": ["{t} Centro", "{t} Casco Antiguo"], "na": NA["districts"]}

# Per place listed by both guides, the chance the second guide writes each thing otherwise.
RATES = {"amp": 0.5, "short_word": 0.5, "leading_word": 0.3, "street_short": 0.6, "street_long": 0.3,
         "district": 0.15, "other_category": 0.7, "phone_format": 0.7, "other_phone": 0.05, "moved": 0.03,
         "slip": 0.15, "case": 0.15, "accents": 0.2, "no_number": 0.05}
# Share of places that come with a branch of the same chain, or a business at the same address.
BRANCH, NEIGHBOUR = 0.05, 0.03


def na_phone(rnd, digits, fmt):
    a, b, c = digits[:3], digits[3:6], digits[6:]
    return [f"{a}/{b}-{c}", f"{a}-{b}-{c}", f"({a}) {b}-{c}", f"{a}.{b}.{c}", f"+1 {a} {b} {c}", f"1-{a}-{b}-{c}"][fmt]


class Places:
    def __init__(self, rnd, args):
        self.rnd, self.args = rnd, args
        self.area = {}
        # The person lists' numbering plan, with this list's random source and area codes.
        self.numbering = person_list.People.__new__(person_list.People)
        self.numbering.rnd, self.numbering.area_codes = rnd, {}
        # Each guide has its habits: one way of writing a country's telephone numbers, long or short
        # street words.
        self.phone_format = {(g, c): rnd.randrange(6 if c == "na" else 5) for g in "ab" for c in CODES}
        self.numbers = set()

    def town(self, lang):
        return self.rnd.choice(NA["towns"]) if lang == "na" else person_list.weighted(
            self.rnd, [t[0] for t in D.TOWNS[lang]], 0.6)

    def street(self, lang):
        rnd = self.rnd
        if lang == "na":
            return f"{rnd.randint(1, 9999)} {rnd.choice(NA['streets'])} {rnd.choice(NA['street_words'])[0]}"
        name = rnd.choice(D.STREET_NAMES[lang])
        word = person_list.weighted(rnd, D.STREET_WORDS[lang], 1.0)[0]
        if lang == "de":
            street = name + word if name[-1] != "-" else name + word.capitalize()
        else:
            street = f"{word} {name}" if D.STREET_WORD_BEFORE[lang] else f"{name} {word}"
        return person_list.address_line(lang, str(rnd.randint(1, 250)), street)

    def phone(self, lang, town):
        """Digits of a telephone number, unique in the list, and how many make the area code."""
        rnd = self.rnd
        while True:
            if lang == "na":
                area = self.area.setdefault(town, str(rnd.randint(201, 989)))
                number = dict(digits=area + str(rnd.randint(200, 999)) + f"{rnd.randint(0, 9999):04d}", area=3)
            else:
                plan = self.numbering
                number = plan.landline(lang, town) if rnd.random() < 0.85 else plan.mobile(lang)
            if number["digits"] not in self.numbers:
                self.numbers.add(number["digits"])
                return number

    def name(self, lang, kind):
        rnd = self.rnd
        pattern = rnd.choice(CATEGORIES[lang][kind][2])
        surnames = D.COMMON_SURNAMES["en" if lang == "na" else lang]
        syl, tails = D.SURNAME_PARTS["en" if lang == "na" else lang]

        def surname():
            if rnd.random() < 0.4:
                return person_list.weighted(rnd, surnames, 0.8)
            s = "".join(rnd.choice(syl) for _ in range(rnd.randint(1, 2))) + rnd.choice(tails)
            return s[0].upper() + s[1:]
        forenames = D.FORENAMES["en" if lang == "na" else lang]
        return pattern.format(S=surname(), S2=surname(), F=rnd.choice(forenames)[0], A=rnd.choice(SIGNS[lang]),
                              T="{T}")

    def place(self, lang, kind=None, name=None, address=None, town=None):
        rnd = self.rnd
        kind = kind or rnd.choice(list(CATEGORIES[lang]))
        town = town or self.town(lang)
        p = dict(lang=lang, kind=kind, town=town, address=address or self.street(lang))
        p["name"] = (name or self.name(lang, kind)).replace("{T}", town)
        p["phone"] = self.phone(lang, town)
        return p

    def listing(self, p, guide, done=None):
        """The row a guide writes for a place; `done` collects what the second guide wrote otherwise."""
        rnd, lang, rate = self.rnd, p["lang"], RATES
        second = done is not None
        done = [] if done is None else done

        def chance(what):
            return second and rnd.random() < rate[what]

        name = p["name"]
        amp = f" {AND[lang]} "
        if amp in name and (chance("amp") or not second and rnd.random() < 0.3):
            name = name.replace(amp, " & ")
            done += ["ampersand"] if second else []
        if chance("short_word"):
            for long, short in SHORT[lang]:
                if long != short and f"{long} " in name + " ":
                    name = (name + " ").replace(f"{long} ", f"{short} ", 1).strip()
                    done.append("name_abbreviated")
                    break
        if chance("leading_word"):
            first, _, rest = name.partition(" ")
            if first in LEADING[lang] and rest:
                name = rest if lang not in ("en", "na") or rnd.random() < 0.5 else f"{rest}, {first}"
                done.append("leading_word")
        address = p["address"]
        if chance("moved"):
            address = self.street(lang)
            done.append("moved")
        words = NA["street_words"] if lang == "na" else D.STREET_WORDS[lang]
        if chance("street_short"):
            short = corrupt.abbreviate_street(rnd, address, words)
            if short:
                address = short
                done.append("street_short")
        if chance("no_number"):
            plain = " ".join(w for w in address.split() if not w.isdigit())
            if plain != address:
                address = plain
                done.append("no_number")
        town = p["town"]
        if chance("district"):
            town = rnd.choice(DISTRICTS[lang]).format(t=town)
            done.append("district")
        first, others, _ = CATEGORIES[lang][p["kind"]]
        category = rnd.choice(others) if guide == "b" else first
        if second and category != first:
            done.append("other_category")
        phone = p["phone"]
        if chance("other_phone"):
            phone = self.phone(lang, p["town"])
            done.append("other_phone")
        fmt = self.phone_format[(guide, lang)]
        if rnd.random() < 0.2:  # each guide keeps to its habit, mostly
            fmt = rnd.randrange(6 if lang == "na" else 5)
        phone_text = na_phone(rnd, phone["digits"], fmt) if lang == "na" else person_list.phone_text(lang, phone, fmt)
        if second:
            done.append("phone_format")  # written by another guide: likely another way (or the same)
        if chance("slip"):
            name = corrupt.slip(rnd, name, rnd.choice(corrupt.SLIPS), "en" if lang == "na" else lang)
            done.append("slip_name")
        if chance("accents"):
            plain = corrupt.strip_accents(name)
            if plain != name:
                name = plain
                done.append("accents")
        if chance("case"):
            name = corrupt.change_case(rnd, name)
            done.append("case_name")
        return dict(name=name, address=address, town=town, phone=phone_text, category=category)


def generate(args):
    """Listings of both guides, shuffled: (listing, place, guide, changes, relation, related, language)."""
    rnd = random.Random(args.seed)
    places = Places(rnd, args)
    rows, ids = [], iter(range(1, 10 ** 9))
    while len(rows) < args.count:
        lang = rnd.choice(args.languages)
        p = places.place(lang)
        pid = next(ids)
        both = rnd.random() < args.overlap
        guide = "a" if both or rnd.random() < 0.55 else "b"
        rows.append((places.listing(p, guide), pid, guide, "", "", "", lang))
        if both:
            done = []
            rows.append((places.listing(p, "b", done), pid, "b", ";".join(done), "", "", lang))
        roll = rnd.random()
        if roll < BRANCH + NEIGHBOUR:
            kind = "branch" if roll < BRANCH else "neighbour"
            other = places.place(lang, p["kind"], name=p["name"]) if kind == "branch" \
                else places.place(lang, address=p["address"], town=p["town"])
            guide = rnd.choice("ab")
            rows.append((places.listing(other, guide), next(ids), guide, "", kind, str(pid), lang))
    while len(rows) > args.count:
        rows.pop()
    rnd.shuffle(rows)
    return rows


def write(args):
    rows = generate(args)
    with open(args.out, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow(HEADERS[args.header_style])
        for r, *_ in rows:
            w.writerow([r["name"], r["address"], r["town"], r["phone"], r["category"]])
    side = args.out[:-4] if args.out.endswith(".csv") else args.out
    with open(side + ".truth.csv", "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow(["row", "id", "person", "role", "changes", "relation", "related", "language"])
        for i, (_, pid, guide, changes, relation, related, lang) in enumerate(rows, 1):
            w.writerow([i, "", pid, f"guide_{guide}", changes, relation, related, lang])
