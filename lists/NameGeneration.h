#pragma once
// A generation written after a name: "Smith Jr", "Martin fils", "Müller d. Ä.",
// "Karl III". Two contacts of one name marked as two generations are two
// people, however alike the rest; a mark on one side only says nothing.
#include <QString>

namespace tarnwick {
class Engine;
}

namespace tarnwick::dedupe {

struct NameGeneration {
    QString name;        // the text without the mark (the text itself when it has none)
    int generation = 0;  // 0: no mark; else the mark's kind, for generationsApart()
};

// The engine's name-suffix words of `lang` say which words are a mark; only
// a mark that ends the text after at least one other word counts ("Le Jeune"
// alone is a surname).
NameGeneration splitGeneration(Engine &engine, const QString &text, int lang);

// Younger and elder, or two different numerals. A numeral beside a word is
// no evidence: a second of his name is often the junior.
bool generationsApart(int a, int b);

}  // namespace tarnwick::dedupe
