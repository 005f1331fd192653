// The role of each column of a contact list, from its header and a sample of
// its values: a header the reader knows proposes, the values confirm it or
// overrule it when they plainly hold something else, and decide alone under a
// header it does not know. Forenames, titles and trades are the real engine's.
#include "lists/ColumnRoles.h"
#include "engine/VeskorEngine.h"

#include <QtTest>

using namespace tarnwick;

// Registers these types so they can be QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(ColumnRole)
Q_DECLARE_METATYPE(RoleSource)
Q_DECLARE_METATYPE(std::optional<tarnwick::ColumnRoleOverrides>)

namespace {

// `count` values, the i-th made by `make`.
QStringList made(int count, const std::function<QString(int)> &make)
{
    // Calls make(0) through make(count − 1) in order; a count of 0 gives an empty list.
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(make(i));
    return out;
}

// Cycles through from by remainder, so with the thirteen forenames i = 13 gives "Anna" again; from
// must hold at least one value.
QString pick(const QStringList &from, int i) { return from[i % from.size()]; }

// The lists hold 13 forenames, 17 surnames, 13 towns and 9 trades, drawn from several languages.
const QStringList kForenames = {u"Anna"_qs,  u"Peter"_qs, u"Helen"_qs, u"Thomas"_qs, u"Maria"_qs,
                                u"Hans"_qs,  u"Giulia"_qs, u"Marco"_qs, u"Sophie"_qs, u"Pierre"_qs,
                                u"Carlos"_qs, u"Lucia"_qs, u"Emily"_qs};
const QStringList kSurnames = {u"Kelderby"_qs, u"Westmarch"_qs, u"Brightwell"_qs, u"Oakhollow"_qs,
                               u"Thornbury"_qs, u"Ashcombe"_qs, u"Draycott"_qs, u"Fenwright"_qs,
                               u"Garthside"_qs, u"Mullender"_qs, u"Quarrington"_qs, u"Ravensholt"_qs,
                               u"Stellmacher"_qs, u"Vantongeren"_qs, u"Bellacorte"_qs, u"Olivarria"_qs,
                               u"Pellegrinetti"_qs};
const QStringList kTowns = {u"York"_qs,    u"Leeds"_qs,   u"Lyon"_qs,    u"Torino"_qs,  u"Sevilla"_qs,
                            u"Bremen"_qs,  u"Little Colworth"_qs, u"Rennes"_qs, u"Lecce"_qs, u"Kiel"_qs,
                            u"Granada"_qs, u"Chester"_qs, u"Bad Holbach"_qs};
// Trades in several languages; beside a register's names they are expected to read as a category.
const QStringList kTrades = {u"banker"_qs, u"weaver"_qs, u"soldato"_qs, u"médico"_qs, u"Lehrer"_qs,
                             u"tisserand"_qs, u"avvocato"_qs, u"merchant"_qs, u"jornalero"_qs};

}  // namespace

