// Two contacts compared field by field with the real engine: the agreement
// level of each field, names typed the wrong way round, and an empty value as
// no evidence either way.
#include "DedupeFixture.h"
#include "engine/VeskorEngine.h"
#include "lists/DedupeCompare.h"
#include "lists/DedupeModel.h"

#include <QtTest>

using namespace tarnwick;
using namespace tarnwick::dedupe;
using namespace tarnwick::testing;

namespace {

struct Setter {
    const char *name;
    Field field;
    QString Person::*member;
};

const Setter kSetters[] = {
    {"first", FirstName, &Person::first},   {"surname", Surname, &Person::surname},
    {"address", Address, &Person::address}, {"town", Town, &Person::town},
    {"post", PostCode, &Person::postCode},  {"dob", DateOfBirth, &Person::dateOfBirth},
    {"id", Identifier, &Person::identifier}, {"phone", Telephone, &Person::telephone},
    {"email", Email, &Person::email},       {"itphone", Telephone, &Person::telephone},
    {"company", Company, &Person::company}, {"title", Title, &Person::title},
    {"position", Position, &Person::position}, {"county", County, &Person::county},
    {"category", Other1, &Person::category}, {"note", Other2, &Person::note},
};

Comparison compareTwo(Engine &engine, const Person &a, const Person &b, int engineLanguage = 1)
{
    ListInput list = personList();
    list.engineLanguage = engineLanguage;
    add(list, a);
    add(list, b);
    Progress progress;
    const PreparedList prepared = prepare(engine, list, 1, progress);
    Comparer comparer(engine, prepared);
    return comparer.compare(0, 1);
}

}  // namespace

