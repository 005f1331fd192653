/*
 * Implements the dtatool subcommands. score and contacts convert a text or CSV source into a DTA
 * file, and decode and decode-score print one back. runDtaTool hands the arguments to dispatch,
 * which picks a command by name and exact argument count and otherwise prints the usage. A
 * ToolError escaping dispatch becomes a Usage exit and a Failure becomes Failed. Both streams are
 * flushed before returning. The commands catch their own source problems, report them on err and
 * return Failed.
 */
#include "Commands.h"

#include "ContactCsv.h"
#include "ScoreSource.h"
#include "ToolError.h"
#include "Utf8Text.h"

#include "lists/ContactColumns.h"
#include "i18n/ListTexts.h"
#include "core/DtaFile.h"
#include "core/Failure.h"

namespace tarnwick::dtatool {
namespace {

struct ContactOptions {
    // Language number handed to convertContacts. It is 1 unless --lang picks another, and a 0 from
    // contactLanguageOf is rejected, so it is never 0.
    int lang = 1;
    bool strict = false;  // write nothing when any row is rejected
};

ContactOptions readContactOptions(const QStringList &options)
{
    ContactOptions result;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &option = options[i];
        if (option == QStringLiteral("--strict")) {
            result.strict = true;
        } else if (option == QStringLiteral("--lang")) {
            // With --lang as the last option there is no value to consume; this check keeps
            // options[++i] from reading past the end.
            if (i + 1 >= options.size())
                throw ToolError(QStringLiteral("--lang needs a value (1-5 or en, fr, de, it, es)"));
            // The pre-increment consumes the value so the loop skips it. For example, with "--lang
            // fr --strict", fr is read here and --strict is read on the next pass.
            result.lang = contactLanguageOf(options[++i]);
            if (result.lang == 0)
                throw ToolError(QStringLiteral("unknown --lang value '%1' (1-5 or en, fr, de, it, es)").arg(options[i]));
        } else {
            throw ToolError(QStringLiteral("unknown option '%1'").arg(option));
        }
    }
    return result;
}

// A ToolError from reading, decoding or parsing is a source problem. It is reported with its
// location and returns Failed here, not Usage.
int scoreCommand(const QString &source, const QString &target, QTextStream &out, QTextStream &err)
{
    QStringList lines;
    try {
        lines = parseScoreSource(decodeUtf8(readWholeFile(source)));
    } catch (const ToolError &e) {
        err << source << ": " << e.located() << "\n";
        return Failed;
    }
    if (lines.isEmpty()) {
        err << source << ": no [record] block; nothing written\n";
        return Failed;
    }
    writeDtaFile(target, lines);
    // Integer division by kScoreRecordLines turns the line count into a record count.
    out << "wrote " << lines.size() / kScoreRecordLines << " score records to " << target << "\n";
    return Success;
}

int contactsCommand(const QString &source, const QString &target, const ContactOptions &options, QTextStream &out,
                    QTextStream &err, Engine &engine)
{
    ContactConversion conversion;
    try {
        conversion = convertContacts(readContactList(source), options.lang, engine);
    } catch (const ListProblem &e) {
        err << source << ": " << listProblemText(1, e) << "\n";
        return Failed;
    }
    // Rejected rows are listed before the zero check, so a user whose every row failed still sees
    // why.
    for (const RejectedRow &row : conversion.rejected)
        err << source << ": line " << row.line << ": row rejected: " << row.reason << "\n";
    if (conversion.contacts == 0) {
        err << source << ": no contact converted; nothing written\n";
        return Failed;
    }
    // This runs only after at least one contact converted, so --strict adds no new failure for an
    // empty result.
    if (options.strict && !conversion.rejected.isEmpty()) {
        err << source << ": " << conversion.rejected.size() << " rows rejected; nothing written (--strict)\n";
        return Failed;
    }
    writeDtaFile(target, conversion.lines);
    out << "wrote " << conversion.contacts << " contacts to " << target << "\n";
    // Without --strict, the partial file is still written, but the exit code is Failed so callers
    // notice the dropped rows.
    if (!conversion.rejected.isEmpty()) {
        err << source << ": " << conversion.rejected.size() << " rows rejected and left out\n";
        return Failed;
    }
    return Success;
}

int decodeCommand(const QString &file, bool asScoreSource, QTextStream &out, QTextStream &err)
{
    const QStringList lines = readDtaFile(file);
    if (!asScoreSource) {
        for (const QString &line : lines)
            out << line << "\n";
        return Success;
    }
    out << formatScoreSource(lines);
    // Leftover lines that make no whole record only draw a warning, and the exit code stays
    // Success.
    if (const qsizetype rest = lines.size() % kScoreRecordLines; rest != 0)
        err << file << ": the last " << rest << " lines make no whole record and are left out\n";
    return Success;
}

int dispatch(const QStringList &args, QTextStream &out, QTextStream &err, Engine &engine)
{
    // value(0) gives an empty string when there are no arguments, so an empty command falls
    // through to the usage text.
    const QString command = args.value(0);
    if (command == QStringLiteral("score") && args.size() == 3)
        return scoreCommand(args[1], args[2], out, err);
    // contacts is the only command with trailing options. Everything from the fourth argument goes
    // to readContactOptions, whose ToolError reaches runDtaTool.
    if (command == QStringLiteral("contacts") && args.size() >= 3)
        return contactsCommand(args[1], args[2], readContactOptions(args.mid(3)), out, err, engine);
    if (command == QStringLiteral("decode") && args.size() == 2)
        return decodeCommand(args[1], false, out, err);
    if (command == QStringLiteral("decode-score") && args.size() == 2)
        return decodeCommand(args[1], true, out, err);
    err << usageText();
    return Usage;
}

}  // namespace

QString usageText()
{
    return QStringLiteral(
        "usage:\n"
        "  dtatool score <source.txt> <out.dta>\n"
        "  dtatool contacts <contacts.csv> <out.dta> [--lang N] [--strict]\n"
        "  dtatool decode <file.dta>\n"
        "  dtatool decode-score <file.dta>\n");
}

int runDtaTool(const QStringList &args, QTextStream &out, QTextStream &err, Engine &engine)
{
    int code = Failed;
    try {
        code = dispatch(args, out, err, engine);
    } catch (const ToolError &e) {
        // Only a bad command-line option gets this far.
        err << e.located() << "\n" << usageText();
        code = Usage;
    } catch (const Failure &e) {
        err << e.message() << "\n";
        code = Failed;
    }
    // Flushing happens on every path, including caught exceptions, so messages are not lost when
    // the caller exits.
    out.flush();
    err.flush();
    return code;
}

}  // namespace tarnwick::dtatool
