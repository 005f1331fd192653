#pragma once
// Whole-list de-duplication: every field a list carries compared at a few
// agreement levels, a match model learnt from the list itself (no labels),
// blocking over several fields, clusters guarded against chains, golden
// records. The window and the command line are thin front ends over this.
#include "lists/ContactRecord.h"
#include "lists/ExtraKind.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>

namespace tarnwick {
class Engine;
}

namespace tarnwick::dedupe {


// The compared fields. Title and Position are weak evidence at most. Other1
// to Other4 compare the list's own further columns (a category such as gender
// or occupation, or free text), as many as it has of them; which column each
// one reads is Model::otherColumn.
enum Field : int {
    FirstName,
    Surname,
    Company,
    Address,
    Town,
    PostCode,
    Telephone,
    Email,
    Title,
    Position,
    DateOfBirth,
    Identifier,
    County,  // state, county, province: weak, and implied by a post code or town that agrees
    Other1,
    Other2,
    Other3,
    Other4,
    FieldCount
};
inline constexpr int kOtherFields = FieldCount - Other1;

// A field's agreement level: 0 is the strongest agreement, higher levels
// weaker, the last level is disagreement. Missing: empty on either side, no
// evidence either way.
inline constexpr std::int8_t kMissing = -1;
inline constexpr int kMaxLevels = 5;

// One contact as the list holds it.
struct Record {
    QString id;              // shown to the user; unique within the list
    contact::Fields fields;  // the twelve contact fields
    QStringList extra;       // values of the list's other columns, in ListInput::extraHeaders order
    int language = 0;        // 1..5 from a Language column, 0 when none
};

struct ListInput {
    QList<Record> records;
    QStringList extraHeaders;     // names of the other columns, file order
    QList<ExtraKind> extraKinds;  // per other column
    int engineLanguage = 1;       // keys for contacts of different or no language
    // The list's own columns, in file order, for what is written back: each
    // column's header and what it holds (a contact line 0-11, kExtraColumn + k
    // for extra column k, kLanguageColumn). Empty: the twelve fields under the
    // program's own names, then the extra columns.
    QStringList header;
    QList<int> headerSource;
    int idExtra = -1;  // the extra column the IDs come from; -1: IDs are row numbers
};


// What a search shares with the thread that watches it.
struct Progress {
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};   // steps made so far
    std::atomic<qint64> total{0};  // steps planned (grows as stages become known)
    std::atomic<int> stage{0};     // 0 keys, 1 blocking, 2 learning, 3 scoring
};

// The learnt model: per field and level, m (among duplicates) and u (among
// different people compared), as probabilities; levels beyond `levels[f]` are
// unused. How they are learnt: lists/DedupeModel.h.
struct Model {
    std::array<int, FieldCount> levels{};
    std::array<std::array<double, kMaxLevels>, FieldCount> m{};
    std::array<std::array<double, kMaxLevels>, FieldCount> u{};
    double prior = 0.0;  // share of duplicates among all pairs of the list
    int iterations = 0;  // of expectation-maximisation
    // Whether the list holds households: people of one surname and address
    // with other first names, beside its copies (listHoldsHouseholds). Never
    // without an address to share.
    bool households = false;
    // What the checks after learning found (ModelCheck), and the field it
    // concerns (-1: the model as a whole). With a failed check, m is the
    // fallback's: fixed agreement rates, only the prior learnt.
    int check = 0;
    int checkField = -1;
    // The extra column (ListInput::extraHeaders) each of Other1..Other4
    // compares; -1 where the list has no further column to compare.
    std::array<int, kOtherFields> otherColumn{-1, -1, -1, -1};
};

// The checks a learnt model must pass; the first that fails is kept.
enum ModelCheck : int {
    ModelSound = 0,
    ModelNotSettled,        // expectation-maximisation did not settle
    ModelAgreementAgainst,  // exact agreement on a rarely shared field weighs against
    ModelLevelsInverted,    // a weaker level weighs more than agreement
    ModelPriorImplausible,  // no duplicates, or more duplicate pairs than the list can hold
};

// A scored pair: a < b (list positions), its match probability, and per field
// the level reached (kMissing when a side is empty) and the weight it added
// (log2 of m/u, term-frequency adjusted; 0 where a side is empty, and where the
// agreement is already counted by another field: a post code agreeing with the
// address, a place shared by people whose first names differ, the part before
// @ of two e-mails where the names agree).
struct ScoredPair {
    int a = 0, b = 0;
    float probability = 0.f;
    bool swappedNames = false;  // first name and surname compared crossed
    // With swappedNames: the first contact's names are the crossed ones (its
    // first name against the other's surname), not the second's.
    bool firstCrossed = false;
    // Two generations of one name (Jr / Sr, II / III): probability 0, and
    // never in one cluster, also through others.
    bool heldApart = false;
    // Identity-grade evidence (the same identifier, or both names and a full
    // date of birth) lifted the probability over the model's.
    bool identity = false;
    std::array<std::int8_t, FieldCount> level{};
    std::array<float, FieldCount> weight{};
};

