// tarnwick-dedupe's stages (learn, score per shard, cluster) give the files
// the single run writes, byte for byte, however the pairs are split; a model
// or pair file that does not belong is refused and nothing is written.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one tool run: code stays -1 when the run timed out, -2 marks a process that did not
// exit normally, otherwise it is the exit code.
struct Run {
    int code = -1;
    QString out, err;
};

// Starts the tool with the given folder as working directory, so the bare file names in args are
// read and written there, and waits up to two minutes.
Run run(const QStringList &args, const QString &folder)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(TARNWICK_DEDUPE_TOOL), args);
    // A timeout returns the default Run, whose code -1 fails every later QCOMPARE against 0 or 5.
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// QVERIFY in a void helper records the failure and returns from the helper only, so the calling
// test keeps running.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unreadable file yields a marker rather than empty bytes, so a missing output never equals an
// empty one.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Some hundreds of people, a quarter of them twice with a slip, some sharing a
// home or a surname: pairs over many blocks, a few clusters of three.
QByteArray peopleList(int people, int seed)
{
    static const char *const kFirst[] = {"Anna",  "Hugo",  "Marta", "Peter", "Lucia", "Jonas", "Clara",
                                         "David", "Elena", "Frank", "Greta", "Henry", "Irene", "Karl"};
    static const char *const kSurname[] = {"Kelderby", "Westmarch", "Orlamund", "Tessaline", "Brackwater",
                                           "Fenholt",  "Quarrion",  "Dunsmere", "Halloway",  "Pennick"};
    static const char *const kTown[] = {"Farrowby", "Dunmoor", "Ashcombe", "Kellsworth"};
    static const char *const kOccupation[] = {"baker", "clerk", "farmer", "weaver", "teacher"};
    // The occupation, a further column, is compared too: the model file says which column it is.
    QByteArray bytes = "ID,First name,Surname,Address 1,Town,Post code,Date of birth,Occupation\n";
    int id = 1;
    for (int i = 0; i < people; ++i) {
        // Spreads the picks over the tables: with seed 3, person 0 gets k = 3, "Peter" and surname
        // "Kelderby0"; person 1 gets k = 10, "Greta" and "Westmarch1".
        const int k = i * 7 + seed;
        QByteArray first = kFirst[k % 14], surname = kSurname[(k / 14 + i) % 10];
        surname += QByteArray::number(i % 23);  // many surnames, not ten
        const QByteArray street = QByteArray::number(1 + i % 97) + " Mill Lane";
        const QByteArray town = kTown[i % 4];
        const QByteArray post = "AB" + QByteArray::number(i % 31) + " 2CD";
        // Day 1–28, month 01–09 through the "/0" prefix, year 1940–1999; person 0 is born
        // "1/01/1940".
        const QByteArray born = QByteArray::number(1 + i % 28) + "/0" + QByteArray::number(1 + i % 9) + "/19"
                                + QByteArray::number(40 + i % 60);
        // Captures id by reference, so the IDs C1, C2, … run on across a person's extra rows, and
        // every row of one person shares town, post code, birth date and occupation.
        auto row = [&](const QByteArray &f, const QByteArray &s, const QByteArray &st) {
            bytes += "C" + QByteArray::number(id++) + "," + f + "," + s + "," + st + "," + town + "," + post + "," + born
                     + "," + kOccupation[i % 5] + "\n";
        };
        row(first, surname, street);
        // Every fourth person appears again with a slip: "Kelderby0" loses its third-last letter
        // to give "Keldery0", and "1 Mill Lane" becomes "1 Mill Ln".
        if (i % 4 == 0)
            row(first, surname.left(surname.size() - 3) + surname.right(2), street.left(street.size() - 4) + "Ln");
        // Since 12 is a multiple of 4, each such person has three rows, which makes the clusters
        // of three; 400 people give 400 + 100 + 34 = 534 rows.
        if (i % 12 == 0)
            row(first.left(1) + ".", surname, street);
    }
    return bytes;
}

}  // namespace

