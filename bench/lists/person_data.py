"""What the person lists are made of, per language: real forenames with their
gender, nicknames and short forms, the commonest surnames (real, with a steep
frequency curve) and syllables for invented ones, street words with their
abbreviations, towns with their county or state and post code area, telephone
and date formats, e-mail providers, the words a flat or floor is written with.
Towns and regions are real; post codes and telephone numbers follow each
country's shape but are made up."""

# Forenames: (name, gender, [nicknames and short forms]). Listed roughly by
# how common they are; the generator gives earlier names more weight.
FORENAMES = {
    "en": [
        ("David", "m", ["Dave", "Davy"]), ("John", "m", ["Jack", "Johnny"]), ("Michael", "m", ["Mike", "Mick"]),
        ("Paul", "m", []), ("Andrew", "m", ["Andy", "Drew"]), ("Peter", "m", ["Pete"]),
        ("James", "m", ["Jim", "Jamie", "Jimmy"]), ("Robert", "m", ["Bob", "Rob", "Bobby"]),
        ("Mark", "m", []), ("Richard", "m", ["Rich", "Rick", "Dick"]), ("Stephen", "m", ["Steve"]),
        ("Christopher", "m", ["Chris", "Kit"]), ("William", "m", ["Bill", "Will", "Billy"]),
        ("Thomas", "m", ["Tom", "Tommy"]), ("Daniel", "m", ["Dan", "Danny"]), ("Matthew", "m", ["Matt"]),
        ("Anthony", "m", ["Tony"]), ("Edward", "m", ["Ed", "Ted", "Eddie"]), ("Jonathan", "m", ["Jon"]),
        ("Gareth", "m", []), ("Owen", "m", []), ("Samuel", "m", ["Sam"]), ("Alexander", "m", ["Alex", "Sandy"]),
        ("Susan", "f", ["Sue", "Susie"]), ("Sarah", "f", ["Sally"]), ("Elizabeth", "f", ["Liz", "Beth", "Lizzie"]),
        ("Margaret", "f", ["Maggie", "Peggy", "Meg"]), ("Helen", "f", []), ("Catherine", "f", ["Kate", "Cathy"]),
        ("Jennifer", "f", ["Jenny", "Jen"]), ("Emma", "f", []), ("Claire", "f", []), ("Laura", "f", []),
        ("Rebecca", "f", ["Becky", "Becca"]), ("Patricia", "f", ["Pat", "Trish"]), ("Deborah", "f", ["Debbie"]),
        ("Victoria", "f", ["Vicky", "Tori"]), ("Samantha", "f", ["Sam"]), ("Alice", "f", []),
        ("Fiona", "f", []), ("Rachel", "f", []), ("Joanne", "f", ["Jo"]), ("Charlotte", "f", ["Charlie"]),
        ("Ian", "m", []), ("Simon", "m", ["Si"]), ("Martin", "m", ["Marty"]), ("Kevin", "m", ["Kev"]),
        ("Nicholas", "m", ["Nick", "Nicky"]), ("Benjamin", "m", ["Ben"]), ("Philip", "m", ["Phil"]),
        ("Graham", "m", []), ("Neil", "m", []), ("Timothy", "m", ["Tim"]), ("Patrick", "m", ["Paddy", "Pat"]),
        ("Joseph", "m", ["Joe"]), ("Karen", "f", []), ("Julie", "f", ["Jules"]), ("Nicola", "f", ["Nicky"]),
        ("Amanda", "f", ["Mandy"]), ("Louise", "f", ["Lou"]), ("Angela", "f", ["Angie"]), ("Hannah", "f", []),
        ("Lucy", "f", []), ("Gillian", "f", ["Gill", "Jill"]), ("Dorothy", "f", ["Dot", "Dolly"]),
        ("Christine", "f", ["Chris", "Chrissie"]), ("Eleanor", "f", ["Ellie", "Nell"]),
    ],
    "fr": [
        ("Jean", "m", []), ("Pierre", "m", []), ("Michel", "m", []), ("Philippe", "m", []),
        ("Alain", "m", []), ("Nicolas", "m", ["Nico"]), ("Christophe", "m", ["Chris"]),
        ("Frédéric", "m", ["Fred"]), ("Jean-Pierre", "m", ["J.-P.", "Jean Pierre"]),
        ("Jean-Luc", "m", ["J.-L.", "Jean Luc"]), ("Stéphane", "m", ["Steph"]), ("Sébastien", "m", ["Seb"]),
        ("Emmanuel", "m", ["Manu"]), ("Alexandre", "m", ["Alex"]), ("François", "m", []), ("Benoît", "m", []),
        ("Jérôme", "m", []), ("Mathieu", "m", []), ("Gérard", "m", []), ("Julien", "m", []),
        ("Marie", "f", []), ("Nathalie", "f", ["Nath"]), ("Isabelle", "f", ["Isa"]), ("Sylvie", "f", []),
        ("Catherine", "f", ["Cathy"]), ("Christine", "f", []), ("Sophie", "f", []), ("Hélène", "f", []),
        ("Cécile", "f", []), ("Céline", "f", []), ("Élodie", "f", []), ("Amélie", "f", []),
        ("Marie-Claude", "f", ["Marie Claude"]), ("Anne-Sophie", "f", ["Anne Sophie"]),
        ("Dominique", "f", ["Domi"]), ("Véronique", "f", ["Véro"]), ("Valérie", "f", ["Val"]),
        ("Françoise", "f", []), ("Monique", "f", []), ("Camille", "f", []),
        ("Laurent", "m", []), ("Patrick", "m", []), ("Olivier", "m", []), ("Thierry", "m", []),
        ("Éric", "m", []), ("Didier", "m", []), ("Guillaume", "m", []), ("Antoine", "m", []),
        ("Jean-Baptiste", "m", ["J.-B.", "Jean Baptiste"]), ("Maximilien", "m", ["Max"]), ("Yves", "m", []),
        ("Bernard", "m", []), ("Sandrine", "f", []), ("Martine", "f", []), ("Brigitte", "f", []),
        ("Chantal", "f", []), ("Aurélie", "f", []), ("Julie", "f", []), ("Pauline", "f", []),
        ("Marie-Christine", "f", ["Marie Christine"]), ("Élisabeth", "f", ["Babette", "Élise"]),
        ("Margaux", "f", []), ("Geneviève", "f", []), ("Émilie", "f", []),
    ],
    "de": [
        ("Thomas", "m", ["Tom"]), ("Michael", "m", ["Micha"]), ("Andreas", "m", ["Andi"]), ("Stefan", "m", []),
        ("Peter", "m", []), ("Klaus", "m", []), ("Jürgen", "m", []), ("Wolfgang", "m", ["Wolf"]),
        ("Johannes", "m", ["Hans", "Jo"]), ("Wilhelm", "m", ["Willi"]), ("Friedrich", "m", ["Fritz"]),
        ("Heinrich", "m", ["Heinz"]), ("Joachim", "m", ["Jochen"]), ("Christian", "m", ["Chris"]),
        ("Matthias", "m", ["Matze"]), ("Alexander", "m", ["Alex"]), ("Günter", "m", []), ("Jörg", "m", []),
        ("Uwe", "m", []), ("Markus", "m", []), ("Sabine", "f", []), ("Ursula", "f", ["Uschi"]),
        ("Monika", "f", []), ("Petra", "f", []), ("Susanne", "f", ["Susi"]), ("Andrea", "f", []),
        ("Katharina", "f", ["Katja", "Kathi"]), ("Elisabeth", "f", ["Lisa", "Elli"]),
        ("Stefanie", "f", ["Steffi"]), ("Brigitte", "f", ["Gitte"]), ("Barbara", "f", ["Bärbel"]),
        ("Margarete", "f", ["Grete"]), ("Claudia", "f", []), ("Birgit", "f", []), ("Karin", "f", []),
        ("Renate", "f", []), ("Heike", "f", []), ("Julia", "f", []), ("Anja", "f", []), ("Jutta", "f", []),
        ("Frank", "m", []), ("Bernd", "m", []), ("Dieter", "m", []), ("Ralf", "m", []), ("Sebastian", "m", ["Basti"]),
        ("Tobias", "m", ["Tobi"]), ("Maximilian", "m", ["Max"]), ("Florian", "m", ["Flo"]), ("Lukas", "m", []),
        ("Dirk", "m", []), ("Manfred", "m", ["Manni"]), ("Gerhard", "m", []), ("Gabriele", "f", ["Gabi"]),
        ("Christine", "f", ["Christa"]), ("Angelika", "f", []), ("Martina", "f", []), ("Nicole", "f", []),
        ("Kerstin", "f", []), ("Anna", "f", []), ("Laura", "f", []), ("Johanna", "f", ["Hanna"]),
        ("Ingrid", "f", []), ("Hildegard", "f", ["Hilde"]), ("Franziska", "f", ["Franzi"]),
    ],
    "it": [
        ("Giuseppe", "m", ["Beppe", "Peppe", "Pino"]), ("Giovanni", "m", ["Gianni", "Nanni"]),
        ("Antonio", "m", ["Tonino", "Toni"]), ("Francesco", "m", ["Franco", "Checco"]), ("Mario", "m", []),
        ("Luigi", "m", ["Gino", "Gigi"]), ("Salvatore", "m", ["Totò", "Turi"]), ("Vincenzo", "m", ["Enzo"]),
        ("Alessandro", "m", ["Sandro", "Alex"]), ("Domenico", "m", ["Mimmo"]), ("Lorenzo", "m", ["Renzo"]),
        ("Emanuele", "m", ["Lele", "Manu"]), ("Massimo", "m", ["Max"]), ("Marco", "m", []),
        ("Andrea", "m", []), ("Stefano", "m", []), ("Roberto", "m", []), ("Paolo", "m", []),
        ("Niccolò", "m", []), ("Gabriele", "m", ["Lele"]), ("Maria", "f", []), ("Anna", "f", []),
        ("Giuseppina", "f", ["Pina", "Giusy"]), ("Rosa", "f", []), ("Francesca", "f", ["Franca"]),
        ("Lucia", "f", []), ("Chiara", "f", []), ("Giulia", "f", []), ("Paola", "f", []),
        ("Elena", "f", []), ("Elisabetta", "f", ["Betta"]), ("Margherita", "f", ["Rita"]),
        ("Caterina", "f", ["Rina"]), ("Antonella", "f", []), ("Silvia", "f", []), ("Valentina", "f", ["Vale"]),
        ("Federica", "f", ["Fede"]), ("Maria Grazia", "f", ["Mariagrazia"]), ("Alessandra", "f", ["Sandra"]),
        ("Roberta", "f", []),
        ("Luca", "m", []), ("Matteo", "m", []), ("Davide", "m", []), ("Simone", "m", []), ("Fabio", "m", []),
        ("Claudio", "m", []), ("Sergio", "m", []), ("Pietro", "m", ["Piero"]), ("Carlo", "m", []),
        ("Raffaele", "m", ["Lello"]), ("Giacomo", "m", []), ("Riccardo", "m", ["Ricky"]), ("Laura", "f", []),
        ("Sara", "f", []), ("Martina", "f", []), ("Cristina", "f", []), ("Monica", "f", []),
        ("Teresa", "f", []), ("Angela", "f", []), ("Barbara", "f", []), ("Daniela", "f", ["Dani"]),
        ("Patrizia", "f", []), ("Annamaria", "f", ["Anna Maria"]), ("Beatrice", "f", ["Bice"]),
    ],
    "es": [
        ("José", "m", ["Pepe"]), ("Antonio", "m", ["Toño", "Toni"]), ("Manuel", "m", ["Manolo"]),
        ("Francisco", "m", ["Paco", "Curro"]), ("Juan", "m", []), ("David", "m", []),
        ("José Luis", "m", ["Joselu"]), ("Javier", "m", []), ("Jesús", "m", ["Chus", "Chuchi"]),
        ("Carlos", "m", []), ("Miguel", "m", []), ("Rafael", "m", ["Rafa"]), ("Ignacio", "m", ["Nacho"]),
        ("Enrique", "m", ["Quique"]), ("Juan José", "m", ["Juanjo"]), ("José María", "m", ["Chema"]),
        ("Alejandro", "m", ["Álex"]), ("Ramón", "m", ["Moncho"]), ("Andrés", "m", []), ("Raúl", "m", []),
        ("María", "f", []), ("Carmen", "f", ["Mari Carmen"]), ("Josefa", "f", ["Pepa"]), ("Isabel", "f", ["Isa"]),
        ("Dolores", "f", ["Lola"]), ("Pilar", "f", ["Pili"]), ("Concepción", "f", ["Concha", "Conchi"]),
        ("Mercedes", "f", ["Merche"]), ("Rosario", "f", ["Charo"]), ("Consuelo", "f", ["Chelo"]),
        ("Ana Isabel", "f", ["Anabel"]), ("María José", "f", ["Majo"]), ("Lucía", "f", []),
        ("Laura", "f", []), ("Cristina", "f", ["Cris"]), ("Marta", "f", []), ("Inés", "f", []),
        ("Begoña", "f", []), ("Ángela", "f", []), ("Sofía", "f", []),
        ("Pedro", "m", []), ("Daniel", "m", ["Dani"]), ("Fernando", "m", ["Nando"]), ("Luis", "m", []),
        ("Sergio", "m", []), ("Pablo", "m", []), ("Jorge", "m", []), ("Alberto", "m", ["Beto"]),
        ("Eduardo", "m", ["Edu"]), ("Guillermo", "m", ["Guille"]), ("Joaquín", "m", ["Quino"]),
        ("Santiago", "m", ["Santi"]), ("Ana", "f", []), ("Teresa", "f", ["Tere"]), ("Elena", "f", []),
        ("Raquel", "f", []), ("Rocío", "f", []), ("Montserrat", "f", ["Montse"]), ("Nuria", "f", []),
        ("Silvia", "f", []), ("Patricia", "f", ["Patri"]), ("Beatriz", "f", ["Bea"]),
        ("Francisca", "f", ["Paqui", "Paca"]), ("Guadalupe", "f", ["Lupe"]),
    ],
}

