#pragma once
// tarnwick-dedupe: the whole-list de-duplication from the command line, the
// same library and the same result as the window.
#include <QStringList>

#include <cstdio>

namespace tarnwick {

class Engine;

namespace dedupe_tool {

enum ExitCode {
    Success = 0,
    Failed = 1,        // the search could not finish
    BadOptions = 2,    // wrong or missing options
    BadList = 3,       // the list cannot be read or holds no usable contact
    CannotWrite = 4,   // an output file cannot be written
    BadModel = 5,      // a model or pair file damaged, incomplete, or of another list
};

// `args` without the program name. The summary goes to `out`, messages and the
// progress bar (when `err` is a terminal) to `err`.
int run(Engine &engine, const QStringList &args, FILE *out, FILE *err);

}  // namespace dedupe_tool
}  // namespace tarnwick
