/*
 * The command-line front end of the de-duplication tool: it parses the arguments into Options,
 * then runs either the single search or one of three stages (learn, score, cluster) that split the
 * same work into separate commands. Each path reads and checks what it needs (the list, a model
 * file, the decisions, whether the outputs can be written) before the long computation. That
 * computation runs under a terminal progress bar through searched, and the results go out through
 * writeFiles. The stages share nothing but files: learn records the list's identity, header and
 * roles beside the model, score checks them and writes one shard's pairs, and cluster checks every
 * shard's pair file against the same list before grouping. run turns any escaping exception into a
 * message and an exit code.
 */
#include "DedupeCommand.h"

#include "core/Failure.h"
#include "i18n/ListTexts.h"
#include "lists/CsvWrite.h"
#include "lists/ColumnRoles.h"
#include "lists/ContactColumns.h"
#include "lists/ContactListFile.h"
#include "lists/DecisionsFile.h"
#include "lists/Dedupe.h"
#include "lists/DedupeStageFiles.h"
#include "lists/ListInput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tarnwick::dedupe_tool {
namespace {

// The default --lang, and also the language in which list problems and the reading report are
// printed, whatever --lang says.
constexpr int kEnglish = 1;
// Passed to listReadingReport each time the outcome of reading the list is printed to err.
constexpr int kRejectionsShown = 10;

// Printed to out on --help (exit Success), and to err after an option error or a --role or
// --decisions problem (exit BadOptions).
const char kUsage[] =
    "usage: tarnwick-dedupe LIST.csv --report R.csv --golden G.csv [--threshold P] [--threads N]\n"
    "                       [--pairs P.csv] [--lang 1-5] [--model] [--all-pairs] [--role COLUMN=ROLE]...\n"
    "                       [--decisions D.csv]\n"
    "  --report R.csv   every contact in a group of duplicates: Cluster (the group's number), ID,\n"
    "                   Probability, the list's columns\n"
    "  --golden G.csv   the de-duplicated list: one row per group and every other contact\n"
    "  --threshold P    probability (0-1], or percent (50 or 50%), at which two contacts are the same\n"
    "                   person (default 0.5)\n"
    "  --threads N      threads to search on (default and most: all cores)\n"
    "  --pairs P.csv    every pair kept: ID a, ID b, probability, the level of each field\n"
    "  --lang 1-5       engine language: 1 English 2 French 3 German 4 Italian 5 Spanish (default 1)\n"
    "  --model          also show the model learnt: per field and level m, u and the weight in bits\n"
    "  --all-pairs      compare every pair of contacts, no blocking (slow: to measure what blocking misses)\n"
    "  --role C=ROLE    read column C (its header or its number from 1) as ROLE, whatever its header and\n"
    "                   values suggest; repeatable. ROLE is a role's name as the tool prints it: first name,\n"
    "                   surname, whole name, title, position, company, address, address 2, house number,\n"
    "                   town, county, post code, telephone, e-mail, date of birth, identifier, language,\n"
    "                   category, free text, row ID, nothing\n"
    "  --decisions D.csv  the corrections saved by the window (Save decisions): pairs of IDs that are\n"
    "                   different people and IDs taken out of their groups; the groups respect them\n"
    "The same search in stages, for a cluster of machines (each stage a command of its own):\n"
    "  tarnwick-dedupe learn LIST.csv --model M.json [--lang 1-5] [--threads N] [--role COLUMN=ROLE]...\n"
    "      the column roles and the model, learnt from the list, to a model file (JSON)\n"
    "  tarnwick-dedupe score LIST.csv --model M.json --shard I/W --out PAIRS [--threads N]\n"
    "      the pairs of shard I of W (0 <= I < W) scored with the model, to a pair file\n"
    "  tarnwick-dedupe cluster LIST.csv --model M.json --report R.csv --golden G.csv [--pairs P.csv]\n"
    "                         [--threshold P] PAIRS...\n"
    "      the pair files of all W shards to the files the single run writes, byte for byte\n";

// Chosen from the first argument alone; any other first word, such as a list path or an option,
// means the single Search.
enum class Command { Search, Learn, Score, Cluster };

// Filled by parse. threads stays 0 until runTool replaces it with the core count, and shards stays
// 0 unless --shard was given, which parse requires for score.
struct Options {
    Command command = Command::Search;
    QString list, report, golden, pairs, decisions;
    QString modelFile, out;  // learn, score, cluster: the model file; score: the pair file
    // Set together from --shard I/W; parse keeps 1 <= shards <= 4096 and 0 <= shard < shards.
    int shard = 0, shards = 0;
    QStringList pairFiles;   // cluster
    // Always a probability in (0, 1] once parse has run, whether it was written as 0.5, 50 or 50%.
    double threshold = dedupe::kDefaultThreshold;
    int threads = 0;
    int language = kEnglish;
    // The flag form of --model, in the single search only; in a stage --model takes a value, which
    // goes to modelFile.
    bool model = false;
    // parse refuses it for the stages.
    bool allPairs = false;
    QList<QPair<QString, ColumnRole>> roles;  // --role: the column as written, its role
};

// Converts to the local 8-bit encoding and writes the text as it is; callers add their own
// newline.
void print(FILE *f, const QString &text) { std::fputs(text.toLocal8Bit().constData(), f); }

// One file whatever the path that names it: a link, a hard link, ./ or ../.
struct FileIdentity {
    // The resolved path, used for the comparison when the file does not exist yet.
    QString path;
    // device and inode are filled only when this is true, that is, when stat succeeded.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// stat follows symbolic links, so a link and its target get the same device and inode, and two
// hard links share them as well.
FileIdentity identify(const QString &path)
{
    FileIdentity id;
    id.path = dedupe::resolvedFilePath(path);
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        id.exists = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
    }
    return id;
}

bool sameFile(const FileIdentity &a, const FileIdentity &b)
{
    if (a.exists && b.exists)
        return a.device == b.device && a.inode == b.inode;
    return a.path == b.path;
}

// A whole number within [low, high], nothing else (no fraction, no exponent).
bool wholeNumber(const QString &text, int low, int high, int &value)
{
    // toInt takes only integer text, so "1.5" and "1e3" fail. On any failure value is left
    // untouched; e.g. "0" with low 1 returns false.
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    value = v;
    return true;
}

// An error in the options: the message and the usage; empty when all is well.
QString parse(const QStringList &args, Options &o)
{
    auto number = [](const QString &text, double &value) {
        bool ok = false;
        value = text.toDouble(&ok);
        return ok;
    };
    qsizetype first = 0;
    if (!args.isEmpty()) {
        const QString &c = args.first();
        o.command = c == u"learn" ? Command::Learn
                    : c == u"score" ? Command::Score
                    : c == u"cluster" ? Command::Cluster
                                      : Command::Search;
        // With a stage word first, the arguments start after it; otherwise the first argument is
        // an ordinary one, such as the list.
        first = o.command == Command::Search ? 0 : 1;
    }
    const bool stage = o.command != Command::Search;
    for (qsizetype i = first; i < args.size(); ++i) {
        const QString &a = args[i];
        // --model, --shard and --out take a value only in a stage. In the single search --shard
        // and --out fall to the unknown-option error, and --model is a flag.
        const bool takesValue = a == u"--report" || a == u"--golden" || a == u"--pairs" || a == u"--threshold"
                                || a == u"--threads" || a == u"--lang" || a == u"--role" || a == u"--decisions"
                                || (stage && (a == u"--model" || a == u"--shard" || a == u"--out"));
        // The sentinel "help" tells runTool to print the usage and succeed. It counts only if no
        // earlier argument has already returned an error.
        if (a == u"--help" || a == u"-h")
            return QStringLiteral("help");
        if (a == u"--model" && !stage) {
            o.model = true;
            continue;
        }
        if (a == u"--all-pairs") {
            o.allPairs = true;
            continue;
        }
        // A lone "-" is not taken as an option, so it is read as a path.
        if (!takesValue) {
            if (a.startsWith(u'-') && a.size() > 1)
                return QStringLiteral("unknown option %1").arg(a);
            // The first plain argument is the list. In cluster every later one is a pair file; in
            // any other command a second one is an error.
            if (o.command == Command::Cluster && !o.list.isEmpty())
                o.pairFiles.append(a);
            else if (!o.list.isEmpty())
                return QStringLiteral("one list at a time: %1 and %2").arg(o.list, a);
            else
                o.list = a;
            continue;
        }
        // An option that takes a value as the last argument has nothing to read.
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(a);
        // ++i consumes the value whatever it looks like, so "--report --golden" makes "--golden"
        // the report's path.
        const QString v = args[++i];
        double x = 0;
        if (a == u"--report")
            o.report = v;
        else if (a == u"--golden")
            o.golden = v;
        else if (a == u"--pairs")
            o.pairs = v;
        else if (a == u"--decisions")
            o.decisions = v;
        else if (a == u"--model")
            o.modelFile = v;
        else if (a == u"--out")
            o.out = v;
        else if (a == u"--shard") {
            const QStringList parts = v.split(u'/');
            int count = 0, index = 0;
            // W is parsed first, so it can bound I: "3/4" is shard 3 of 4, while "4/4", "0/0" and
            // "1/2/3" are refused.
            if (parts.size() != 2 || !wholeNumber(parts[1], 1, 4096, count) || !wholeNumber(parts[0], 0, count - 1, index))
                return QStringLiteral("--shard takes I/W, a shard from 0 to W-1 of W (at most 4096), not %1").arg(v);
            o.shard = index;
            o.shards = count;
        }
        else if (a == u"--role") {
            // The last '=' splits, so a column name may hold '=': "a=b=surname" names column
            // "a=b". eq > 0 needs a non-empty column part, so "=surname" fails.
            const qsizetype eq = v.lastIndexOf(u'=');
            const std::optional<ColumnRole> role = eq > 0 ? columnRoleNamed(QStringView(v).sliced(eq + 1)) : std::nullopt;
            if (!role)
                return QStringLiteral("--role takes COLUMN=ROLE with one of the roles below, not %1").arg(v);
            o.roles.append({v.left(eq).trimmed(), *role});
        }
        else if (a == u"--threshold") {
            // 50 and 50% are the window's 50 %; 0.5 is a probability.
            const bool percent = v.endsWith(u'%');
            // The negated range also refuses NaN. "0", "-1" and "150" are refused; "100%" and
            // "100" both pass.
            if (!number(percent ? v.chopped(1) : v, x) || !(x > 0.0 && x <= 100.0))
                return QStringLiteral("--threshold takes a probability above 0 and at most 1, or a percentage, not %1")
                    .arg(v);
            // A percent sign, or a number above 1, is divided by 100: "50%" and "50" give 0.5,
            // "0.5" stays 0.5, "1" is a probability of 1, and "1%" gives 0.01.
            o.threshold = percent || x > 1.0 ? x / 100.0 : x;
        } else if (a == u"--threads") {
            // A failed value leaves o.threads untouched, but the error return ends parsing anyway.
            if (!wholeNumber(v, 1, 256, o.threads))
                return QStringLiteral("--threads takes a whole number from 1 to 256, not %1").arg(v);
        } else {
            // Only --lang can reach this branch, since every other option that takes a value is
            // handled above.
            if (!wholeNumber(v, 1, 5, o.language))
                return QStringLiteral("--lang takes 1 (English) to 5 (Spanish), not %1").arg(v);
        }
    }
    // These checks run after the whole loop, so an unknown option or a bad value is reported ahead
    // of a missing list or file.
    if (o.list.isEmpty())
        return QStringLiteral("no list given");
    if (stage && o.modelFile.isEmpty())
        return QStringLiteral("--model M.json is needed");
    if (stage && o.allPairs)
        return QStringLiteral("--all-pairs is for the single run");
    if (o.command == Command::Score && (o.shards == 0 || o.out.isEmpty()))
        return QStringLiteral("score needs --shard I/W and --out PAIRS");
    if (o.command == Command::Cluster && o.pairFiles.isEmpty())
        return QStringLiteral("cluster needs the pair files of every shard");
    if ((o.command == Command::Search || o.command == Command::Cluster) && (o.report.isEmpty() || o.golden.isEmpty()))
        return QStringLiteral("both --report and --golden are needed");
    // Compared as files, not as names: a link to the list is the list.
    const FileIdentity list = identify(o.list);
    // Only learn writes the model file; score and cluster read it. It stays empty for them so that
    // it is skipped below and not treated as an output.
    const QString learntModel = o.command == Command::Learn ? o.modelFile : QString();
    // Each entry refers to a member of o. An empty path is an output that was not asked for, and
    // the loop skips it.
    const struct {
        const QString &path;
        const char *what;
    } outputs[] = {{o.report, "the report"},
                   {o.golden, "the de-duplicated list"},
                   {o.pairs, "the pairs file"},
                   {learntModel, "the model file"},
                   {o.out, "the pair file"}};
    // Identified only when given; the default FileIdentity is never compared, because of the
    // isEmpty test below.
    const FileIdentity decisions = o.decisions.isEmpty() ? FileIdentity{} : identify(o.decisions);
    // Gets an entry for every output, even an empty one, so written[k] stays lined up with
    // outputs[k].
    QList<FileIdentity> written;
    for (const auto &out : outputs) {
        const FileIdentity id = out.path.isEmpty() ? FileIdentity{} : identify(out.path);
        written.append(id);
        if (out.path.isEmpty())
            continue;
        if (sameFile(id, list))
            return QStringLiteral("%1 would overwrite the list").arg(out.path);
        if (!o.decisions.isEmpty() && sameFile(id, decisions))
            return QStringLiteral("%1 would overwrite the decisions file").arg(out.path);
        // Each output is compared only with the ones before it: "--report x.csv --golden ./x.csv"
        // gives "./x.csv would overwrite the report".
        for (qsizetype k = 0; k + 1 < written.size(); ++k)
            if (!outputs[k].path.isEmpty() && sameFile(id, written[k]))
                return QStringLiteral("%1 would overwrite %2").arg(out.path, QLatin1String(outputs[k].what));
    }
    // An empty string means every option is valid.
    return {};
}

// A bar on a terminal, redrawn five times a second until stopped.
class ProgressBar {
public:
    // The drawing thread starts only when err is a terminal. Otherwise nothing is drawn, and the
    // destructor returns at once.
    ProgressBar(dedupe::Progress &progress, FILE *err) : m_progress(progress), m_err(err)
    {
        if (isatty(fileno(err)))
            m_thread = std::thread([this] { loop(); });
    }
    // m_stop is set under the mutex so that the waiting predicate sees it. The thread is woken and
    // joined, and one last frame shows the final state before the newline ends the bar's line.
    ~ProgressBar()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
        draw();
        std::fputc('\n', m_err);
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        // wait_for with a predicate returns false when 200 ms pass without a stop, which draws a
        // frame, and true once m_stop is set, which ends the loop.
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stop; }))
            draw();
    }
    void draw()
    {
        static const char *const kStages[] = {"reading keys", "blocking", "learning", "scoring"};
        // Reads the atomics the search updates. total is at least 1, so there is no division by
        // zero before it is known, and share is capped at 1.
        const qint64 total = std::max<qint64>(1, m_progress.total.load());
        const double share = std::min(1.0, double(m_progress.done.load()) / double(total));
        constexpr int kWidth = 40;
        // E.g. done 30 of total 120: share 0.25 gives 10 '#', 30 '.' and "25%".
        const int filled = int(share * kWidth);
        std::fprintf(m_err, "\r[%s%s] %3d%% %-12s", std::string(size_t(filled), '#').c_str(),
                     std::string(size_t(kWidth - filled), '.').c_str(), int(share * 100),
                     kStages[std::clamp(m_progress.stage.load(), 0, 3)]);
        std::fflush(m_err);
    }

    // A reference: the Progress must outlive the bar, which searched ensures by declaring it
    // first.
    dedupe::Progress &m_progress;
    FILE *m_err;
    std::thread m_thread;
    // Guards m_stop between the drawing thread and the destructor.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};