# The commonest surnames of each country, commonest first.
COMMON_SURNAMES = {
    "en": ["Smith", "Jones", "Williams", "Taylor", "Brown", "Davies", "Evans", "Wilson", "Thomas", "Johnson",
           "Roberts", "Robinson", "Thompson", "Wright", "Walker", "White", "Edwards", "Hughes", "Green", "Hall",
           "Lewis", "Harris", "Clarke", "Patel", "Jackson", "Wood", "Turner", "Martin", "Cooper", "Hill"],
    "fr": ["Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand", "Dubois", "Moreau", "Laurent",
           "Simon", "Michel", "Lefèvre", "Leroy", "Roux", "David", "Bertrand", "Morel", "Fournier", "Girard",
           "Bonnet", "Dupont", "Lambert", "Fontaine", "Rousseau", "Vincent", "Mercier", "Faure", "André", "Le Gall"],
    "de": ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
           "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz",
           "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz",
           "Krause", "Meier"],
    "it": ["Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
           "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
           "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini",
           "D'Angelo"],
    "es": ["García", "Rodríguez", "González", "Fernández", "López", "Martínez", "Sánchez", "Pérez", "Gómez",
           "Martín", "Jiménez", "Ruiz", "Hernández", "Díaz", "Moreno", "Muñoz", "Álvarez", "Romero", "Alonso",
           "Gutiérrez", "Navarro", "Torres", "Domínguez", "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano",
           "Blanco", "Molina"],
}

