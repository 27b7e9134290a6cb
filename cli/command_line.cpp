/*
 * Turns the process's arguments into one subcommand run and an exit status. RunCommandLine decodes
 * the arguments and passes them to Dispatch, which answers the top-level help and version itself
 * and otherwise finds the subcommand that RunSubcommand parses for and runs. Failures travel as
 * exceptions: RunSubcommand adds a help hint to usage errors, and RunCommandLine turns what
 * reaches it into a message and a status. The argument list keeps the program's name at index 0,
 * so the subcommand's name is at index 1.
 */
#include "cli/command_line.h"

#include <QCoreApplication>

#include <string>

#include "cli/output.h"
#include "cli/subcommands.h"
#include "datetime/errors.h"
#include "services/event_relay.h"
#include "services/system_time_zone.h"
#include "services/text.h"

namespace quillory::cli {
namespace {

const QString kProgram = QStringLiteral("quillory");

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

// The length is passed along, so the view need not end in a zero byte.
QString Qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Synopsis(const Subcommand& s) {
    std::string synopsis(s.name);
    for (const ArgumentRow& a : s.arguments) synopsis += " " + std::string(a.syntax);
    return synopsis;
}

std::string ProgramHelp() {
    std::string help =
        "Usage: quillory [SUBCOMMAND [options] [arguments]]\n"
        "Quillory, a date calculator. Without arguments it opens its window; with a subcommand it\n"
        "prints the facts the window shows, by the same calculations, and exits.\n"
        "\nSubcommands:\n";
    for (const Subcommand& s : Subcommands()) help += "  " + Synopsis(s) + "\n      " + std::string(s.summary) + "\n";
    help +=
        "\nOptions:\n"
        "  -h, --help     Displays this help; quillory SUBCOMMAND --help, a subcommand's.\n"
        "  -v, --version  Displays version information.\n"
        "\nA date is ISO 8601 (2026-12-16, 2026-12-16T14:30:05), the locale's short date, a date with\n"
        "a month name (16 Dec 2026), words (today, next friday, easter 2027) or an offset (+3w 2d,\n"
        "3 days ago). Put -- before a date that begins with \"-\".\n";
    return help;
}

// QCommandLineParser's help names the program after the application object's first argument:
// here the program and the subcommand. The application object is made for the help alone: it
// costs a few milliseconds (the logging rules, the event dispatcher), which nothing else needs.
std::string HelpText(const QCommandLineParser& parser, const Subcommand& sub) {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // locals are declared before it and destroyed after it.
    int argc = 1;
    std::string program = "quillory " + std::string(sub.name);
    char* argv[] = {program.data(), nullptr};
    const QCoreApplication app(argc, argv);
    return parser.helpText().toStdString();
}

// The match is exact and case-sensitive. The pointer refers to an element of what Subcommands()
// gives, so those elements must outlive this call; null means no such name.
const Subcommand* Find(const QString& name) {
    for (const Subcommand& s : Subcommands()) {
        if (name == Qs(s.name)) return &s;
    }
    return nullptr;
}

int RunSubcommand(const Subcommand& sub, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Qs(sub.description));
    // -h and --help; Qt's --help-all would list options of Qt's that no subcommand takes.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    AddCommonOptions(parser, sub.rows);
    AddOptions(parser, sub.options);
    for (const ArgumentRow& a : sub.arguments) parser.addPositionalArgument(Qs(a.name), Qs(a.description), Qs(a.syntax));
    const std::string hint = "; see quillory " + std::string(sub.name) + " --help";
    QStringList afterName = arguments;
    afterName.removeAt(1);  // the subcommand's name; the help shows it with the program's
    // parse(), unlike process(), neither prints nor exits: errors come back here as text, and help
    // and version are handled below, before the arguments are checked by the subcommand.
    if (!parser.parse(afterName)) throw UsageError(parser.errorText().toStdString() + hint);
    if (parser.isSet(help)) {
        WriteOut(HelpText(parser, sub));
        return 0;
    }
    if (parser.isSet(version)) {
        WriteOut("quillory " QUILLORY_VERSION "\n");
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    const services::SystemTimeZone zone;
    // Reading the environment and the output form happens inside the try as well, so their usage
    // errors get the hint too: "add takes a date" becomes "add takes a date; see quillory add
    // --help". Other exceptions pass through unchanged.
    try {
        return sub.run({parser, positional, EnvironmentFrom(parser, zone), OutputFormFrom(parser)});
    } catch (const UsageError& e) {
        throw UsageError(e.what() + hint);
    }
}

int Dispatch(const QStringList& arguments) {
    // value(1) gives an empty string when nothing follows the program's name, where indexing would
    // be out of range.
    const QString first = arguments.value(1);
    if (first == QStringLiteral("-h") || first == QStringLiteral("--help") || first == QStringLiteral("--help-all")) {
        WriteOut(ProgramHelp());
        return 0;
    }
    if (first == QStringLiteral("-v") || first == QStringLiteral("--version")) {
        WriteOut("quillory " QUILLORY_VERSION "\n");
        return 0;
    }
    const Subcommand* sub = Find(first);
    if (!sub) throw UsageError("unknown subcommand '" + first.toStdString() + "'; see quillory --help");
    return RunSubcommand(*sub, arguments);
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
    // Installed before the other Qt calls, so that their warnings are dropped too.
    qInstallMessageHandler(Silent);
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    int status = 0;
    try {
        status = Dispatch(arguments);
    } catch (const UsageError& e) {
        PrintError(u"quillory: " + FromUtf8(e.what()));
        status = 2;
    } catch (const DateError& e) {
        // As the window's error display shows it.
        PrintError(services::DisplayedMessage(e.message()));
        status = 1;
    } catch (const std::exception& e) {
        PrintError(FromUtf8(e.what()));
        status = 1;
    }
    std::fflush(stdout);
    return status;
}

}  // namespace quillory::cli
