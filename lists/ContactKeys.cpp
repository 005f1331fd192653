/*
 * Derives a contact's three phonetic keys with one engine and language: the first name is
 * normalised with the name group before keying, the surname is keyed as given, and the company is
 * keyed after the business group is excluded; deriveContactKeys fills ContactKeys from the three
 * single-field functions.
 */
#include "ContactKeys.h"

namespace tarnwick {
namespace {
const PhkOptions kPlain;  // all four key options off
}

QString firstNameKey(Engine &engine, int lang, const QString &firstName)
{
    return engine.generatePhk(engine.normalise(firstName, lang, ElementGroup::Name), lang, kPlain);
}

// Unlike the first name, the surname passes to generatePhk without any normalise or exclude step.
QString surnameKey(Engine &engine, int lang, const QString &surname) { return engine.generatePhk(surname, lang, kPlain); }

QString companyKey(Engine &engine, int lang, const QString &companyName)
{
    return engine.generatePhk(engine.exclude(companyName, lang, ElementGroup::Business), lang, kPlain);
}

ContactKeys deriveContactKeys(Engine &engine, int lang, const QString &firstName, const QString &surname,
                              const QString &companyName)
{
    ContactKeys keys;
    // All three keys share the same language, so keys made for different languages do not line up.
    keys.firstName = firstNameKey(engine, lang, firstName);
    keys.surname = surnameKey(engine, lang, surname);
    keys.company = companyKey(engine, lang, companyName);
    return keys;
}

}  // namespace tarnwick
