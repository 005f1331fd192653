#pragma once
// A whole name in one value, as address books export it ("Dr Anna Maria
// Rossi", "Rossi, Anna", "DUPONT Jean"), taken apart into the contact's
// fields. With the engine, its titles and forenames tell where the parts end;
// without it, the first words are the first name and the last the surname.
#include <QString>

namespace tarnwick {

class Engine;

struct NameParts {
    QString title;
    QString firstName;
    QString surname;
    QString company;  // the value named a company (told by the engine), not a person
};

NameParts splitWholeName(const QString &whole, Engine *engine, int language);

}  // namespace tarnwick
