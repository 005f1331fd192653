#include "ContactColumns.h"

#include <QHash>

#include <algorithm>

namespace tarnwick {
namespace {

using dedupe::ExtraKind;

// What a header may name beyond the twelve fields.
constexpr int kLanguage = contact::kFieldCount;
constexpr int kGenericName = kLanguage + 1;  // "Name": surname or whole name, by the other columns
constexpr int kWholeName = kLanguage + 2;    // first name and surname in one value
constexpr int kFirstName = 1;
constexpr int kSurname = 2;

QHash<QString, int> lookup(std::initializer_list<QStringList> lines)
{
    QHash<QString, int> map;
    int code = 0;
    for (const QStringList &line : lines) {
        for (const QString &s : line)
            map.insert(s, code);
        ++code;
    }
    return map;
}

// Spellings seen in spreadsheet, CRM and address-book exports, already folded.
// The first of each field's line is the name the program itself writes.
const QHash<QString, int> &columnNames()
{
    static const QHash<QString, int> names = lookup({
        {"title", "salutation", "civilite", "titre", "anrede", "titel", "titolo", "tratamiento", "titulo"},
        {"firstname", "first", "forename", "givenname", "christianname", "prenom", "vorname", "nome", "nombre"},
        {"surname", "lastname", "last", "familyname", "nomdefamille", "nachname", "familienname", "cognome",
         "apellido", "apellidos"},
        {"position", "jobtitle", "job", "role", "function", "fonction", "poste", "funktion", "beruf", "posizione",
         "ruolo", "qualifica", "funzione", "cargo", "puesto", "funcion"},
        {"companyname", "company", "organisation", "organization", "firm", "business", "accountname", "societe",
         "entreprise", "raisonsociale", "firma", "firmenname", "unternehmen", "azienda", "societa",
         "ragionesociale", "ditta", "empresa", "compania", "razonsocial", "organizacion"},
        {"address1", "address", "addressline1", "street", "streetaddress", "addr1", "adresse", "adresse1",
         "adresseligne1", "rue", "strasse", "anschrift", "indirizzo", "indirizzo1", "via", "direccion",
         "direccion1", "calle", "domicilio"},
        {"address2", "addressline2", "addr2", "adresse2", "adresseligne2", "complementdadresse", "adresszusatz",
         "indirizzo2", "direccion2"},
        {"town", "city", "towncity", "suburb", "ville", "localite", "commune", "ort", "stadt", "wohnort", "citta",
         "comune", "localita", "ciudad", "localidad", "poblacion", "municipio"},
        {"county", "region", "state", "province", "stateprovince", "countyregion", "departement", "bundesland",
         "kanton", "landkreis", "provincia", "regione", "comunidad", "comunidadautonoma"},
        {"postcode", "postalcode", "zip", "zipcode", "zippostalcode", "codepostal", "cp", "plz", "postleitzahl",
         "cap", "codicepostale", "codigopostal"},
        {"telephoneno", "telephone", "phone", "tel", "phonenumber", "telephonenumber", "telephonenr", "mobile",
         "mobilephone", "cellphone", "numerodetelephone", "portable", "telefon", "telefonnummer", "handy",
         "mobiltelefon", "telefono", "numeroditelefono", "cellulare", "numerodetelefono", "movil"},
        {"emailaddress", "email", "mail", "eaddress", "courriel", "adresseemail", "adresseelectronique", "mel",
         "emailadresse", "postaelettronica", "indirizzoemail", "correo", "correoelectronico"},
        {"language", "lang", "langue", "sprache", "lingua", "idioma", "lengua"},
        {"name", "nom"},
        {"fullname", "contact", "contactname", "contactperson", "displayname", "completename", "nomcomplet",
         "prenometnom", "nometprenom", "interlocuteur", "vollstandigername", "vollername", "vornameundname",
         "vornameundnachname", "nameundvorname", "kontakt", "kontaktperson", "ansprechpartner", "nomecompleto",
         "nominativo", "nomeecognome", "cognomeenome", "contatto", "referente", "nombrecompleto",
         "nombreyapellidos", "apellidosynombre", "contacto", "personadecontacto"},
    });
    return names;
}

// Columns of the other kinds, by header (folded), in the five languages.
// A row number or record ID is none of them: it tells nothing about the person.
const QHash<QString, int> &extraKinds()
{
    static const QHash<QString, int> kinds = lookup({
        {},
        {"dateofbirth", "dob", "birthdate", "birthday", "born", "datedenaissance", "datenaissance", "naissance",
         "nele", "geburtsdatum", "geburtstag", "gebdatum", "geboren", "gebam", "datadinascita", "datanascita",
         "nascita", "natoil", "fechadenacimiento", "fechanacimiento", "nacimiento", "fechanac"},
        {"customernumber", "customerno", "customernr", "customerid", "customerref", "customerreference", "custno",
         "custid", "clientnumber", "clientno", "clientid", "clientref", "membernumber", "memberno", "memberid",
         "membershipnumber", "membershipno", "membershipid", "accountnumber", "accountno", "accountid",
         "taxid", "taxnumber", "taxno", "taxcode", "tin", "vat", "vatno", "vatnumber", "vatid",
         "vatregistrationnumber", "socialsecurity", "socialsecuritynumber", "socialsecurityno", "socsecid",
         "socsecno", "ssn", "ninumber", "nino", "nationalinsurance", "nationalinsurancenumber",
         "nationalinsuranceno", "idnumber", "nationalid", "passportnumber", "passportno",
         "numerodeclient", "numeroclient", "noclient", "refclient", "numerodadherent", "numeroadherent",
         "numerodemembre", "numerofiscal", "numerodesecuritesociale", "numerosecuritesociale", "numerosecu",
         "nir", "numerodepasseport", "kundennummer", "kundennr", "kundenid", "mitgliedsnummer", "mitgliedsnr",
         "mitgliedernummer", "kontonummer", "steuernummer", "steuernr", "steuerid", "steueridentifikationsnummer",
         "ustid", "ustidnr", "umsatzsteuerid", "umsatzsteueridentifikationsnummer", "sozialversicherungsnummer",
         "svnummer", "svnr", "rentenversicherungsnummer", "reisepassnummer", "codicecliente", "numerocliente",
         "idcliente", "numerotessera", "numerosocio", "codicefiscale", "cf", "partitaiva", "piva",
         "numerodipassaporto", "numerodecliente", "codigocliente", "codigodecliente", "numerodesocio",
         "numerodecuenta", "numerocuenta", "nif", "nie", "dni", "cif", "nifnie", "nifcif", "dninie", "dninif",
         "nss", "numeroseguridadsocial", "numerodeseguridadsocial", "numerodelaseguridadsocial",
         "numerodepasaporte"},
        {"streetnumber", "streetno", "housenumber", "houseno", "housenr", "buildingnumber", "no", "numero",
         "num", "numerodevoie", "numerodelarue", "hausnummer", "hausnr", "hnr", "civico", "numerocivico",
         "ncivico", "numerodecalle", "nro", "numeroexterior"},
    });
    return kinds;
}

// A bracketed remark does not name the column: "Date of birth (dd/mm/yyyy)".
QString withoutRemarks(QStringView header)
{
    QString out;
    int depth = 0;
    for (const QChar c : header) {
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        else if (depth == 0)
            out.append(c);
    }
    return out;
}

QString headerName(QStringView header)
{
    const QString folded = foldedName(withoutRemarks(header));
    return folded.isEmpty() ? foldedName(header) : folded;
}

}  // namespace

bool ContactColumns::any() const
{
    return wholeName >= 0 || std::any_of(field.begin(), field.end(), [](int c) { return c >= 0; });
}

QString foldedName(QStringView name)
{
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c == u'ß')
            folded.append(QStringLiteral("ss"));
        else if (c.isLetterOrNumber())
            folded.append(c.toLower());
    }
    return folded;
}

