/*
 * Reads contact-list headers and cells into roles, fields and language codes. A header is folded
 * to lower-case letters and digits, without accents, punctuation or bracketed remarks. It is then
 * looked up in tables of spellings in five languages: first the field and name words, then the
 * extra kinds, then category, note and key words. contactColumnsOf turns one role per column into
 * a ContactColumns record: the first column of each field role fills that field, and every column
 * not taken is listed as an extra with its kind. mapContactColumns does this from a header alone,
 * and contactLanguageOf turns a language cell into a code from 1 to 5, or 0.
 */
#include "ContactColumns.h"

#include <QHash>

#include <algorithm>

namespace tarnwick {
namespace {

using dedupe::ExtraKind;

// What a header may name beyond the twelve fields.
constexpr int kLanguage = contact::kFieldCount;
// These codes follow the twelve field lines and the language line in columnNames, so each must
// match its line's position there.
constexpr int kGenericName = kLanguage + 1;  // "Name": surname or whole name, by the other columns
constexpr int kWholeName = kLanguage + 2;    // first name and surname in one value
// Indices into kFieldRoles, used to index ContactColumns::field.
constexpr int kFirstName = 1;
constexpr int kSurname = 2;

// The role of each of the twelve fields, in line order.
constexpr std::array<ColumnRole, contact::kFieldCount> kFieldRoles = {
    ColumnRole::Title,   ColumnRole::FirstName, ColumnRole::Surname,  ColumnRole::Position,
    ColumnRole::Company, ColumnRole::Address,   ColumnRole::Address2, ColumnRole::Town,
    ColumnRole::County,  ColumnRole::PostCode,  ColumnRole::Telephone, ColumnRole::Email};

// Each line's spellings get that line's position as their code. A spelling repeated later takes
// the later code, since insert overwrites. An empty line uses up a code without adding any key.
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
    // Built once, on first call, by the function-local static.
    static const QHash<QString, int> names = lookup({
        {"title", "salutation", "nameprefix", "prefix", "civilite", "titre", "anrede", "titel", "titolo", "tratamiento", "titulo"},
        {"firstname", "first", "forename", "givenname", "christianname", "prenom", "vorname", "nome", "nombre"},
        {"surname", "lastname", "last", "familyname", "nomdefamille", "nachname", "familienname", "cognome",
         "apellido", "apellidos"},
        {"position", "jobtitle", "job", "role", "function", "fonction", "poste", "funktion", "beruf", "posizione",
         "ruolo", "qualifica", "funzione", "cargo", "puesto", "funcion", "organization1title", "organisation1title"},
        {"companyname", "company", "organisation", "organization", "firm", "business", "accountname", "societe",
         "entreprise", "raisonsociale", "firma", "firmenname", "unternehmen", "azienda", "societa",
         "ragionesociale", "ditta", "empresa", "compania", "razonsocial", "organizacion", "organization1name",
         "organisation1name", "organizationname", "organisationname", "employer", "arbeitgeber", "employeur",
         "datoredilavoro", "empleador"},
        {"address1", "address", "addressline1", "street", "streetaddress", "addr1", "adresse", "adresse1",
         "adresseligne1", "rue", "strasse", "anschrift", "indirizzo", "indirizzo1", "via", "direccion",
         "direccion1", "calle", "domicilio", "businessstreet", "homestreet", "otherstreet", "workstreet",
         "address1street", "homeaddress", "businessaddress", "workaddress", "mailingstreet", "billingstreet"},
        {"address2", "addressline2", "addr2", "adresse2", "adresseligne2", "complementdadresse", "adresszusatz",
         "indirizzo2", "direccion2", "businessstreet2", "homestreet2", "otherstreet2", "workstreet2"},
        {"town", "city", "towncity", "suburb", "ville", "localite", "commune", "ort", "stadt", "wohnort", "citta",
         "comune", "localita", "ciudad", "localidad", "poblacion", "municipio", "businesscity", "homecity",
         "othercity", "workcity", "address1city", "mailingcity", "billingcity"},
        {"county", "region", "state", "province", "stateprovince", "countyregion", "departement", "bundesland",
         "kanton", "landkreis", "provincia", "regione", "comunidad", "comunidadautonoma", "businessstate",
         "homestate", "otherstate", "workstate", "address1region", "mailingstate", "billingstate"},
        {"postcode", "postalcode", "zip", "zipcode", "zippostalcode", "codepostal", "cp", "plz", "postleitzahl",
         "cap", "codicepostale", "codigopostal", "businesspostalcode", "homepostalcode", "otherpostalcode",
         "workpostalcode", "businesszip", "homezip", "workzip", "address1postalcode", "mailingzippostalcode",
         "mailingpostalcode", "billingzippostalcode", "billingpostalcode"},
        {"telephoneno", "telephone", "phone", "tel", "phonenumber", "telephonenumber", "telephonenr", "mobile",
         "mobilephone", "cellphone", "numerodetelephone", "portable", "telefon", "telefonnummer", "handy",
         "mobiltelefon", "telefono", "numeroditelefono", "cellulare", "numerodetelefono", "movil", "homephone",
         "businessphone", "workphone", "otherphone", "primaryphone", "companymainphone", "homephone2",
         "businessphone2", "phone1value", "phone2value"},
        {"emailaddress", "email", "mail", "eaddress", "courriel", "adresseemail", "adresseelectronique", "mel",
         "emailadresse", "postaelettronica", "indirizzoemail", "correo", "correoelectronico", "email1value", "email2value",
         "email1address", "email2address", "email3address", "primaryemail", "workemail", "homeemail",
         "personalemail"},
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
    // The empty first line keeps code 0, the default for an unknown header in extraKindOf and
    // headerRoleOf, free of any spelling. The date, identifier and house-number lines become codes
    // 1, 2 and 3, which are cast straight to ExtraKind.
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
    // Nesting depth: text is kept only outside all brackets. A stray closer at depth 0 is kept
    // here but dropped later by foldedName. Round and square brackets are not matched against each
    // other. An unclosed bracket drops the rest of the header.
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

// If the header is nothing but a remark, e.g. "(Notes)", it would fold to empty, so the whole
// header is folded instead and gives "notes".
QString headerName(QStringView header)
{
    const QString folded = foldedName(withoutRemarks(header));
    return folded.isEmpty() ? foldedName(header) : folded;
}

}  // namespace

// Only a name column or one of the twelve fields counts; a language or row-ID column alone gives
// false.
bool ContactColumns::any() const
{
    return wholeName >= 0 || std::any_of(field.begin(), field.end(), [](int c) { return c >= 0; });
}

QString foldedName(QStringView name)
{
    // NFKD splits an accented letter into its base letter and a combining mark. The mark is
    // neither letter nor digit, so the loop drops it: "Prénom" becomes "prenom".
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // ß has no decomposition, so it is spelled out: "Straße" gives "strasse".
        if (c == u'ß')
            folded.append(QStringLiteral("ss"));
        else if (c.isLetterOrNumber())
            folded.append(c.toLower());
    }
    return folded;
}

// Unknown headers give code 0.
dedupe::ExtraKind extraKindOf(QStringView header)
{
    return ExtraKind(extraKinds().value(headerName(header), 0));
}

// The field and name words are checked before the extra kinds and the others, so a spelling found
// in columnNames wins over any later table.
std::optional<ColumnRole> headerRoleOf(QStringView header, bool *genericName)
{
    const QString name = headerName(header);
    if (genericName)
        *genericName = false;
    // A value of -1 means not found. Codes 0 to 11 are the twelve fields, in kFieldRoles order.
    const int code = columnNames().value(name, -1);
    if (code >= 0 && code < contact::kFieldCount)
        return kFieldRoles[size_t(code)];
    if (code == kLanguage)
        return ColumnRole::Language;
    if (code == kWholeName)
        return ColumnRole::WholeName;
    // "Name" or "Nom" alone reads as a whole name. The flag tells the caller it may instead be a
    // surname, depending on the other columns.
    if (code == kGenericName) {
        if (genericName)
            *genericName = true;
        return ColumnRole::WholeName;
    }
    // Other, Category and FreeText break out so that the category, note and key words below are
    // still tried.
    switch (ExtraKind(extraKinds().value(name, 0))) {
    case ExtraKind::DateOfBirth: return ColumnRole::DateOfBirth;
    case ExtraKind::Identifier: return ColumnRole::Identifier;
    case ExtraKind::HouseNumber: return ColumnRole::HouseNumber;
    case ExtraKind::Other:
    case ExtraKind::Category:
    case ExtraKind::FreeText: break;
    }
    // Line order gives the codes 0, 1 and 2 that the switch below maps.
    static const QHash<QString, int> others = lookup({
        // Few distinct values: gender, occupation, status, country.
        {"gender", "sex", "geschlecht", "sexe", "sesso", "genere", "sexo", "genero", "status", "statut", "stato",
         "category", "categorie", "kategorie", "categoria", "type", "typ", "tipo", "group", "groupe", "gruppe",
         "gruppo", "grupo", "occupation", "profession", "professione", "profesion", "ocupacion", "maritalstatus",
         "familienstand", "etatcivil", "statocivile", "estadocivil", "nationality", "nationalite", "nationalitat",
         "nazionalita", "nacionalidad", "country", "pays", "land", "paese", "pais"},
        {"notes", "note", "remarks", "remark", "comment", "comments", "description", "memo", "bemerkung",
         "bemerkungen", "notiz", "notizen", "kommentar", "remarque", "remarques", "commentaire", "commentaires",
         "nota", "commento", "osservazioni", "notas", "observaciones", "comentario", "comentarios"},
        // The list's own key: nothing about the person.
        {"id", "recid", "recordid", "rowid", "contactid", "idcontact", "kontaktid", "idcontatto", "idcontacto"},
    });
    switch (others.value(name, -1)) {
    case 0: return ColumnRole::Category;
    case 1: return ColumnRole::FreeText;
    case 2: return ColumnRole::RowId;
    default: return std::nullopt;
    }
}

// -1 for any role that is not one of the twelve fields, such as WholeName, Language or
// HouseNumber.
int fieldOfRole(ColumnRole role)
{
    const auto at = std::find(kFieldRoles.begin(), kFieldRoles.end(), role);
    return at == kFieldRoles.end() ? -1 : int(at - kFieldRoles.begin());
}

// Start from -1 (no column) in every field slot. used marks the columns that filled a slot.
ContactColumns contactColumnsOf(const QList<ColumnRole> &roles)
{
    ContactColumns columns;
    columns.field.fill(-1);
    QList<bool> used(roles.size(), false);
    for (int i = 0; i < roles.size(); ++i) {
        const int f = fieldOfRole(roles[i]);
        // A field role points at its field slot, Language at the language slot, and any other role
        // at none.
        int *slot = f >= 0 ? &columns.field[size_t(f)] : roles[i] == ColumnRole::Language ? &columns.language : nullptr;
        // Only the first column of a role fills its slot. A later column with the same role stays
        // unused and becomes an extra of kind Other.
        if (slot && *slot < 0) {
            *slot = i;
            used[i] = true;
        }
        // The first row-ID column is noted but not marked used, so it is also listed among the
        // extras.
        if (roles[i] == ColumnRole::RowId && columns.rowId < 0)
            columns.rowId = i;
    }
    // A whole-name column is used only when there is neither a first-name nor a surname column.
    // indexOf gives the first such column, or -1 when there is none.
    if (columns.field[kSurname] < 0 && columns.field[kFirstName] < 0)
        columns.wholeName = int(roles.indexOf(ColumnRole::WholeName));
    // Every other column, the whole name too, is kept as the file has it.
    for (int i = 0; i < roles.size(); ++i) {
        // extras and extraKinds grow together, so entry i of one describes entry i of the other.
        if (used[i])
            continue;
        columns.extras.append(i);
        // Roles not listed here, including WholeName, RowId and repeated field roles, are kept as
        // Other.
        switch (roles[i]) {
        case ColumnRole::DateOfBirth: columns.extraKinds.append(ExtraKind::DateOfBirth); break;
        case ColumnRole::Identifier: columns.extraKinds.append(ExtraKind::Identifier); break;
        case ColumnRole::HouseNumber: columns.extraKinds.append(ExtraKind::HouseNumber); break;
        case ColumnRole::Category: columns.extraKinds.append(ExtraKind::Category); break;
        case ColumnRole::FreeText: columns.extraKinds.append(ExtraKind::FreeText); break;
        default: columns.extraKinds.append(ExtraKind::Other); break;
        }
    }
    return columns;
}

// The list's columns from its header alone.
ContactColumns mapContactColumns(const QStringList &header)
{
    QList<ColumnRole> roles;
    // No samples and no engine are passed, so only the header can set a column's role. Language 1
    // is the code contactLanguageOf gives English.
    for (const ColumnRoleChoice &c : decideColumnRoles(header, {}, nullptr, 1))
        roles.append(c.role);
    return contactColumnsOf(roles);
}

int contactLanguageOf(QStringView value)
{
    // The empty first line keeps 0 for "not recognised", so English to Spanish are 1 to 5. The
    // digits themselves are accepted too.
    static const QHash<QString, int> values = lookup({
        {},
        {"1", "en", "eng", "english", "anglais", "englisch", "inglese", "ingles"},
        {"2", "fr", "fra", "fre", "french", "francais", "franzosisch", "francese", "frances"},
        {"3", "de", "deu", "ger", "german", "allemand", "deutsch", "tedesco", "aleman"},
        {"4", "it", "ita", "italian", "italien", "italienisch", "italiano"},
        {"5", "es", "spa", "esp", "spanish", "espagnol", "spanisch", "spagnolo", "espanol", "castellano"},
    });
    // The whole cell, folded, is tried first: "Français" becomes "francais" and gives 2.
    if (const int language = values.value(foldedName(value), 0))
        return language;
    // A region or a remark after the language: "EN-GB", "en_US", "Deutsch (Schweiz)".
    const QStringView trimmed = value.trimmed();
    // The first run of letters and digits. For "EN-GB" this is "EN", which gives 1. For "Deutsch
    // (Schweiz)", whose folded form "deutschschweiz" failed above, it is "Deutsch", which gives 3.
    const auto end = std::find_if(trimmed.begin(), trimmed.end(), [](QChar c) { return !c.isLetterOrNumber(); });
    const QStringView head = trimmed.first(end - trimmed.begin());
    // The second lookup is made only when something followed the run. A cell that is one unknown
    // word, or that starts with punctuation, gives 0.
    return head.size() < trimmed.size() ? values.value(foldedName(head), 0) : 0;
}

}  // namespace tarnwick