struct SearchOptions {
    int threads = 1;
    // Pairs at or above this probability are kept in the result, so that the
    // threshold can move down to it without searching again.
    double keepFloor = 0.05;
    // Every pair compared, no blocking: the reference blocking is measured
    // against. The model is learnt from the blocked pairs all the same, so
    // both runs give a pair one probability.
    bool allPairs = false;
};

struct SearchResult {
    QList<ScoredPair> pairs;  // ordered by (a, b)
    Model model;
    qint64 comparisons = 0;   // pairs scored after blocking
    bool cancelled = false;
};

// A level's own weight, log2(m / u) (title and position one bit at most),
// and the weight it is held to: a weaker level never weighs more than a
// stronger one. A pair's names, town and post code weigh by how rare their
// values are besides (ScoredPair::weight).
double levelWeight(const Model &model, int field, int level);
double heldWeight(const Model &model, int field, int level);

// Fields (a bit per Field) whose agreement a pair's household shares, left
// out of its score: address, post code, town, county, a landline, a family
// e-mail. households: whether the list holds them (Model::households).
std::uint32_t sharedAtHome(const std::array<std::int8_t, FieldCount> &level, bool households);

// A field's name as files and the terminal give it ("FirstName", "DateOfBirth"),
// a further column's its header; empty for a further field the list does not
// have (Model::otherColumn).
QString fieldName(const ListInput &list, const Model &model, int field);
// The extra columns Other1..Other4 compare: the first categories and free
// texts of the list, in its order; -1 past the last.
std::array<int, kOtherFields> otherColumnsOf(const QList<ExtraKind> &kinds);
bool fieldInUse(const Model &model, int field);

// Empty result with cancelled set when Progress::cancel was raised.
SearchResult search(Engine &engine, const ListInput &list, const SearchOptions &options, Progress &progress);

// The search in stages, each a command a cluster's scheduler runs on its own
// (tarnwick-dedupe learn, score, cluster). learnModel: the model alone, as
// search() learns it (pairs empty; comparisons: the blocked pairs). scoreShard:
// the blocked pairs of shard `shard` of `shards` scored with `model` (a pair
// belongs to the first block key its two contacts share, and that key's hash
// names the shard); the shards' pairs together, ordered by (a, b), are
// search()'s, and their comparisons add up to its. No allPairs here.
SearchResult learnModel(Engine &engine, const ListInput &list, const SearchOptions &options, Progress &progress);
SearchResult scoreShard(Engine &engine, const ListInput &list, const Model &model, int shard, int shards,
                        const SearchOptions &options, Progress &progress);

// The threshold the model's probabilities call even odds. Measured on
// labelled lists the probabilities are close to calibrated, so this is also
// where a pair is about as likely the same person as not.
inline constexpr double kDefaultThreshold = 0.5;

// What the user decided about the result; clusters respect it.
struct Decisions {
    QSet<QPair<int, int>> differentPeople;  // (a, b), a < b: never in one cluster by that link
    QSet<int> takenOut;                     // list positions that stand alone
};

struct Cluster {
    QList<int> members;          // list positions, ascending
    QList<int> links;            // indices into the pairs: every link (at or above the threshold) within the cluster
    float probability = 0.f;     // weakest link that holds the cluster together
};

// Clusters of the pairs at or above `threshold`, largest first, then by
// first member. Guarded against chains (see Clusters.cpp).
QList<Cluster> formClusters(int count, const QList<ScoredPair> &pairs, double threshold,
                            const Decisions &decisions = {});

}  // namespace tarnwick::dedupe

namespace tarnwick::dedupe {

// One row for a cluster: per field the value its members agree on most, the
// most complete one among equals, the latest in the list last (rules in
// GoldenRecord.cpp). Its id lists the merged IDs.
Record goldenRecord(const ListInput &list, const Cluster &cluster);

// CSV files a spreadsheet opens (UTF-8 with BOM, comma, CR LF, values that
// would run as formulas neutralised). The report: Cluster, ID, Probability,
// then the list's own columns, a row per member. The de-duplicated list: the
// list's own columns and "Merged IDs", a golden row per cluster and every
// contact in no cluster, in list order.
QByteArray formatReport(const ListInput &list, const QList<ScoredPair> &pairs, const QList<Cluster> &clusters);
QByteArray formatDeduplicated(const ListInput &list, const QList<Cluster> &clusters);

// Written whole or not at all (Failure "Cannot create file"); an existing file
// is left as it was when the write fails.
void writeWhole(const QString &path, const QByteArray &bytes);

// The file a path names once symbolic links are followed, also a link to a
// file not yet there; absolute, its folder canonical where it exists.
QString resolvedFilePath(const QString &path);

// Whether a file can be written at `path` (its folder takes a new file, an
// existing file there is a writable file); Failure "Cannot create file" if not.
void checkWritable(const QString &path);

// Several files that belong together: every one written, or none. Each is
// written in full beside its target first and only then are they renamed over
// their targets, so that a failure (Failure "Cannot create file" of its path)
// leaves every existing file as it was. A symbolic link is followed.
struct OutputFile {
    QString path;
    QByteArray bytes;
};
void writeAllOrNone(const QList<OutputFile> &files);

}  // namespace tarnwick::dedupe