# Syllables and endings for the long tail of invented surnames.
SURNAME_PARTS = {
    "en": (["ash", "brack", "col", "dun", "eld", "fal", "gar", "heth", "ing", "kett", "lyd", "march", "north",
            "oller", "pen", "quar", "rush", "stain", "tre", "umber", "vell", "weth", "yar", "thorn", "brom"],
           ["by", "ford", "well", "ton", "ley", "combe", "ridge", "field", "wood", "shaw", "worth", "gate"]),
    "fr": (["ber", "cha", "dé", "four", "gar", "lam", "mar", "pel", "ro", "ché", "vau", "bou", "gré", "mon",
            "tal", "bri", "leu", "sau", "fé", "cour"],
           ["ier", "on", "ot", "eau", "and", "ard", "et", "in", "ès", "ais", "oux", "elle"]),
    "de": (["berg", "brü", "dorn", "eck", "fel", "gro", "hau", "kö", "lan", "mü", "neu", "ober", "rei",
            "schä", "stein", "tal", "wei", "zim", "bir", "hol"],
           ["mann", "er", "ner", "hoff", "bach", "ling", "stedt", "huber", "wald", "mayer", "bauer"]),
    "it": (["bel", "car", "del", "fer", "gal", "lom", "mar", "pel", "ros", "san", "tor", "vit", "bon",
            "cos", "fan", "mon", "ric", "ser", "vol", "zan"],
           ["ini", "etti", "one", "ucci", "ardi", "elli", "otto", "ano", "esi", "aro", "ieri"]),
    "es": (["al", "bar", "cas", "del", "fer", "gar", "her", "ló", "mar", "nú", "or", "pé", "quin", "ro",
            "san", "ti", "val", "zu", "mu", "be"],
           ["ez", "ado", "ero", "illa", "ón", "uela", "ías", "ares", "iño", "eda", "ueta"]),
}