// One step of the search on o.threads with the progress bar on `err`;
// false, said, when it was stopped.
bool searched(const Options &o, FILE *err, dedupe::SearchResult &result,
              const std::function<dedupe::SearchResult(const dedupe::SearchOptions &, dedupe::Progress &)> &step)
{
    // progress outlives the inner block, and bar is destroyed inside it. Its thread is therefore
    // joined and its last frame drawn as soon as step returns, before any message about a stop is
    // printed.
    dedupe::Progress progress;
    dedupe::SearchOptions options;
    options.threads = o.threads;
    options.allPairs = o.allPairs;
    {
        ProgressBar bar(progress, err);
        // step is the learn, score or search call, given the thread count and the all-pairs choice
        // taken from the options.
        result = step(options, progress);
    }
    if (result.cancelled)
        print(err, u"tarnwick-dedupe: the search was stopped\n"_qs);
    return !result.cancelled;
}

// The header and each row use the same fieldInUse test, so their columns line up. The probability
// is written with four decimals, and a field with no level (kMissing) gets an empty cell.
QByteArray pairsFile(const dedupe::ListInput &in, const dedupe::Model &model, const QList<dedupe::ScoredPair> &pairs)
{
    QStringList header{u"ID a"_qs, u"ID b"_qs, u"Probability"_qs, u"Swapped"_qs};
    for (int f = 0; f < dedupe::FieldCount; ++f)
        if (dedupe::fieldInUse(model, f))
            header.append(dedupe::fieldName(in, model, f));
    QByteArray out;
    csv::appendRow(out, header);
    for (const dedupe::ScoredPair &p : pairs) {
        QStringList row{in.records[p.a].id, in.records[p.b].id, QString::number(double(p.probability), 'f', 4),
                        p.swappedNames ? u"1"_qs : u"0"_qs};
        for (int f = 0; f < dedupe::FieldCount; ++f)
            if (dedupe::fieldInUse(model, f))
                row.append(p.level[size_t(f)] == dedupe::kMissing ? QString() : QString::number(p.level[size_t(f)]));
        // IDs come from the list: a spreadsheet must not run one as a formula.
        csv::appendRow(out, row);
    }
    return out;
}