dedupe::ExtraKind extraKindOf(QStringView header)
{
    return ExtraKind(extraKinds().value(headerName(header), 0));
}

ContactColumns mapContactColumns(const QStringList &header)
{
    ContactColumns columns;
    columns.field.fill(-1);
    QList<int> generic;  // "Name" columns, decided once the others are known
    QList<int> whole;
    QList<bool> used(header.size(), false);
    for (int i = 0; i < header.size(); ++i) {
        const int code = columnNames().value(headerName(header[i]), -1);
        if (code == kGenericName) {
            generic.append(i);
        } else if (code == kWholeName) {
            whole.append(i);
        } else if (code >= 0) {
            int &slot = code == kLanguage ? columns.language : columns.field[code];
            if (slot < 0) {
                slot = i;
                used[i] = true;
            }
        }
    }
    // "Vorname, Name": the surname; "Name" alone: the whole name.
    if (!generic.isEmpty() && columns.field[kSurname] < 0 && columns.field[kFirstName] >= 0) {
        columns.field[kSurname] = generic.takeFirst();
        used[columns.field[kSurname]] = true;
    }
    if (columns.field[kSurname] < 0 && columns.field[kFirstName] < 0) {
        if (!whole.isEmpty())
            columns.wholeName = whole.first();
        else if (!generic.isEmpty())
            columns.wholeName = generic.first();
    }
    // Every other column, the whole name too, is kept as the file has it.
    for (int i = 0; i < header.size(); ++i) {
        if (used[i])
            continue;
        columns.extras.append(i);
        columns.extraKinds.append(extraKindOf(header[i]));
    }
    return columns;
}

int contactLanguageOf(QStringView value)
{
    static const QHash<QString, int> values = lookup({
        {},
        {"1", "en", "eng", "english", "anglais", "englisch", "inglese", "ingles"},
        {"2", "fr", "fra", "fre", "french", "francais", "franzosisch", "francese", "frances"},
        {"3", "de", "deu", "ger", "german", "allemand", "deutsch", "tedesco", "aleman"},
        {"4", "it", "ita", "italian", "italien", "italienisch", "italiano"},
        {"5", "es", "spa", "esp", "spanish", "espagnol", "spanisch", "spagnolo", "espanol", "castellano"},
    });
    if (const int language = values.value(foldedName(value), 0))
        return language;
    // A region or a remark after the language: "EN-GB", "en_US", "Deutsch (Schweiz)".
    const QStringView trimmed = value.trimmed();
    const auto end = std::find_if(trimmed.begin(), trimmed.end(), [](QChar c) { return !c.isLetterOrNumber(); });
    const QStringView head = trimmed.first(end - trimmed.begin());
    return head.size() < trimmed.size() ? values.value(foldedName(head), 0) : 0;
}

}  // namespace tarnwick