# Street names and the street words that go with them: (word, [short forms]).
# `before`: the street word comes before the name (rue, Via, Calle); the house
# number's place is set by HOUSE_NUMBER_FIRST.
STREET_NAMES = {
    "en": ["Mill", "Church", "Station", "Park", "Victoria", "Queens", "Kings", "Manor", "Oak", "Elm", "Chestnut",
           "Meadow", "School", "Windmill", "Orchard", "Grange", "Highfield", "Springfield", "Cedar", "Willow",
           "Albert", "York", "Castle", "Bridge", "Brook", "Green", "Hill", "North", "West", "Market"],
    "fr": ["des Lilas", "Victor Hugo", "du Moulin", "Pasteur", "de l'Église", "Jean Jaurès", "de la Gare",
           "des Écoles", "du Château", "de la République", "Gambetta", "des Tilleuls", "du Stade", "Voltaire",
           "de la Paix", "des Roses", "du Général de Gaulle", "Carnot", "de Verdun", "des Acacias",
           "Saint-Michel", "du Port", "des Vignes", "de la Fontaine", "Émile Zola"],
    "de": ["Haupt", "Bahnhof", "Schul", "Garten", "Dorf", "Berg", "Kirch", "Wald", "Ring", "Linden", "Birken",
           "Mühlen", "Goethe", "Schiller", "Blumen", "Wiesen", "Feld", "Sonnen", "Rosen", "Eichen", "Post",
           "Friedhof", "Buchen", "Ahorn", "Kastanien"],
    "it": ["Roma", "Garibaldi", "Mazzini", "Cavour", "Dante Alighieri", "Vittorio Emanuele II", "dei Mille",
           "XX Settembre", "Marconi", "Matteotti", "Verdi", "della Repubblica", "San Francesco", "Gramsci",
           "IV Novembre", "Manzoni", "Santa Maria", "dei Tigli", "delle Rose", "Leopardi", "Carducci", "Milano",
           "del Lavoro", "Aldo Moro", "Galileo Galilei"],
    "es": ["Mayor", "del Sol", "Real", "de la Iglesia", "Nueva", "de Cervantes", "del Carmen", "San Juan",
           "de la Constitución", "de Goya", "Santa Ana", "del Pilar", "de Andalucía", "de la Paz", "Ancha",
           "del Mar", "de los Reyes Católicos", "Alcalá", "de Gran Vía", "del Prado", "San Roque", "de Colón",
           "de la Libertad", "Velázquez", "de Castilla"],
}
STREET_WORDS = {
    "en": [("Road", ["Rd", "Rd."]), ("Street", ["St", "St."]), ("Lane", ["Ln"]), ("Avenue", ["Ave", "Av."]),
           ("Close", ["Cl"]), ("Drive", ["Dr"]), ("Crescent", ["Cres"]), ("Gardens", ["Gdns"]),
           ("Way", []), ("Place", ["Pl"])],
    "fr": [("rue", ["r."]), ("avenue", ["av.", "ave"]), ("boulevard", ["bd", "boul."]), ("place", ["pl."]),
           ("chemin", ["ch."]), ("allée", ["all."]), ("impasse", ["imp."]), ("route", ["rte"])],
    # German street words are glued to the name: Hauptstraße, Bahnhofstr.
    "de": [("straße", ["str.", "strasse"]), ("weg", []), ("allee", []), ("platz", ["pl."]), ("gasse", [])],
    "it": [("Via", ["V.", "V"]), ("Viale", ["V.le"]), ("Corso", ["C.so"]), ("Piazza", ["P.za", "P.zza"]),
           ("Vicolo", ["Vic."]), ("Largo", ["L.go"])],
    "es": [("Calle", ["C/", "C."]), ("Avenida", ["Avda.", "Av."]), ("Plaza", ["Pza.", "Pl."]),
           ("Paseo", ["Pº", "P.º"]), ("Camino", ["Cno."]), ("Carretera", ["Ctra."])],
}
STREET_WORD_BEFORE = {"en": False, "fr": True, "de": False, "it": True, "es": True}
HOUSE_NUMBER_FIRST = {"en": True, "fr": True, "de": False, "it": False, "es": False}
# Flat, floor or building lines (Address 2), with a number slot.
ADDRESS2 = {
    "en": ["Flat {n}", "Apartment {n}", "{n} {house} Court", "Unit {n}"],
    "fr": ["Appartement {n}", "Bâtiment {L}", "Résidence {house}", "Escalier {L}"],
    "de": ["{n}. OG", "Hinterhaus", "Wohnung {n}", "c/o {house}"],
    "it": ["Scala {L}", "Interno {n}", "Piano {n}", "Palazzina {L}"],
    "es": ["{n}º {L}", "Piso {n}", "Portal {n}", "Escalera {L}"],
}