class TestDedupeStages : public QObject {
    Q_OBJECT
private slots:
    // Builds the fixtures every test uses: the single run's report, golden and pair files to
    // compare against, its comparison count, a model for each list, and the shard files the
    // refusal test copies.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(m_dir.filePath(u"list.csv"_qs), peopleList(400, 3));
        write(m_dir.filePath(u"other.csv"_qs), peopleList(300, 5));
        const Run single = run({u"list.csv"_qs, u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs, u"--pairs"_qs,
                                u"p.csv"_qs, u"--threshold"_qs, u"0.3"_qs, u"--threads"_qs, u"2"_qs},
                               m_dir.path());
        QCOMPARE(single.code, 0);
        // Makes sure the single run found groups, so comparing against it is not trivially
        // satisfied.
        QVERIFY2(!single.out.contains(u"groups       0"_qs), qPrintable(single.out));
        // Takes the number after "comparisons  " up to the line end; toLongLong gives 0 when it is
        // absent, which the next check catches.
        m_comparisons = single.out.section(u"comparisons  "_qs, 1).section(u'\n', 0, 0).toLongLong();
        QVERIFY(m_comparisons > 0);
        const Run learnt = run({u"learn"_qs, u"list.csv"_qs, u"--model"_qs, u"m.json"_qs}, m_dir.path());
        QCOMPARE(learnt.code, 0);
        QVERIFY(run({u"learn"_qs, u"other.csv"_qs, u"--model"_qs, u"other.json"_qs}, m_dir.path()).code == 0);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(run({u"score"_qs, u"list.csv"_qs, u"--model"_qs, u"m.json"_qs, u"--shard"_qs,
                          QStringLiteral("%1/2").arg(i), u"--out"_qs, QStringLiteral("s%1of2").arg(i)},
                         m_dir.path())
                         .code,
                     0);
        // Only shards 1 and 2 of 3 are scored here; the refusal test mixes them with the split
        // into two.
        for (int i = 1; i < 3; ++i)
            QCOMPARE(run({u"score"_qs, u"list.csv"_qs, u"--model"_qs, u"m.json"_qs, u"--shard"_qs,
                          QStringLiteral("%1/3").arg(i), u"--out"_qs, QStringLiteral("s%1of3").arg(i)},
                         m_dir.path())
                         .code,
                     0);
        // A shard from the other list's own model, used to show that pairs from another list are
        // refused.
        QCOMPARE(run({u"score"_qs, u"other.csv"_qs, u"--model"_qs, u"other.json"_qs, u"--shard"_qs, u"0/2"_qs,
                      u"--out"_qs, u"other0of2"_qs},
                     m_dir.path())
                     .code,
                 0);
    }

    void stagesGiveTheSingleRunsFiles_data()
    {
        QTest::addColumn<int>("shards");
        QTest::newRow("one shard") << 1;
        QTest::newRow("three shards") << 3;
        QTest::newRow("seven shards, some with few pairs") << 7;
    }
    // The score runs write into m_dir, so with three shards they overwrite s1of3 and s2of3 from
    // initTestCase before the refusal test copies them.
    void stagesGiveTheSingleRunsFiles()
    {
        QFETCH(int, shards);
        QStringList pairFiles;
        qint64 comparisons = 0;
        for (int i = 0; i < shards; ++i) {
            pairFiles.append(QStringLiteral("s%1of%2").arg(i).arg(shards));
            const Run r = run({u"score"_qs, u"list.csv"_qs, u"--model"_qs, u"m.json"_qs, u"--shard"_qs,
                               QStringLiteral("%1/%2").arg(i).arg(shards), u"--out"_qs, pairFiles.last(),
                               u"--threads"_qs, u"2"_qs},
                              m_dir.path());
            QCOMPARE(r.code, 0);
            // Sums each shard's reported comparisons, which must match the single run's count if
            // every pair is scored in exactly one shard.
            comparisons += r.out.section(u"comparisons  "_qs, 1).section(u'\n', 0, 0).toLongLong();
        }
        // Handing cluster the pair files in reverse shows the outputs do not depend on their
        // order.
        std::reverse(pairFiles.begin(), pairFiles.end());  // any order
        const Run c = run(QStringList{u"cluster"_qs, u"list.csv"_qs, u"--model"_qs, u"m.json"_qs, u"--report"_qs,
                                      u"cr.csv"_qs, u"--golden"_qs, u"cg.csv"_qs, u"--pairs"_qs, u"cp.csv"_qs,
                                      u"--threshold"_qs, u"0.3"_qs}
                              + pairFiles,
                          m_dir.path());
        QCOMPARE(c.code, 0);
        // Each pair scored once: the shards' comparisons are the single run's.
        QCOMPARE(comparisons, m_comparisons);
        // Each stage output is compared byte for byte with the single run's file of the same kind;
        // the failure message names the stage file.
        for (const auto &[mine, theirs] : {std::pair{"cr.csv", "r.csv"}, {"cg.csv", "g.csv"}, {"cp.csv", "p.csv"}})
            QVERIFY2(read(m_dir.filePath(QLatin1StringView(mine))) == read(m_dir.filePath(QLatin1StringView(theirs))),
                     mine);
    }

    void filesThatDoNotBelongAreRefused_data()
    {
        QTest::addColumn<QString>("stage");  // score or cluster
        // The test writes these bytes as m2.json; an empty value means the learnt m.json is used
        // unchanged.
        QTest::addColumn<QByteArray>("model");  // written as m2.json; empty: m.json as learnt
        QTest::addColumn<QStringList>("pairFiles");
        QTest::addColumn<QString>("message");
        // Reads the files initTestCase wrote, so every row is built from real models.
        const QByteArray good = read(m_dir.filePath(u"m.json"_qs));
        const QByteArray other = read(m_dir.filePath(u"other.json"_qs));
        const QStringList both{u"s0of2"_qs, u"s1of2"_qs};
        QTest::newRow("model of another list") << u"score"_qs << other << both << u"learnt from another list"_qs;
        QTest::newRow("model of another list, clustering") << u"cluster"_qs << other << both
                                                           << u"learnt from another list"_qs;
        QTest::newRow("model cut short") << u"score"_qs << good.left(good.size() / 2) << both << u"not JSON"_qs;
        QTest::newRow("not a model") << u"cluster"_qs << QByteArray("{\"a\": 1}") << both
                                     << u"not a model file"_qs;
        QByteArray noSurname = good;
        // Renames the Surname field to one that is not a column of the list.
        noSurname.replace("\"Surname\"", "\"Shoe size\"");
        QTest::newRow("a field missing") << u"score"_qs << noSurname << both << u"unknown or given twice"_qs;
        QByteArray badM = good;
        // Inserts a line holding 7 right after the line that opens the m array, which adds one
        // entry and makes it larger than any probability.
        const qsizetype m = badM.indexOf("\"m\": [");
        badM.insert(badM.indexOf('\n', m) + 1, QByteArray("                    7,\n"));
        QTest::newRow("an m too many and not a probability") << u"cluster"_qs << badM << both << u"m of "_qs;
        QByteArray otherFile = good;
        // Puts an "f" at the start of the fingerprint value and then removes the character 32
        // bytes after the key's start, so the value keeps its length but differs.
        otherFile.replace("\"fingerprint\": \"", "\"fingerprint\": \"f");
        otherFile.remove(otherFile.indexOf("\"fingerprint\": \"f") + 32, 1);
        QTest::newRow("fingerprint of another file") << u"score"_qs << otherFile << both
                                                     << u"learnt from another list"_qs;
        QTest::newRow("a shard missing") << u"cluster"_qs << QByteArray() << QStringList{u"s1of2"_qs}
                                         << u"shard 0 of 2 is missing"_qs;
        QTest::newRow("a shard twice") << u"cluster"_qs << QByteArray() << QStringList{u"s1of2"_qs, u"s1of2"_qs}
                                       << u"are both shard 1"_qs;
        QTest::newRow("shards of two splits") << u"cluster"_qs << QByteArray()
                                              << QStringList{u"s0of2"_qs, u"s1of3"_qs, u"s2of3"_qs}
                                              << u"shard 1 of 3, the others of 2"_qs;
        QTest::newRow("pairs of another list") << u"cluster"_qs << QByteArray()
                                               << QStringList{u"other0of2"_qs, u"s1of2"_qs}
                                               << u"pairs of another list"_qs;
        // "cut" is shard 0 of 2 without its last 7 bytes; the test writes it before running.
        QTest::newRow("a pair file cut short") << u"cluster"_qs << QByteArray() << QStringList{u"cut"_qs, u"s1of2"_qs}
                                               << u"damaged pair file"_qs;
        QTest::newRow("the model as a pair file") << u"cluster"_qs << QByteArray()
                                                  << QStringList{u"m.json"_qs, u"s1of2"_qs}
                                                  << u"not a pair file"_qs;
    }
    // Runs one stage on a private copy of the fixtures and expects exit code 5, the given message
    // on stderr, and no file added to or removed from the folder.
    void filesThatDoNotBelongAreRefused()
    {
        QFETCH(QString, stage);
        QFETCH(QByteArray, model);
        QFETCH(QStringList, pairFiles);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Only these files are copied; a changed model arrives as bytes and is written as m2.json.
        for (const char *name : {"list.csv", "m.json", "s0of2", "s1of2", "s1of3", "s2of3", "other0of2"})
            write(dir.filePath(QLatin1StringView(name)), read(m_dir.filePath(QLatin1StringView(name))));
        const QByteArray shard = read(dir.filePath(u"s0of2"_qs));
        write(dir.filePath(u"cut"_qs), shard.left(shard.size() - 7));
        const QString modelFile = model.isEmpty() ? u"m.json"_qs : u"m2.json"_qs;
        if (!model.isEmpty())
            write(dir.filePath(modelFile), model);
        // Snapshot of the sorted file names; "new", r.csv or g.csv appearing afterwards fails the
        // final comparison.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        // The score stage ignores the pairFiles column and always scores shard 0 of 2.
        const Run r = stage == u"score"
                          ? run({u"score"_qs, u"list.csv"_qs, u"--model"_qs, modelFile, u"--shard"_qs, u"0/2"_qs,
                                 u"--out"_qs, u"new"_qs},
                                dir.path())
                          : run(QStringList{u"cluster"_qs, u"list.csv"_qs, u"--model"_qs, modelFile, u"--report"_qs,
                                            u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs}
                                    + pairFiles,
                                dir.path());
        QCOMPARE(r.code, 5);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), before);
    }

private:
    // Lives as long as the test object, so the fixtures written in initTestCase serve all the test
    // functions.
    QTemporaryDir m_dir;
    qint64 m_comparisons = 0;
};

// Runs the tests with a non-GUI application object, since only processes and files are used.
QTEST_GUILESS_MAIN(TestDedupeStages)
#include "test_dedupe_stages.moc"
