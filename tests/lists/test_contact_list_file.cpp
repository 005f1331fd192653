// Contact lists as users export them: encodings, separators, quoting, header
// names in five languages, the columns beyond the contact fields, whole names,
// the Language column, rejected rows and notices with their lines, and the
// files that must be refused whole.
#include "lists/ContactColumns.h"
#include "lists/ContactListFile.h"
#include "lists/ListInput.h"
#include "engine/VeskorEngine.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace tarnwick;
using dedupe::ExtraKind;

using Rejections = QList<QPair<int, int>>;  // line, reason
// The alias lets the macro take the type as one argument, since the comma inside QPair would
// otherwise split it in two; the metatype lets QTest::addColumn and QFETCH carry rejection lists
// between the data and test slots.
Q_DECLARE_METATYPE(Rejections)
Q_DECLARE_METATYPE(ExtraKind)

namespace {

// First name, surname and company of every contact: "First|Surname|Company".
QStringList names(const ContactList &list)
{
    QStringList out;
    // Fields are indexed by position: 1 is the first name, 2 the surname and 4 the company, as
    // headerNamesInEveryLanguage shows. Empty fields still get their bars, so "||Acme Ltd" means
    // only the company is set.
    for (const contact::Fields &f : list.contacts)
        out.append(f[1] + u'|' + f[2] + u'|' + f[4]);
    return out;
}

// Title, first name, surname and company of every contact.
QStringList fullNames(const ContactList &list)
{
    QStringList out;
    // Same as names() with field 0, the title, in front, for the tests that split a whole name
    // into title, first name and surname.
    for (const contact::Fields &f : list.contacts)
        out.append(f[0] + u'|' + f[1] + u'|' + f[2] + u'|' + f[4]);
    return out;
}

// Keeps only the line and reason of each entry, so rejected rows and notices, which share this
// type, can both be compared with a Rejections literal. Any other member, such as detail, is left
// out and checked separately where it matters.
Rejections lineReasons(const QList<ContactListRejection> &rows)
{
    Rejections out;
    for (const ContactListRejection &r : rows)
        out.append({r.line, r.reason});
    return out;
}

// Shorthand for the rejected rows of a list; notices go through lineReasons directly.
Rejections rejections(const ContactList &list) { return lineReasons(list.rejected); }

// The problem a file is refused with; key 0 when it was read.
ListProblem refusal(const std::function<void()> &read)
{
    // Only ListProblem is caught; any other exception leaves this helper and fails the test. A
    // refusal is returned by value so its key() and args() can be checked after the call.
    try {
        read();
    } catch (const ListProblem &p) {
        return p;
    }
    // No throw yields key 0, so a file that should be refused but is read fails the key comparison
    // instead of passing unnoticed.
    return ListProblem(0);
}

// TARNWICK_FIXTURES is a string literal joined at compile time with "/lists/". A fixture that
// cannot be opened yields an empty array, which parseContactList refuses (see the "empty" row of
// refusedWhole), so a missing fixture cannot pass silently.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TARNWICK_FIXTURES "/lists/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name without the suffix runs once each.
class TestContactListFile : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the raw bytes, the encoding and separator the reader must detect, the kept
    // contacts as First|Surname|Company, and the (line, reason) pairs of the rows it must reject.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<Rejections>("rejected");

