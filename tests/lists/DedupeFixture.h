/*
 * Builds de-duplication input for the tests. personList gives an empty dedupe::ListInput whose
 * four extra columns have headers and kinds in matching order. Person holds one contact's values
 * by name, record places them into a Record's fields by line index and its extra values in the
 * order of the extra columns, and add appends the record numbered by its position. Call personList
 * first and then add, so that the extra values line up with the extra columns it declares.
 */
#pragma once
// Contacts for the de-duplication tests, written as a list would hold them.
#include "lists/Dedupe.h"

#include <QString>

namespace tarnwick::testing {

namespace line {
// Indices into Record::fields, from Title at 0 to Email at 11; record never sets Address2.
enum Line { Title, FirstName, Surname, Position, Company, Address1, Address2, Town, County, PostCode, Telephone,
            Email };
}

// A list whose extra columns are a date of birth, an identifier, a category
// and free text.
inline dedupe::ListInput personList()
{
    dedupe::ListInput list;
    list.extraHeaders = {u"Date of birth"_qs, u"Customer number"_qs, u"Occupation"_qs, u"Notes"_qs};
    list.extraKinds = {dedupe::ExtraKind::DateOfBirth, dedupe::ExtraKind::Identifier, dedupe::ExtraKind::Category,
                       dedupe::ExtraKind::FreeText};
    return list;
}

struct Person {
    QString first = {}, surname = {}, address = {}, town = {}, postCode = {}, dateOfBirth = {}, identifier = {},
            telephone = {}, email = {}, company = {}, title = {}, position = {}, county = {}, category = {},
            note = {};
};

inline dedupe::Record record(const Person &p, int id)
{
    dedupe::Record r;
    r.id = QString::number(id);
    r.fields[line::FirstName] = p.first;
    r.fields[line::Surname] = p.surname;
    r.fields[line::Address1] = p.address;
    r.fields[line::Town] = p.town;
    r.fields[line::PostCode] = p.postCode;
    r.fields[line::Telephone] = p.telephone;
    r.fields[line::Email] = p.email;
    r.fields[line::Company] = p.company;
    r.fields[line::Title] = p.title;
    r.fields[line::Position] = p.position;
    r.fields[line::County] = p.county;
    // Must keep the order of extraKinds in personList (date of birth, identifier, category, free
    // text), or a value would land under another column's kind.
    r.extra = {p.dateOfBirth, p.identifier, p.category, p.note};
    return r;
}

// Ids count from 1: the first record added to an empty list gets "1", the third gets "3".
inline void add(dedupe::ListInput &list, const Person &p) { list.records.append(record(p, int(list.records.size()) + 1)); }

}  // namespace tarnwick::testing
