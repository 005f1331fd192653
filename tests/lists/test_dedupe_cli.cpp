// tarnwick-dedupe run as a user runs it: every bad input gets its own exit
// code and a message that names the problem; a good list gets both files, and
// a run that fails leaves every file as it was.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// TARNWICK_ASAN is set when the build uses AddressSanitizer, found through GCC's macro or Clang's
// __has_feature. memory() skips itself when it is set.
#define TARNWICK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_ASAN 1
#endif
#endif

namespace {

// One finished run of the tool: its exit code and what it printed on each stream.
struct Run {
    // -1 is left when the process did not finish within the timeout or never started, and -2 when
    // it did not exit normally. Neither equals any exit code a test expects.
    int code = -1;
    QString out, err;
};

// `inChild` runs in the tool's process before it starts: limits for it alone.
Run run(const QStringList &args, const QString &folder, const std::function<void()> &inChild = {})
{
    // A fresh QProcess on each call, so one run's state never reaches the next.
    QProcess p;
    // The modifier runs in the child after fork and before exec, so the limits and variables it
    // sets apply to the tool alone and not to the test process.
    if (inChild)
        p.setChildProcessModifier(inChild);
    // Relative names in args, such as good.csv or ./same.csv, resolve against this folder, and
    // that is where the outputs are written.
    p.setWorkingDirectory(folder);
    // TARNWICK_DEDUPE_TOOL names the executable. QStringLiteral requires it to be a string
    // literal.
    p.start(QStringLiteral(TARNWICK_DEDUPE_TOOL), args);
    // waitForFinished is false on a timeout and also when the process failed to start. Both give
    // the default Run with code -1.
    if (!p.waitForFinished(120000))
        return {};
    // The exit code is kept only for a normal exit, so a tool killed by a signal reads as -2
    // rather than as whatever exitCode() holds. Both streams are decoded with the local 8-bit
    // codec.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // On failure QVERIFY returns from this helper only: the failure is recorded and the calling
    // slot continues.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    // A missing file reads as a fixed marker rather than as empty, so a comparison with any
    // expected content, even an empty file, fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every name in a folder, hidden files and broken links included.
QStringList entries(const QString &folder)
{
    // Sorting by name makes two listings of the same folder equal as lists, which is how a before
    // and after snapshot is compared. NoDotAndDotDot keeps '.' and '..' out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Lines of a file the tool wrote, without the byte order mark.
QList<QByteArray> lines(const QString &path)
{
    // Only a leading BOM is removed, so the first line compares as plain header text.
    QByteArray bytes = read(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // A file ending in a newline splits into one empty last element: "a\r\nb\r\n" gives "a\r",
    // "b\r" and "". That element is dropped below.
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    // Trimming removes the '\r' that CRLF line endings leave, so the "a\r" and "b\r" above become
    // "a" and "b".
    for (QByteArray &l : out)
        l = l.trimmed();
    return out;
}

// Three contacts with six recognised headers. The first two rows are the same person, written with
// "Mill Lane"/"Mill Ln" and with two date formats. The third is unrelated. The tests expect 3
// contacts and one group holding 2.
const QByteArray kGood = "First name,Surname,Address 1,Town,Post code,Date of birth\n"
                         "Anna,Kelderby,1 Mill Lane,Farrowby,AB1 2CD,12/03/1980\n"
                         "Anna,Kelderby,1 Mill Ln,Farrowby,AB1 2CD,1980-03-12\n"
                         "Hugo,Westmarch,5 Park Avenue,Dunmoor,DM1 1AA,01/01/1970\n";

}  // namespace

// Each slot starts the built tool as a child process. Most share m_dir, which initTestCase fills
// once; its listing in m_fixtures is what a refused run must leave. Slots run in declaration
// order. exitCodes therefore compares listings before later slots add outputs (r.csv, g.csv,
// p.csv, formula-ids.csv) to m_dir. allOutputsOrNone, memory and listThatCannotFit use their own
// temporary folders.
class TestDedupeCli : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first slot. Every file a later row names as input is created here.
    void initTestCase()
    {
        // QTemporaryDir can fail to create its folder; every path below depends on it.
        QVERIFY(m_dir.isValid());
        write(m_dir.filePath(u"good.csv"_qs), kGood);
        write(m_dir.filePath(u"one.csv"_qs), "First name,Surname\nAnna,Kelderby\n");
        write(m_dir.filePath(u"empty.csv"_qs), "");
        // The length 8 is passed explicitly because the literal holds NUL bytes, which would
        // otherwise end the array at the first one.
        write(m_dir.filePath(u"binary.csv"_qs), QByteArray("PK\x03\x04\0\0\x01\x02", 8));
        // Only numbers in the first line, so no header is found; the "no header" row expects exit
        // 3.
        write(m_dir.filePath(u"noheader.csv"_qs), "1,2,3\n4,5,6\n");
        // Headers the tool does not recognise. rolesPrintedAndGiven expects the date column to be
        // found from its values, and the first two rows (the same person, two date formats) to
        // form one group.
        write(m_dir.filePath(u"own-names.csv"_qs),
              "nm_1,nm_2,b_dt\nAnna,Kelderby,12/03/1980\nAnna,Kelderby,1980-03-12\nPeter,Westmarch,01/01/1970\n"
              "Helen,Brightwell,02/02/1971\nThomas,Oakhollow,03/03/1972\nMaria,Thornbury,04/04/1973\n"
              "Hans,Ashcombe,05/05/1974\nGiulia,Draycott,06/06/1975\nMarco,Fenwright,07/07/1976\n"
              "Sophie,Garthside,08/08/1977\nPierre,Mullender,09/09/1978\nLucia,Quarrington,10/10/1979\n");
        // adir serves as a folder given where a file is expected, both as the list and as an
        // output.
        QVERIFY(QDir(m_dir.path()).mkdir(u"adir"_qs));
        // The window's decisions files: 1 and 2 (Anna twice) said to be two people; 2 taken out; a
        // word the format does not have; an ID the list does not hold.
        write(m_dir.filePath(u"apart.csv"_qs), "\xEF\xBB\xBF" "Decision,ID,Other ID\r\ndifferent,2,1\r\n");
        write(m_dir.filePath(u"out.csv"_qs), "Decision,ID,Other ID\ntaken out,2,\n");
        write(m_dir.filePath(u"bad-decisions.csv"_qs), "Decision,ID,Other ID\ndifferent,1,2\nsame,1,2\n");
        write(m_dir.filePath(u"half-decisions.csv"_qs), "Decision,ID,Other ID\ndifferent,1,\n");
        // 99 is no row of the three-row good.csv; decisionsAboutOtherContactsAreLeftAside expects
        // it to be reported and ignored.
        write(m_dir.filePath(u"stranger.csv"_qs), "Decision,ID,Other ID\ndifferent,1,99\n");
        // Other names of the list, and a link to an output not yet written.
        QVERIFY(QFile::link(u"good.csv"_qs, m_dir.filePath(u"list-link.csv"_qs)));
        // ::link makes a hard link: another name for the same file, which the "golden a hard link
        // to the list" row expects the tool to refuse as the list itself.
        QCOMPARE(::link(QFile::encodeName(m_dir.filePath(u"good.csv"_qs)).constData(),
                        QFile::encodeName(m_dir.filePath(u"list-hard.csv"_qs)).constData()),
                 0);
        // A dangling link to fresh.csv, which no run has created. The tool must still see that
        // writing the pairs through it would overwrite the golden output.
        QVERIFY(QFile::link(u"fresh.csv"_qs, m_dir.filePath(u"fresh-link.csv"_qs)));
        // Snapshot taken after every fixture exists; exitCodes compares against it for each
        // refused run.
        m_fixtures = entries(m_dir.path());
    }

    // The rows show the codes: 2 for a bad command line or a bad --decisions file, 3 for a list
    // that cannot be read, and 4 for an output that cannot be written. The message column is
    // matched as a substring of stderr.
    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The two required outputs, appended to rows that test something else so only that one
        // thing is wrong.
        const QStringList out = {u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs};
        QTest::newRow("no arguments") << QStringList() << 2 << u"no list given"_qs;
        // A report without --golden: both outputs are required together.
        QTest::newRow("no golden") << QStringList{u"good.csv"_qs, u"--report"_qs, u"r.csv"_qs} << 2
                                   << u"both --report and --golden"_qs;
        // Above 1 a threshold is a percentage (2 is 2 %): too high is above 100.
        QTest::newRow("threshold too high") << QStringList{u"good.csv"_qs, u"--threshold"_qs, u"101"_qs} + out << 2
                                            << u"--threshold"_qs;
        QTest::newRow("threshold not a number") << QStringList{u"good.csv"_qs, u"--threshold"_qs, u"half"_qs} + out
                                                << 2 << u"--threshold"_qs;
        // Zero threads is refused; the memory rows show 256 accepted.
        QTest::newRow("no threads") << QStringList{u"good.csv"_qs, u"--threads"_qs, u"0"_qs} + out << 2
                                    << u"--threads"_qs;
        // Six is outside what --lang takes; the "language 1e20" rows show the message starts
        // "--lang takes 1".
        QTest::newRow("language 6") << QStringList{u"good.csv"_qs, u"--lang"_qs, u"6"_qs} + out << 2 << u"--lang"_qs;
        QTest::newRow("value missing") << QStringList{u"good.csv"_qs, u"--report"_qs} << 2 << u"needs a value"_qs;
        QTest::newRow("unknown option") << QStringList{u"good.csv"_qs, u"--fast"_qs} + out << 2
                                        << u"unknown option --fast"_qs;
        // Same name as the list, refused before anything is read or written.
        QTest::newRow("report over the list") << QStringList{u"good.csv"_qs, u"--report"_qs, u"good.csv"_qs,
                                                             u"--golden"_qs, u"g.csv"_qs}
                                              << 2 << u"would overwrite the list"_qs;
        // Builds a full command line with good.csv as the list and an optional --pairs, for the
        // rows that test clashes between outputs.
        auto outputs = [](const QString &report, const QString &golden, const QString &pairs = {}) {
            QStringList a{u"good.csv"_qs, u"--report"_qs, report, u"--golden"_qs, golden};
            if (!pairs.isEmpty())
                a << u"--pairs"_qs << pairs;
            return a;
        };
        // The report is a symbolic link to good.csv, caught though its name differs.
        QTest::newRow("report a link to the list")
            << outputs(u"list-link.csv"_qs, u"g.csv"_qs) << 2 << u"list-link.csv would overwrite the list"_qs;
        QTest::newRow("golden a hard link to the list")
            << outputs(u"r.csv"_qs, u"list-hard.csv"_qs) << 2 << u"list-hard.csv would overwrite the list"_qs;
        // The list given as good.csv and the pairs by its absolute path are found to be the same
        // file.
        QTest::newRow("pairs the list by its full path")
            << outputs(u"r.csv"_qs, u"g.csv"_qs, m_dir.filePath(u"good.csv"_qs)) << 2 << u"would overwrite the list"_qs;
        QTest::newRow("golden is the report")
            << outputs(u"same.csv"_qs, u"same.csv"_qs) << 2 << u"same.csv would overwrite the report"_qs;
        // "./same.csv" and "same.csv" are one path, and the message quotes the name as given.
        QTest::newRow("pairs the report by another path")
            << outputs(u"same.csv"_qs, u"g.csv"_qs, u"./same.csv"_qs) << 2
            << u"./same.csv would overwrite the report"_qs;
        QTest::newRow("pairs a link to the golden list not yet written")
            << outputs(u"r.csv"_qs, u"fresh.csv"_qs, u"fresh-link.csv"_qs) << 2
            << u"fresh-link.csv would overwrite the de-duplicated list"_qs;
        // Read as numbers first these were out of the int range.
        QTest::newRow("threads 1e20") << QStringList{u"good.csv"_qs, u"--threads"_qs, u"1e20"_qs} + out << 2
                                      << u"--threads takes a whole number"_qs;
        QTest::newRow("threads 2.5") << QStringList{u"good.csv"_qs, u"--threads"_qs, u"2.5"_qs} + out << 2
                                     << u"--threads takes a whole number"_qs;
        QTest::newRow("threads 257") << QStringList{u"good.csv"_qs, u"--threads"_qs, u"257"_qs} + out << 2
                                     << u"--threads takes a whole number"_qs;
        QTest::newRow("language 1e20") << QStringList{u"good.csv"_qs, u"--lang"_qs, u"1e20"_qs} + out << 2
                                       << u"--lang takes 1"_qs;
        // "nan" is refused like any other non-number.
        QTest::newRow("language nan") << QStringList{u"good.csv"_qs, u"--lang"_qs, u"nan"_qs} + out << 2
                                      << u"--lang takes 1"_qs;
        // Matched including the program prefix and the trailing newline, which pins the exact form
        // of this message.
        QTest::newRow("missing file") << QStringList{u"nowhere.csv"_qs} + out << 3
                                      << u"tarnwick-dedupe: Cannot open file nowhere.csv\n"_qs;
        QTest::newRow("a folder") << QStringList{u"adir"_qs} + out << 3 << u"adir is a folder, not a contact list"_qs;
        // A threshold of 0% is refused, while "1%" is accepted in thresholdAsProbabilityOrPercent.
        QTest::newRow("threshold 0%") << QStringList{u"good.csv"_qs, u"--threshold"_qs, u"0%"_qs} + out << 2
                                      << u"--threshold"_qs;
        QTest::newRow("empty file") << QStringList{u"empty.csv"_qs} + out << 3 << u"empty"_qs;
        QTest::newRow("not a text file") << QStringList{u"binary.csv"_qs} + out << 3 << u"CSV"_qs;
        QTest::newRow("no header") << QStringList{u"noheader.csv"_qs} + out << 3 << u"header"_qs;
        // An output failure gives 4, unlike the usage errors above.
        QTest::newRow("report folder missing")
            << QStringList{u"good.csv"_qs, u"--report"_qs, u"no/r.csv"_qs, u"--golden"_qs, u"g.csv"_qs} << 4
            << u"no/r.csv"_qs;
        // An empty expected message matches any stderr, since QString::contains of an empty string
        // is true.
        QTest::newRow("help") << QStringList{u"--help"_qs} << 0 << QString();
        QTest::newRow("a role nobody knows") << QStringList{u"good.csv"_qs, u"--role"_qs, u"Town=shoe size"_qs} + out
                                             << 2 << u"--role takes COLUMN=ROLE"_qs;
        QTest::newRow("a role without a column") << QStringList{u"good.csv"_qs, u"--role"_qs, u"town"_qs} + out << 2
                                                 << u"--role takes COLUMN=ROLE"_qs;
        // A header name good.csv does not have is refused, naming it.
        QTest::newRow("a column the list lacks") << QStringList{u"good.csv"_qs, u"--role"_qs, u"Shoe=town"_qs} + out
                                                 << 2 << u"no column Shoe"_qs;
        // A decisions file that cannot be read gives 2, not the 3 of an unreadable list, and the
        // message starts with the option.
        QTest::newRow("decisions file missing")
            << QStringList{u"good.csv"_qs, u"--decisions"_qs, u"none.csv"_qs} + out << 2
            << u"--decisions: Cannot open file none.csv"_qs;
        QTest::newRow("decisions a folder") << QStringList{u"good.csv"_qs, u"--decisions"_qs, u"adir"_qs} + out << 2
                                            << u"--decisions: Cannot open file adir"_qs;
        // The contact list itself given as decisions: its header is not the decisions header.
        QTest::newRow("decisions a contact list")
            << QStringList{u"good.csv"_qs, u"--decisions"_qs, u"good.csv"_qs} + out << 2
            << u"good.csv is not a decisions file"_qs;
        QTest::newRow("decisions with a word the format lacks")
            << QStringList{u"good.csv"_qs, u"--decisions"_qs, u"bad-decisions.csv"_qs} + out << 2
            << u"Line 3 of bad-decisions.csv is not a decision"_qs;
        QTest::newRow("decisions with one ID of a pair")
            << QStringList{u"good.csv"_qs, u"--decisions"_qs, u"half-decisions.csv"_qs} + out << 2
            << u"Line 2 of half-decisions.csv is not a decision"_qs;
        // ./apart.csv and apart.csv are one file, so the report would replace the decisions being
        // read.
        QTest::newRow("report over the decisions")
            << QStringList{u"good.csv"_qs, u"--decisions"_qs, u"apart.csv"_qs, u"--report"_qs, u"./apart.csv"_qs,
                           u"--golden"_qs, u"g.csv"_qs}
            << 2 << u"./apart.csv would overwrite the decisions file"_qs;
        // Columns are numbered from 1, and good.csv has six.
        QTest::newRow("a column number past the last") << QStringList{u"good.csv"_qs, u"--role"_qs, u"7=town"_qs} + out
                                                       << 2 << u"columns 1 to 6, not 7"_qs;
    }
    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        // Every row runs in the shared folder, so the fixture names in args resolve.
        const Run r = run(args, m_dir.path());
        QCOMPARE(r.code, code);
        // Shows the whole of stderr when the message is missing.
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Every usage error also prints the usage line.
        if (code == 2) {
            QVERIFY(r.err.contains(u"usage: tarnwick-dedupe"_qs));
            // The usage line names every option the tool takes.
            const QString usage = r.err.mid(r.err.indexOf(u"usage:"_qs)).section(u"  --"_qs, 0, 0);
            for (const char *option : {"--report", "--golden", "--threshold", "--threads", "--pairs", "--lang",
                                       "--model", "--all-pairs", "--decisions"})
                QVERIFY2(usage.contains(QLatin1String(option)), option);
        }
        // A refused run writes nothing, the list least of all.
        QCOMPARE(read(m_dir.filePath(u"good.csv"_qs)), kGood);
        // Only the help row has code 0 here; every other row must leave the folder's names exactly
        // as initTestCase left them.
        if (code != 0)
            QCOMPARE(entries(m_dir.path()), m_fixtures);
    }

