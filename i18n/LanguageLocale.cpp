/*
 * Gives each program language number a Qt locale and a code from one table, so the way counts are
 * written and the translation files chosen follow the same language.
 */
#include "LanguageLocale.h"

namespace tarnwick {
namespace {

struct LanguageInfo {
    QLocale::Language language;
    QLocale::Territory territory;
    const char *code;
};
constexpr LanguageInfo kLanguages[] = {{QLocale::English, QLocale::UnitedKingdom, "en"},
                                       {QLocale::French, QLocale::France, "fr"},
                                       {QLocale::German, QLocale::Germany, "de"},
                                       {QLocale::Italian, QLocale::Italy, "it"},
                                       {QLocale::Spanish, QLocale::Spain, "es"}};

// Any number outside 1 to 5, zero and negatives too, falls back to the first row; language 7, for
// example, gives "en" and a United Kingdom locale.
const LanguageInfo &info(int language) { return kLanguages[language >= 1 && language <= 5 ? language - 1 : 0]; }

}  // namespace

QLocale languageLocale(int language) { return QLocale(info(language).language, info(language).territory); }

QString languageCode(int language) { return QLatin1String(info(language).code); }

QString formatCount(int language, qint64 count) { return languageLocale(language).toString(count); }

}  // namespace tarnwick