// What the checks after learning found; with a failed one the model is the fallback's.
QString checkText(const dedupe::ListInput &in, const dedupe::Model &model)
{
    // The field name is looked up before the switch, even for the outcomes that do not use it.
    const QString field = dedupe::fieldName(in, model, model.checkField);
    QString failed;
    switch (model.check) {
    case dedupe::ModelSound: return QStringLiteral("passed");
    case dedupe::ModelNotSettled: failed = QStringLiteral("the learning did not settle"); break;
    case dedupe::ModelAgreementAgainst:
        failed = QStringLiteral("exact agreement on %1, rare among any two contacts, weighed against").arg(field);
        break;
    case dedupe::ModelLevelsInverted:
        failed = QStringLiteral("disagreeing on %1 weighed more than agreeing").arg(field);
        break;
    // Any other check outcome falls here.
    default: failed = QStringLiteral("the share of duplicates learnt was implausible"); break;
    }
    return QStringLiteral("failed: %1; fallback: fixed agreement rates, only the share of duplicates learnt").arg(failed);
}

void printModel(FILE *out, const dedupe::ListInput &in, const dedupe::Model &model)
{
    // Each row gives a field, a level, m, u and their weight.
    std::fprintf(out, "%-12s %5s %9s %9s %7s\n", "field", "level", "m", "u", "bits");
    for (int f = 0; f < dedupe::FieldCount; ++f) {
        if (!dedupe::fieldInUse(model, f))
            continue;
        const QByteArray name = dedupe::fieldName(in, model, f).toLocal8Bit();
        for (int l = 0; l < model.levels[size_t(f)]; ++l) {
            const double m = model.m[size_t(f)][size_t(l)], u = model.u[size_t(f)][size_t(l)];
            // The weight is log2(m/u), with each floored at 1e-6 so that a zero gives no infinity:
            // m 0.9, u 0.01 gives log2(90), about 6.49 bits.
            std::fprintf(out, "%-12s %5d %9.6f %9.6f %7.2f\n", name.constData(), l, m, u,
                         std::log2(std::max(m, 1e-6) / std::max(u, 1e-6)));
        }
    }
    std::fprintf(out, "households   %s\n",
                 model.households ? "yes: a place shared by other first names (or an empty one) is not counted"
                                  : "none: a place shared by one surname counts, whatever the first names");
}

