#pragma once
// Titles, ranks and honorifics written into a name field ("Sir John",
// "Dott. Patrizia", "Major-Gen. Hugh", "Smith Bt.", "Hale 1st Baronet"):
// taken off before a name is keyed and compared, so that "Sir John" meets
// "John" and a register full of "Sir ... Baronet" does not read as one family.
#include <QString>

namespace tarnwick {
class Engine;
}

namespace tarnwick::dedupe {

enum class TitleSide { Leading, Trailing };

// The name without the engine's titles (Leading: before a first name) or
// name suffixes (Trailing: after a surname), in the contact's language or, where
// that finds none, in another of the five. Only words at that end go, and
// never every word: "Earl" or "Major" alone stays a name.
QString withoutTitles(Engine &engine, const QString &name, int lang, TitleSide side);

}  // namespace tarnwick::dedupe
