/*
 * Runs the dedupe command on the process arguments minus the program name, finishing the engine
 * before returning run's exit code.
 */
#include "DedupeCommand.h"
#include "engine/VeskorEngine.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    tarnwick::VeskorEngine engine;
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int code = tarnwick::dedupe_tool::run(engine, args, stdout, stderr);
    engine.finish();
    return code;
}