// The 0-based column a --role names: its number from 1, or its header
// (as written, else ignoring case, spaces and punctuation); -1 with `problem`.
int columnNamed(const QString &name, const QStringList &header, QString &problem)
{
    // Text that reads as a number is always a column number, even when a header has the same
    // digits: "2" is index 1, while "7" in a 3-column list is an error.
    bool number = false;
    const int n = name.toInt(&number);
    if (number) {
        if (n >= 1 && n <= header.size())
            return n - 1;
        problem = QStringLiteral("--role: the list has columns 1 to %1, not %2").arg(header.size()).arg(name);
        return -1;
    }
    // As written first, then ignoring case, spaces and punctuation.
    for (const bool loosely : {false, true}) {
        QList<int> found;
        for (int c = 0; c < header.size(); ++c)
            if (loosely ? !foldedName(name).isEmpty() && foldedName(header[c]) == foldedName(name)
                        : header[c].trimmed() == name)
                found.append(c);
        if (found.size() > 1) {
            problem = QStringLiteral("--role: %1 names columns %2 and %3; give its number")
                          .arg(name)
                          .arg(found[0] + 1)
                          .arg(found[1] + 1);
            return -1;
        }
        if (found.size() == 1)
            return found.first();
    }
    problem = QStringLiteral("--role: the list has no column %1").arg(name);
    return -1;
}