class TestDedupeCompare : public QObject {
    Q_OBJECT
private slots:
    void levels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("level");
        auto row = [](const char *name, const char *field, const QString &a, const QString &b, int level) {
            QTest::newRow(name) << QString::fromLatin1(field) << a << b << level;
        };
        row("first name same", "first", u"Zoë"_qs, u"ZOE"_qs, 0);
        row("first name nickname", "first", u"Bill"_qs, u"William"_qs, 1);
        row("first name, another language's nickname", "first", u"Pepe"_qs, u"José"_qs, 1);
        row("first name slip", "first", u"Margaret"_qs, u"Nargaret"_qs, 2);
        // Titles, ranks and honours written into the names are no part of them.
        row("a title before the first name", "first", u"Sir John"_qs, u"John"_qs, 0);
        row("another language's title", "first", u"Dott. Patrizia"_qs, u"Patrizia"_qs, 0);
        row("a rank cut short", "first", u"Major-Gen. Hugh"_qs, u"Hugh"_qs, 0);
        row("a countess", "first", u"Condesa María"_qs, u"Maria"_qs, 0);
        row("honours after the surname", "surname", u"Hale 1st Baronet"_qs, u"Hale Bt."_qs, 0);
        row("a title word that is the whole name stays", "first", u"Earl"_qs, u"Carl"_qs, 2);
        row("first name initial", "first", u"J."_qs, u"John"_qs, 3);
        row("first name initials of a compound", "first", u"J.-L."_qs, u"Jean-Luc"_qs, 3);
        // Nicknames that do not look like their names, with no language known:
        // the five languages' nicknames all count.
        row("German nickname", "first", u"Jo"_qs, u"Johannes"_qs, 2);
        row("Italian nickname", "first", u"Enzo"_qs, u"Vincenzo"_qs, 2);
        row("Spanish nickname", "first", u"Chus"_qs, u"Jesús"_qs, 2);
        row("first names differ", "first", u"John"_qs, u"Peter"_qs, 4);
        // A man's and a woman's names a letter apart are two people, not a slip.
        row("first names of a man and a woman", "first", u"Mario"_qs, u"Maria"_qs, 4);
        row("first names of a man and a woman, one longer", "first", u"Giuseppe"_qs, u"Giuseppina"_qs, 4);
        row("surname sounds alike", "surname", u"Smith"_qs, u"Smyth"_qs, 1);
        row("surname slip", "surname", u"Fischer"_qs, u"Fishcer"_qs, 2);
        row("surnames differ", "surname", u"Fischer"_qs, u"Becker"_qs, 4);
        row("address abbreviated", "address", u"12 High Street"_qs, u"12 High St"_qs, 0);
        row("address slip", "address", u"12 High Street"_qs, u"12 Hihg Street"_qs, 1);
        row("address other number", "address", u"12 High Street"_qs, u"14 High Street"_qs, 2);
        row("addresses differ", "address", u"12 High Street"_qs, u"3 Mill Lane"_qs, 3);
        // No Language column, English rules: an address is read by the language
        // its own words name, so "St" is Saint in Paris and Street in Leeds.
        row("French address abbreviated", "address", u"12 rue du Faubourg Saint-Honoré"_qs,
            u"12 r. du Fbg St Honoré"_qs, 1);
        row("Spanish address abbreviated", "address", u"Avenida de la Constitución 8"_qs,
            u"Avda. de la Constitución 8"_qs, 0);
        row("German address abbreviated", "address", u"Berliner Straße 4"_qs, u"Berliner Str. 4"_qs, 1);
        // Street words cut short that the engine does not write out, or writes
        // out in the wrong language for a short address.
        row("street word cut to a letter", "address", u"251 r. Pasteur"_qs, u"251 rue Pasteur"_qs, 1);
        row("street type cut short", "address", u"8 Pl. del Mar"_qs, u"8 Plaza del Mar"_qs, 1);
        row("compound street cut short", "address", u"Lindenpl. 3"_qs, u"Lindenplatz 3"_qs, 1);
        // Cut short and typed wrong as well; a street type cut inside its word.
        row("street cut short, a slip in its name", "address", u"251 r. Pasteur"_qs, u"251 rue Paasteur"_qs, 1);
        row("street cut short, a slip in its type", "address", u"Postplatz 273"_qs, u"P9stpl. 273"_qs, 1);
        row("street cut short, a slip in a short word", "address", u"7 r. u Stade"_qs, u"7 rue du Stade"_qs, 1);
        row("street type cut inside its word", "address", u"P.za Galileo Galilei 5"_qs,
            u"Piazza Galileo Galilei 5"_qs, 1);
        row("street type with a superscript letter", "address", u"Pº del Mar 8"_qs, u"Paseo del Mar 8"_qs, 1);
        row("a street cut short and two letters off is another", "address", u"251 r. Pasteur"_qs, u"251 rue Pasteuse"_qs, 3);
        row("another street of one type", "address", u"4 rue du Moulin"_qs, u"4 rue du Marché"_qs, 3);
        row("number without a street", "address", u"9"_qs, u"9 Willow Road"_qs, kMissing);
        // A number left out is no other number: the street agrees, nothing more is known.
        row("street without its number", "address", u"Willow Road"_qs, u"9 Willow Road"_qs, 1);
        row("town slip", "town", u"Farrowby"_qs, u"Farowby"_qs, 1);
        row("post code spacing", "post", u"SW1A 1AA"_qs, u"sw1a1aa"_qs, 0);
        row("post code slip", "post", u"SW1A 1AA"_qs, u"SW1A 1AB"_qs, 1);
        // A mobile is one person's, a landline the household's (English
        // numbers: the contacts live at an English address).
        row("mobile, two formats", "phone", u"+44 7700 900123"_qs, u"07700 900123"_qs, 0);
        row("landline, two formats", "phone", u"+44 20 7946 0000"_qs, u"020 7946 0000"_qs, 1);
        // Italian numbers keep a landline's 0 (0363 ...); a mobile is 3xx.
        row("Italian landline, two formats", "itphone", u"+39 0363 698657"_qs, u"0363 698657"_qs, 1);
        row("Italian mobile, two formats", "itphone", u"+39 333 1234567"_qs, u"333 1234567"_qs, 0);
        row("telephone slip", "phone", u"020 7946 0000"_qs, u"020 7946 0001"_qs, 2);
        row("telephones differ", "phone", u"020 7946 0000"_qs, u"07700 900123"_qs, 3);
        row("e-mail case", "email", u"John.Smith@Example.org"_qs, u"john.smith@example.org"_qs, 0);
        row("e-mail other domain", "email", u"john.smith@example.org"_qs, u"john.smith@post.example"_qs, 1);
        row("date written two ways", "dob", u"12/03/1980"_qs, u"1980-03-12"_qs, 0);
        row("day and month swapped", "dob", u"12/03/1980"_qs, u"1980-12-03"_qs, 1);
        row("date digit slip", "dob", u"12/03/1980"_qs, u"13/03/1980"_qs, 1);
        row("date same year", "dob", u"12/03/1980"_qs, u"01/07/1980"_qs, 2);
        row("dates differ", "dob", u"12/03/1980"_qs, u"01/07/1975"_qs, 3);
        row("identifier written apart", "id", u"AB-123 456"_qs, u"ab123456"_qs, 0);
        row("identifier slip", "id", u"AB123456"_qs, u"AB123465"_qs, 1);
        row("identifiers differ", "id", u"AB123456"_qs, u"XY987654"_qs, 2);
        row("company, its legal form left out", "company", u"Harwell Tools Ltd"_qs, u"Harwell Tools"_qs, 0);
        row("company keyed alike", "company", u"Smyth Bakery"_qs, u"Smith Bakery"_qs, 1);
        row("companies differ", "company", u"Harwell Tools"_qs, u"Quarry Stone Supplies"_qs, 3);
        row("title same", "title", u"Dr"_qs, u"dr"_qs, 0);
        row("titles differ", "title", u"Mr"_qs, u"Dr"_qs, 1);
        row("position close", "position", u"Sales Manager"_qs, u"Sales Manger"_qs, 0);
        row("positions differ", "position", u"Sales Manager"_qs, u"Accountant"_qs, 1);
        row("county same", "county", u"Yorkshire"_qs, u"YORKSHIRE"_qs, 0);
        row("counties differ", "county", u"Yorkshire"_qs, u"Kent"_qs, 1);
        // The list's further columns: a category, free text.
        row("category same", "category", u"Blacksmith"_qs, u"blacksmith"_qs, 0);
        row("category, two letters swapped", "category", u"Blacksmith"_qs, u"Blacksmtih"_qs, 1);
        row("category one letter off", "category", u"Farmer"_qs, u"Farmar"_qs, 1);
        row("short categories one letter apart differ", "category", u"M"_qs, u"F"_qs, 2);
        row("categories differ", "category", u"Farmer"_qs, u"Weaver"_qs, 2);
        row("free text same", "note", u"Prefers post"_qs, u"prefers  post"_qs, 0);
        row("free text differs", "note", u"Prefers post"_qs, u"Call after six"_qs, 2);
        row("empty on one side", "town", u"Farrowby"_qs, QString(), kMissing);
        row("category empty on one side", "category", u"Farmer"_qs, QString(), kMissing);
        row("junk date", "dob", u"12/03/1980"_qs, u"n/a"_qs, kMissing);
    }
    void levels()
    {
        QFETCH(QString, field);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, level);
        Person pa{u"Anna"_qs, u"Kelderby"_qs}, pb = pa;
        if (field == QLatin1String("phone"))
            pa.address = pb.address = u"12 High Street"_qs;  // English: its mobile numbers are known
        if (field == QLatin1String("itphone"))
            pa.address = pb.address = u"Piazza Garibaldi 12"_qs;
        const Setter *setter = nullptr;
        for (const Setter &s : kSetters)
            if (field == QLatin1String(s.name))
                setter = &s;
        QVERIFY(setter);
        pa.*(setter->member) = a;
        pb.*(setter->member) = b;
        VeskorEngine engine;
        QCOMPARE(int(compareTwo(engine, pa, pb).level[setter->field]), level);
        // Symmetric.
        QCOMPARE(int(compareTwo(engine, pb, pa).level[setter->field]), level);
    }

    // One folded first name may carry other keys (Andrés, Andres): an answer
    // kept for one pair of contacts must not serve another, or the levels
    // would depend on the order a thread compares them in.
    void answersKeptDoNotDependOnOrder()
    {
        VeskorEngine engine;
        for (const QString &other : {u"Andrés"_qs, u"Andres"_qs}) {
            ListInput list = personList();
            add(list, {u"Andrea"_qs, u"Kelby"_qs});
            add(list, {other, u"Marlow"_qs});
            add(list, {other == u"Andres"_qs ? u"Andrés"_qs : u"Andres"_qs, u"Thorne"_qs});
            Progress progress;
            const PreparedList prepared = prepare(engine, list, 1, progress);
            Comparer fresh(engine, prepared), used(engine, prepared);
            const int alone = fresh.compare(0, 1).level[FirstName];
            used.compare(0, 2);
            QCOMPARE(int(used.compare(0, 1).level[FirstName]), alone);
        }
    }

    // Names typed the wrong way round, also with a nickname in the surname's
    // place and the second surname left out (neither crossed name the same
    // text). Either contact may hold the swapped names.
    void swappedNames_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("swappedFirst");
        QTest::addColumn<QString>("swappedSurname");
        QTest::addColumn<int>("language");
        QTest::newRow("slip") << u"John"_qs << u"Marchfield"_qs << u"Marchfield"_qs << u"Jon"_qs << 1;
        QTest::newRow("nickname") << u"William"_qs << u"Marchfield"_qs << u"Marchfield"_qs << u"Bill"_qs << 1;
        QTest::newRow("another language's full name in the surname's place, slip in the surname")
            << u"Pepe"_qs << u"Ortega"_qs << u"Ortegga"_qs << u"José"_qs << 1;
        QTest::newRow("nickname, second surname left out")
            << u"Antonio"_qs << u"Orzuado García"_qs << u"Orzuado"_qs << u"Toni"_qs << 5;
        QTest::newRow("nickname unlike its name")
            << u"Edward"_qs << u"Talmayer"_qs << u"Talmayer"_qs << u"Ted"_qs << 1;
        QTest::newRow("a slip in one crossed name, a nickname in the other")
            << u"Vincenzo"_qs << u"Dornstedt"_qs << u"Dronstedt"_qs << u"Enzo"_qs << 1;
        QTest::newRow("another language's nickname, no language in common")
            << u"Ramón"_qs << u"Tidelón"_qs << u"Tidelon"_qs << u"Moncho"_qs << 1;
    }

    void swappedNames()
    {
        QFETCH(QString, first);
        QFETCH(QString, surname);
        QFETCH(QString, swappedFirst);
        QFETCH(QString, swappedSurname);
        QFETCH(int, language);
        VeskorEngine engine;
        const Person straight{first, surname}, swapped{swappedFirst, swappedSurname};
        for (const auto &[a, b] : {std::pair{straight, swapped}, std::pair{swapped, straight}}) {
            const Comparison c = compareTwo(engine, a, b, language);
            QVERIFY(c.swapped);
            QVERIFY(c.level[FirstName] <= 3 && c.level[Surname] <= 3);
        }
        const Comparison plain = compareTwo(engine, {u"John"_qs, u"Marchfield"_qs}, {u"John"_qs, u"Marchfeld"_qs});
        QVERIFY(!plain.swapped);
        const Comparison other
            = compareTwo(engine, {u"Vincenzo"_qs, u"Dornstedt"_qs}, {u"Dronstedt"_qs, u"Piero"_qs});
        QVERIFY(!other.swapped);
        // Typed the wrong way round with the first name typed over: the
        // surname agrees crossed. A forename agreeing crossed is no surname.
        const Person concepcion{u"Concepción"_qs, u"Valuela Orlóado"_qs}, rocio{u"Valuela Orlóado"_qs, u"Rocío"_qs};
        for (const bool crossedFirst : {false, true}) {
            const Comparison typedOver = crossedFirst ? compareTwo(engine, rocio, concepcion, 5)
                                                      : compareTwo(engine, concepcion, rocio, 5);
            QVERIFY(typedOver.swapped);
            QCOMPARE(typedOver.firstCrossed, crossedFirst);
            QCOMPARE(int(typedOver.level[Surname]), 0);
            QCOMPARE(int(typedOver.level[FirstName]), 4);
        }
        const Comparison twoAndres
            = compareTwo(engine, {u"González Casilla"_qs, u"Andrés"_qs}, {u"Andrés"_qs, u"Alado Núñez"_qs}, 5);
        QVERIFY(!twoAndres.swapped);
    }

    // A generation written after the name: two marks of two generations hold
    // the contacts apart; one mark, or one mark written two ways, is the name
    // itself.
    void generations_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("apart");
        QTest::newRow("junior and senior") << u"John"_qs << u"Smith Jr"_qs << u"Smith Sr."_qs << 1 << true;
        QTest::newRow("second and third") << u"Karl"_qs << u"Bauer II"_qs << u"Bauer III"_qs << 3 << true;
        QTest::newRow("French son and father") << u"Pierre"_qs << u"Martin fils"_qs << u"Martin père"_qs << 2 << true;
        QTest::newRow("German elder and younger") << u"Hans"_qs << u"Müller d. Ä."_qs << u"Müller d. J."_qs << 3 << true;
        QTest::newRow("Spanish son and father") << u"José"_qs << u"García hijo"_qs << u"García padre"_qs << 5 << true;
        QTest::newRow("one mark written two ways") << u"John"_qs << u"Smith Jr"_qs << u"Smith Jnr"_qs << 1 << false;
        QTest::newRow("a mark on one side") << u"John"_qs << u"Smith Jr"_qs << u"Smith"_qs << 1 << false;
        QTest::newRow("a numeral beside a word") << u"John"_qs << u"Smith II"_qs << u"Smith Jr"_qs << 1 << false;
        QTest::newRow("a surname that is a mark's words") << u"Anne"_qs << u"Le Jeune"_qs << u"Lejeune"_qs << 2 << false;
    }

    void generations()
    {
        QFETCH(QString, first);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, language);
        QFETCH(bool, apart);
        VeskorEngine engine;
        const Comparison c = compareTwo(engine, {first, a}, {first, b}, language);
        QCOMPARE(c.apart, apart);
        if (!apart && a != u"Le Jeune"_qs)
            QCOMPARE(int(c.level[Surname]), 0);  // the name compared without its mark
    }

    // An empty value weighs nothing: a pair whose town is empty on one side
    // scores as if neither had a town, and an empty company never holds two
    // contacts apart.
    void missingIsNoEvidence()
    {
        VeskorEngine engine;
        ListInput list = personList();
        for (int i = 0; i < 30; ++i)
            add(list, {u"Anna"_qs, QStringLiteral("Surname%1").arg(i), QStringLiteral("%1 Mill Lane").arg(i),
                       i % 2 ? u"Farrowby"_qs : QString()});
        Progress progress;
        const PreparedList prepared = prepare(engine, list, 1, progress);
        Model model = uFromList(prepared, {});
        learnM(model, {}, qint64(prepared.contacts.size()));
        const Scorer scorer(model, prepared);
        ScoredPair withTown, without;
        Comparer comparer(engine, prepared);
        withTown.a = 1;
        withTown.b = 2;
        withTown.level = comparer.compare(1, 2).level;  // one with a town, one without
        without.a = 0;
        without.b = 2;
        without.level = comparer.compare(0, 2).level;  // neither has one
        QCOMPARE(int(withTown.level[Town]), int(kMissing));
        QCOMPARE(int(withTown.level[Company]), int(kMissing));
        scorer.score(withTown);
        scorer.score(without);
        QCOMPARE(withTown.weight[Town], 0.f);
        QCOMPARE(withTown.weight[Company], 0.f);
        QCOMPARE(withTown.probability, without.probability);
    }

    // Two contacts of one language compare that language's keys; others the
    // engine language's.
    void ownLanguageKeys()
    {
        VeskorEngine engine;
        ListInput list = personList();
        add(list, {u"Pepe"_qs, u"Lóón"_qs});
        add(list, {u"José"_qs, u"Lóón"_qs});
        list.records[0].language = list.records[1].language = 5;
        Progress progress;
        const PreparedList prepared = prepare(engine, list, 1, progress);
        const Prepared &a = prepared.contacts[0];
        QVERIFY(a.firstNameKey[1] != kNone);
        QCOMPARE(a.firstNameKey[0] == a.firstNameKey[1],
                 engine.normalise(u"Pepe"_qs, 1, ElementGroup::Name) == engine.normalise(u"Pepe"_qs, 5, ElementGroup::Name));
        QCOMPARE(prepared.contacts[0].firstNameKey[1], prepared.contacts[1].firstNameKey[1]);
    }

    // A model that learns what cannot be (a town that differs weighing more
    // than one that agrees: here every pair whose names agree lives elsewhere)
    // is not used: the fallback's fixed agreement rates are, only the prior
    // is learnt, and the check that failed is named. A sound list passes.
    void aModelThatFailsItsChecksFallsBack_data()
    {
        QTest::addColumn<bool>("inverted");
        QTest::newRow("town that differs among duplicates") << true;
        QTest::newRow("a sound list") << false;
    }
    void aModelThatFailsItsChecksFallsBack()
    {
        QFETCH(bool, inverted);
        Model model;
        model.levels = kLevels;
        for (int f = 0; f < FieldCount; ++f) {
            const int last = kLevels[size_t(f)] - 1;
            for (int l = 0; l <= last; ++l)
                model.u[size_t(f)][size_t(l)] = l == 0 ? 0.001 : l == last ? 0.999 - 0.001 * (last - 1) : 0.001;
        }
        model.u[Town] = {0.5, 0.01, 0.49};
        auto pattern = [](std::int8_t names, std::int8_t town) {
            std::array<std::int8_t, FieldCount> level;
            level.fill(kMissing);
            level[FirstName] = level[Surname] = names;
            level[Town] = town;
            return withLearnable(packLevels(level), (1u << FieldCount) - 1);
        };
        PatternCounts blocked;
        blocked[pattern(0, inverted ? 2 : 0)] = 100000;
        blocked[pattern(4, inverted ? 0 : 2)] = 500000;
        learnM(model, blocked, 20000);
        QCOMPARE(model.check, int(inverted ? ModelLevelsInverted : ModelSound));
        QCOMPARE(model.checkField, inverted ? int(Town) : -1);
        if (inverted) {
            QCOMPARE(model.m[Town][0], 0.8 / (0.8 + 0.1 + 0.05));  // the starting rates
            QVERIFY(model.prior > 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestDedupeCompare)
#include "test_dedupe_compare.moc"