// One engine is built before the first test and shared by every test that passes m_engine.get().
class TestColumnRoles : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once before all tests, and cleanupTestCase runs once after them, calling
    // finish() before the unique_ptr destroys the engine.
    void initTestCase() { m_engine = std::make_unique<VeskorEngine>(); }
    void cleanupTestCase() { m_engine->finish(); }

    // One column at a time: its header, its values, what it holds and what said so.
    void oneColumn_data()
    {
        // Each row gives one column's header, a sample of its values, the role expected, and
        // whether the header or the values decided it.
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<ColumnRole>("role");
        QTest::addColumn<RoleSource>("source");
        using R = ColumnRole;
        const auto H = RoleSource::Header, V = RoleSource::Values;
        const QStringList emails = made(25, [](int i) { return QStringLiteral("person%1@example.org").arg(i); });
        // Days 1 to 28, months 1 to 12 and years 1940 to 1969: i = 0 gives "1/1/1940", and i = 29
        // gives "2/6/1969".
        const QStringList births = made(30, [](int i) { return QStringLiteral("%1/%2/19%3").arg(1 + i % 28).arg(1 + i % 12).arg(40 + i); });
        // Numbers step by 7 from 1000: i = 29 gives "+44 20 7946 1203".
        const QStringList phones = made(30, [](int i) { return QStringLiteral("+44 20 7946 %1").arg(1000 + i * 7); });

        QTest::newRow("a known header, its own values") << "E-mail" << emails << R::Email << H;
        // Enough values of a plain shape overrule a known header naming another role, and the
        // source becomes Values.
        QTest::newRow("a phone column of e-mails") << "Phone" << emails << R::Email << V;
        QTest::newRow("a name column of e-mails") << "Contact" << emails << R::Email << V;
        // Only the first five e-mails are given, too few to overrule, so the header holds.
        QTest::newRow("too few to overrule") << "Phone" << emails.mid(0, 5) << R::Telephone << H;
        QTest::newRow("a known header without values") << "Town" << QStringList{} << R::Town << H;
        // Codes 0 to 8, repeated, keep the Identifier role their header gives.
        QTest::newRow("a known header, codes kept") << "Customer number" << made(30, [](int i) { return QString::number(i % 9); })
                                                    << R::Identifier << H;
        // Three values are enough, because the header alone decides.
        QTest::newRow("a row's own key by its header") << "rec_id" << made(3, [](int i) { return QString::number(i); })
                                                       << R::RowId << H;
        QTest::newRow("notes by their header") << "Remarks" << QStringList{u"call back"_qs} << R::FreeText << H;
        QTest::newRow("gender by its header") << "Sexe" << QStringList{u"F"_qs} << R::Category << H;
        // Headers as an address book export writes them; each is decided by the header alone, with
        // no values.
        QTest::newRow("address book: organisation") << "Organization 1 - Name" << QStringList{} << R::Company << H;
        QTest::newRow("address book: business city") << "Business City" << QStringList{} << R::Town << H;
        QTest::newRow("address book: home phone") << "Home Phone" << QStringList{} << R::Telephone << H;
        QTest::newRow("address book: home post code") << "Home Postal Code" << QStringList{} << R::PostCode << H;
        QTest::newRow("address book: business street") << "Business Street" << QStringList{} << R::Address << H;
        QTest::newRow("address book: e-mail") << "E-mail Address" << QStringList{} << R::Email << H;

        // From here on the headers are ones the reader does not know ("col_7", "x" and so on), so
        // the values decide alone.
        QTest::newRow("e-mails") << "col_7" << emails << R::Email << V;
        QTest::newRow("dates of birth") << "birth_dt" << births << R::DateOfBirth << V;
        // i = 0 gives "1.1.1710", and i = 19 gives "20.8.1729".
        QTest::newRow("dates of birth centuries ago")
            << "born_on" << made(20, [](int i) { return QStringLiteral("%1.%2.17%3").arg(1 + i).arg(1 + i % 12).arg(10 + i); })
            << R::DateOfBirth << V;
        // The year is read from the clock when the rows are built, so these remain dates in the
        // current year whatever year the test runs.
        const QString thisYear = QString::number(QDate::currentDate().year());
        // Runs from the first to the twentieth of January, with the day padded to two digits; the
        // expected role is free text.
        QTest::newRow("dates of the record, not births")
            << "changed" << made(20, [&](int i) { return thisYear + QStringLiteral("-01-%1").arg(1 + i, 2, 10, QChar(u'0')); })
            << R::FreeText << V;
        // i = 0 gives "LS1 0AB", and i = 9 gives "LS1 9AB".
        QTest::newRow("UK post codes") << "pc" << made(20, [](int i) { return QStringLiteral("LS%1 %2AB").arg(1 + i % 9).arg(i % 10); })
                                       << R::PostCode << V;
        // Five codes cycled over thirty rows, one of them with a leading zero.
        QTest::newRow("five-digit post codes")
            << "pc" << made(30, [](int i) { return pick({u"75001"_qs, u"10115"_qs, u"20121"_qs, u"28013"_qs, u"04551"_qs}, i); })
            << R::PostCode << V;
        QTest::newRow("telephones") << "tel_nbr" << phones << R::Telephone << V;
        QTest::newRow("telephones, French groups")
            << "x" << made(20, [](int i) { return QStringLiteral("01 45 67 %1 %2").arg(10 + i).arg(20 + i); }) << R::Telephone << V;
        QTest::newRow("gender in five languages")
            << "x" << made(30, [](int i) { return pick({u"M"_qs, u"F"_qs, u"w"_qs, u"H"_qs, u"weiblich"_qs, u"mujer"_qs, u"homme"_qs}, i); })
            << R::Category << V;
        QTest::newRow("a few statuses") << "x" << made(30, [](int i) { return pick({u"Active"_qs, u"Lapsed"_qs, u"Prospect"_qs}, i); })
                                        << R::Category << V;
        // Ten identical values, like an empty column, hold nothing worth a role.
        QTest::newRow("constant") << "x" << made(10, [](int) { return u"UK"_qs; }) << R::Nothing << V;
        QTest::newRow("empty") << "x" << QStringList{} << R::Nothing << V;
        // The numbers 1 to 30, every value different, give RowId.
        QTest::newRow("row numbers") << "x" << made(30, [](int i) { return QString::number(i + 1); }) << R::RowId << V;
        // Every key differs, for example i = 0 gives "K23757X".
        QTest::newRow("unique keys") << "x" << made(30, [](int i) { return QStringLiteral("K%1X").arg(7919 * (i + 3)); })
                                     << R::RowId << V;
        // "C-1000" to "C-1011": each appears two or three times in thirty rows, so the values
        // repeat and the role is Identifier rather than RowId.
        QTest::newRow("shared codes") << "x" << made(30, [](int i) { return QStringLiteral("C-%1").arg(1000 + i % 12); })
                                      << R::Identifier << V;
        QTest::newRow("street addresses")
            << "x" << made(20, [](int i) { return QStringLiteral("%1 %2").arg(i + 1).arg(pick({u"High Street"_qs, u"Via Roma"_qs, u"Rue Haute"_qs}, i)); })
            << R::Address << V;
        QTest::newRow("languages") << "x" << made(20, [](int i) { return pick({u"en"_qs, u"fr"_qs, u"Deutsch"_qs}, i); })
                                   << R::Language << V;
        QTest::newRow("sentences")
            << "x" << made(20, [](int i) { return QStringLiteral("met at the fair in spring, wants the catalogue %1").arg(i); })
            << R::FreeText << V;
        QTest::newRow("forenames") << "x" << made(30, [](int i) { return pick(kForenames, i); }) << R::FirstName << V;
        // Every third value, i = 0, 3, 6 and so on, has "Professor " in front, and the role must
        // still be FirstName.
        QTest::newRow("forenames after titles")
            << "x" << made(30, [](int i) { return (i % 3 ? QString() : u"Professor "_qs) + pick(kForenames, i); })
            << R::FirstName << V;
        // The surname index i * 7 walks the seventeen surnames in another order than the
        // forenames, so the pairs vary.
        QTest::newRow("whole names")
            << "x" << made(30, [](int i) { return pick(kForenames, i) + u' ' + pick(kSurnames, i * 7); }) << R::WholeName << V;
        // Each value pairs a forename with the forename three places on.
        QTest::newRow("two forenames are a first name")
            << "x" << made(30, [](int i) { return pick(kForenames, i) + u' ' + pick(kForenames, i + 3); }) << R::FirstName << V;
        // Surnames alone, with no other name: the list's names.
        QTest::newRow("surnames alone") << "x" << made(30, [](int i) { return pick(kSurnames, i); }) << R::Surname << V;
    }

    void oneColumn()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, values);
        QFETCH(ColumnRole, role);
        QFETCH(RoleSource, source);
        // Only one header and one column of values are given.
        const QList<ColumnRoleChoice> roles = decideColumnRoles({header}, {values}, m_engine.get(), 1);
        QCOMPARE(roles.size(), 1);
        // The roles are compared by printed name, so a failure shows readable names.
        QCOMPARE(columnRoleName(roles[0].role), columnRoleName(role));
        QCOMPARE(roles[0].source, source);
    }

    // Columns decided together: which plain words are the surname, which
    // the town, which a category; a house number only beside a street.
    void columnsTogether_data()
    {
        // Each row gives the headers, one value list per column and the expected printed role
        // names in column order.
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<QStringList>>("values");
        QTest::addColumn<QStringList>("roles");
        // All columns are built from the same i, so row i of each column forms one contact.
        const int n = 60;
        const QStringList first = made(n, [](int i) { return pick(kForenames, i); });
        const QStringList surnames = made(n, [](int i) { return pick(kSurnames, i); });
        const QStringList towns = made(n, [](int i) { return pick(kTowns, i); });
        const QStringList counties = made(n, [](int i) {
            return pick({u"Kent"_qs, u"Essex"_qs, u"Bayern"_qs, u"Sussex"_qs, u"Hessen"_qs, u"Toscana"_qs, u"Gironde"_qs,
                         u"Norfolk"_qs, u"Sachsen"_qs, u"Umbria"_qs, u"Navarra"_qs, u"Vendée"_qs},
                        i);
        });
        const QStringList trades = made(n, [](int i) { return pick(kTrades, i); });
        const QStringList streets = made(n, [](int i) { return pick({u"High Street"_qs, u"Mill Lane"_qs, u"Via Roma"_qs}, i); });
        // The numbers 1 to 40, repeating.
        const QStringList numbers = made(n, [](int i) { return QString::number(1 + i % 40); });

        QTest::newRow("a register under its own names")
            << QStringList{"given_nm", "family_nm", "birthplace", "occupation"}
            << QList<QStringList>{first, surnames, towns, trades}
            << QStringList{"first name", "surname", "town", "category"};
        // "area" is not a header the reader knows; beside a known town its places must read as a
        // county.
        QTest::newRow("a place beside a known town is the county")
            << QStringList{"Surname", "City", "area"} << QList<QStringList>{surnames, towns, counties}
            << QStringList{"surname", "town", "county"};
        QTest::newRow("a generic name beside forenames found by values")
            << QStringList{"vn", "Name"} << QList<QStringList>{first, surnames} << QStringList{"first name", "surname"};
        QTest::newRow("house numbers beside a street")
            << QStringList{"Surname", "Street", "nr"} << QList<QStringList>{surnames, streets, numbers}
            << QStringList{"surname", "address", "house number"};
        // The same small numbers with no street column beside them become free text.
        QTest::newRow("small numbers without a street are no house numbers")
            << QStringList{"Surname", "nr"} << QList<QStringList>{surnames, numbers} << QStringList{"surname", "free text"};
        // Lower-cased copies of the first three columns under headers that say nothing.
        QTest::newRow("all in small letters: names and places still")
            << QStringList{"a", "b", "c"}
            << QList<QStringList>{made(n, [&](int i) { return first[i].toLower(); }),
                                  made(n, [&](int i) { return surnames[i].toLower(); }),
                                  made(n, [&](int i) { return towns[i].toLower(); })}
            << QStringList{"first name", "surname", "town"};
    }

    void columnsTogether()
    {
        QFETCH(QStringList, header);
        QFETCH(QList<QStringList>, values);
        QFETCH(QStringList, roles);
        QStringList got;
        // The printed names are collected into one list, so a failure shows every column at once.
        for (const ColumnRoleChoice &c : decideColumnRoles(header, values, m_engine.get(), 1))
            got.append(columnRoleName(c.role));
        QCOMPARE(got, roles);
    }

    // What the user gave is kept, and the others are decided around it.
    void givenRolesKept()
    {
        const QStringList emails = made(25, [](int i) { return QStringLiteral("p%1@example.org").arg(i); });
        const QStringList towns = made(25, [](int i) { return pick(kTowns, i); });
        // The overrides map a column index to a role: column 0 is set to Telephone though it holds
        // e-mails, and column 2 to County though it holds towns; column 1 is still decided by its
        // header.
        const QList<ColumnRoleChoice> roles = decideColumnRoles({u"Phone"_qs, u"Surname"_qs, u"where"_qs},
                                                                {emails, made(25, [](int i) { return pick(kSurnames, i); }), towns},
                                                                m_engine.get(), 1, {{0, ColumnRole::Telephone}, {2, ColumnRole::County}});
        // Columns given by the user report RoleSource::User.
        QCOMPARE(roles, (QList<ColumnRoleChoice>{{ColumnRole::Telephone, RoleSource::User},
                                                  {ColumnRole::Surname, RoleSource::Header},
                                                  {ColumnRole::County, RoleSource::User}}));
    }

    // Without the engine the shapes still decide; names are plain words.
    void withoutTheEngine()
    {
        // A nullptr engine: the e-mail shape still decides column 0, and the plain words in column
        // 1 become Surname.
        const QList<ColumnRoleChoice> roles =
            decideColumnRoles({u"a"_qs, u"b"_qs}, {made(20, [](int i) { return QStringLiteral("x%1@y.de").arg(i); }),
                                                   made(20, [](int i) { return pick(kSurnames, i); })},
                              nullptr, 1);
        QCOMPARE(roles[0].role, ColumnRole::Email);
        QCOMPARE(roles[1].role, ColumnRole::Surname);
    }

    // What the user chose in the window becomes the roles to read the list
    // with: the columns changed now and those given before; nothing when no
    // column changed.
    void userRolesFromAChoice_data()
    {
        // shown is what the window displayed, chosen is the role left selected in each column, and
        // given is the expected overrides, or none.
        QTest::addColumn<QList<ColumnRoleChoice>>("shown");
        QTest::addColumn<QList<ColumnRole>>("chosen");
        QTest::addColumn<std::optional<ColumnRoleOverrides>>("given");
        using R = ColumnRole;
        const auto H = RoleSource::Header, V = RoleSource::Values, U = RoleSource::User;
        const QList<ColumnRoleChoice> found = {{R::FirstName, H}, {R::Category, V}, {R::DateOfBirth, V}};
        const QList<ColumnRoleChoice> givenBefore = {{R::FirstName, H}, {R::Town, U}, {R::DateOfBirth, V}};
        // Every choice equals what was shown, so the result is nullopt.
        QTest::newRow("nothing changed") << found << QList<R>{R::FirstName, R::Category, R::DateOfBirth}
                                         << std::optional<ColumnRoleOverrides>();
        QTest::newRow("one changed") << found << QList<R>{R::FirstName, R::Town, R::DateOfBirth}
                                     << std::optional(ColumnRoleOverrides{{1, R::Town}});
        QTest::newRow("two changed") << found << QList<R>{R::Surname, R::Category, R::Nothing}
                                     << std::optional(ColumnRoleOverrides{{0, R::Surname}, {2, R::Nothing}});
        // A role given before with no other column changed still gives nullopt; once another
        // column changes, the earlier {1, Town} is kept beside the new {2, Nothing}.
        QTest::newRow("given before, nothing changed") << givenBefore << QList<R>{R::FirstName, R::Town, R::DateOfBirth}
                                                       << std::optional<ColumnRoleOverrides>();
        QTest::newRow("given before, another changed")
            << givenBefore << QList<R>{R::FirstName, R::Town, R::Nothing}
            << std::optional(ColumnRoleOverrides{{1, R::Town}, {2, R::Nothing}});
        // Column 1 was given before as Town and is now County: only its new role is recorded.
        QTest::newRow("given before, changed again") << givenBefore << QList<R>{R::FirstName, R::County, R::DateOfBirth}
                                                     << std::optional(ColumnRoleOverrides{{1, R::County}});
    }
    void userRolesFromAChoice()
    {
        QFETCH(QList<ColumnRoleChoice>, shown);
        QFETCH(QList<ColumnRole>, chosen);
        QFETCH(std::optional<ColumnRoleOverrides>, given);
        QCOMPARE(userRoles(shown, chosen), given);
    }

    // Every role's printed name is read back, however it is spelt.
    void roleNames()
    {
        // Every role's printed name must read back, both as printed and upper-cased with spaces
        // turned into underscores, for example "first name" becomes "FIRST_NAME".
        for (int r = 0; r < kColumnRoleCount; ++r) {
            const QString name = columnRoleName(ColumnRole(r));
            QCOMPARE(columnRoleNamed(name), std::optional<ColumnRole>(ColumnRole(r)));
            QCOMPARE(columnRoleNamed(name.toUpper().replace(u' ', u'_')), std::optional<ColumnRole>(ColumnRole(r)));
        }
        // The name written without its space still reads back, while a name that matches no role
        // gives nullopt.
        QCOMPARE(columnRoleNamed(u"postcode"), std::optional<ColumnRole>(ColumnRole::PostCode));
        QCOMPARE(columnRoleNamed(u"shoe size"), std::nullopt);
    }

private:
    // Created in initTestCase and shared across all the tests.
    std::unique_ptr<VeskorEngine> m_engine;
};

// Provides main() with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestColumnRoles)
#include "test_column_roles.moc"
