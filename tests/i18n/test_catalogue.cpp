// The language catalogue: its key set, the shape of its texts and the rows
// other windows depend on.
#include "i18n/Catalogue.h"
#include "core/Cp1252.h"

#include <QRegularExpression>
#include <QtTest>

using tarnwick::CatalogueText;
using tarnwick::catalogueKeys;

namespace {

// Two-letter labels indexed by language number minus one, so language 1 is "en" and 5 is "es";
// they serve only to name the failing language in messages.
const char *const kLanguageNames[] = {"en", "fr", "de", "it", "es"};

// Builds the keys the catalogue must hold as inclusive ranges plus five single keys; gaps such as
// 13–19, 62, 123 and 262 are not required, and 62, 123 and 262 reappear below as keys that must
// give empty text.
QList<int> expectedKeys() {
    QList<int> keys;
    // Both ends are included: addRange(1, 12) appends twelve keys, 1 through 12.
    const auto addRange = [&keys](int from, int to) {
        for (int key = from; key <= to; ++key)
            keys.append(key);
    };
    addRange(1, 12);
    addRange(20, 40);
    addRange(50, 61);
    addRange(63, 95);
    // These five keys stand alone; the numbers between them are not in the required set.
    keys << 100 << 101 << 110 << 121 << 122;
    addRange(124, 142);
    addRange(150, 156);
    addRange(160, 166);
    addRange(170, 178);
    addRange(180, 183);
    addRange(193, 195);
    addRange(250, 261);
    addRange(263, 299);
    return keys;
}

// '&' characters that are not part of a doubled "&&".
int singleAmpersands(const QString &text) {
    // Counts ampersands that stand alone; a doubled "&&" counts for nothing and a trailing '&'
    // counts as one.
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // A pair is consumed whole by stepping i past its second '&'. For example, "&&&" gives i =
        // 0 paired with 1, then the third '&' has nothing after it and counts 1; "A&&B" gives 0.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that slot X
// reads with QFETCH.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // The keys the windows of the original program use are all there, and
    // every language holds exactly the keys English holds.
    void everyLanguageHoldsTheSameKeys() {
        // English is the reference: the required keys must be a subset of it, and each other
        // language must return the same list in the same order, since QList == compares element by
        // element.
        const QList<int> english = catalogueKeys(1);
        for (int key : expectedKeys())
            QVERIFY2(english.contains(key), qPrintable(QString::number(key)));
        for (int language = 2; language <= 5; ++language) {
            // kLanguageNames[language - 1] labels the failure, for example language 3 gives "de".
            QVERIFY2(catalogueKeys(language) == english, kLanguageNames[language - 1]);
        }
    }

    void textsAreSingleNonEmptyWindows1252Lines() {
        for (int language = 1; language <= 5; ++language) {
            // English keys are used for every language, which relies on the previous test having
            // shown that all five share that set.
            for (int key : catalogueKeys(1)) {
                const QString text = CatalogueText(language, key);
                const QByteArray where = QByteArray(kLanguageNames[language - 1]) + ' ' + QByteArray::number(key);
                QVERIFY2(!text.isEmpty(), where);
                // Each text must be encodable as judged by Cp1252::canEncode.
                QVERIFY2(tarnwick::Cp1252::canEncode(text), where);
                QVERIFY2(!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n'))
                             && !text.contains(QLatin1Char('\r')),
                         where);
                // No leading or trailing whitespace: trimmed() would remove it and the comparison
                // would fail.
                QVERIFY2(text == text.trimmed(), where);
                // No text may exceed 1023 characters.
                QVERIFY2(text.size() <= 1023, where);
            }
            // The data file editor keeps its four messages in 260-byte buffers.
            for (int key : {92, 93, 94, 95})
                QVERIFY(CatalogueText(language, key).size() < 260);
        }
    }

    void buttonCaptionsKeepTheirAmpersands() {
        // An ampersand directly before a word character, the letter a caption underlines, such as
        // the P of "&Process".
        static const QRegularExpression accelerator(QStringLiteral("&\\w"));
        for (int language = 1; language <= 5; ++language) {
            const QByteArray lang = kLanguageNames[language - 1];
            for (int key : {23, 24}) {
                const QString text = CatalogueText(language, key);
                // Keys 23 and 24 need exactly one '&' in total and it must not be part of a pair,
                // so both counts must be 1.
                QVERIFY2(singleAmpersands(text) == 1 && text.count(QLatin1Char('&')) == 1, lang + ' ' + text.toUtf8());
                QVERIFY2(accelerator.match(text).hasMatch(), lang + ' ' + text.toUtf8());
            }
            // For keys 151 and 153, English, French and Italian keep a doubled "&&", while German
            // and Spanish use "u." and "y" instead, as the rows in tellingRows spell out.
            const bool showsAmpersand = language == 1 || language == 2 || language == 4;
            for (int key : {151, 153}) {
                const QString text = CatalogueText(language, key);
                // No lone '&' may remain in these two captions in any language.
                QCOMPARE(singleAmpersands(text), 0);
                QVERIFY2(text.contains(QStringLiteral("&&")) == showsAmpersand, lang + ' ' + text.toUtf8());
            }
        }
    }

    void englishTexts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // English texts checked verbatim; each row is named by its key through addRow("%d").
        const QList<QPair<int, const char *>> rows = {
            {2, "Tarnwick International Demo"}, {3, "Language Selection"}, {4, "DataPurvex Process"},
            {12, "About"}, {23, "&Process"}, {24, "&Data File"}, {30, "the science behind international de-duplication"},
            {37, "Click to configure Purvex options"}, {58, "Name Prefix"}, {63, "Postal Elements"},
            {74, "Mixed Case"}, {78, "E-Mail Address"}, {87, "Remove Spaces"},
            {92, "You are not allowed to exceed 30 records"}, {93, "You must enter 2 data items"},
            {101, "Save Changes"}, {110, "Sonabel Configuration"}, {122, "Telephone No."}, {135, "ID"},
            {151, "Ignore && Update"}, {152, "Goto Record"}, {153, "Ignore && Add"}, {156, "Ignore and add record"},
            {261, "Numbering"}, {263, "Postal Elements"}, {295, "Modify Record"},
            {296, "Save changes for future use"}, {297, "Business and commercially related data"},
            {298, "Forename or given name"}, {299, "Surname or family name"},
        };
        // The structured binding unpacks each pair, and the text is decoded from UTF-8 so that
        // accented letters compare correctly.
        for (const auto &[key, text] : rows)
            QTest::addRow("%d", key) << key << QString::fromUtf8(text);
    }
    void englishTexts() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QCOMPARE(CatalogueText(1, key), text);
    }

    void englishLongFormsEqualShortForms() {
        // In English, keys 250 to 295 repeat keys 50 to 95 exactly, for example 263 and 63 are
        // both "Postal Elements".
        for (int key = 250; key <= 295; ++key) {
            // Key 262 is skipped because neither 262 nor 62 is in the key set.
            if (key != 262)
                QCOMPARE(CatalogueText(1, key), CatalogueText(1, key - 200));
        }
    }

    void tellingRows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("texts");  // en, fr, de, it, es
        // Adds one row per key, with the five texts in language order en, fr, de, it, es, each
        // decoded from UTF-8.
        const auto row = [](int key, std::initializer_list<const char *> texts) {
            QStringList list;
            for (const char *text : texts)
                list << QString::fromUtf8(text);
            QTest::addRow("%d", key) << key << list;
        };
        row(6, {"English", "Anglais", "Englisch", "Inglese", "Inglés"});
        row(24, {"&Data File", "&Fichier de données", "&Datei", "&File di dati", "&Fichero de datos"});
        row(27, {"Unknown", "Inconnu", "Unbek.", "Sconosc.", "Desconoc."});
        row(40, {"Unknown result", "Résultat inconnu", "Unbekanntes Geschlecht", "Risultato sconosciuto",
                 "Resultado desconocido"});
        row(90, {"OK", "OK", "O.K.", "OK", "OK"});
        row(151, {"Ignore && Update", "Ign. && met.jour", "Ign. u. akt.", "Ign. && aggiorna", "Ign. y act."});
        row(153, {"Ignore && Add", "Ign. && ajout.", "Ign. u. hinzuf.", "Ign. && aggiungi", "Ign. y añadir"});
    }
    void tellingRows() {
        QFETCH(int, key);
        QFETCH(QStringList, texts);
        for (int language = 1; language <= 5; ++language)
            QCOMPARE(CatalogueText(language, key), texts[language - 1]);
    }

    // Outside English, the short form may be abbreviated while the form 200 keys higher is written
    // out, as with French 63 and 263 or German 58 and 258.
    void abbreviatedShortFormsAgainstLongForms() {
        QCOMPARE(CatalogueText(2, 63), QStringLiteral("Élém. postaux"));
        QCOMPARE(CatalogueText(2, 263), QStringLiteral("Éléments postaux"));
        QCOMPARE(CatalogueText(3, 58), QStringLiteral("Vorsilbe"));
        QCOMPARE(CatalogueText(3, 258), QStringLiteral("Namensvorsilbe"));
    }

    // Each row has a key outside the catalogue or a language outside 1 to 5, and every such row
    // must give an empty string.
    void absentNumbersGiveEmptyText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("key");
        QTest::newRow("key 62") << 1 << 62;
        QTest::newRow("key 123") << 2 << 123;
        QTest::newRow("key 262") << 3 << 262;
        QTest::newRow("key 0") << 1 << 0;
        QTest::newRow("key 999") << 5 << 999;
        QTest::newRow("negative key") << 1 << -1;
        QTest::newRow("key reaching into the next block") << 1 << 1001;
        QTest::newRow("language 0") << 0 << 1;
        QTest::newRow("language 6") << 6 << 1;
        QTest::newRow("negative language") << -1 << 2;
    }
    void absentNumbersGiveEmptyText() {
        QFETCH(int, language);
        QFETCH(int, key);
        QVERIFY(CatalogueText(language, key).isEmpty());
    }

    // Messages that name what went wrong carry the same placeholders in every language.
    void placeholdersAreTheSameInEveryLanguage() {
        // A percent sign followed by one digit, the QString::arg placeholders %1 to %9.
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (int key : expectedKeys()) {
            QStringList english;
            for (const auto &m : placeholder.globalMatch(CatalogueText(1, key)))
                english.append(m.captured());
            // Sorting lets the order of placeholders differ between languages while the set must
            // match: "%1 of %2" and "%2 … %1" both give [%1, %2].
            english.sort();
            for (int language = 2; language <= 5; ++language) {
                QStringList found;
                for (const auto &m : placeholder.globalMatch(CatalogueText(language, key)))
                    found.append(m.captured());
                found.sort();
                QVERIFY2(found == english, QByteArray(kLanguageNames[language - 1]) + ' ' + QByteArray::number(key));
            }
        }
    }

    // Languages 0 and 6 lie outside 1 to 5, so neither has any keys.
    void unknownLanguageHasNoKeys() {
        QVERIFY(catalogueKeys(0).isEmpty());
        QVERIFY(catalogueKeys(6).isEmpty());
    }
};

// Provides main() with a QCoreApplication and no GUI, enough for text lookups.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
