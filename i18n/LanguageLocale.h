#pragma once
// The locale of each of the five program languages: how numbers in its texts
// are written, and the code its translation files go by.
#include <QLocale>
#include <QString>

namespace tarnwick {

// Language 1 English (United Kingdom), 2 French, 3 German, 4 Italian,
// 5 Spanish; any other number is English.
QLocale languageLocale(int language);
// "en", "fr", "de", "it" or "es".
QString languageCode(int language);
// A count written as the language writes it: 2,741 / 2 741 / 2.741.
QString formatCount(int language, qint64 count);

}  // namespace tarnwick