        // The BOM is dropped before the header is read, and the CR LF ends are handled. The second
        // data row has only a company, yet it is kept: a company alone is enough to keep a
        // contact.
        QTest::newRow("UTF-8 with BOM, comma, CR LF")
            << QByteArray("\xEF\xBB\xBF" "First name,Last name,Company\r\nJos\xC3\xA9,M\xC3\xBCller,\r\n,,Acme Ltd\r\n")
            << "UTF-8" << "," << QStringList{"José|Müller|", "||Acme Ltd"} << Rejections{};
        // Each line holds two semicolons and at most one comma, so semicolon is the separator. The
        // byte \x80 must come out as the euro sign, which only a Windows-1252 reading gives.
        QTest::newRow("Windows-1252, semicolon, commas inside values")
            << QByteArray("Pr\xE9nom;Nom;Soci\xE9t\xE9\nFran\xE7ois;L\xE9vy, fils;Caf\xE9 \x80 Cie\n")
            << "Windows-1252" << ";" << QStringList{"François|Lévy, fils|Café € Cie"} << Rejections{};
        // CR alone ends lines. The blanks around "Anna" and "Müller" are trimmed but the tab
        // between them still splits. The empty line made by \r\r is skipped. The header has no
        // company column, so every company is empty.
        QTest::newRow("tab, CR line ends, blanks trimmed, tab kept as separator")
            << QByteArray("Vorname\tNachname\rAnna \t M\xC3\xBCller\r\rJ\xC3\xB6rg\t\r")
            << "UTF-8" << "\t" << QStringList{"Anna|Müller|", "Jörg||"} << Rejections{};
        // A doubled quote inside quotes becomes one quote, and a line break inside quotes stays in
        // the value instead of ending the row.
        QTest::newRow("quoted separators, doubled quotes, line breaks")
            << QByteArray("FirstName,Surname,CompanyName\n\"Ann, Jr\",\"O\"\"Hara\",\"Two\nLines\"\nBen,Cole,\n")
            << "UTF-8" << "," << QStringList{"Ann, Jr|O\"Hara|Two\nLines", "Ben|Cole|"} << Rejections{};
        // The quoted comma in the header must not make comma the separator. "Notes, misc" maps to
        // no field, and "Name" beside "Vorname" is read as the surname, so "Müller, Dr" keeps its
        // comma.
        QTest::newRow("semicolon header with a quoted comma and a comma in a row")
            << QByteArray("\"Notes, misc\";Name;\"Vorname\"\n\"a, b\";M\xC3\xBCller, Dr;Eva\n") << "UTF-8" << ";"
            << QStringList{"Eva|Müller, Dr|"} << Rejections{};
        // Line numbers are physical: the quoted break in line 2 moves the rest down.
        QTest::newRow("rejects with lines after a quoted break")
            << QByteArray("Surname,FirstName,Company,Town\n"
                          "\"Two\nlines\",A,,\n"       // 2-3
                          "Cole,Ed,Cole,Sons,York\n"  // 4: ragged
                          "\n"                        // 5: skipped
                          ",,,\n"                     // 6: only separators, skipped
                          ",,,Leeds\n"                // 7: no name
                          "Lee\n"                     // 8: fewer values are empty ones
                          "O\"Hara,Ann,,\n"           // 9: quote in an unquoted value
                          "Ray,Al,,,,\n")             // 10: surplus values empty, kept
            << "UTF-8" << "," << QStringList{"A|Two\nlines|", "|Lee|", "Al|Ray|"}
            << Rejections{{4, RaggedRow}, {7, NoName}, {9, UnbalancedQuotes}};
        // Two values tell a contact apart without a name; a title does not count.
        QTest::newRow("a row without a name kept where it holds two values")
            << QByteArray("Title,Surname,FirstName,Town,Post code\n,,,York,YO1 7HH\n,,,Leeds,\nMr,,,Leeds,\n")
            << "UTF-8" << "," << QStringList{"||"} << Rejections{{3, NoName}, {4, NoName}};
        // A gender tells nobody apart: with a town alone the row is still refused.
        QTest::newRow("a category is not a second value")
            << QByteArray("Surname,Town,Gender\nLee,York,F\n,Leeds,M\n") << "UTF-8" << ","
            << QStringList{"|Lee|"} << Rejections{{3, NoName}};
        QTest::newRow("a quote left open rejects its row only")
            << QByteArray("Surname\nAnn\n\"Open,\nBen\nCole\n") << "UTF-8" << ","
            << QStringList{"|Ann|", "|Ben|", "|Cole|"} << Rejections{{3, UnbalancedQuotes}};
        // A character after the closing quote rejects row 2. The last line has no line break and
        // is still read as a contact.
        QTest::newRow("text after a closing quote")
            << QByteArray("Surname,Town\n\"Lee\"x,Leeds\nKay,York") << "UTF-8" << ","
            << QStringList{"|Kay|"} << Rejections{{2, UnbalancedQuotes}};
        // Polish letters and an emoji from outside the Basic Multilingual Plane are kept as
        // decoded, and the file is still reported as UTF-8, not as a mixed or fallback reading.
        QTest::newRow("characters outside Windows-1252 kept")
            << QByteArray("Surname,FirstName\nW\xC4\x85s,Zofia\n\xC5\x81\xC3\xB3\x64\xC5\xBA,\xF0\x9F\x98\x80\n")
            << "UTF-8" << "," << QStringList{"Zofia|Wąs|", "\U0001F600|Łódź|"} << Rejections{};
        QTest::newRow("byte order marks inside values dropped")
            << QByteArray("\xEF\xBB\xBF" "FirstName,Surname\n\"\xEF\xBB\xBF" "Ann\",Co\xEF\xBB\xBF" "le\n") << "UTF-8" << ","
            << QStringList{"Ann|Cole|"} << Rejections{};
        // A header followed only by an empty line gives no contacts and no rejections, and is not
        // refused.
        QTest::newRow("header only") << QByteArray("Surname,FirstName\r\n\r\n") << "UTF-8" << ","
                                     << QStringList{} << Rejections{};
    }

    // One parse per data row; every check below applies to every row.
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        QFETCH(QString, delimiter);
        QFETCH(QStringList, contacts);
        QFETCH(Rejections, rejected);
        const ContactList list = parseContactList(bytes);
        QCOMPARE(list.encoding, encoding);
        // The delimiter is a single QChar, wrapped in a QString to compare with the column.
        QCOMPARE(QString(list.delimiter), delimiter);
        QCOMPARE(names(list), contacts);
        QCOMPARE(rejections(list), rejected);
        QVERIFY(list.notices.isEmpty());  // a file wholly in Windows-1252 is no fault
        // languages and lines run parallel to contacts, one entry for each kept contact, even in
        // files with no Language column.
        QCOMPARE(list.languages.size(), list.contacts.size());
        QCOMPARE(list.lines.size(), list.contacts.size());
    }

    // Each row is one header line of thirteen names in a given language or spelling; every name
    // must map to the same field position.
    void headerNamesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("header");
        // Twelve columns in field order, with an unmapped one ("x") before the last.
        QTest::newRow("program names")
            << "Title,FirstName,Surname,Position,CompanyName,Address1,Address2,Town,County,PostCode,TelephoneNo,x,"
               "EMailAddress";
        QTest::newRow("English export")
            << "Salutation,First Name,Last Name,Job Title,Company,Address Line 1,Address Line 2,City,State/Province,"
               "ZIP Code,Phone Number,Notes,E-mail Address";
        QTest::newRow("English, other spellings")
            << "TITLE,given_name,family name,Role,Organisation,Street,Address 2,Town / City,Region,Post code,"
               "Telephone,Remarks,Email";
        QTest::newRow("French")
            << "Civilité,Prénom,Nom de famille,Fonction,Société,Adresse,Complément d'adresse,Ville,Département,"
               "Code postal,Téléphone,Remarque,Courriel";
        QTest::newRow("French, capitals without accents")
            << "CIVILITE,PRENOM,NOM,POSTE,ENTREPRISE,ADRESSE 1,ADRESSE 2,LOCALITE,REGION,CP,TEL,NOTE,E-MAIL";
        QTest::newRow("German")
            << "Anrede,Vorname,Nachname,Position,Firma,Straße,Adresszusatz,Ort,Bundesland,PLZ,Telefon,Notiz,E-Mail";
        QTest::newRow("German, other spellings")
            << "Titel,Vorname,Familienname,Funktion,Unternehmen,Strasse,Adresse 2,Stadt,Kanton,Postleitzahl,"
               "Telefonnummer,Bemerkung,E-Mail-Adresse";
        QTest::newRow("Italian")
            << "Titolo,Nome,Cognome,Ruolo,Azienda,Indirizzo,Indirizzo 2,Città,Provincia,CAP,Telefono,Note,"
               "Posta elettronica";
        QTest::newRow("Spanish")
            << "Tratamiento,Nombre,Apellidos,Cargo,Empresa,Dirección,Dirección 2,Ciudad,Provincia,Código postal,"
               "Teléfono,Notas,Correo electrónico";
        QTest::newRow("Spanish, singular surname")
            << "Título,Nombre,Apellido,Puesto,Razón social,Calle,Dirección 2,Localidad,Región,C.P.,Tel.,Otro,"
               "Correo";
    }

    void headerNamesInEveryLanguage()
    {
        QFETCH(QString, header);
        // The letters a to l mark field positions 0 to 11. "unmapped" sits under the header that
        // names no field, so it may only show up in extras.
        const QByteArray bytes = header.toUtf8() + "\na,b,c,d,e,f,g,h,i,j,k,unmapped,l\n";
        const ContactList list = parseContactList(bytes);
        QCOMPARE(list.contacts.size(), 1);
        const contact::Fields &f = list.contacts[0];
        // Fields is turned into a QStringList so the whole record compares at once: a to l in
        // order proves every header name found its field.
        QCOMPARE(QStringList(f.begin(), f.end()),
                 (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
        // extras holds one list per contact; here one contact with one unmapped value.
        QCOMPARE(list.extras, QList<QStringList>{{"unmapped"}});
    }

    // The second of two columns with one header is kept, not dropped.
    void aFieldNamedTwiceKeepsTheSecondAsAnExtraColumn()
    {
        // The fixture's header, as checked below, is Surname, First name, Phone, Phone, Customer
        // No, ID.
        const ContactList list = parseContactList(fixture("duplicate_headers.csv"));
        QCOMPARE(names(list), (QStringList{"Ann|Lee|", "Bob|Kay|"}));
        // The first "Phone" column fills field 10, the telephone field.
        QCOMPARE(list.contacts[0][10], QStringLiteral("0123 456"));
        // The second "Phone" becomes the first extra column; the columns that name no field follow
        // in file order.
        QCOMPARE(list.extraHeaders, (QStringList{"Phone", "Customer No", "ID"}));
        // "Customer No" reads as an identifier, while a bare "ID" is Other, as in
        // extraColumnKinds.
        QCOMPARE(list.extraKinds, (QList<ExtraKind>{ExtraKind::Other, ExtraKind::Identifier, ExtraKind::Other}));
        // One list per contact, in the order of extraHeaders.
        QCOMPARE(list.extras, (QList<QStringList>{{"0777 888", "C-17", "1"}, {"0666", "C-18", "2"}}));
        // The header stays as written, duplicate included, so a list written back keeps its
        // columns.
        QCOMPARE(list.header, (QStringList{"Surname", "First name", "Phone", "Phone", "Customer No", "ID"}));
        // Each header column points either to a field index or to kExtraColumn plus its position
        // in extraHeaders; kExtraColumn + 1 here is "Customer No".
        QCOMPARE(list.headerSource,
                 (QList<int>{2, 1, 10, dedupe::kExtraColumn, dedupe::kExtraColumn + 1, dedupe::kExtraColumn + 2}));
    }

    // Each row pairs an extra column's header name with the kind it must be given; the header also
    // serves as the row name.
    void extraColumnKinds_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<ExtraKind>("kind");
        const QList<QPair<const char *, ExtraKind>> rows = {
            {"Date of birth", ExtraKind::DateOfBirth}, {"DOB", ExtraKind::DateOfBirth},
            {"birth_date", ExtraKind::DateOfBirth}, {"Birthday", ExtraKind::DateOfBirth},
            {"date_of_birth", ExtraKind::DateOfBirth}, {"Date of birth (dd/mm/yyyy)", ExtraKind::DateOfBirth},
            {"Date de naissance", ExtraKind::DateOfBirth}, {"Geburtsdatum", ExtraKind::DateOfBirth},
            {"Data di nascita", ExtraKind::DateOfBirth}, {"Fecha de nacimiento", ExtraKind::DateOfBirth},
            {"Customer number", ExtraKind::Identifier}, {"Client ID", ExtraKind::Identifier},
            {"Member No.", ExtraKind::Identifier}, {"Account number", ExtraKind::Identifier},
            {"Tax ID", ExtraKind::Identifier}, {"VAT", ExtraKind::Identifier},
            {"soc_sec_id", ExtraKind::Identifier}, {"SSN", ExtraKind::Identifier},
            {"NI number", ExtraKind::Identifier}, {"Numéro de sécurité sociale", ExtraKind::Identifier},
            {"Steuernummer", ExtraKind::Identifier}, {"Sozialversicherungsnummer", ExtraKind::Identifier},
            {"Kundennummer", ExtraKind::Identifier}, {"Codice fiscale", ExtraKind::Identifier},
            {"NIF/NIE", ExtraKind::Identifier}, {"DNI", ExtraKind::Identifier},
            {"Street number", ExtraKind::HouseNumber}, {"house_number", ExtraKind::HouseNumber},
            {"No", ExtraKind::HouseNumber}, {"Hausnummer", ExtraKind::HouseNumber},
            {"Numéro", ExtraKind::HouseNumber}, {"Civico", ExtraKind::HouseNumber}, {"Número", ExtraKind::HouseNumber},
            // A row's own number or record ID says nothing about the person.
            {"ID", ExtraKind::Other}, {"rec_id", ExtraKind::Other}, {"Record ID", ExtraKind::Other},
            // Free text: compared as written.
            {"Notes", ExtraKind::FreeText},
        };
        // The header names contain accented letters written in UTF-8, so they go through
        // QString::fromUtf8; newRow takes the raw bytes as the row name.
        for (const auto &[header, kind] : rows)
            QTest::newRow(header) << QString::fromUtf8(header) << kind;
    }

    void extraColumnKinds()
    {
        QFETCH(QString, header);
        QFETCH(ExtraKind, kind);
        // The Surname column gives the file a header name it knows, without which it is refused as
        // a whole. The value 12 is the same in every row, so only the header name can change the
        // kind.
        const ContactList list = parseContactList("Surname," + header.toUtf8() + "\nLee,12\n");
        QCOMPARE(list.extraHeaders, QStringList{header});
        QCOMPARE(list.extraKinds, QList<ExtraKind>{kind});
        QCOMPARE(list.extras, QList<QStringList>{{"12"}});
    }

    // "Name" is the surname only where nothing better names it, and the whole
    // name where no column holds a first name or surname.
    void genericNameColumn_data()
    {
        // Contacts are written title|first|surname; extraHeaders lists the name columns kept as
        // extras.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("contacts");  // title|first|surname
        QTest::addColumn<QStringList>("extraHeaders");
        // Beside a first name, "Name" fills the surname and is not kept as an extra.
        QTest::newRow("beside a first name") << QByteArray("Vorname,Name\nEva,Roth\n") << QStringList{"|Eva|Roth"}
                                             << QStringList{};
        QTest::newRow("French, surname first") << QByteArray("Nom;Prénom\nRoth;Eva\n") << QStringList{"|Eva|Roth"}
                                               << QStringList{};
        // Once "Family name" names the surname, "Name" gives way and is kept as an extra; the same
        // happens when "Surname" comes before it.
        QTest::newRow("family name after it") << QByteArray("Name,First name,Family name\nEva Roth,Eva,Roth\n")
                                              << QStringList{"|Eva|Roth"} << QStringList{"Name"};
        QTest::newRow("surname before it") << QByteArray("Surname,Name,First name\nRoth,Eva Roth,Eva\n")
                                           << QStringList{"|Eva|Roth"} << QStringList{"Name"};
        // With no first-name or surname column, "Name" is split as a whole name: the last word is
        // the surname. It is also kept as an extra.
        QTest::newRow("alone: the whole name") << QByteArray("Name,Town\nEva Maria Roth,Bern\n")
                                               << QStringList{"|Eva Maria|Roth"} << QStringList{"Name"};
        // "Full name" is the one split; "Name" holds only X and is kept with it among the extras.
        QTest::newRow("full name beside it") << QByteArray("Name,Full name\nX,Eva Roth\n")
                                             << QStringList{"|Eva|Roth"} << QStringList{"Name", "Full name"};
        // "Contact" is read as a whole name; the comma puts the surname first, as in "Rossi, Anna
        // Maria".
        QTest::newRow("contact") << QByteArray("Contact;Company\nRoth, Eva;Acme\n") << QStringList{"|Eva|Roth"}
                                 << QStringList{"Contact"};
    }

    void genericNameColumn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, extraHeaders);
        // Parsed without the engine, so the plain rule from the next test applies.
        const ContactList list = parseContactList(bytes);
        QStringList out;
        for (const contact::Fields &f : list.contacts)
            out.append(f[0] + u'|' + f[1] + u'|' + f[2]);
        QCOMPARE(out, contacts);
        QCOMPARE(list.extraHeaders, extraHeaders);
    }

    // Without the engine a plain rule: the last word is the surname.
    void wholeNamesByAPlainRule_data()
    {
        // Expected parts end with the company bar, to which the test appends the company "x".
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("parts");  // title|first|surname|company
        QTest::newRow("two words") << "Anna Rossi" << "|Anna|Rossi|";
        QTest::newRow("middle name") << "Anna Maria Rossi" << "|Anna Maria|Rossi|";
        QTest::newRow("surname, first") << "Rossi, Anna Maria" << "|Anna Maria|Rossi|";
        // A lower-case particle before the last word joins the surname.
        QTest::newRow("particle in lower case") << "Ludwig van Beethoven" << "|Ludwig|van Beethoven|";
        // A first word all in capitals is taken as the surname, and the rest as first names.
        QTest::newRow("surname in capitals first") << "DUPONT Jean Pierre" << "|Jean Pierre|DUPONT|";
        QTest::newRow("initial") << "J Smith" << "|J|Smith|";
        QTest::newRow("initials") << "JR Smith" << "|JR|Smith|";
        QTest::newRow("initials with full stops") << "A. B. Smith" << "|A. B.|Smith|";
        // An empty part before the comma is ignored, and the rest is split as if no comma were
        // there.
        QTest::newRow("a comma first") << ", Anna Rossi" << "|Anna|Rossi|";
        // A single word is the surname.
        QTest::newRow("one word") << "Madonna" << "||Madonna|";
        QTest::newRow("spaces") << "  Anna   Rossi " << "|Anna|Rossi|";
        // An empty whole name leaves title, first name and surname empty.
        QTest::newRow("empty") << "" << "|||";
        // The BOM in the middle of the value is dropped before splitting, leaving "Ann Rossi".
        QTest::newRow("byte order mark before the surname") << "Ann \uFEFFRossi" << "|Ann|Rossi|";
    }

    void wholeNamesByAPlainRule()
    {
        QFETCH(QString, whole);
        QFETCH(QString, parts);
        // The whole name is quoted so that its commas stay in one value. The company "x" keeps
        // every row, even the one with an empty name.
        const ContactList list = parseContactList("Full name,Company\n\"" + whole.toUtf8() + "\",x\n");
        QCOMPARE(fullNames(list), QStringList{parts + u'x'});
    }

    // With the engine, its titles and forenames in the row's language.
    void wholeNamesWithTheEngine_data()
    {
        // The Language column gives each row's language, which decides which titles and forenames
        // the engine knows.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("parts");  // title|first|surname|company
        QTest::newRow("en title") << "en" << "Dr Anna Maria Rossi" << "Dr|Anna Maria|Rossi|";
        // Several titles in a row all go into the title field.
        QTest::newRow("en two titles") << "en" << "Rt Hon Sir John Major" << "Rt Hon Sir|John|Major|";
        QTest::newRow("en title and surname") << "en" << "Mr Smith" << "Mr||Smith|";
        QTest::newRow("en surname, title first") << "en" << "Smith, Mrs Jane" << "Mrs|Jane|Smith|";
        // The engine reads the whole name as a company, so title, first name and surname stay
        // empty.
        QTest::newRow("en company") << "en" << "Harrow & Finch Trading Ltd" << "|||Harrow & Finch Trading Ltd";
        // The word in capitals is still the surname when a title comes before it.
        QTest::newRow("fr capitals") << "fr" << "Mme DUPONT Marie-Claire" << "Mme|Marie-Claire|DUPONT|";
        QTest::newRow("de titles") << "de" << "Herr Dr. Hans Müller" << "Herr Dr.|Hans|Müller|";
        QTest::newRow("it title") << "it" << "Dott.ssa Maria Grazia Bianchi" << "Dott.ssa|Maria Grazia|Bianchi|";
        QTest::newRow("es two surnames") << "es" << "Sr. José Luis García Márquez" << "Sr.|José Luis|García Márquez|";
        // The particles "de la" open the surname rather than ending the first names.
        QTest::newRow("es particle") << "es" << "Juan de la Cruz" << "|Juan|de la Cruz|";
        QTest::newRow("es compound forename") << "es" << "María del Carmen López García"
                                              << "|María del Carmen|López García|";
        // "Familie" is taken as a title, leaving no first name.
        QTest::newRow("de family") << "de" << "Familie Meier" << "Familie||Meier|";
        // A forename and a trade's word is a person of that surname; a legal
        // form, or more words, make a company.
        QTest::newRow("de surname a trade's word") << "de" << "Peter Bank" << "|Peter|Bank|";
        // A title and forename before the trade's word also make a person.
        QTest::newRow("it surname a trade's word") << "it" << "Dott. Marco Banca" << "Dott.|Marco|Banca|";
        // With a legal form even a forename does not make a person.
        QTest::newRow("de forename and legal form") << "de" << "Peter GmbH" << "|||Peter GmbH";
        // A trade's word first and more words after it make a company.
        QTest::newRow("de trade and more words") << "de" << "Bank Peter Schulz" << "|||Bank Peter Schulz";
    }

    void wholeNamesWithTheEngine()
    {
        QFETCH(QString, language);
        QFETCH(QString, whole);
        QFETCH(QString, parts);
        // A new engine for each row, finished after the one parse it serves.
        VeskorEngine engine;
        // The engine language is English; the row's own language decides.
        const QByteArray bytes = "Name;Language\n" + whole.toUtf8() + ";" + language.toUtf8() + "\n";
        // Semicolon is the separator, so whole names with commas stay in one value. The third
        // argument 1 is English, matching the languageColumn mapping of "EN" to 1, and the row's
        // own language overrides it.
        QCOMPARE(fullNames(parseContactList(bytes, &engine, 1)), QStringList{parts});
        // finish() comes after the last parse that uses the engine, as in every engine test here.
        engine.finish();
    }

    // A guide's "Name" column holds places, not people: read whole as the
    // company where few of its names start with a forename.
    void aNameColumnOfFirmsHoldsCompanies_data()
    {
        // True builds a column of place names, false one of people with surnames made from trades.
        QTest::addColumn<bool>("firms");
        QTest::newRow("firms") << true;
        QTest::newRow("people") << false;
    }
    void aNameColumnOfFirmsHoldsCompanies()
    {
        QFETCH(bool, firms);
        // i % 5 picks the place or forename and i / 5 the trade, so the 25 rows give 25 different
        // names; for i = 7 they are "Golden Lion Grill" or "Helen Grillson".
        const QStringList places = {u"Harbor View"_qs, u"Old Mill"_qs, u"Golden Lion"_qs, u"Blue Door"_qs, u"Riverside"_qs};
        const QStringList trades = {u"Bakery"_qs, u"Grill"_qs, u"Garage"_qs, u"Tavern"_qs, u"Florist"_qs};
        const QStringList first = {u"Anna"_qs, u"Peter"_qs, u"Helen"_qs, u"Thomas"_qs, u"Emily"_qs};
        // Rows in the people case start with a forename, rows in the firms case never do.
        QByteArray bytes = "Name,City\n";
        QStringList expected;
        for (int i = 0; i < 25; ++i) {
            const QString name = firms ? places[i % 5] + u' ' + trades[i / 5] : first[i % 5] + u' ' + trades[i / 5] + u"son"_qs;
            bytes += name.toUtf8() + ",York\n";
            // Firms go whole into the company field. People split into forename and "<trade>son"
            // as surname, with title and company empty.
            expected.append(firms ? u"|||"_qs + name : u"|"_qs + first[i % 5] + u'|' + trades[i / 5] + u"son|"_qs);
        }
        VeskorEngine engine;
        // The decision covers the whole column, so every row of one case must come out the same.
        QCOMPARE(fullNames(parseContactList(bytes, &engine, 1)), expected);
        engine.finish();
    }

    void anAddressBookExport()
    {
        VeskorEngine engine;
        // Read with the engine in English; the fixture's header, as checked below, is Full name,
        // Company and a date-of-birth column.
        const ContactList list = parseContactList(fixture("full_name.csv"), &engine, 1);
        QCOMPARE(fullNames(list), (QStringList{"Dr|Anna Maria|Rossi|", "|John|Smith|", "Mrs|Jane|van der Berg|Acme",
                                               "||Madonna|"}));
        // The whole name stays as written, for what is written back.
        QCOMPARE(list.extraHeaders, (QStringList{"Full name", "Date of birth (dd/mm/yyyy)"}));
        // The whole-name column is kept as kind Other, and the date column is recognised by its
        // header name.
        QCOMPARE(list.extraKinds, (QList<ExtraKind>{ExtraKind::Other, ExtraKind::DateOfBirth}));
        // The second contact's extras: its whole name as written, and an empty date.
        QCOMPARE(list.extras[1], (QStringList{"Smith, John", ""}));
        // Full name is the first extra, not a name field, although the first names and surnames
        // come from it; Company fills field 4.
        QCOMPARE(list.headerSource, (QList<int>{dedupe::kExtraColumn, 4, dedupe::kExtraColumn + 1}));
        engine.finish();
    }

    // A register under header names of its own is read by its values; what
    // is written back keeps the list's columns as they were.
    void columnsUnderUnknownHeadersReadByTheirValues()
    {
        // None of the header names below is known, so each role must come from the column's
        // values.
        const QStringList first = {u"Anna"_qs, u"Peter"_qs, u"Helen"_qs, u"Thomas"_qs, u"Maria"_qs, u"Giulia"_qs};
        const QStringList surnames = {u"Kelderby"_qs, u"Westmarch"_qs, u"Brightwell"_qs, u"Oakhollow"_qs,
                                      u"Thornbury"_qs, u"Ashcombe"_qs, u"Draycott"_qs};
        const QStringList towns = {u"York"_qs,  u"Leeds"_qs,  u"Lyon"_qs,    u"Torino"_qs, u"Sevilla"_qs, u"Kiel"_qs,
                                   u"Lecce"_qs, u"Rennes"_qs, u"Granada"_qs, u"Bremen"_qs, u"Chester"_qs, u"Nantes"_qs};
        QByteArray bytes = "key,given_nm,family_nm,sx,birth_dt,birthplace,postcode_area,occ\n";
        // Each .arg fills the lowest-numbered placeholder left, and the three-string call fills %2
        // to %4. Row 0 reads R100,Anna,Kelderby,M,1/03/1710,York,LS1 4AB,soldier. The suffixes
        // make 21 different surnames.
        for (int i = 0; i < 40; ++i)
            bytes += QStringLiteral("R%1,%2,%3,%4,%5/03/17%6,%7,LS%8 4AB,%9\n")
                         .arg(100 + i)
                         .arg(first[i % 6], surnames[i % 7] + QStringList{"", "ford", "ley"}[i / 7 % 3],
                              i % 2 ? u"F"_qs : u"M"_qs)
                         .arg(1 + i % 28)
                         .arg(10 + i % 80)
                         .arg(towns[i % 12])
                         .arg(1 + i % 9)
                         .arg(i % 3 ? u"weaver"_qs : u"soldier"_qs)
                         .toUtf8();
        // Roles are read from the values with the engine in English.
        VeskorEngine engine;
        const ContactList list = parseContactList(bytes, &engine, 1);
        // finish() comes after the only parse; the checks below use the list already built.
        engine.finish();
        QStringList roles;
        // Every column got its role from its values, none from its header.
        for (const ColumnRoleChoice &c : list.roles) {
            roles.append(columnRoleName(c.role));
            QCOMPARE(c.source, RoleSource::Values);
        }
        // The sex and occupation columns both read as categories; key becomes the row ID.
        QCOMPARE(roles, (QStringList{"row ID", "first name", "surname", "category", "date of birth", "town", "post code",
                                     "category"}));
        QCOMPARE(list.contacts.size(), 40);
        // Row 0 gives Anna Kelderby, town York (field 7) and post code LS1 4AB (field 9).
        QCOMPARE(names(list).first(), QStringLiteral("Anna|Kelderby|"));
        QCOMPARE(list.contacts[0][7], QStringLiteral("York"));
        QCOMPARE(list.contacts[0][9], QStringLiteral("LS1 4AB"));
        // Columns that fill no contact field stay as extras, in file order.
        QCOMPARE(list.extraHeaders, (QStringList{"key", "sx", "birth_dt", "occ"}));
        QCOMPARE(list.extraKinds, (QList<ExtraKind>{ExtraKind::Other, ExtraKind::Category, ExtraKind::DateOfBirth,
                                                   ExtraKind::Category}));
        // The header is the file's first line, split at the commas, unchanged.
        QCOMPARE(list.header, QString::fromUtf8(bytes.left(bytes.indexOf('\n'))).split(u','));
        QCOMPARE(list.headerSource, (QList<int>{dedupe::kExtraColumn, 1, 2, dedupe::kExtraColumn + 1,
                                                dedupe::kExtraColumn + 2, 7, 9, dedupe::kExtraColumn + 3}));
        // The row-ID column gives the IDs, as an ID column does.
        const dedupe::ListInput in = dedupe::toListInput(list, 1);
        // The row-ID column is extra 0, so toListInput takes the record IDs from it.
        QCOMPARE(in.idExtra, 0);
        // Record 3 is the fourth data row, i = 3, whose key is R103.
        QCOMPARE(in.records[3].id, QStringLiteral("R103"));
    }

    // The roles the user gives are read as given; the rest as found.
    void rolesGivenByTheUser()
    {
        // The Phone column holds e-mail addresses and Notes holds towns, so the header names and
        // the values disagree.
        const QByteArray bytes = "Surname,Phone,Notes\nLee,lee@example.org,Leeds\nKay,kay@example.org,York\n";
        const ContactList found = parseContactList(bytes);
        QCOMPARE(found.contacts[0][10], QStringLiteral("lee@example.org"));  // two values overrule no header
        // User roles are keyed by column index; column 0 is left out and keeps its role from the
        // header.
        const ContactList given = parseContactList(bytes, nullptr, 1, {{1, ColumnRole::Email}, {2, ColumnRole::Town}});
        // The source of each role records who chose it: the header for Surname, the user for the
        // other two.
        QCOMPARE(given.roles, (QList<ColumnRoleChoice>{{ColumnRole::Surname, RoleSource::Header},
                                                       {ColumnRole::Email, RoleSource::User},
                                                       {ColumnRole::Town, RoleSource::User}}));
        // The e-mail addresses go to field 11 and the towns to field 7, while the telephone field
        // 10 stays empty.
        QCOMPARE(given.contacts[0][11], QStringLiteral("lee@example.org"));
        QCOMPARE(given.contacts[1][7], QStringLiteral("York"));
        QVERIFY(given.contacts[0][10].isEmpty());
        QCOMPARE(given.header, (QStringList{"Surname", "Phone", "Notes"}));
        // The header stays as written, while headerSource follows the given roles.
        QCOMPARE(given.headerSource, (QList<int>{2, 11, 7}));
        // A Name column of firms stays a whole name where the user says so.
        QByteArray firms = "Name,City\n";
        // The numbers make the 25 names different, and none starts with a forename.
        for (int i = 0; i < 25; ++i)
            firms += QStringLiteral("Golden Lion Tavern %1,York\n").arg(i).toUtf8();
        VeskorEngine engine;
        // Left to the engine, the column reads as a company.
        QCOMPARE(parseContactList(firms, &engine, 1).roles[0].role, ColumnRole::Company);
        // The user's WholeName role overrules that, so the company field stays empty.
        const ContactList kept = parseContactList(firms, &engine, 1, {{0, ColumnRole::WholeName}});
        QVERIFY(kept.contacts[0][4].isEmpty());
        engine.finish();
    }

    // Each column's first different values, for the user to know it by; an
    // empty column has none.
    void examplesOfEachColumn()
    {
        // Surname holds Lee twice, an empty value and Kay. Town holds York, Leeds, York and Hull.
        // Notes is empty throughout.
        const ContactList list =
            parseContactList("Surname,Town,Notes\nLee,York,\nLee,Leeds,\n,York,\nKay,Hull,\n");
        // A repeated value is listed once and empty values are skipped. Hull, the third different
        // town, is not listed, so here the examples stop at two.
        QCOMPARE(list.examples, (QList<QStringList>{{"Lee", "Kay"}, {"York", "Leeds"}, {}}));
    }

    // The roles of a file's columns, for the user to look over before it is read.
    void rolesOfAFileBeforeItIsRead()
    {
        // The file is written to a temporary directory that is removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a;b\nLee;x\nKay;y\n");
        file.close();
        // Only the header and the roles are read, without refusing the file.
        const ListColumnRoles roles = readColumnRoles(path);
        QCOMPARE(roles.header, (QStringList{"a", "b"}));
        // Neither a nor b names a field, and both columns read as free text from their values.
        QCOMPARE(roles.roles, (QList<ColumnRoleChoice>(2, {ColumnRole::FreeText, RoleSource::Values})));
        // Nothing names a contact field, yet the columns are there to be given roles.
        QCOMPARE(refusal([&] { readContactList(path); }).key(), int(ListNoHeader));
        // Giving column 0 the surname role is enough for both rows to be read.
        QCOMPARE(readContactList(path, nullptr, 1, {{0, ColumnRole::Surname}}).contacts.size(), 2);
    }

    // One row saved in Windows-1252 garbles nothing else, and is named.
    void aWindows1252RowInAUtf8File()
    {
        // A UTF-8 file in which one row was saved in Windows-1252.
        const ContactList list = parseContactList(fixture("utf8_one_cp1252_row.csv"));
        // The file is still reported as UTF-8, not as Windows-1252.
        QCOMPARE(list.encoding, QStringLiteral("UTF-8"));
        QCOMPARE(names(list), (QStringList{"François|Lefèvre|Boulangerie Moreau", "Jörg|Müller|Gebr. Albrecht GmbH",
                                           "Hélène|Giraud|Les Trois Moulins", "José|Peña|Café Olé"}));
        QCOMPARE(list.contacts[2][7], QStringLiteral("Besançon"));
        // The odd row is kept; it yields a notice, not a rejection.
        QVERIFY(list.rejected.isEmpty());
        // The notice gives the physical line of the odd row.
        QCOMPARE(lineReasons(list.notices), (Rejections{{4, ReadAsWindows1252}}));
    }

    // The encoding is carried as an int and cast back to QStringConverter::Encoding in the test.
    void unicodeTextFromASpreadsheet_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bom");
        // Files with a BOM are named by it.
        QTest::newRow("little-endian") << int(QStringConverter::Utf16LE) << "UTF-16LE" << true;
        QTest::newRow("big-endian") << int(QStringConverter::Utf16BE) << "UTF-16BE" << true;
        // Saved without its BOM, known by its zero bytes.
        QTest::newRow("little-endian, no BOM") << int(QStringConverter::Utf16LE) << "UTF-16LE" << false;
        QTest::newRow("big-endian, no BOM") << int(QStringConverter::Utf16BE) << "UTF-16BE" << false;
    }

    void unicodeTextFromASpreadsheet()
    {
        QFETCH(int, encoding);
        QFETCH(QString, name);
        QFETCH(bool, bom);
        // The fixture is little-endian; the same text is written big-endian here.
        const QString text = QStringDecoder(QStringConverter::Utf16LE)(fixture("unicode_text_utf16le.txt").sliced(2));
        QStringEncoder encoder(QStringConverter::Encoding(encoding),
                               bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        // The encoder result is turned into a QByteArray, the bytes as a spreadsheet would save
        // them.
        const ContactList list = parseContactList(QByteArray(encoder(text)));
        QCOMPARE(list.encoding, name);
        // The separator is the tab.
        QCOMPARE(list.delimiter, QChar(u'\t'));
        QCOMPARE(names(list), (QStringList{"Änne|Groß|Öko GmbH", "Łukasz|Wąs|"}));
        QCOMPARE(list.lines, (QList<int>{2, 3}));
        // The one extra column reads as a date of birth; its first value is checked next.
        QCOMPARE(list.extraKinds, QList<ExtraKind>{ExtraKind::DateOfBirth});
        QCOMPARE(list.extras[0], QStringList{"01.02.1970"});
        QVERIFY(list.notices.isEmpty());
    }

    // Each row starts with a "sep=" line naming the separator, which must win over counting the
    // separators in the lines.
    void separatorNamedOnTheFirstLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("spreadsheet export") << fixture("sep_semicolon.csv") << ";"
                                            << QStringList{"Jean|Dupont, fils|", "Anne|Martin|"} << QList<int>{3, 4};
        // Without it the commas would win: more of them on every line.
        QTest::newRow("semicolon against commas")
            << QByteArray("sep=;\nSurname;Town\nLee, A, B;York, UK, GB\n") << ";" << QStringList{"|Lee, A, B|"}
            << QList<int>{3};
        // The sep line may be quoted and end with CR LF. Here the semicolon in "Lee;x" stays in
        // the value.
        QTest::newRow("quoted, comma") << QByteArray("\"sep=,\"\r\nSurname,FirstName\r\nLee;x,Ann\r\n") << ","
                                       << QStringList{"Ann|Lee;x|"} << QList<int>{3};
        // With tab named, the comma in "Lee, x" stays in the value.
        QTest::newRow("tab") << QByteArray("sep=\t\nSurname\tFirstName\nLee, x\tAnn\n") << "\t"
                             << QStringList{"Ann|Lee, x|"} << QList<int>{3};
        // "SEP" in capitals is accepted too.
        QTest::newRow("capitals, bar") << QByteArray("SEP=|\nSurname|FirstName\nLee|Ann\n") << "|"
                                       << QStringList{"Ann|Lee|"} << QList<int>{3};
        // The sep line is still found when a BOM comes first.
        QTest::newRow("after a BOM") << QByteArray("\xEF\xBB\xBFsep=;\nSurname;FirstName\nLee;Ann\n") << ";"
                                     << QStringList{"Ann|Lee|"} << QList<int>{3};
    }

    void separatorNamedOnTheFirstLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, delimiter);
        QFETCH(QStringList, contacts);
        QFETCH(QList<int>, lines);
        const ContactList list = parseContactList(bytes);
        // The separator named on the sep line.
        QCOMPARE(QString(list.delimiter), delimiter);
        QCOMPARE(names(list), contacts);
        QCOMPARE(list.lines, lines);
        // The sep line is not taken as the header.
        QVERIFY(!list.header.contains(QStringLiteral("sep=;")));
    }

    // Each value in the Language column maps to a number: 0 for none, 1 English, 2 French, 3
    // German, 4 Italian, 5 Spanish.
    void languageColumn_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("notice");  // the value names no language the reader knows
        QTest::newRow("empty") << "" << 0 << false;
        // A number from 1 to 5 is taken as it stands.
        QTest::newRow("number") << "3" << 3 << false;
        // Blanks around the code are trimmed and capitals accepted.
        QTest::newRow("code in capitals") << " EN " << 1 << false;
        QTest::newRow("French name in French") << "français" << 2 << false;
        QTest::newRow("German name in German") << "Deutsch" << 3 << false;
        QTest::newRow("Italian name in English") << "Italian" << 4 << false;
        QTest::newRow("Spanish name in Spanish") << "Español" << 5 << false;
        QTest::newRow("Spanish name in German") << "spanisch" << 5 << false;
        // A region or locale part after the language code is ignored.
        QTest::newRow("code with a region") << "EN-GB" << 1 << false;
        QTest::newRow("locale name") << "en_US" << 1 << false;
        QTest::newRow("name with a region") << "Deutsch (Schweiz)" << 3 << false;
        QTest::newRow("French name with a region") << "français (Canada)" << 2 << false;
        QTest::newRow("Spanish for Latin America") << "es-419" << 5 << false;
        // A language outside the five gives 0 and a notice, as does the number 6 or an unknown
        // code.
        QTest::newRow("another language with a region") << "pt-BR" << 0 << true;
        QTest::newRow("out of range") << "6" << 0 << true;
        QTest::newRow("unknown code") << "gr" << 0 << true;
    }

    // A Language value never costs the row: at worst the contact has none.
    void languageColumn()
    {
        QFETCH(QString, value);
        QFETCH(int, language);
        QFETCH(bool, notice);
        // The header "Langue" is French. The second row, Kay with fr, always reads as 2 and shows
        // the column was found.
        const ContactList list = parseContactList("Surname;Langue\nLee;" + value.toUtf8() + "\nKay;fr\n");
        QVERIFY(list.rejected.isEmpty());
        // One language per contact: the value under test, then 2 for Kay.
        QCOMPARE(list.languages, (QList<int>{language, 2}));
        QCOMPARE(lineReasons(list.notices), (notice ? Rejections{{2, UnknownLanguage}} : Rejections{}));
        if (notice)
            QCOMPARE(list.notices[0].detail, value.trimmed());
    }

    // Each row gives bytes the reader must refuse as a whole and the key of the ListProblem it
    // must throw.
    void refusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("key");
        // An empty file and one holding only a BOM, blanks and line breaks share the same key.
        QTest::newRow("empty") << QByteArray() << 170;
        QTest::newRow("only line breaks and a BOM") << QByteArray("\xEF\xBB\xBF\r\n \n") << 170;
        // The length is given because the bytes contain NUL, which would end a C string early.
        QTest::newRow("zip (xlsx)") << QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00", 14) << 171;
        QTest::newRow("compound document (xls)")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00\x00\x00", 12) << 171;
        // Control characters refuse the file even without any NUL byte.
        QTest::newRow("control characters without NUL")
            << QByteArray("Surname\n\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x0F\x10\x11\x12") << 171;
        // Decoded as UTF-16, this text has no known header name, so the key differs from that of
        // the binary rows.
        QTest::newRow("UTF-16 without a BOM, no header names") << QByteArray("a\0,\0b\0", 6) << 172;
        // Zero bytes in both odd and even places do not fit UTF-16, so the bytes are refused as
        // not being text.
        QTest::newRow("zeros on both sides") << QByteArray("S\0u\0\0r\0n\0a\0m\0e", 14) << 171;
        QTest::newRow("UTF-16 with a BOM, no header names") << QByteArray("\xFF\xFE" "a\x00,\x00" "b\x00", 8) << 172;
        // Rows with no known header name are refused, as are a header naming only Language and a
        // header whose quote never closes.
        QTest::newRow("no header names") << QByteArray("Mr,John,Smith\nMrs,Ann,Lee\n") << 172;
        QTest::newRow("only a Language column") << QByteArray("Language\nen\n") << 172;
        QTest::newRow("broken header") << QByteArray("\"Surname,FirstName\nLee,Ann\n") << 172;
    }

    void refusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, key);
        // refusal returns key 0 when nothing is thrown, so a file read instead of refused fails
        // here.
        QCOMPARE(refusal([&] { parseContactList(bytes); }).key(), key);
    }

    // No row limit: a list is read whole however many rows it has, and
    // empty lines still do not count.
    void manyRowsRead()
    {
        // Each row is "x\n", two bytes, which is why the reserve adds kRows * 2 plus 2 for the
        // closing empty lines.
        constexpr int kRows = 300000;
        QByteArray bytes = "Surname\n";
        bytes.reserve(bytes.size() + kRows * 2 + 2);
        for (int i = 0; i < kRows; ++i)
            bytes += "x\n";
        bytes += "\n\n";
        // All 300000 rows are kept, and the two empty lines at the end add none.
        QCOMPARE(parseContactList(bytes).contacts.size(), kRows);
    }

    void longFieldKept()
    {
        // The value is 50000 x's, the four characters comma, quote, line break and semicolon, then
        // 49996 of ą: 100000 characters in all. Its size counts UTF-16 units, although ą takes two
        // bytes in UTF-8.
        const QString value = QString(50000, u'x') + QStringLiteral(",\"\n;") + QString(49996, u'ą');
        QByteArray bytes = "Surname,Address1\nLee,\"" + value.toUtf8().replace("\"", "\"\"") + "\"\nKay,\n";
        const ContactList list = parseContactList(bytes);
        QCOMPARE(list.contacts.size(), 2);
        // Field 5 is the first address line.
        QCOMPARE(list.contacts[0][5].size(), 100000);
        QCOMPARE(list.contacts[0][5], value);
        QCOMPARE(list.lines, (QList<int>{2, 4}));
    }

    void filesThatCannotBeRead()
    {
        // Both files live in a temporary directory; missing.csv is never created.
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.csv"));
        const ListProblem notThere = refusal([&] { readContactList(missing); });
        QCOMPARE(notThere.key(), int(ListCannotRead));
        // The refusal carries the path that could not be read.
        QCOMPARE(notThere.args(), QVariantList{missing});
        // Refused on the memory it would need, before a byte is read: the
        // file is sparse, the free memory given.
        QFile big(dir.filePath(QStringLiteral("big.csv")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("Surname\n");
        // 20 << 20 bytes is 20 MiB, which leaves zero bytes after the Surname line.
        QVERIFY(big.resize(qint64(20) << 20));
        big.close();
        // The variable's previous value is saved so that it can be restored at the end; a null
        // array means it was not set.
        const QByteArray saved = qgetenv("TARNWICK_MEMORY_AVAILABLE");
        // Free memory is given as 500 MiB, 500 << 20 bytes.
        qputenv("TARNWICK_MEMORY_AVAILABLE", QByteArray::number(qint64(500) << 20));
        const ListProblem tooLarge = refusal([&] { readContactList(big.fileName()); });
        // The memory the reader needs for a file of this size.
        const qint64 needed = listMemoryNeeded(big.size());
        QCOMPARE(tooLarge.key(), int(ListNeedsMemory));
        // The first argument is the need rounded up to whole MiB: adding 2^20 - 1 before shifting
        // by 20 gives 2 for 1 MiB plus one byte. The second is the memory given, in MiB.
        QCOMPARE(tooLarge.args(), (QVariantList{(needed + (1 << 20) - 1) >> 20, qint64(500)}));
        // Even a 20 MiB file needs more than 500 MiB, so the refusal is certain.
        QVERIFY(tooLarge.args()[0].toLongLong() > 500);
        // With the memory it needs the same file is read (and is a list of nothing).
        qputenv("TARNWICK_MEMORY_AVAILABLE", QByteArray::number(needed));
        // With exactly the memory needed the file is read. Its zero bytes then refuse it as not
        // being CSV text.
        QCOMPARE(refusal([&] { readContactList(big.fileName()); }).key(), int(ListNotCsvText));
        // Put back the variable as it was, unset or with its saved value, so later tests see the
        // same environment.
        if (saved.isNull())
            qunsetenv("TARNWICK_MEMORY_AVAILABLE");
        else
            qputenv("TARNWICK_MEMORY_AVAILABLE", saved);
    }

    // Reads the demo list from the source tree by path, through the same entry point as a user's
    // file.
    void readsTheShippedDemoListUnchanged()
    {
        const ContactList list = readContactList(QStringLiteral(TARNWICK_SOURCE_DATA "/contacts.csv"));
        QVERIFY(list.rejected.isEmpty());
        // At least 20 contacts, and none rejected.
        QVERIFY(list.contacts.size() >= 20);
        QCOMPARE(list.encoding, QStringLiteral("UTF-8"));
        // The first contact's company and first address line, which holds a comma.
        QCOMPARE(list.contacts[0][4], QStringLiteral("Harrow & Finch Trading Ltd"));
        QCOMPARE(list.contacts[0][5], QStringLiteral("Unit 4, Canal Wharf"));
        // Every contact has a known language, so no Language value fell back to 0.
        QVERIFY(!list.languages.contains(0));
    }

};

// main() runs the tests without creating an application object. The .moc include follows because
// the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestContactListFile)
#include "test_contact_list_file.moc"
