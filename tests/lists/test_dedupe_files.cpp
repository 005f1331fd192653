// What is written back: a golden row per cluster by its rules, the report and
// the de-duplicated list in the list's own columns, read back by the reader.
#include "core/Failure.h"
#include "lists/ContactListFile.h"
#include "lists/Dedupe.h"
#include "lists/ListInput.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace tarnwick;
using namespace tarnwick::dedupe;

namespace {

// A list file as a user has it: its own ID column, a birthday, a Language column.
const char kList[] =
    "ID,First name,Surname,Address 1,Town,Post code,Telephone,E-mail,Date of birth,Language\r\n"
    "A7,Bill,SMITH,1 Mill Lane,Farrowby,AB1 2CD,,,12/03/1980,en\r\n"
    "B2,William,Smith,1 Mill Lane,,,01234 567890,,1980-03-12,en\r\n"
    "C9,William,Smith,5 Other Road,Ashcombe,,01234 567891,will@example.org,,en\r\n"
    "D4,Anna,Kelder,2 Park Avenue,Dunmoor,DM1 1AA,,,,fr\r\n"
    "E5,Hugo,Westmarch,=1+2,Dunmoor,,,,,\r\n";

ListInput input()
{
    return toListInput(parseContactList(QByteArray(kList)), 1);
}

QList<QStringList> rows(const QByteArray &csv)
{
    QList<QStringList> out;
    QByteArray body = csv;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    for (const QByteArray &line : body.split('\n'))
        if (!line.trimmed().isEmpty())
            out.append(QString::fromUtf8(line.trimmed()).split(u','));
    return out;
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// While it lives, a write in this process past `bytes` fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

ScoredPair link(int a, int b, float p)
{
    ScoredPair s;
    s.a = a;
    s.b = b;
    s.probability = p;
    return s;
}

}  // namespace

class TestDedupeFiles : public QObject {
    Q_OBJECT
private slots:
    void idsComeFromTheList()
    {
        const ListInput in = input();
        QCOMPARE(in.records.size(), 5);
        QCOMPARE(in.records[0].id, u"A7"_qs);
        QCOMPARE(in.records[2].language, 1);
    }

    // Per field the value most members share, the most complete among equals,
    // the latest last; the address whole from one member.
    void goldenRecord()
    {
        const ListInput in = input();
        Cluster c;
        c.members = {0, 1, 2};
        const Record g = dedupe::goldenRecord(in, c);
        QCOMPARE(g.id, u"A7;B2;C9"_qs);
        QCOMPARE(g.fields[1], u"William"_qs);     // two of three
        QCOMPARE(g.fields[2], u"Smith"_qs);       // one name three times; the latest of the fullest spellings
        QCOMPARE(g.fields[5], u"1 Mill Lane"_qs);  // two share the street; the one with town and post code
        QCOMPARE(g.fields[7], u"Farrowby"_qs);
        QCOMPARE(g.fields[9], u"AB1 2CD"_qs);
        QCOMPARE(g.fields[10], u"01234 567891"_qs);  // no value shared: the latest of the fullest
        QCOMPARE(g.fields[11], u"will@example.org"_qs);  // an empty value is never chosen
        QCOMPARE(g.language, 1);
    }