# Towns: (town, county or state as a list carries it, post code area).
TOWNS = {
    "en": [("Leeds", "West Yorkshire", "LS"), ("Bristol", "Avon", "BS"), ("Norwich", "Norfolk", "NR"),
           ("York", "North Yorkshire", "YO"), ("Exeter", "Devon", "EX"), ("Chester", "Cheshire", "CH"),
           ("Lincoln", "Lincolnshire", "LN"), ("Reading", "Berkshire", "RG"), ("Ipswich", "Suffolk", "IP"),
           ("Carlisle", "Cumbria", "CA"), ("Bath", "Somerset", "BA"), ("Truro", "Cornwall", "TR"),
           ("Durham", "County Durham", "DH"), ("Oxford", "Oxfordshire", "OX"), ("Cardiff", "South Glamorgan", "CF")],
    "fr": [("Lyon", "Rhône", "69"), ("Nantes", "Loire-Atlantique", "44"), ("Rennes", "Ille-et-Vilaine", "35"),
           ("Lille", "Nord", "59"), ("Toulouse", "Haute-Garonne", "31"), ("Bordeaux", "Gironde", "33"),
           ("Dijon", "Côte-d'Or", "21"), ("Grenoble", "Isère", "38"), ("Amiens", "Somme", "80"),
           ("Limoges", "Haute-Vienne", "87"), ("Tours", "Indre-et-Loire", "37"), ("Rouen", "Seine-Maritime", "76"),
           ("Saint-Étienne", "Loire", "42")],
    "de": [("München", "Bayern", "80"), ("Köln", "Nordrhein-Westfalen", "50"), ("Leipzig", "Sachsen", "04"),
           ("Freiburg im Breisgau", "Baden-Württemberg", "79"), ("Hannover", "Niedersachsen", "30"),
           ("Mainz", "Rheinland-Pfalz", "55"), ("Kiel", "Schleswig-Holstein", "24"), ("Erfurt", "Thüringen", "99"),
           ("Kassel", "Hessen", "34"), ("Rostock", "Mecklenburg-Vorpommern", "18"), ("Würzburg", "Bayern", "97"),
           ("Münster", "Nordrhein-Westfalen", "48"), ("Görlitz", "Sachsen", "02")],
    "it": [("Torino", "TO", "10"), ("Bologna", "BO", "40"), ("Firenze", "FI", "50"), ("Napoli", "NA", "80"),
           ("Bari", "BA", "70"), ("Verona", "VR", "37"), ("Padova", "PD", "35"), ("Genova", "GE", "16"),
           ("Palermo", "PA", "90"), ("Perugia", "PG", "06"), ("Trento", "TN", "38"), ("Lecce", "LE", "73"),
           ("Forlì", "FC", "47")],
    "es": [("Sevilla", "Sevilla", "41"), ("Valencia", "Valencia", "46"), ("Zaragoza", "Zaragoza", "50"),
           ("Bilbao", "Bizkaia", "48"), ("Málaga", "Málaga", "29"), ("Valladolid", "Valladolid", "47"),
           ("Granada", "Granada", "18"), ("Oviedo", "Asturias", "33"), ("Murcia", "Murcia", "30"),
           ("Salamanca", "Salamanca", "37"), ("Córdoba", "Córdoba", "14"), ("Pamplona", "Navarra", "31"),
           ("A Coruña", "A Coruña", "15")],
}

