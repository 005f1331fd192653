// How soon a search stops once cancelled, at each point of a long search:
// the list is read once, then searched again and again, cancelled after 1,
// 2, 4, 8... seconds, until a search ends on its own. One line a try: when
// the cancel was raised, the stage the search was in, and the time it took
// to return. Run by hand, never by CTest.
//
//     cancel_bench LIST.csv [THREADS]
#include "engine/VeskorEngine.h"
#include "lists/ContactListFile.h"
#include "lists/Dedupe.h"
#include "lists/ListInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace tarnwick;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cancel_bench LIST.csv [THREADS]\n");
        return 2;
    }
    VeskorEngine engine;
    const dedupe::ListInput in = dedupe::toListInput(readContactList(QString::fromLocal8Bit(argv[1]), &engine), 1);
    dedupe::SearchOptions options;
    options.threads = argc > 2 ? std::atoi(argv[2]) : 2;
    static const char *const kStages[] = {"keys", "blocking", "learning", "scoring"};
    std::printf("%8s  %-9s %10s\n", "after s", "stage", "stopped in");
    for (int after = 1;; after *= 2) {
        dedupe::Progress progress;
        std::atomic<bool> done{false};
        std::thread search([&] {
            dedupe::search(engine, in, options, progress);
            done = true;
        });
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < after * 1000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done) {
            search.join();
            std::printf("the search ended on its own after %.1f s\n", double(timer.elapsed()) / 1000.0);
            break;
        }
        const int stage = progress.stage.load();
        QElapsedTimer stopping;
        stopping.start();
        progress.cancel = true;
        search.join();
        std::printf("%8d  %-9s %8.3f s\n", after, kStages[std::clamp(stage, 0, 3)], double(stopping.nsecsElapsed()) / 1e9);
        std::fflush(stdout);
    }
    engine.finish();
    return 0;
}