    // The surname a golden row takes from the members' surnames (list order):
    // values counted as the comparison reads them, then the form most wrote.
    void goldenSpelling_data()
    {
        QTest::addColumn<QStringList>("surnames");
        QTest::addColumn<QString>("golden");
        QTest::newRow("accented form of the longer name written by two, plain by one")
            << QStringList{u"Garsanáres Louela"_qs, u"Garsanares"_qs, u"Garsanáres Louela"_qs, u"Garsanares"_qs,
                           u"Garsanares Louela"_qs}
            << u"Garsanáres Louela"_qs;
        QTest::newRow("two spellings of one name outnumber a longer one")
            << QStringList{u"Garsanares"_qs, u"Garsanáres"_qs, u"Garsanares Louela"_qs, u"Garsanares"_qs,
                           u"Garsanáres"_qs}
            << u"Garsanáres"_qs;
        QTest::newRow("case and spacing count as one value, the form most wrote")
            << QStringList{u"DE LA  FUENTE"_qs, u"de la Fuente"_qs, u"De la Fuente"_qs, u"Fuentes"_qs,
                           u"De la Fuente"_qs}
            << u"De la Fuente"_qs;
        QTest::newRow("a hyphen reads as a space")
            << QStringList{u"Müller-Lüdenscheidt"_qs, u"Muller Ludenscheidt"_qs, u"Müller-Lüdenscheidt"_qs,
                           u"Brandt"_qs}
            << u"Müller-Lüdenscheidt"_qs;
        QTest::newRow("one each: the accented spelling, not the latest")
            << QStringList{u"Lefèvre"_qs, u"Lefevre"_qs} << u"Lefèvre"_qs;
        QTest::newRow("a large group counts alike")
            << QStringList{u"Garsanares Louela"_qs, u"GARSANARES"_qs, u"Garsanares"_qs, u"Garsanáres"_qs,
                           u"Garsanares Louela"_qs, u"Garsanáres"_qs, u"Garsanares"_qs, u"Garsanáres"_qs,
                           u"Garsanares Louela"_qs, u"Garsanares Louela"_qs}
            << u"Garsanáres"_qs;
        QTest::newRow("written as often and as full: the latest")
            << QStringList{u"Ruiz"_qs, u"RUIZ"_qs} << u"RUIZ"_qs;
    }

    void goldenSpelling()
    {
        QFETCH(QStringList, surnames);
        QFETCH(QString, golden);
        ListInput in;
        Cluster c;
        for (const QString &s : surnames) {
            Record r;
            r.id = QString::number(in.records.size() + 1);
            r.fields[1] = u"Ana"_qs;
            r.fields[2] = s;
            c.members.append(int(in.records.size()));
            in.records.append(r);
        }
        QCOMPARE(dedupe::goldenRecord(in, c).fields[2], golden);
    }

    void reportAndDeduplicatedListReadBack()
    {
        const ListInput in = input();
        const QList<ScoredPair> pairs = {link(0, 1, 0.97f), link(0, 2, 0.88f), link(1, 2, 0.91f)};
        const QList<Cluster> clusters = formClusters(int(in.records.size()), pairs, kDefaultThreshold);
        QCOMPARE(clusters.size(), 1);

        const QByteArray report = formatReport(in, pairs, clusters);
        QVERIFY(report.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> r = rows(report);
        QCOMPARE(r[0].mid(0, 4), (QStringList{u"Cluster"_qs, u"ID"_qs, u"Probability"_qs, u"ID"_qs}));
        QCOMPARE(r[0].last(), u"Language"_qs);
        QCOMPARE(r.size(), 4);
        QCOMPARE(r[1].mid(0, 3), (QStringList{u"1"_qs, u"A7"_qs, u"0.9700"_qs}));
        QCOMPARE(r[3].mid(0, 3), (QStringList{u"1"_qs, u"C9"_qs, u"0.9100"_qs}));
        QCOMPARE(r[1].last(), u"en"_qs);

        // The de-duplicated list is a contact list again: the reader takes it.
        const QByteArray dedup = formatDeduplicated(in, clusters);
        const ContactList back = parseContactList(dedup);
        QCOMPARE(back.contacts.size(), 3);  // the golden row, Anna, Hugo
        QCOMPARE(back.contacts[0][1], u"William"_qs);
        QCOMPARE(back.contacts[1][1], u"Anna"_qs);
        QCOMPARE(back.header.last(), u"Merged IDs"_qs);
        const QList<QStringList> d = rows(dedup);
        QCOMPARE(d[1].first(), u"A7"_qs);  // the list's own ID column keeps its first value...
        QCOMPARE(d[1].last(), u"A7;B2;C9"_qs);  // ...and the merged IDs are listed
        QCOMPARE(d[2].last(), QString());
        // A value a spreadsheet would run stays text.
        QVERIFY(dedup.contains("'=1+2"));
    }

    void writeWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.csv"_qs);
        writeWhole(path, "first");
        QVERIFY_THROWS_EXCEPTION(Failure, writeWhole(dir.filePath(u"missing/out.csv"_qs), "x"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first"));
        // The disk full halfway through a file that is there already.
        {
            FileSizeLimit full(1024);
            QVERIFY_THROWS_EXCEPTION(Failure, writeWhole(path, QByteArray(4096, 'x')));
        }
        QCOMPARE(read(path), QByteArray("first"));
        QCOMPARE(entries(dir.path()), QStringList{u"out.csv"_qs});
    }

    // Files that belong together: when one cannot be written in full, none
    // replaces what was there, whichever it is.
    void writeAllOrNoneFailing_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("bigFile");  // written past the file size limit; -1 none
        QTest::addColumn<QString>("failing");
        QTest::newRow("second folder missing") << QStringList{u"a.csv"_qs, u"no/b.csv"_qs} << -1 << u"no/b.csv"_qs;
        QTest::newRow("second a folder") << QStringList{u"a.csv"_qs, u"adir"_qs} << -1 << u"adir"_qs;
        QTest::newRow("second cut short") << QStringList{u"a.csv"_qs, u"b.csv"_qs} << 1 << u"b.csv"_qs;
        QTest::newRow("last of three cut short") << QStringList{u"a.csv"_qs, u"b.csv"_qs, u"c.csv"_qs} << 2 << u"c.csv"_qs;
        QTest::newRow("first cut short") << QStringList{u"a.csv"_qs, u"b.csv"_qs} << 0 << u"a.csv"_qs;
    }
    void writeAllOrNoneFailing()
    {
        QFETCH(QStringList, names);
        QFETCH(int, bigFile);
        QFETCH(QString, failing);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"adir"_qs));
        for (const char *name : {"a.csv", "b.csv", "c.csv"})
            write(dir.filePath(QLatin1String(name)), QByteArray("old ") + name);
        const QStringList before = entries(dir.path());
        QList<OutputFile> files;
        for (qsizetype k = 0; k < names.size(); ++k)
            files.append({dir.filePath(names[k]), k == bigFile ? QByteArray(4096, 'x') : QByteArray("new")});
        try {
            FileSizeLimit full(1024);
            writeAllOrNone(files);
            QFAIL("no failure");
        } catch (const Failure &f) {
            QCOMPARE(f.message(), u"Cannot create file "_qs + dir.filePath(failing));
        }
        for (const char *name : {"a.csv", "b.csv", "c.csv"})
            QCOMPARE(read(dir.filePath(QLatin1String(name))), QByteArray("old ") + name);
        QCOMPARE(entries(dir.path()), before);  // no temporary file left
    }