// One line per column: its header, its role and what decided it, and a word
// where the role is not what the search reads it for.
void printRoles(FILE *out, const ContactList &file, const dedupe::ListInput &in)
{
    // ContactColumns is worked out from the roles alone, in column order, to see which column the
    // search takes for each role.
    const ContactColumns columns = contactColumnsOf([&] {
        QList<ColumnRole> roles;
        for (const ColumnRoleChoice &c : file.roles)
            roles.append(c.role);
        return roles;
    }());
    for (qsizetype c = 0; c < file.roles.size(); ++c) {
        const ColumnRoleChoice &choice = file.roles[c];
        // Indexed by the choice's source, in this order.
        static const char *const kBy[] = {"its header", "its values", "--role"};
        QString note;
        const int field = fieldOfRole(choice.role);
        // Two columns have the same field role, and the search reads the other one.
        if (field >= 0 && columns.field[size_t(field)] != c)
            note = QStringLiteral("; another column holds it: kept as written");
        else if (choice.role == ColumnRole::WholeName && columns.wholeName != c)
            note = QStringLiteral("; first name or surname have columns: kept as written");
        else if (choice.role == ColumnRole::RowId && (c != columns.rowId || in.idExtra < 0))
            note = QStringLiteral("; not one value per row: the IDs are row numbers");
        else if (choice.role == ColumnRole::Category || choice.role == ColumnRole::FreeText) {
            // Of the list's extra columns, the ones the search compares. This column's place among
            // columns.extras decides which of the two notes it gets.
            const auto compared = dedupe::otherColumnsOf(in.extraKinds);
            const qsizetype extra = columns.extras.indexOf(int(c));
            note = std::find(compared.begin(), compared.end(), int(extra)) != compared.end()
                       ? QStringLiteral("; compared as written, one bit at most")
                       : QStringLiteral("; four such columns are compared already: kept, not compared");
        }
        // The column number is 1-based and padded to four characters. A header missing at index c
        // prints as empty, through value().
        print(out, QStringLiteral("column %1 %2 -> %3 (by %4%5)\n")
                       .arg(QString::number(c + 1).leftJustified(4), file.header.value(c), columnRoleName(choice.role),
                            QLatin1StringView(kBy[int(choice.source)]), note));
    }
}

// Reads the list with the roles given (names of --role, or every column's
// role from a model file); Success, or the exit code after the message.
int readList(Engine &engine, const Options &o, const QStringList *modelRoles, FILE *err, ContactList &file)
{
    // A folder is refused before any reading is tried.
    if (QFileInfo(o.list).isDir()) {
        print(err, QStringLiteral("tarnwick-dedupe: %1 is a folder, not a contact list\n").arg(o.list));
        return BadList;
    }
    try {
        ColumnRoleOverrides given;
        // With a model's roles, each column gets the role stored at its index. A name
        // columnRoleNamed does not know adds no override for that column.
        if (modelRoles) {
            for (qsizetype c = 0; c < modelRoles->size(); ++c)
                if (const std::optional<ColumnRole> role = columnRoleNamed((*modelRoles)[c]))
                    given.insert(int(c), *role);
        } else if (!o.roles.isEmpty()) {
            // The header is read here only to resolve the --role names. The first name that fails
            // stops the run with the usage and BadOptions.
            const QStringList header = readColumnRoles(o.list, &engine, o.language).header;
            for (const auto &[name, role] : o.roles) {
                QString problem;
                const int column = columnNamed(name, header, problem);
                if (column < 0) {
                    print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(problem));
                    std::fputs(kUsage, err);
                    return BadOptions;
                }
                given.insert(column, role);
            }
        }
        file = readContactList(o.list, &engine, o.language, given);
    } catch (const ListProblem &p) {
        // "Cannot open file x.csv" names the file itself.
        const QString text = listProblemText(kEnglish, p);
        print(err, p.key() == ListCannotRead ? QStringLiteral("tarnwick-dedupe: %1\n").arg(text)
                                             : QStringLiteral("tarnwick-dedupe: %1: %2\n").arg(o.list, text));
        return BadList;
    } catch (const Failure &f) {
        print(err, QStringLiteral("tarnwick-dedupe: %1: %2\n").arg(o.list, f.message()));
        return BadList;
    }
    // Printed whenever there is something to report, even when reading succeeded.
    if (const QString told = listReadingReport(kEnglish, file, kRejectionsShown); !told.isEmpty())
        print(err, told + u'\n');
    // A list with nothing left to compare is an error, not an empty result.
    if (file.contacts.isEmpty()) {
        print(err, QStringLiteral("tarnwick-dedupe: %1: no contact to compare\n").arg(o.list));
        return BadList;
    }
    return Success;
}

// Before the search, not after it: a long search should not end in nothing.
int checkOutputs(const QStringList &paths, FILE *err)
{
    // Empty paths, such as a --pairs not given, are skipped. The first path that fails ends the
    // check with CannotWrite.
    try {
        for (const QString &path : paths)
            if (!path.isEmpty())
                dedupe::checkWritable(path);
    } catch (const Failure &f) {
        print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
        return CannotWrite;
    }
    return Success;
}

int writeFiles(const QList<dedupe::OutputFile> &files, FILE *err)
{
    try {
        // All the files of one step go in a single call, and any Failure from it becomes
        // CannotWrite.
        dedupe::writeAllOrNone(files);
    } catch (const Failure &f) {
        print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
        return CannotWrite;
    }
    return Success;
}

// An open failure and a read error give the same message. Each is thrown as a Failure for the
// caller to report.
QByteArray readWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open file %1").arg(path));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Failure(QStringLiteral("Cannot open file %1").arg(path));
    return bytes;
}

// The printed role name of each column in column order. learn stores it in the model file, and
// readListOfModel both passes it back to readList and compares against it.
QStringList roleNames(const ContactList &file)
{
    QStringList names;
    for (const ColumnRoleChoice &c : file.roles)
        names.append(columnRoleName(c.role));
    return names;
}

