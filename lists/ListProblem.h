#pragma once
// A contact list that cannot be used at all. lists/ knows no texts: it names
// the catalogue text and its arguments, and the front end words it in the
// user's language (i18n/ListTexts.h).
#include <QList>
#include <QVariant>

#include <stdexcept>
#include <string>
#include <utility>

namespace tarnwick {

// The catalogue keys of the whole-file problems.
enum ListProblemKey {
    ListEmpty = 170,
    ListNotCsvText = 171,
    ListNoHeader = 172,
    ListCannotRead = 175,   // %1 the path
    ListNeedsMemory = 424,  // %1 MB the list needs, %2 MB free
};

class ListProblem : public std::runtime_error {
public:
    explicit ListProblem(int key, QVariantList args = {})
        : std::runtime_error("contact list problem " + std::to_string(key)), m_key(key), m_args(std::move(args))
    {
    }
    int key() const { return m_key; }
    // %1, %2... of the text: numbers as numbers, so they can be written the language's way.
    const QVariantList &args() const { return m_args; }

private:
    int m_key;
    QVariantList m_args;
};

}  // namespace tarnwick
