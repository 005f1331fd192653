#pragma once
// Qt's own texts (file dialogs, their overwrite question, the standard
// buttons) in the program's chosen language, from the translations the
// system's Qt ships. English needs none: Qt's texts are English.
#include <QTranslator>

#include <memory>

namespace tarnwick {

class QtTranslations {
public:
    ~QtTranslations();

    // Switches Qt's texts to `language` (1..5). Returns false when the
    // language's translation is not installed; Qt's texts are English then.
    bool apply(int language);

    // Where the system's Qt keeps its translations.
    static QString folder();

private:
    void remove();

    std::unique_ptr<QTranslator> m_translator;
};

}  // namespace tarnwick