# Villages and small towns beside the big ones, so that a long list spreads
# over as many places as a real one: endings and prefixes per language.
VILLAGE_ENDINGS = {
    "en": (["by", "ton", "ham", "ley", "worth", "field", "stead", "thorpe", "bury"], ["Great ", "Little ", "Upper "]),
    "fr": (["ville", "court", "ac", "ières", "ay", "argues"], ["Saint-", "Sainte-", "Le ", "La "]),
    "de": (["dorf", "hausen", "heim", "feld", "bach", "ingen", "rode"], ["Ober", "Nieder", "Bad "]),
    "it": (["ano", "ello", "ate", "ago", "ino", "ola"], ["San ", "Santa ", "Borgo ", "Castel "]),
    "es": (["ejo", "illa", "ares", "edo", "ueña"], ["Villa", "San ", "Santa ", "La "]),
}

# Country calling codes; whether the trunk 0 stays after the country code
# (Italy keeps it); how national numbers are grouped.
COUNTRY_CODE = {"en": "44", "fr": "33", "de": "49", "it": "39", "es": "34"}
KEEPS_TRUNK_ZERO = {"en": False, "fr": False, "de": False, "it": True, "es": False}

# How dates of birth are written in a list; a list uses one form, some lists mix.
DATE_FORMATS = {"dmy": "{d:02d}/{m:02d}/{y}", "dmy.": "{d:02d}.{m:02d}.{y}", "iso": "{y}-{m:02d}-{d:02d}",
                "mdy": "{m:02d}/{d:02d}/{y}", "dmy-": "{d:02d}-{m:02d}-{y}"}
