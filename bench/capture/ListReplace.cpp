/*
 * Times how long replacing a large contact list on a CapturePage takes while accessibility is
 * active. The 200,000-contact CSV is written once. Each of three runs opens it twice, waits for
 * re-keying, reads 40,000 cells through the accessible table, and then opens a three-contact list.
 * That last open is timed in wall and thread CPU time. Resident memory is sampled before, with the
 * large list, and after. The medians and bests of the runs are printed.
 */
#include "ListReplace.h"

#include "capture/CapturePage.h"
#include "widgets/TAdvStringGrid.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace tarnwick {
namespace {

constexpr int kLargeList = 200000;
constexpr int kCellsRead = 40000;
constexpr int kRuns = 3;

// CPU time of this thread: on a busy machine the wall-clock time says more about the others.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages, taken as 4096 bytes each, so 25,600 pages
    // read as 100 MB; an unreadable file gives -1.
    return fields.size() > 1 ? double(fields[1].toLongLong()) * 4096 / (1024 * 1024) : -1;
}

// About 140 bytes a contact, as an address book export has them.
void writeList(const QString &path, int contacts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // A header row first, then ten columns per row with CRLF line ends.
    file.write("Title,First name,Surname,Position,Company,Address 1,Town,Post code,Telephone,E-mail\r\n");
    // Fields repeat on short cycles: contact 5001 gets surname Ashcombe1 and company number 101.
    for (int i = 1; i <= contacts; ++i)
        file.write(QStringLiteral("Ms,Rosalind%1,Ashcombe%2,Buyer,Kettlewell Brewing %3 Ltd,%4 Mill Lane,Farrowby,"
                                  "FW%5 2QT,01632 %6,rosalind.ashcombe%1@example.invalid\r\n")
                       .arg(i)
                       .arg(i % 5000)
                       .arg(i % 700)
                       .arg(i % 300 + 1)
                       .arg(i % 20)
                       .arg(100000 + i % 900000)
                       .toLatin1());
}

void openList(CapturePage &page, const QString &path)
{
    // The page takes its path from askListPath, so replacing it makes sbOpenListClick open this
    // file without a dialog.
    page.askListPath = [path] { return path; };
    page.sbOpenListClick();
    // The idle re-keying runs to its end, as it does while the user looks at the list.
    while (!page.keysAreCurrent())
        QApplication::processEvents();
}

}  // namespace

void benchListReplace(CapturePage &page)
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.csv"));
    const QString small = dir.filePath(QStringLiteral("small.csv"));
    writeList(large, kLargeList);
    writeList(small, 3);
    const double before = residentMb();
    QAccessible::setActive(true);
    double opened = 0, after = 0;
    std::vector<double> replaceMs, replaceCpuMs;
    for (int run = 0; run < kRuns; ++run) {
        openList(page, large);
        // The second open replaces a large list that is already loaded.
        openList(page, large);
        opened = residentMb();
        // A screen reader reads cells all down the list.
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(page.sgDemo())->tableInterface();
        for (int i = 0; i < kCellsRead; ++i)
            table->cellAt(int(qint64(i) * 7919 % kLargeList), i % 16)->text(QAccessible::Name);
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        openList(page, small);
        // One more pass of the event loop so deferred work from the replace falls inside the
        // timing.
        QApplication::processEvents();
        replaceMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        replaceCpuMs.push_back(threadCpuMs() - cpu);
        after = residentMb();
    }
    QAccessible::setActive(false);
    // With three runs, index 1 of each sorted list is the median and front is the best; wall and
    // CPU are sorted separately and may come from different runs.
    std::sort(replaceMs.begin(), replaceMs.end());
    std::sort(replaceCpuMs.begin(), replaceCpuMs.end());
    std::printf("%d-contact list (%.1f MB) opened twice, %d cells read through accessibility, then a 3-contact "
                "list opened: median %.1f ms (CPU %.1f ms), best %.1f ms (CPU %.1f ms) of %d\n",
                kLargeList, double(QFile(large).size()) / (1024 * 1024), kCellsRead, replaceMs[replaceMs.size() / 2],
                replaceCpuMs[replaceCpuMs.size() / 2], replaceMs.front(), replaceCpuMs.front(), kRuns);
    std::printf("resident memory: %.0f MB before, %.0f MB with the large list, %.0f MB after the replace\n", before,
                opened, after);
}

}  // namespace tarnwick
