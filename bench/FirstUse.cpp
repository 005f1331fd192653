/*
 * Measures the engine's cold-start cost by running this same executable several times with the
 * child argument. Each child times its first MatchIt and then its first GeneratePHK, in process
 * CPU and wall milliseconds, and prints them on one line. The parent parses that line with fscanf
 * and reports the medians of each figure. If any child gives unreadable output, the report ends
 * after a message.
 */
#include "FirstUse.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <unistd.h>

#include "veskor32.h"

namespace bench {

namespace {

// The child runs to this argument instead of the benchmark.
constexpr const char *kChildArgument = "--first-use";
// Five runs, so median takes the third of the sorted values.
constexpr int kProcesses = 5;
constexpr double kTargetMs = 100;

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// For an even count this takes the upper of the two middle values; an empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// This program's own file, so the child is this very build.
std::string selfPath(const char *started)
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink does not terminate the string, hence the explicit length; on failure the path as
    // started is used.
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(started);
}

// Single quotes for the shell popen starts.
std::string quoted(const std::string &s)
{
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

int runFirstUse()
{
    int score = 0;
    char key[256];
    const double cpu0 = processCpuMs(), wall0 = wallMs();
    MatchIt("KATRN SMIT", "KAT SMIT", &score, 0);
    const double cpu1 = processCpuMs(), wall1 = wallMs();
    GeneratePHK("Katharina Smith", key, static_cast<int>(sizeof key) - 1, 1, 0, 0, 0, 0, 0, 0);
    const double cpu2 = processCpuMs(), wall2 = wallMs();
    std::printf("%s %.3f %.3f %.3f %.3f\n", kChildArgument, cpu1 - cpu0, wall1 - wall0, cpu2 - cpu1, wall2 - wall1);
    // Exit status 0 only when MatchIt gave a positive score and the key starts with a character.
    return score > 0 && key[0] ? 0 : 1;
}

void printFirstUse(const char *self)
{
    const std::string command = quoted(selfPath(self)) + " " + kChildArgument;
    std::vector<double> match, matchWall, key, keyWall;
    for (int run = 0; run < kProcesses; ++run) {
        FILE *child = popen(command.c_str(), "r");
        double m = 0, mw = 0, k = 0, kw = 0;
        // The pattern must match the child's printf line, child argument first; fewer than four
        // numbers counts as no figures.
        const bool read = child && std::fscanf(child, "--first-use %lf %lf %lf %lf", &m, &mw, &k, &kw) == 4;
        if (child)
            pclose(child);
        if (!read) {
            std::printf("  first use: the child process (%s) gave no figures\n", command.c_str());
            return;
        }
        match.push_back(m);
        matchWall.push_back(mw);
        key.push_back(k);
        keyWall.push_back(kw);
    }
    const auto line = [](const char *what, double cpu, double wall) {
        std::printf("  %-44s %9.2f ms  (target <= %.0f ms)%s  wall %.2f ms\n", what, cpu, kTargetMs,
                    cpu <= kTargetMs ? "" : "  OVER", wall);
    };
    std::printf("  First use, median of %d fresh processes (CPU time of the process):\n", kProcesses);
    line("First MatchIt", median(match), median(matchWall));
    line("First GeneratePHK after it", median(key), median(keyWall));
}

}  // namespace bench