# The common written form per language when a list mixes forms.
LANGUAGE_DATE = {"en": "dmy", "fr": "dmy", "de": "dmy.", "it": "dmy", "es": "dmy"}

EMAIL_DOMAINS = {
    "en": ["mailbox.co.uk", "homenet.co.uk", "webpost.com", "fastmail.example"],
    "fr": ["courrier.fr", "lanet.fr", "webpost.com", "boite.fr"],
    "de": ["postfach.de", "netzmail.de", "webpost.com", "mailhaus.de"],
    "it": ["posta.it", "rete.it", "webpost.com", "casella.it"],
    "es": ["correo.es", "lared.es", "webpost.com", "buzon.es"],
}

# How a Language column spells each language: mostly the code, sometimes a
# name or a regional tag.
LANGUAGE_SPELLINGS = {
    "en": ["en", "en", "en", "EN", "English", "en-GB"],
    "fr": ["fr", "fr", "fr", "FR", "Français", "fr-FR"],
    "de": ["de", "de", "de", "DE", "Deutsch", "de-DE"],
    "it": ["it", "it", "it", "IT", "Italiano", "it-IT"],
    "es": ["es", "es", "es", "ES", "Español", "es-ES"],
}

LANGUAGES = ["en", "fr", "de", "it", "es"]

