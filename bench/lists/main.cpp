// Figures of the whole-list duplicate search with the real engine, on lists
// written by make_list.py:
//     list_bench LIST.csv [SMALL.csv]
//     list_bench --window LIST.csv
// LIST (100,000 contacts): opening through the capture page, the search on 1
// and 2 threads, the planted pairs in one cluster at the default threshold,
// peak memory with the result window filled, and the single-contact check at
// that size. SMALL (10,000 contacts): recall of blocking against comparing
// every pair, and its planted pairs. --window: the list opened and the result
// window alone, so the peak memory is the program's own, not the searches'
// above held beside it.
// Not a test: run by hand from the run folder.
#include "PlantedPairs.h"
#include "capture/CapturePage.h"
#include "capture/ContactGrid.h"
#include "capture/DuplicateSearch.h"
#include "capture/OpenedList.h"
#include "capture/TfrmListDupes.h"
#include "lists/ContactKeys.h"
#include "lists/ContactListFile.h"
#include "i18n/ListTexts.h"
#include "lists/ContactRecord.h"
#include "lists/Dedupe.h"
#include "core/Failure.h"
#include "engine/VeskorEngine.h"
#include "widgets/TAdvStringGrid.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeView>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace tarnwick;

namespace {

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// CPU time of all the process's threads: with two busy threads it grows twice
// as fast as the clock, unless other work on the machine holds a core.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Resident now, to tell what the window holds from what the search held at its peak.
double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

QString sidePath(const QString &list)
{
    QString base = list;
    if (base.endsWith(QLatin1String(".csv")))
        base.chop(4);
    return base + QStringLiteral(".pairs.csv");
}

// Opens the list as the toolbar button does; the times until the grid is
// usable and until idle time has keyed every contact.
void openList(CapturePage &page, const QString &path, bool print)
{
    page.askListPath = [path] { return path; };
    QElapsedTimer timer;
    timer.start();
    page.sbOpenListClick();
    QApplication::processEvents();
    const double usableMs = msSince(timer);
    while (!page.keysAreCurrent())
        QApplication::processEvents(QEventLoop::AllEvents);
    const double keyedMs = msSince(timer);
    if (print) {
        std::printf("open %d contacts: grid usable %.0f ms (target < 2000 ms), keys current %.0f ms\n",
                    entryRow(page.sgDemo()) - 1, usableMs, keyedMs);
    }
}

struct Search {
    dedupe::SearchResult result;
    double ms = 0, cpu = 0;
};

Search search(Engine &engine, const dedupe::ListInput &list, int threads, bool allPairs)
{
    dedupe::Progress progress;
    dedupe::SearchOptions options;
    options.threads = threads;
    options.allPairs = allPairs;
    QElapsedTimer timer;
    timer.start();
    Search s;
    const double cpuStart = cpuMs();
    s.result = dedupe::search(engine, list, options, progress);
    s.ms = msSince(timer);
    s.cpu = cpuMs() - cpuStart;
    return s;
}

// The pairs a search accepts at the default threshold, as (a, b).
QList<std::pair<int, int>> accepted(const dedupe::SearchResult &result)
{
    QList<std::pair<int, int>> pairs;
    for (const dedupe::ScoredPair &p : result.pairs)
        if (p.probability >= dedupe::kDefaultThreshold)
            pairs.append({p.a, p.b});
    return pairs;
}

void printPlanted(const QString &listPath, int count, const dedupe::SearchResult &result)
{
    const QList<PlantedPair> planted = readPlantedPairs(sidePath(listPath));
    if (planted.isEmpty()) {
        std::printf("planted pairs: none listed in %s\n", qPrintable(sidePath(listPath)));
        return;
    }
    const auto tally = tallyPlanted(planted, count, dedupe::formClusters(count, result.pairs, dedupe::kDefaultThreshold));
    Tally all;
    for (auto it = tally.cbegin(); it != tally.cend(); ++it) {
        QStringList languages;
        for (auto l = it->byLanguage.cbegin(); l != it->byLanguage.cend(); ++l)
            languages.append(QStringLiteral("%1 %2/%3").arg(l.key()).arg(l->found).arg(l->planted));
        std::printf("  planted %-13s %4d / %4d  %5.1f %%  (%s)\n", qPrintable(it.key()), it->found, it->planted,
                    100.0 * it->found / it->planted, qPrintable(languages.join(QStringLiteral(", "))));
        all.found += it->found;
        all.planted += it->planted;
    }
    std::printf("  planted in one cluster, all kinds: %d / %d  %.1f %%\n", all.found, all.planted,
                100.0 * all.found / all.planted);
}

// Of the pairs the model accepts comparing every pair, the share blocking compares too.
void recallOfBlocking(Engine &engine, const dedupe::ListInput &list, const QString &path)
{
    const Search blocked = search(engine, list, 2, false);
    const Search all = search(engine, list, 2, true);
    const QList<std::pair<int, int>> kept = accepted(blocked.result);
    const QList<std::pair<int, int>> wanted = accepted(all.result);
    qsizetype common = 0;
    for (const auto &p : wanted)
        common += std::binary_search(kept.begin(), kept.end(), p) ? 1 : 0;
    std::printf("  recall of blocking at %lld contacts: %lld / %lld accepted pairs = %.2f %% (target >= 99.5 %%); "
                "blocked %lld comparisons in %.0f ms, all pairs %lld in %.0f ms (2 threads)\n",
                static_cast<long long>(list.records.size()), static_cast<long long>(common),
                static_cast<long long>(wanted.size()),
                wanted.isEmpty() ? 100.0 : 100.0 * double(common) / double(wanted.size()),
                static_cast<long long>(blocked.result.comparisons), blocked.ms,
                static_cast<long long>(all.result.comparisons), all.ms);
    std::printf("  planted pairs with blocking:\n");
    printPlanted(path, int(list.records.size()), blocked.result);
}

// The result window as the button opens it, closed once its search is over.
double resultWindow(CapturePage &page)
{
    QElapsedTimer timer;
    timer.start();
    page.sbFindDuplicatesClick();
    TfrmListDupes *dialog = page.listDupes();
    // Asleep between events (the window's progress timer wakes it): a loop
    // that spun here would take one of the search's cores.
    while (dialog->isSearching() || !dialog->hasResult())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = msSince(timer);
    QApplication::processEvents();
    std::printf("result window: %lld clusters shown after %.0f ms, painted after %.0f ms (%d threads)\n",
                static_cast<long long>(dialog->clusters().size()), ms, msSince(timer), page.listSearchThreads);
    std::printf("memory in use with the result window open: %.0f MB\n", residentMb());
    // The threshold as the user moves it: the groups re-formed and shown again,
    // then painted once the events are handled.
    auto *number = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("spnThreshold"));
    for (double percent : {70.0, 30.0, 50.0}) {
        // The library's share of it: the same clusters formed alone.
        QElapsedTimer library;
        library.start();
        const double libraryCpu = cpuMs();
        const QList<dedupe::Cluster> formed = dedupe::formClusters(int(dialog->list().records.size()),
                                                                   dialog->result().pairs, percent / 100.0,
                                                                   dialog->decisions());
        const double libraryMs = msSince(library), libraryCpuMs = cpuMs() - libraryCpu;
        const qsizetype formedAlone = formed.size();
        // The groups' fingerprint, to see a faster forming give the same groups.
        size_t print = 0;
        for (const dedupe::Cluster &c : formed)
            print = print * 1000003u ^ qHashRange(c.members.begin(), c.members.end()) ^ qHashRange(c.links.begin(), c.links.end()) * 31u;
        QElapsedTimer moved;
        moved.start();
        const double movedCpu = cpuMs();
        number->setValue(percent);
        const double shownMs = msSince(moved);
        QApplication::processEvents();
        const double movedCpuMs = cpuMs() - movedCpu;
        std::printf("threshold moved to %.0f %%: %lld clusters shown after %.0f ms, painted after %.0f ms "
                    "(target < 500 ms; CPU %.0f ms); of it forming %lld clusters in the library %.0f ms (CPU %.0f ms) "
                    "(fingerprint %zx, %lld pairs)\n",
                    percent, static_cast<long long>(dialog->clusters().size()), shownMs, msSince(moved), movedCpuMs,
                    static_cast<long long>(formedAlone), libraryMs, libraryCpuMs, print,
                    static_cast<long long>(dialog->result().pairs.size()));
    }
    // Where a move's time goes in the view: the group rows spanned and the
    // tree laid out again, on the groups now shown.
    QTreeView *tree = dialog->tvClusters();
    QElapsedTimer spanned;
    spanned.start();
    for (int c = 0; c < tree->model()->rowCount(); ++c)
        tree->setFirstColumnSpanned(c, {}, true);
    const double spanMs = msSince(spanned);
    QElapsedTimer expanded;
    expanded.start();
    tree->expandAll();
    std::printf("of a move in the view: spanning the group rows %.0f ms, expanding and laying out the tree %.0f ms\n",
                spanMs, msSince(expanded));
    // The saves' share of formatting, then both as the buttons make them,
    // each file written whole and synced.
    QElapsedTimer formatted;
    formatted.start();
    double cpu = cpuMs();
    const qsizetype listBytes = dedupe::formatDeduplicated(dialog->list(), dialog->clusters()).size();
    const double listMs = msSince(formatted), listCpuMs = cpuMs() - cpu;
    formatted.restart();
    cpu = cpuMs();
    const qsizetype reportBytes = dedupe::formatReport(dialog->list(), dialog->result().pairs, dialog->clusters()).size();
    std::printf("formatted alone: de-duplicated list %.0f MB in %.0f ms (CPU %.0f ms), report %.0f MB in %.0f ms "
                "(CPU %.0f ms)\n",
                double(listBytes) / 1e6, listMs, listCpuMs, double(reportBytes) / 1e6, msSince(formatted),
                cpuMs() - cpu);
    const QString saved = QDir::temp().filePath(QStringLiteral("list_bench_saved.csv"));
    dialog->askSavePath = [&saved](const QString &) { return saved; };
    for (const char *button : {"btnSaveList", "btnSave"}) {
        QElapsedTimer save;
        save.start();
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        std::printf("%s: %.0f MB written in %.0f ms\n", button, double(QFileInfo(saved).size()) / 1e6, msSince(save));
        QFile::remove(saved);
    }
    // The window's own share of opening: a finished search's result shown.
    dedupe::ListInput list = dialog->list();
    dedupe::SearchResult result = dialog->result();
    QElapsedTimer shown;
    shown.start();
    dialog->showResult(std::move(list), std::move(result));
    const double shownMs = msSince(shown);
    QApplication::processEvents();
    std::printf("a finished search's clusters shown after %.0f ms, painted after %.0f ms\n", shownMs, msSince(shown));
    dialog->reject();
    return ms;
}