// The model file a stage is given, checked against the list it is run on:
// a model of another list, or a damaged one, is refused before anything is
// read or written.
int readModel(const Options &o, dedupe::ModelFile &model, dedupe::ListIdentity &list, FILE *err)
{
    // The model is read before the list is identified, so a damaged model is reported as BadModel
    // even when the list could not be read either.
    try {
        model = dedupe::parseModelFile(readWhole(o.modelFile));
    } catch (const Failure &f) {
        print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
        return BadModel;
    } catch (const dedupe::StageFileProblem &p) {
        print(err, QStringLiteral("tarnwick-dedupe: %1 cannot be used: %2\n").arg(o.modelFile, p.text()));
        return BadModel;
    }
    try {
        list = dedupe::identifyList(o.list);
    } catch (const Failure &f) {
        print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
        return BadList;
    }
    // The fingerprint and the byte count must both match the list the model was learnt from;
    // otherwise the result is BadModel.
    if (list.fingerprint != model.list.fingerprint || list.bytes != model.list.bytes) {
        print(err, QStringLiteral("tarnwick-dedupe: %1 was learnt from another list (%2, %3 bytes), not from %4 "
                                  "(%5 bytes): learn the model from this list\n")
                       .arg(o.modelFile, model.list.file)
                       .arg(model.list.bytes)
                       .arg(o.list)
                       .arg(list.bytes));
        return BadModel;
    }
    return Success;
}

// The search reads the list's input, which shares the values: the rows
// as read need not be held beside it.
void releaseRows(ContactList &file)
{
    // header and roles are kept, because learnStage and printRoles read them after this. Only the
    // per-row data goes.
    file.contacts = {};
    file.extras = {};
    file.languages = {};
    file.lines = {};
    file.notices = {};
    file.rejected = {};
}

int learnStage(Engine &engine, const Options &o, FILE *out, FILE *err)
{
    dedupe::ListIdentity identity;
    try {
        // The identity is taken before the list is read. For a folder the error is passed over
        // here, so that readList prints its own folder message.
        identity = dedupe::identifyList(o.list);
    } catch (const Failure &f) {
        if (!QFileInfo(o.list).isDir()) {
            print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
            return BadList;
        }
    }
    ContactList file;
    if (const int code = readList(engine, o, nullptr, err, file); code != Success)
        return code;
    // The model file is checked as writable only after the list has been read, and before the
    // learning starts.
    if (const int code = checkOutputs({o.modelFile}, err); code != Success)
        return code;
    const dedupe::ListInput in = dedupe::toListInput(file, o.language);
    printRoles(out, file, in);
    releaseRows(file);
    dedupe::SearchResult result;
    if (!searched(o, err, result, [&](const dedupe::SearchOptions &options, dedupe::Progress &progress) {
            return dedupe::learnModel(engine, in, options, progress);
        }))
        return Failed;
    dedupe::ModelFile model;
    // The model records the list's identity, header, roles, language and contact count, which
    // readModel and readListOfModel check in the later stages.
    model.list = identity;
    model.list.header = file.header;
    model.list.roles = roleNames(file);
    model.list.language = o.language;
    model.list.contacts = in.records.size();
    model.blockedPairs = result.comparisons;
    model.model = result.model;
    if (const int code = writeFiles({{o.modelFile, dedupe::formatModelFile(model)}}, err); code != Success)
        return code;
    // The same lines the single search prints for contacts and model, with the blocked pair count
    // in place of the comparisons.
    print(out, QStringLiteral("contacts     %1\nblocked      %2 pairs\nmodel        prior %3, %4 iterations; checks %5\n")
                   .arg(in.records.size())
                   .arg(result.comparisons)
                   .arg(result.model.prior, 0, 'g', 3)
                   .arg(result.model.iterations)
                   .arg(checkText(in, result.model)));
    if (o.model)
        printModel(out, in, result.model);
    return Success;
}

// The list as the model file says it was read: its roles and language.
int readListOfModel(Engine &engine, Options o, const dedupe::ModelFile &model, FILE *err, ContactList &file,
                    dedupe::ListInput &in)
{
    // o is a copy, so the model's language replaces --lang here without changing the caller's
    // options.
    o.language = model.list.language;
    if (const int code = readList(engine, o, &model.list.roles, err, file); code != Success)
        return code;
    // Any change in the header, in a column's role or in the contact count since learning means
    // the pairs would not fit this list, so the model is refused.
    if (file.header != model.list.header || roleNames(file) != model.list.roles
        || file.contacts.size() != model.list.contacts) {
        print(err, QStringLiteral("tarnwick-dedupe: %1 was not read as %2 says it was learnt; learn the model again\n")
                       .arg(o.list, o.modelFile));
        return BadModel;
    }
    in = dedupe::toListInput(file, o.language);
    releaseRows(file);
    return Success;
}

int scoreStage(Engine &engine, const Options &o, FILE *out, FILE *err)
{
    // The order is model, list, output check, then scoring; nothing long runs until every input
    // has passed.
    dedupe::ModelFile model;
    dedupe::ListIdentity identity;
    if (const int code = readModel(o, model, identity, err); code != Success)
        return code;
    ContactList file;
    dedupe::ListInput in;
    if (const int code = readListOfModel(engine, o, model, err, file, in); code != Success)
        return code;
    if (const int code = checkOutputs({o.out}, err); code != Success)
        return code;
    dedupe::SearchResult result;
    if (!searched(o, err, result, [&](const dedupe::SearchOptions &options, dedupe::Progress &progress) {
            return dedupe::scoreShard(engine, in, model.model, o.shard, o.shards, options, progress);
        }))
        return Failed;
    dedupe::ShardPairs pairs{identity.fingerprint, o.shard, o.shards, result.comparisons, result.pairs};
    if (const int code = writeFiles({{o.out, dedupe::formatPairFile(pairs)}}, err); code != Success)
        return code;
    print(out, QStringLiteral("shard        %1 of %2\ncomparisons  %3\npairs        %4 kept\n")
                   .arg(o.shard)
                   .arg(o.shards)
                   .arg(result.comparisons)
                   .arg(result.pairs.size()));
    return Success;
}