# Titles, ranks and honorifics as old registers and peerage lists write them:
# (form, [other ways of writing it], place, gender). "before" goes ahead of
# the first name, "after" follows the surname; gender None: either.
TITLES = {
    "en": [("Sir", [], "before", "m"), ("Lady", [], "before", "f"), ("Rev.", ["Reverend", "Revd", "Rev"], "before", None),
           ("Dr", ["Dr.", "Doctor"], "before", None), ("Capt.", ["Captain", "Capt"], "before", "m"),
           ("Major-Gen.", ["Major-General", "Maj.-Gen."], "before", "m"), ("Col.", ["Colonel"], "before", "m"),
           ("Bt.", ["Baronet", "Bart.", "1st Baronet"], "after", "m"), ("1st", ["I"], "after", "m"),
           ("Hon.", ["Honourable", "The Hon."], "before", None)],
    "fr": [("M.", ["Monsieur"], "before", "m"), ("Mme", ["Madame"], "before", "f"), ("Abbé", ["l'abbé"], "before", "m"),
           ("Général", ["Gal", "Gén."], "before", "m"), ("Comte", ["Cte"], "before", "m"),
           ("Comtesse", ["Ctesse"], "before", "f"), ("Dr", ["Docteur"], "before", None),
           ("Capitaine", ["Cne", "Cap."], "before", "m"), ("Mgr", ["Monseigneur"], "before", "m")],
    "de": [("Dr.", ["Doktor", "Dr"], "before", None), ("Graf", [], "before", "m"), ("Gräfin", [], "before", "f"),
           ("Freiherr", ["Frhr.", "Frh."], "before", "m"), ("Pfarrer", ["Pfr."], "before", "m"),
           ("Generalmajor", ["Gen.-Maj.", "GenMaj"], "before", "m"), ("Hauptmann", ["Hptm."], "before", "m"),
           ("Prof.", ["Professor"], "before", None)],
    "it": [("Don", ["D."], "before", "m"), ("Donna", [], "before", "f"), ("Conte", ["C.te"], "before", "m"),
           ("Contessa", [], "before", "f"), ("Generale", ["Gen."], "before", "m"), ("Cav.", ["Cavaliere"], "before", "m"),
           ("Dott.", ["Dottor", "Dr."], "before", None), ("Mons.", ["Monsignore"], "before", "m"),
           ("Capitano", ["Cap."], "before", "m")],
    "es": [("Don", ["D."], "before", "m"), ("Doña", ["Dña.", "D.ª"], "before", "f"), ("Conde", [], "before", "m"),
           ("Condesa", [], "before", "f"), ("General", ["Gral."], "before", "m"), ("Padre", ["P."], "before", "m"),
           ("Capitán", ["Cap."], "before", "m"), ("Dr.", ["Doctor"], "before", None)],
}

# Occupations as registers of the past give them, in the list's language.
OCCUPATIONS = {
    "en": ["farmer", "labourer", "clergyman", "merchant", "soldier", "army officer", "naval officer", "physician",
           "surgeon", "lawyer", "weaver", "blacksmith", "schoolmaster", "politician", "painter", "writer",
           "engineer", "banker", "landowner", "bishop", "servant", "seamstress"],
    "fr": ["cultivateur", "journalier", "prêtre", "négociant", "soldat", "officier", "médecin", "avocat",
           "tisserand", "forgeron", "instituteur", "homme politique", "peintre", "écrivain", "ingénieur",
           "banquier", "propriétaire", "évêque", "domestique", "couturière"],
    "de": ["Landwirt", "Tagelöhner", "Pfarrer", "Kaufmann", "Soldat", "Offizier", "Arzt", "Jurist", "Weber",
           "Schmied", "Lehrer", "Politiker", "Maler", "Schriftsteller", "Ingenieur", "Bankier", "Gutsbesitzer",
           "Bischof", "Dienstmagd", "Näherin"],
    "it": ["contadino", "bracciante", "sacerdote", "mercante", "soldato", "ufficiale", "medico", "avvocato",
           "tessitore", "fabbro", "maestro", "politico", "pittore", "scrittore", "ingegnere", "banchiere",
           "possidente", "vescovo", "domestica", "sarta"],
    "es": ["labrador", "jornalero", "sacerdote", "comerciante", "soldado", "oficial", "médico", "abogado",
           "tejedor", "herrero", "maestro", "político", "pintor", "escritor", "ingeniero", "banquero",
           "hacendado", "obispo", "criada", "costurera"],
}

# How a list writes gender, per language: (male, female) pairs, the first the commonest.
GENDER_WORDS = {
    "en": [("M", "F"), ("male", "female"), ("m", "f")],
    "fr": [("M", "F"), ("H", "F"), ("homme", "femme"), ("masculin", "féminin")],
    "de": [("m", "w"), ("männlich", "weiblich"), ("M", "W")],
    "it": [("M", "F"), ("maschio", "femmina")],
    "es": [("H", "M"), ("hombre", "mujer"), ("V", "M")],
}
