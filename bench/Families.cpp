/*
 * Reads one tab-separated family file per language and scores each pair twice: once with its
 * kind's key pipeline, and once with a bare key that has no word group. It then prints one row per
 * language and family with the AUC, the share of same pairs whose keys are identical, and the
 * threshold hit rates for same and apart pairs. load parses the rows and converts both texts to
 * CP-1252. printFamilies filters the pairs by family and hands each scored list to quality.
 */
#include "Families.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "KeyPipeline.h"
#include "PairSet.h"
#include "Quality.h"

namespace bench {

namespace {

struct FamilyPair {
    std::string family, kind;
    bool same = false;
    std::string text1, text2;
};

std::vector<FamilyPair> load(const std::string &path, bool *found)
{
    std::vector<FamilyPair> pairs;
    // A missing file gives an empty list and found false; the caller reports false and prints no
    // rows for that language.
    std::ifstream in(path);
    *found = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        // Strips a trailing CR so files with Windows line ends split the same way.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, '\t');)
            f.push_back(field);
        // Rows that do not have exactly five fields, or whose label is not 0 or 1, are dropped
        // without notice.
        if (f.size() == 5 && (f[2] == "0" || f[2] == "1"))
            pairs.push_back({f[0], f[1], f[2] == "1", toCp1252(f[3]), toCp1252(f[4])});
    }
    return pairs;
}

}  // namespace

bool printFamilies(const char *dir, double threshold, bool dump)
{
    std::printf("%-4s %-9s %5s %5s | %6s %8s %6s | %6s %7s | %7s %6s %7s\n", "lang", "family", "same", "apart", "AUC",
                "same key", "recall", "apart", "reached", "raw AUC", "recall", "reached");
    bool all = true;
    for (int lang = 1; lang <= 5; ++lang) {
        bool found = false;
        const auto pairs = load(std::string(dir) + "/families_" + kLangFolders[lang - 1] + ".tsv", &found);
        // Once any language's file is missing, all becomes false, but later languages are still
        // printed.
        all = all && found;
        for (const char *family : kFamilies) {
            std::vector<Scored> scored, raw;
            int same = 0, apart = 0, sameKey = 0, reached = 0, apartReached = 0, rawReached = 0, rawApartReached = 0;
            for (const FamilyPair &p : pairs) {
                if (p.family != family)
                    continue;
                const std::string k1 = productKey(p.kind, p.text1, lang), k2 = productKey(p.kind, p.text2, lang);
                const int score = matchIt(k1, k2);
                scored.push_back({static_cast<double>(score), p.same});
                // The bare key, no word group first: what the relations alone make of it.
                const int rawScore = matchIt(productKey("", p.text1, lang), productKey("", p.text2, lang));
                raw.push_back({static_cast<double>(rawScore), p.same});
                (p.same ? rawReached : rawApartReached) += rawScore >= threshold;
                if (p.same) {
                    ++same;
                    sameKey += k1 == k2;
                    reached += score >= threshold;
                } else {
                    ++apart;
                    apartReached += score >= threshold;
                }
                if (dump)
                    std::printf("  %s %-8s %d %3d | %s | %s | %s | %s\n", kLangFolders[lang - 1], family, p.same, score,
                                toUtf8(p.text1).c_str(), toUtf8(p.text2).c_str(), k1.c_str(), k2.c_str());
            }
            // A family with no pairs in this language prints no row.
            if (scored.empty())
                continue;
            const QualityFigures q = quality(scored, threshold), r = quality(raw, threshold);
            // Percentage with a zero denominator guarded: share(3, 4) is 75.0, share(0, 0) is 0.0.
            const auto share = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
            std::printf("%-4s %-9s %5d %5d | %6.4f %7.1f%% %5.1f%% | %6d %6.1f%% | %7.4f %5.1f%% %6.1f%%\n",
                        kLangFolders[lang - 1], family, same, apart, q.auc, share(sameKey, same), share(reached, same),
                        apart, share(apartReached, apart), r.auc, share(rawReached, same), share(rawApartReached, apart));
        }
    }
    return all;
}

}  // namespace bench