// The clusters of the scored pairs and the files they make.
int writeResults(const Options &o, const dedupe::ListInput &in, const dedupe::Model &model,
                 const QList<dedupe::ScoredPair> &pairs, const dedupe::Decisions &decisions,
                 QList<dedupe::Cluster> &clusters, double &clusterSeconds, FILE *err)
{
    // Only formClusters is timed, not the formatting or the writing of the files.
    QElapsedTimer clustering;
    clustering.start();
    clusters = dedupe::formClusters(int(in.records.size()), pairs, o.threshold, decisions);
    clusterSeconds = double(clustering.nsecsElapsed()) / 1e9;
    // The report and the de-duplicated list are always written; the pairs file only with --pairs.
    // All of them go to one writeFiles call.
    QList<dedupe::OutputFile> files{{o.report, dedupe::formatReport(in, pairs, clusters)},
                                    {o.golden, dedupe::formatDeduplicated(in, clusters)}};
    if (!o.pairs.isEmpty())
        files.append({o.pairs, pairsFile(in, model, pairs)});
    return writeFiles(files, err);
}

// The user's corrections (--decisions), read before the search: a long
// search should not end in a wrong option. Exit code, Success when read.
int readDecisions(const Options &o, const dedupe::ListInput &in, dedupe::Decisions &decisions, FILE *err)
{
    // Without --decisions, decisions stays as the caller made it and Success is returned.
    if (o.decisions.isEmpty())
        return Success;
    dedupe::DecisionIds ids;
    try {
        ids = dedupe::readDecisionsFile(o.decisions);
    } catch (const ListProblem &p) {
        print(err, QStringLiteral("tarnwick-dedupe: --decisions: %1\n").arg(listProblemText(kEnglish, p)));
        std::fputs(kUsage, err);
        return BadOptions;
    }
    int unknown = 0;
    decisions = dedupe::decisionsOf(dedupe::recordIds(in), ids, &unknown);
    // IDs the list does not hold are a warning, not an error: e.g. "3 of 10 decisions" are left
    // aside and the rest apply.
    if (unknown > 0)
        print(err, QStringLiteral("tarnwick-dedupe: %1: %2 of %3 decisions name IDs the list does not hold: "
                                  "left aside\n")
                       .arg(o.decisions)
                       .arg(unknown)
                       .arg(ids.different.size() + ids.takenOut.size()));
    return Success;
}

// Empty without --decisions, so callers can append it unconditionally.
QString decisionsText(const Options &o, const dedupe::Decisions &decisions)
{
    if (o.decisions.isEmpty())
        return {};
    return QStringLiteral("decisions    different people (pairs): %1; taken out: %2\n")
        .arg(decisions.differentPeople.size())
        .arg(decisions.takenOut.size());
}

QString summaryText(const Options &o, const dedupe::ListInput &in, const QList<dedupe::ScoredPair> &pairs,
                    const QList<dedupe::Cluster> &clusters, qint64 comparisons)
{
    // above counts only pairs at or over the threshold, while pairs.size() counts every pair kept.
    int above = 0, inClusters = 0;
    for (const dedupe::ScoredPair &p : pairs)
        above += p.probability >= o.threshold;
    for (const dedupe::Cluster &c : clusters)
        inClusters += int(c.members.size());
    // Each group becomes one row of the de-duplicated list: 100 contacts with 4 groups holding 10
    // give 100 - 10 + 4 = 94 rows.
    return QStringLiteral("contacts     %1\n"
                          "comparisons  %2\n"
                          "pairs        %3 at or above %4 (%5 kept for a lower threshold)\n"
                          "groups       %6 holding %7 contacts; de-duplicated list: %8 rows\n")
        .arg(in.records.size())
        .arg(comparisons)
        .arg(above)
        .arg(o.threshold)
        .arg(pairs.size())
        .arg(clusters.size())
        .arg(inClusters)
        .arg(in.records.size() - inClusters + clusters.size());
}

