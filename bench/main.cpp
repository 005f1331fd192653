// veskor32_bench [pairs folder]: key-based matching against plain Jaro-Winkler
// on the labelled pairs of every language, then timings and the gender check.
// Exits with 1 when a quality or gender target is missed.
#include <cstdio>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "Families.h"
#include "FirstUse.h"
#include "GenderCheck.h"
#include "JaroWinkler.h"
#include "KeyPipeline.h"
#include "PairSet.h"
#include "Quality.h"
#include "Slips.h"
#include "Speed.h"

namespace {

// Scores from matchIt and from Jaro-Winkler scaled by 100 share a 0 to 100 range; this one cut-off
// serves the quality table, the slip test and the families check.
constexpr double kThreshold = 70;
// Per language and kind, keys pass only with an AUC of at least this and above the raw
// Jaro-Winkler AUC of the same pairs.
constexpr double kTargetAuc = 0.95;
constexpr double kTargetGender = 0.97;
// Slip targets: at least this share of slipped names found, and at most kTargetSlipOthers of
// different-name pairs reaching the threshold.
constexpr double kTargetSlipRecall = 0.97;
constexpr double kTargetSlipOthers = 0.01;
// A fixed seed makes the generated slips the same on every run, so figures can be compared between
// runs.
constexpr unsigned kSlipSeed = 19;

}  // namespace

