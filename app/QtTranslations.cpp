/*
 * Keeps at most one Qt base translator installed, owned here and removed again by the destructor
 * or the next apply.
 */
#include "QtTranslations.h"

#include "i18n/LanguageLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tarnwick {

QtTranslations::~QtTranslations() { remove(); }

QString QtTranslations::folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void QtTranslations::remove()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

bool QtTranslations::apply(int language)
{
    // Removing first means a failed load leaves no translator, so Qt's texts fall back to English
    // rather than staying in the previous language.
    remove();
    // Qt writes sizes, dates and file types (the file dialogs) in the
    // default locale's language.
    QLocale::setDefault(languageLocale(language));
    const QString code = languageCode(language);
    if (code == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    // On failure the unique_ptr frees the unused translator and m_translator stays empty.
    if (!translator->load(QStringLiteral("qtbase_") + code, folder()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

}  // namespace tarnwick
