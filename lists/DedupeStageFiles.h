#pragma once
// What the search's stages hand one another (tarnwick-dedupe learn, score,
// cluster): the model file and the pair files.
//
// The model file is JSON, for a person to read:
//   {
//     "format": "tarnwick-dedupe model", "version": 1,
//     "list": { "file": name as given, "bytes": size, "fingerprint": 16 hex digits (FNV-1a of its bytes),
//               "header": [the list's columns], "roles": [each column's role, as --role names it],
//               "language": engine language 1-5, "contacts": contacts read },
//     "blocked pairs": pairs blocking chose,
//     "model": { "prior": p, "iterations": n, "households": true|false,
//                "check": ModelCheck (0 sound), "check field": a field's name or null,
//                "other columns": [the extra column Other1..Other4 compare, -1 for none],
//                "fields": [ { "name": "FirstName", "m": [per level], "u": [per level] }, ... ] } }
// Numbers are written so that they read back to the same bits: a model read
// scores every pair exactly as the one learnt.
//
// A pair file is binary, the shard's kept pairs in (a, b) order:
//   "TWPAIRS1", then little-endian: u64 list fingerprint, i32 shard, i32
//   shards, i64 comparisons, i32 fields (FieldCount), i64 pairs; per pair i32 a,
//   i32 b, f32 probability, u8 flags (1 swapped, 2 first crossed, 4 held
//   apart, 8 identity), per field i8 level and f32 weight.
#include "lists/Dedupe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

namespace tarnwick::dedupe {

// A field's name in the model file and the pairs file's header ("FirstName").
const char *fieldName(int field);

// What a model was learnt from, so that it is never used on another list.
struct ListIdentity {
    QString file;
    qint64 bytes = 0;
    std::uint64_t fingerprint = 0;
    QStringList header;
    QStringList roles;  // per column, columnRoleName
    int language = 1;
    qint64 contacts = 0;
};

// The file's size and FNV-1a 64 of its bytes; Failure when it cannot be read.
ListIdentity identifyList(const QString &path);

struct ModelFile {
    ListIdentity list;
    qint64 blockedPairs = 0;
    Model model;
};

// A model file or a pair file that cannot be used: damaged, or of another list.
class StageFileProblem : public std::runtime_error {
public:
    explicit StageFileProblem(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

QByteArray formatModelFile(const ModelFile &file);
ModelFile parseModelFile(const QByteArray &bytes);  // StageFileProblem

struct ShardPairs {
    std::uint64_t fingerprint = 0;
    int shard = 0, shards = 1;
    qint64 comparisons = 0;
    QList<ScoredPair> pairs;
};

QByteArray formatPairFile(const ShardPairs &pairs);
ShardPairs parsePairFile(const QByteArray &bytes);  // StageFileProblem

}  // namespace tarnwick::dedupe