void singleCheck(Engine &engine, CapturePage &page, const ProgramState &state)
{
    constexpr int kChecks = 5;
    const TAdvStringGrid &grid = *page.sgDemo();
    const contact::Fields f = rowFields(&grid, grid.rowCount() / 2);
    std::vector<double> times;
    qsizetype found = 0;
    for (int run = 0; run < kChecks; ++run) {
        QElapsedTimer timer;
        timer.start();
        const ContactKeys keys = deriveContactKeys(engine, state.EngineLanguage, f[1], f[2], f[4]);
        found = findDuplicateRows(engine, grid, keys, state.SearchOptions, -1).size();
        times.push_back(msSince(timer));
    }
    std::sort(times.begin(), times.end());
    std::printf("single-contact check at %d contacts: median %.1f ms, best %.1f ms of %d (target < 250 ms), "
                "%lld candidates\n",
                entryRow(&grid) - 1, times[times.size() / 2], times.front(), kChecks, static_cast<long long>(found));
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool windowOnly = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (windowOnly) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: list_bench LIST.csv [SMALL.csv] | list_bench --window LIST.csv\n");
        return 2;
    }
    const QString big = QString::fromLocal8Bit(argv[1]);
    VeskorEngine engine;
    ProgramState state;
    state.EngineLanguage = 1;
    CapturePage page(engine, state);
    page.show();
    std::printf("cores (nproc): %u\n", std::thread::hardware_concurrency());
    try {
        if (windowOnly) {
            openList(page, big, true);
            std::printf("peak memory after opening: %.0f MB\n", peakMb());
            resultWindow(page);
            std::printf("peak memory with the result window filled: %.0f MB (target < 600 MB)\n", peakMb());
            engine.finish();
            return 0;
        }
        if (argc > 2) {
            const QString small = QString::fromLocal8Bit(argv[2]);
            openList(page, small, false);
            std::printf("%s:\n", qPrintable(small));
            recallOfBlocking(engine, listInputOf(*page.sgDemo(), page.openedList(), 1), small);
        }

        QElapsedTimer timer;
        timer.start();
        const int read = int(readContactList(big).contacts.size());
        std::printf("readContactList alone: %d contacts in %.0f ms\n", read, msSince(timer));
        openList(page, big, true);
        std::printf("peak memory after opening: %.0f MB\n", peakMb());

        const dedupe::ListInput list = listInputOf(*page.sgDemo(), page.openedList(), 1);
        const Search one = search(engine, list, 1, false);
        const Search two = search(engine, list, 2, false);
        const bool same = accepted(one.result) == accepted(two.result);
        std::printf("whole-list search at %lld contacts: 1 thread %.0f ms (CPU %.0f ms), 2 threads %.0f ms "
                    "(CPU %.0f ms) (target < 10000 ms), speed-up %.2f; %lld comparisons, %lld pairs kept (%s on both)\n",
                    static_cast<long long>(list.records.size()), one.ms, one.cpu, two.ms, two.cpu, one.ms / two.ms,
                    static_cast<long long>(two.result.comparisons), static_cast<long long>(two.result.pairs.size()),
                    same ? "same accepted pairs" : "DIFFERENT accepted pairs");
        printPlanted(big, int(list.records.size()), two.result);
        std::printf("peak memory before the result window: %.0f MB, in use %.0f MB\n", peakMb(), residentMb());

        resultWindow(page);
        // The two searches above are still held: the window's own figure is --window's.
        std::printf("peak memory with the result window filled and both searches above held: %.0f MB\n", peakMb());
        singleCheck(engine, page, state);
    } catch (const ListProblem &p) {
        std::fprintf(stderr, "list_bench: %s\n", qPrintable(listProblemText(1, p)));
        return 1;
    } catch (const Failure &f) {
        std::fprintf(stderr, "list_bench: %s\n", qPrintable(f.message()));
        return 1;
    }
    engine.finish();
    return 0;
}
