#pragma once
// Contacts for the de-duplication tests, written as a list would hold them.
#include "lists/Dedupe.h"

#include <QString>

namespace tarnwick::testing {

namespace line {
enum Line { Title, FirstName, Surname, Position, Company, Address1, Address2, Town, County, PostCode, Telephone,
            Email };
}

// A list whose extra columns are a date of birth and an identifier.
inline dedupe::ListInput personList()
{
    dedupe::ListInput list;
    list.extraHeaders = {u"Date of birth"_qs, u"Customer number"_qs};
    list.extraKinds = {dedupe::ExtraKind::DateOfBirth, dedupe::ExtraKind::Identifier};
    return list;
}

struct Person {
    QString first = {}, surname = {}, address = {}, town = {}, postCode = {}, dateOfBirth = {}, identifier = {},
            telephone = {}, email = {};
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
    r.extra = {p.dateOfBirth, p.identifier};
    return r;
}

inline void add(dedupe::ListInput &list, const Person &p) { list.records.append(record(p, int(list.records.size()) + 1)); }

}  // namespace tarnwick::testing