int main(int argc, char **argv)
{
    using namespace bench;
    // This check stays ahead of everything else in main, so the child process reads no pairs.
    if (argc > 1 && std::string(argv[1]) == "--first-use")
        return runFirstUse();  // a child of printFirstUse, before any other engine call
    const std::string dir = argc > 1 ? argv[1] : TARNWICK_PAIRS_DIR;
    // A kind as second argument lists every pair of that kind with its keys and scores.
    const std::string dump = argc > 2 ? argv[2] : "";
    bool allMet = true;

    std::printf("Quality at threshold %.0f: keys (product pipeline) vs plain Jaro-Winkler on raw texts\n", kThreshold);
    std::printf("%-4s %-10s %5s | %6s %6s %6s | %6s %6s %6s\n", "lang", "kind", "pairs", "AUC", "prec", "recall",
                "JW AUC", "prec", "recall");
    SpeedInputs firstLanguage;
    // Pairs kept per language at index lang - 1 for the slip section; a language whose file gave
    // no pairs keeps an empty vector.
    std::vector<std::vector<Pair>> allPairs(5);
    for (int lang = 1; lang <= 5; ++lang) {
        int skipped = 0;
        const auto pairs = loadPairs(dir + "/" + kLangFolders[lang - 1] + ".tsv", &skipped);
        // A missing or empty pairs file counts as a missed target, but the other languages still
        // run.
        if (pairs.empty()) {
            std::printf("%-4s no pairs in %s\n", kLangFolders[lang - 1], dir.c_str());
            allMet = false;
            continue;
        }
        if (skipped)
            std::printf("%-4s %d malformed lines skipped\n", kLangFolders[lang - 1], skipped);
        for (const char *kind : kKinds) {
            // Both lists take the same pairs in the same order, so the two AUCs compare like with
            // like.
            std::vector<Scored> keys, raw;
            for (const auto &p : pairs) {
                if (p.kind != kind)
                    continue;
                const std::string k1 = productKey(kind, p.text1, lang), k2 = productKey(kind, p.text2, lang);
                keys.push_back({static_cast<double>(matchIt(k1, k2)), p.same});
                if (dump == kind)
                    std::printf("  %s %d %3.0f %3.0f | %s | %s | %s | %s\n", kLangFolders[lang - 1], p.same,
                                keys.back().score, 100.0 * jaroWinkler(p.text1, p.text2), toUtf8(p.text1).c_str(),
                                toUtf8(p.text2).c_str(), k1.c_str(), k2.c_str());
                raw.push_back({100.0 * jaroWinkler(p.text1, p.text2), p.same});
            }
            if (keys.empty())
                continue;  // a pairs folder without this kind
            const QualityFigures k = quality(keys, kThreshold), j = quality(raw, kThreshold);
            // A kind passes only when both hold: keys at 0.96 against Jaro-Winkler at 0.97 still
            // miss.
            const bool met = k.auc >= kTargetAuc && k.auc > j.auc;
            allMet = allMet && met;
            std::printf("%-4s %-10s %5zu | %6.4f %6.3f %6.3f | %6.4f %6.3f %6.3f %s\n", kLangFolders[lang - 1], kind,
                        keys.size(), k.auc, k.precision, k.recall, j.auc, j.precision, j.recall, met ? "" : "MISSED");
        }
        // Timings use the first language's pairs only.
        if (lang == 1)
            firstLanguage = speedInputs(pairs, lang);
        allPairs[static_cast<size_t>(lang - 1)] = pairs;
    }

    std::printf("\nTyping slips through the keys (one slip per name and kind, seed %u): share scoring %.0f or more;\n"
                "pairs of different names of the same language reaching %.0f\n",
                kSlipSeed, kThreshold, kThreshold);
    std::printf("%-4s %-10s %5s %6s | %7s %7s %7s %7s | %7s %6s | %5s %s\n", "lang", "kind", "slips", "recall",
                kSlipKinds[0], kSlipKinds[1], kSlipKinds[2], kSlipKinds[3], "others", "FP", "named",
                "recall with them");
    for (int lang = 1; lang <= 5; ++lang)
        for (const char *kind : {"forenames", "surnames"}) {
            const SlipFigures f = slipFigures(allPairs[static_cast<size_t>(lang - 1)], kind, lang, kThreshold,
                                              kSlipSeed, dump == "slips");
            // Languages and kinds without slips print no row, which also keeps the division below
            // from dividing by zero.
            if (f.slips == 0)
                continue;
            const double recall = static_cast<double>(f.slipsFound) / f.slips;
            // No pairs of different names gives a share of 0, which meets the target.
            const double others = f.others ? static_cast<double>(f.othersFound) / static_cast<double>(f.others) : 0;
            const bool met = recall >= kTargetSlipRecall && others <= kTargetSlipOthers;
            allMet = allMet && met;
            std::printf("%-4s %-10s %5d %5.1f%% |", kLangFolders[lang - 1], kind, f.slips, 100 * recall);
            for (int k = 0; k < 4; ++k)
                std::printf(" %6.1f%%", f.byKind[k] ? 100.0 * f.foundByKind[k] / f.byKind[k] : 0.0);
            // The last column counts slips and other names together: found over all, or 0 when
            // there are none.
            const int all = f.slips + f.otherNames;
            std::printf(" | %7ld %5.2f%% | %5d %5.1f%% %s\n", f.others, 100 * others, f.otherNames,
                        all ? 100.0 * (f.slipsFound + f.otherNamesFound) / all : 0.0, met ? "" : "MISSED");
        }

    std::printf("\nFamilies handled by rule (pairs/families_<lang>.tsv): AUC, duplicates keyed alike and scoring %.0f\n"
                "or more, look-alikes reaching %.0f; then the same for bare keys (no word group first)\n",
                kThreshold, kThreshold);
    // printFamilies stands left of && so it always runs, even once allMet is already false.
    allMet = printFamilies(dir.c_str(), kThreshold, dump == "families") && allMet;

    std::printf("\nSpeed (CPU time of one thread, English texts)\n");
    // The program's own path: printFirstUse starts it again as a child, which the --first-use
    // branch at the top of main serves.
    printFirstUse(argv[0]);
    printSpeed(firstLanguage);

    std::printf("\nGender of common forenames\n");
    for (int lang = 1; lang <= 5; ++lang) {
        int total = 0;
        const double share = genderAccuracy(dir, lang, &total);
        // A negative share means the language has no gender file; that is reported but not counted
        // as a miss.
        if (share < 0) {
            std::printf("  %-4s no gender file\n", kLangFolders[lang - 1]);
            continue;
        }
        const bool met = share >= kTargetGender;
        allMet = allMet && met;
        std::printf("  %-4s %5.1f %% of %d right%s\n", kLangFolders[lang - 1], 100 * share, total,
                    met ? "" : "  MISSED");
    }
    return allMet ? 0 : 1;
}
