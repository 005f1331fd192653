// What is written back: a golden row per cluster by its rules, the report and
// the de-duplicated list in the list's own columns, read back by the reader.
#include "core/Failure.h"
#include "lists/ContactListFile.h"
#include "lists/Dedupe.h"
#include "lists/ListInput.h"

#include <QTemporaryDir>
#include <QtTest>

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
    }
};

QTEST_GUILESS_MAIN(TestDedupeFiles)
#include "test_dedupe_files.moc"