    // All replaced; a link still a link to the file it named; an existing
    // file keeps its permissions.
    void writeAllOrNoneWritesEveryFile()
    {
        QTemporaryDir dir;
        write(dir.filePath(u"a.csv"_qs), "old a");
        QVERIFY(QFile::setPermissions(dir.filePath(u"a.csv"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(dir.filePath(u"a.csv"_qs));
        write(dir.filePath(u"b.csv"_qs), "old b");
        QVERIFY(QFile::link(u"b.csv"_qs, dir.filePath(u"b-link.csv"_qs)));
        QVERIFY(QFile::link(u"d.csv"_qs, dir.filePath(u"d-link.csv"_qs)));  // to a file not yet there
        writeAllOrNone({{dir.filePath(u"a.csv"_qs), "new a"},
                        {dir.filePath(u"b-link.csv"_qs), "new b"},
                        {dir.filePath(u"c.csv"_qs), "new c"},
                        {dir.filePath(u"d-link.csv"_qs), "new d"}});
        for (const char *name : {"a", "b", "c", "d"})
            QCOMPARE(read(dir.filePath(QLatin1String(name) + u".csv"_qs)), QByteArray("new ") + name);
        QVERIFY(QFileInfo(dir.filePath(u"b-link.csv"_qs)).isSymLink());
        QVERIFY(QFileInfo(dir.filePath(u"d-link.csv"_qs)).isSymLink());
        QCOMPARE(QFile::permissions(dir.filePath(u"a.csv"_qs)), permissions);
        QCOMPARE(entries(dir.path()),
                 (QStringList{u"a.csv"_qs, u"b-link.csv"_qs, u"b.csv"_qs, u"c.csv"_qs, u"d-link.csv"_qs, u"d.csv"_qs}));
    }
};

QTEST_GUILESS_MAIN(TestDedupeFiles)
#include "test_dedupe_files.moc"