int clusterStage(Engine &engine, const Options &o, FILE *out, FILE *err)
{
    dedupe::ModelFile model;
    dedupe::ListIdentity identity;
    if (const int code = readModel(o, model, identity, err); code != Success)
        return code;
    // Every shard once, all of one split of this list.
    QList<dedupe::ScoredPair> pairs;
    qint64 comparisons = 0;
    // The path of each shard, indexed by shard number. It is sized from the first file's W, and an
    // empty entry is a shard not yet seen.
    QList<QString> byShard;
    for (const QString &path : o.pairFiles) {
        dedupe::ShardPairs shard;
        try {
            shard = dedupe::parsePairFile(readWhole(path));
        } catch (const Failure &f) {
            print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
            return BadModel;
        } catch (const dedupe::StageFileProblem &p) {
            print(err, QStringLiteral("tarnwick-dedupe: %1 cannot be used: %2\n").arg(path, p.text()));
            return BadModel;
        }
        // Every pair file must come from the list the model was learnt from.
        if (shard.fingerprint != identity.fingerprint) {
            print(err, QStringLiteral("tarnwick-dedupe: %1 holds the pairs of another list\n").arg(path));
            return BadModel;
        }
        if (byShard.isEmpty())
            byShard.resize(shard.shards);
        // Every file must give the same W, and no shard may come twice; either way the run ends
        // with BadModel naming both files or both counts.
        if (shard.shards != byShard.size() || !byShard[shard.shard].isEmpty()) {
            print(err, shard.shards != byShard.size()
                           ? QStringLiteral("tarnwick-dedupe: %1 is shard %2 of %3, the others of %4\n")
                                 .arg(path)
                                 .arg(shard.shard)
                                 .arg(shard.shards)
                                 .arg(byShard.size())
                           : QStringLiteral("tarnwick-dedupe: %1 and %2 are both shard %3\n")
                                 .arg(byShard[shard.shard], path)
                                 .arg(shard.shard));
            return BadModel;
        }
        byShard[shard.shard] = path;
        comparisons += shard.comparisons;
        pairs.append(std::move(shard.pairs));
    }
    // The first shard no file supplied is reported, e.g. "shard 2 of 4 is missing".
    if (const qsizetype missing = byShard.indexOf(QString()); missing >= 0) {
        print(err, QStringLiteral("tarnwick-dedupe: shard %1 of %2 is missing\n").arg(missing).arg(byShard.size()));
        return BadModel;
    }
    // Sorted by (a, b), so the order of the files on the command line does not change the pair
    // order handed to grouping.
    std::sort(pairs.begin(), pairs.end(), [](const dedupe::ScoredPair &x, const dedupe::ScoredPair &y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    ContactList file;
    dedupe::ListInput in;
    if (const int code = readListOfModel(engine, o, model, err, file, in); code != Success)
        return code;
    // Each pair's b index is checked against the list's contact count before any pair is used.
    for (const dedupe::ScoredPair &p : pairs)
        if (p.b >= in.records.size()) {
            print(err, QStringLiteral("tarnwick-dedupe: the pair files name contacts the list does not have\n"));
            return BadModel;
        }
    // The decisions are read and the outputs checked before grouping, and only then are the files
    // written.
    dedupe::Decisions decisions;
    if (const int code = readDecisions(o, in, decisions, err); code != Success)
        return code;
    if (const int code = checkOutputs({o.report, o.golden, o.pairs}, err); code != Success)
        return code;
    QList<dedupe::Cluster> clusters;
    double clusterSeconds = 0;
    if (const int code = writeResults(o, in, model.model, pairs, decisions, clusters, clusterSeconds, err);
        code != Success)
        return code;
    print(out, summaryText(o, in, pairs, clusters, comparisons) + decisionsText(o, decisions));
    return Success;
}

int runTool(Engine &engine, const QStringList &args, FILE *out, FILE *err)
{
    Options o;
    // "help" is the sentinel from parse, not an error.
    if (const QString problem = parse(args, o); !problem.isEmpty()) {
        if (problem == u"help") {
            std::fputs(kUsage, out);
            return Success;
        }
        print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(problem));
        std::fputs(kUsage, err);
        return BadOptions;
    }
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
    if (o.threads == 0)
        o.threads = int(std::max(1u, std::thread::hardware_concurrency()));
    // Each stage returns its own exit code; only Search goes on below.
    switch (o.command) {
    case Command::Learn: return learnStage(engine, o, out, err);
    case Command::Score: return scoreStage(engine, o, out, err);
    case Command::Cluster: return clusterStage(engine, o, out, err);
    case Command::Search: break;
    }

    // The same order as the stages: list, decisions and output check, then the roles printed and
    // the rows released, all before the search starts.
    ContactList file;
    if (const int code = readList(engine, o, nullptr, err, file); code != Success)
        return code;
    const dedupe::ListInput in = dedupe::toListInput(file, o.language);
    dedupe::Decisions decisions;
    if (const int code = readDecisions(o, in, decisions, err); code != Success)
        return code;
    if (const int code = checkOutputs({o.report, o.golden, o.pairs}, err); code != Success)
        return code;
    printRoles(out, file, in);
    releaseRows(file);

    QElapsedTimer timer;
    timer.start();
    dedupe::SearchResult result;
    if (!searched(o, err, result, [&](const dedupe::SearchOptions &options, dedupe::Progress &progress) {
            return dedupe::search(engine, in, options, progress);
        }))
        return Failed;
    // The search time is taken here. The "in all" figure reads the same timer again after grouping
    // and writing, so it includes both.
    const double searchSeconds = double(timer.elapsed()) / 1000.0;
    QList<dedupe::Cluster> clusters;
    double clusterSeconds = 0;
    if (const int code = writeResults(o, in, result.model, result.pairs, decisions, clusters, clusterSeconds, err);
        code != Success)
        return code;
    print(out, summaryText(o, in, result.pairs, clusters, result.comparisons)
                   + QStringLiteral("model        prior %1, %2 iterations; checks %3\n"
                                    "time         %4 s search, %5 s groups, %6 s in all\n")
                         .arg(result.model.prior, 0, 'g', 3)
                         .arg(result.model.iterations)
                         .arg(checkText(in, result.model))
                         .arg(searchSeconds, 0, 'f', 2)
                         .arg(clusterSeconds, 0, 'f', 3)
                         .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 2)
                   + decisionsText(o, decisions));
    if (o.model)
        printModel(out, in, result.model);
    return Success;
}

}  // namespace

// bad_alloc is caught before std::exception, which it derives from, so that running out of memory
// gets its own message. Any other exception type passes through, and every caught one ends in
// Failed.
int run(Engine &engine, const QStringList &args, FILE *out, FILE *err)
{
    // Whatever a stage runs into (memory above all, on a large list) ends in
    // a message and an exit code, never in an abort; no output was written.
    try {
        return runTool(engine, args, out, err);
    } catch (const std::bad_alloc &) {
        print(err, u"tarnwick-dedupe: not enough memory for this list; no file was written\n"_qs);
    } catch (const Failure &f) {
        print(err, QStringLiteral("tarnwick-dedupe: %1\n").arg(f.message()));
    } catch (const std::exception &e) {
        print(err, QStringLiteral("tarnwick-dedupe: the search failed: %1\n").arg(QString::fromLocal8Bit(e.what())));
    }
    return Failed;
}

}  // namespace tarnwick::dedupe_tool