    // Every output is written or none: one that cannot be written keeps the
    // others from replacing what was there.
    void allOutputsOrNone_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("outputs");  // --report, --golden, --pairs
        // In bytes, applied as RLIMIT_FSIZE in the child.
        QTest::addColumn<qint64>("fileSizeLimit"); // 0: none
        QTest::addColumn<QString>("message");
        // Each of the first four rows fails one output at a time (golden, pairs, report), so it
        // does not matter which is written first.
        QTest::newRow("golden folder missing") << u"good.csv"_qs << QStringList{u"r.csv"_qs, u"no/g.csv"_qs, u"p.csv"_qs}
                                               << qint64(0) << u"Cannot create file no/g.csv"_qs;
        QTest::newRow("golden a folder") << u"good.csv"_qs << QStringList{u"r.csv"_qs, u"adir"_qs, u"p.csv"_qs}
                                         << qint64(0) << u"Cannot create file adir"_qs;
        QTest::newRow("pairs folder missing") << u"good.csv"_qs << QStringList{u"r.csv"_qs, u"g.csv"_qs, u"no/p.csv"_qs}
                                              << qint64(0) << u"Cannot create file no/p.csv"_qs;
        QTest::newRow("report folder missing") << u"good.csv"_qs << QStringList{u"no/r.csv"_qs, u"g.csv"_qs, u"p.csv"_qs}
                                               << qint64(0) << u"Cannot create file no/r.csv"_qs;
        // The disk fills up while the golden list is written: its long row
        // (Hugo is in no cluster) passes the limit, the report does not.
        QTest::newRow("golden cut short by a full disk")
            << u"wide.csv"_qs << QStringList{u"r.csv"_qs, u"g.csv"_qs, QString()} << qint64(2048)
            << u"Cannot create file g.csv"_qs;
    }
    void allOutputsOrNone()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, outputs);
        QFETCH(qint64, fileSizeLimit);
        QFETCH(QString, message);
        QTemporaryDir dir;
        write(dir.filePath(u"good.csv"_qs), kGood);
        // wide.csv is good.csv with the unmatched contact's street padded by 3000 'x' characters,
        // which only the golden list must hold in full.
        write(dir.filePath(u"wide.csv"_qs), QByteArray(kGood).replace("Park Avenue", "Park Avenue " + QByteArray(3000, 'x')));
        QVERIFY(QDir(dir.path()).mkdir(u"adir"_qs));
        // Each output starts with known old content, so any replacement, even by an empty file,
        // shows up.
        const QStringList old = {u"r.csv"_qs, u"g.csv"_qs, u"p.csv"_qs};
        for (const QString &name : old)
            write(dir.filePath(name), "old " + name.toUtf8());
        // Includes the old outputs, both lists and adir, so the check after the run also catches
        // new files.
        const QStringList before = entries(dir.path());

        QStringList args{list, u"--report"_qs, outputs[0], u"--golden"_qs, outputs[1]};
        if (!outputs[2].isEmpty())
            args << u"--pairs"_qs << outputs[2];
        // The limit is set in the child only; 0 leaves the child unrestricted.
        const Run r = run(args, dir.path(), [fileSizeLimit] {
            if (fileSizeLimit > 0) {
                // Soft and hard limits both set, so the tool cannot raise its own.
                const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
            }
        });
        // Every row is an output that cannot be written, hence 4.
        QCOMPARE(r.code, 4);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // No output was replaced, even those that could have been written.
        for (const QString &name : old)
            QCOMPARE(read(dir.filePath(name)), "old " + name.toUtf8());
        QCOMPARE(entries(dir.path()), before);  // no temporary file left behind
    }

    void goodListGivesBothFiles()
    {
        // Two threads and all three outputs.
        const Run r = run({u"good.csv"_qs, u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs, u"--pairs"_qs,
                           u"p.csv"_qs, u"--threads"_qs, u"2"_qs},
                          m_dir.path());
        QCOMPARE(r.code, 0);
        // The padding in "contacts     3" is part of the summary line's format.
        QVERIFY2(r.out.contains(u"contacts     3"_qs), qPrintable(r.out));
        QVERIFY(r.out.contains(u"groups       1 holding 2 contacts"_qs));
        // Each file what its option names.
        const QList<QByteArray> golden = lines(m_dir.filePath(u"g.csv"_qs));
        QCOMPARE(golden.size(), 3);  // header, the cluster's row, Hugo
        QCOMPARE(golden[0], "First name,Surname,Address 1,Town,Post code,Date of birth,Merged IDs");
        // The merged row ends with its members' IDs joined by ';', here row numbers 1 and 2.
        QVERIFY2(golden[1].startsWith("Anna,Kelderby,") && golden[1].endsWith(",1;2"), golden[1]);
        QVERIFY(golden[2].startsWith("Hugo,Westmarch,"));
        const QList<QByteArray> report = lines(m_dir.filePath(u"r.csv"_qs));
        QCOMPARE(report.size(), 3);  // header, the cluster's two members
        QVERIFY(report[0].startsWith("Cluster,ID,Probability,First name,"));
        // The first field is the cluster number and the second the member's ID.
        QVERIFY(report[1].startsWith("1,1,") && report[2].startsWith("1,2,"));
        const QList<QByteArray> pairs = lines(m_dir.filePath(u"p.csv"_qs));
        QVERIFY(pairs.size() >= 2);
        // The pairs file's columns are fixed names, not the list's headers.
        QVERIFY(pairs[0].startsWith("ID a,ID b,Probability,Swapped,FirstName,Surname,"));
        // Splitting on ',' is enough here because the IDs and the probability hold no commas.
        QCOMPARE(pairs[1].split(',').mid(0, 2), (QList<QByteArray>{"1", "2"}));
        // The third field is the pair's probability, expected to be at least 0.5 for the two rows
        // of the same person.
        QVERIFY2(pairs[1].split(',')[2].toDouble() >= 0.5, pairs[1]);
    }

    // The window's saved corrections decide the clusters: Anna's two rows,
    // one cluster without them, are none with either decision.
    void decisionsKeepContactsApart_data()
    {
        QTest::addColumn<QString>("decisions");
        QTest::addColumn<QString>("said");
        // Each row gives one decision, and the summary line counts both kinds.
        QTest::addRow("different people") << u"apart.csv"_qs << u"decisions    different people (pairs): 1; taken out: 0\n"_qs;
        QTest::addRow("taken out") << u"out.csv"_qs << u"decisions    different people (pairs): 0; taken out: 1\n"_qs;
    }
    void decisionsKeepContactsApart()
    {
        QFETCH(QString, decisions);
        QFETCH(QString, said);
        // Output names differ from other slots' so this run does not overwrite their files in
        // m_dir.
        const Run r = run({u"good.csv"_qs, u"--report"_qs, u"dr.csv"_qs, u"--golden"_qs, u"dg.csv"_qs, u"--decisions"_qs,
                           decisions},
                          m_dir.path());
        QCOMPARE(r.code, 0);
        // Without decisions the same list gives one group (goodListGivesBothFiles); either
        // decision leaves none.
        QVERIFY2(r.out.contains(u"groups       0 holding 0 contacts"_qs), qPrintable(r.out));
        QVERIFY2(r.out.contains(said), qPrintable(r.out));
        // Nothing merged, so each of the three contacts keeps its own row.
        QCOMPARE(lines(m_dir.filePath(u"dg.csv"_qs)).size(), 4);  // header and the three contacts
    }

    // A decision about a contact the list no longer holds is said and left aside.
    void decisionsAboutOtherContactsAreLeftAside()
    {
        // stranger.csv pairs row 1 with ID 99, which good.csv does not have.
        const Run r = run({u"good.csv"_qs, u"--report"_qs, u"sr.csv"_qs, u"--golden"_qs, u"sg.csv"_qs, u"--decisions"_qs,
                           u"stranger.csv"_qs},
                          m_dir.path());
        QCOMPARE(r.code, 0);
        // Told on stderr, yet the run succeeds with exit 0.
        QVERIFY2(r.err.contains(u"stranger.csv: 1 of 1 decisions name IDs the list does not hold"_qs), qPrintable(r.err));
        // The one decision is dropped, so rows 1 and 2 group as they would with no decisions.
        QVERIFY(r.out.contains(u"groups       1 holding 2 contacts"_qs));
    }

    // IDs come from the user's file: in the pairs file as in the others, a
    // value a spreadsheet would run as a formula is written as text.
    void pairsFileKeepsFormulasAsText()
    {
        // The ID column supplies the IDs here, two of them starting like formulas; the first two
        // rows are the same person, so they form a pair.
        write(m_dir.filePath(u"formula-ids.csv"_qs), "ID,First name,Surname,Address 1,Town,Post code\n"
                                                     "=1+2,Anna,Kelderby,1 Mill Lane,Farrowby,AB1 2CD\n"
                                                     "@SUM(A1),Anna,Kelderby,1 Mill Ln,Farrowby,AB1 2CD\n"
                                                     "X3,Hugo,Westmarch,5 Park Avenue,Dunmoor,DM1 1AA\n");
        const Run r = run({u"formula-ids.csv"_qs, u"--report"_qs, u"fr.csv"_qs, u"--golden"_qs, u"fg.csv"_qs,
                           u"--pairs"_qs, u"fp.csv"_qs},
                          m_dir.path());
        QCOMPARE(r.code, 0);
        const QList<QByteArray> pairs = lines(m_dir.filePath(u"fp.csv"_qs));
        QVERIFY(pairs.size() >= 2);
        // Both IDs of the pair are written behind an apostrophe.
        QVERIFY2(pairs[1].startsWith("'=1+2,'@SUM(A1),"), pairs[1]);
        // Naive split on ',' suffices since no quoted cell in this file holds a comma.
        for (const QByteArray &line : pairs)
            for (const QByteArray &cell : line.split(','))
                QVERIFY2(!cell.startsWith('=') && !cell.startsWith('@'), line);
    }

    // Threads beyond the cores and the work cost memory for nothing: 256 asked
    // for on a three-row list fit in far less than they once took (12.5 MB of
    // caches each). A lack of memory is told, not an abort.
    void memory_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<qint64>("limitMb");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // 256 threads must run within a 1 GB data limit on the three-row list.
        QTest::newRow("256 threads in 1 GB") << QStringList{u"--threads"_qs, u"256"_qs} << qint64(1024) << 0 << QString();
        // Default threads with 40 MB must fail with exit 1 and the message, not abort.
        QTest::newRow("not enough memory") << QStringList() << qint64(40) << 1 << u"not enough memory"_qs;
    }
    void memory()
    {
#ifdef TARNWICK_ASAN
        QSKIP("AddressSanitizer reserves more address space than any limit allows");
#endif
        QFETCH(QStringList, extra);
        QFETCH(qint64, limitMb);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        write(dir.filePath(u"good.csv"_qs), kGood);
        const Run r = run(QStringList{u"good.csv"_qs, u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs} + extra,
                          dir.path(), [limitMb] {
                              // Shifting by 20 turns MB into bytes: 1024 << 20 is 1073741824. Soft
                              // and hard limits are both set.
                              const rlimit limit{rlim_t(limitMb) << 20, rlim_t(limitMb) << 20};
                              ::setrlimit(RLIMIT_DATA, &limit);
                          });
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Both outputs exist exactly when the run succeeded, so a memory failure writes neither.
        QCOMPARE(QFile::exists(dir.filePath(u"g.csv"_qs)), code == 0);
        QCOMPARE(QFile::exists(dir.filePath(u"r.csv"_qs)), code == 0);
    }

    // A list the machine has no memory for is refused before it is read, with
    // what it needs and what is free; one that fits is read whatever its rows.
    void listThatCannotFit()
    {
        QTemporaryDir dir;
        write(dir.filePath(u"good.csv"_qs), kGood);
        const QStringList args{u"good.csv"_qs, u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs};
        // TARNWICK_MEMORY_AVAILABLE is set in the child only. 1048576 bytes is the "1 MB free" the
        // message must quote, and the run gives exit 3.
        const Run refused = run(args, dir.path(), [] { ::setenv("TARNWICK_MEMORY_AVAILABLE", "1048576", 1); });
        QCOMPARE(refused.code, 3);
        QVERIFY2(refused.err.contains(u"MB of memory and this computer has 1 MB free"_qs), qPrintable(refused.err));
        // Only the list remains: nothing was written.
        QCOMPARE(entries(dir.path()), QStringList{u"good.csv"_qs});
        // 8589934592 bytes is 8 GB, enough for the three-row list.
        const Run read = run(args, dir.path(), [] { ::setenv("TARNWICK_MEMORY_AVAILABLE", "8589934592", 1); });
        QCOMPARE(read.code, 0);
    }

    // The window's slider speaks percent: 50 and 50% are its 50 %.
    void thresholdAsProbabilityOrPercent_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("read");
        // The rows show that values up to 1 are probabilities and values above 1 are percentages:
        // "1" is 1, "100" is 1, "50" is 0.5.
        QTest::newRow("probability") << u"0.5"_qs << u"0.5"_qs;
        QTest::newRow("percent") << u"50"_qs << u"0.5"_qs;
        QTest::newRow("percent sign") << u"50%"_qs << u"0.5"_qs;
        // With '%' the value is always a percentage, so "1%" is 0.01, not 1.
        QTest::newRow("one percent") << u"1%"_qs << u"0.01"_qs;
        QTest::newRow("certainty") << u"1"_qs << u"1"_qs;
        QTest::newRow("hundred percent") << u"100"_qs << u"1"_qs;
    }
    void thresholdAsProbabilityOrPercent()
    {
        QFETCH(QString, given);
        QFETCH(QString, read);
        const Run r = run({u"good.csv"_qs, u"--report"_qs, u"tr.csv"_qs, u"--golden"_qs, u"tg.csv"_qs,
                           u"--threshold"_qs, given},
                          m_dir.path());
        QCOMPARE(r.code, 0);
        // The summary prints the threshold as a probability followed by " (".
        QVERIFY2(r.out.contains(u" at or above "_qs + read + u" ("_qs), qPrintable(r.out));
    }

    // A spreadsheet's Unicode text saved without its byte order mark.
    void unicodeTextWithoutBom()
    {
        // QStringEncoder writes no BOM by default, so the file is UTF-16LE with nothing marking
        // it.
        QStringEncoder utf16(QStringConverter::Utf16LE);
        write(m_dir.filePath(u"utf16.csv"_qs), utf16(QString::fromUtf8(kGood)));
        const Run r = run({u"utf16.csv"_qs, u"--report"_qs, u"ur.csv"_qs, u"--golden"_qs, u"ug.csv"_qs}, m_dir.path());
        QCOMPARE(r.code, 0);
        // Prints stderr on failure, where a refused encoding would be told.
        QVERIFY2(r.out.contains(u"contacts     3"_qs), qPrintable(r.err));
        QVERIFY(r.out.contains(u"groups       1 holding 2 contacts"_qs));
    }

    // Each column's role is printed with what decided it; --role changes it,
    // by header or by number.
    void rolesPrintedAndGiven()
    {
        const QStringList out = {u"--report"_qs, u"r2.csv"_qs, u"--golden"_qs, u"g2.csv"_qs};
        const Run found = run(QStringList{u"good.csv"_qs} + out, m_dir.path());
        QCOMPARE(found.code, 0);
        QVERIFY2(found.out.contains(u"column 1    First name -> first name (by its header)\n"_qs), qPrintable(found.out));
        QVERIFY(found.out.contains(u"column 6    Date of birth -> date of birth (by its header)\n"_qs));
        // "post code" names the column "Post code" by header and "4" names Town by number; both
        // lines show "(by --role)".
        const Run given = run(QStringList{u"good.csv"_qs, u"--role"_qs, u"post code=nothing"_qs, u"--role"_qs,
                                          u"4=county"_qs} + out,
                              m_dir.path());
        QCOMPARE(given.code, 0);
        QVERIFY2(given.out.contains(u"column 5    Post code -> nothing (by --role)\n"_qs), qPrintable(given.out));
        QVERIFY(given.out.contains(u"column 4    Town -> county (by --role)\n"_qs));
        // Header names the reader does not know: the values decide.
        const Run own = run(QStringList{u"own-names.csv"_qs} + out, m_dir.path());
        QCOMPARE(own.code, 0);
        // b_dt is an unknown header, so its role comes from its values.
        QVERIFY2(own.out.contains(u"column 3    b_dt -> date of birth (by its values)\n"_qs), qPrintable(own.out));
        QVERIFY(own.out.contains(u"groups       1 holding 2 contacts"_qs));
    }

    void singleContact()
    {
        // A single contact is no error: exit 0 with no groups.
        const Run r = run({u"one.csv"_qs, u"--report"_qs, u"r1.csv"_qs, u"--golden"_qs, u"g1.csv"_qs}, m_dir.path());
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(u"groups       0"_qs));
    }

private:
    // Shared by every slot that does not make its own folder; removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // The names in m_dir after initTestCase.
    QStringList m_fixtures;
};

// Creates a QCoreApplication without a GUI for the slots, including QProcess.
QTEST_GUILESS_MAIN(TestDedupeCli)
#include "test_dedupe_cli.moc"
