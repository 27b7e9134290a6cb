#include "cli/command_line.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "datetime/errors.h"
#include "services/event_relay.h"
#include "services/unicode_text.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

// A decimal digit of any script (Unicode's Nd in the Basic Multilingual Plane): "-٣d" is a date too.
bool IsDigit(std::string_view text) {
    const std::u16string first = services::DecodeUtf8(text.substr(0, 4));
    if (first.empty()) return false;
    const char16_t c = first.front();
    constexpr char16_t kZeros[] = {0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,
                                   0xC66,  0xCE6,  0xD66,  0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090, 0x17E0,
                                   0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                   0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    return std::ranges::any_of(kZeros, [c](char16_t zero) { return c >= zero && c <= zero + 9; });
}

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

// The edits (insertions, deletions, substitutions, swaps of neighbours) from a to b.
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The known word nearest to what was typed, when it is near enough to be a slip (a third of its
// letters at most, or the start of one word only); empty otherwise.
std::string Nearest(const std::string& typed, const std::vector<std::string>& known) {
    std::string best;
    std::size_t bestDistance = std::max<std::size_t>(1, typed.size() / 3) + 1;
    for (const std::string& word : known) {
        const std::size_t d = Distance(typed, word);
        if (d < bestDistance) {
            best = word;
            bestDistance = d;
        }
    }
    if (!best.empty() || typed.size() < 2) return best;
    for (const std::string& word : known) {
        if (word.rfind(typed, 0) == 0) {
            if (!best.empty()) return {};  // the start of several
            best = word;
        }
    }
    return best;
}

// A message and its hint, without a doubled stop: "...; see X" or "...? See X".
std::string WithHint(std::string message, std::string_view hint) {
    while (!message.empty() && message.back() == '.') message.pop_back();
    if (!message.empty() && message.back() == '?') return message + " See " + std::string(hint);
    return message + "; see " + std::string(hint);
}

// Why the parser refused the arguments, said for this command line: an unknown option with the
// nearest the subcommand takes, or a date that begins with "-" with the "--" it needs.
std::string ParseError(const Arguments& parser, const Subcommand& sub, std::span<const std::string> arguments) {
    const std::vector<std::string>& unknown = parser.unknownOptionNames();
    if (unknown.empty()) return parser.errorText();
    // A short-option cluster such as -3d is a date beginning with "-", split by the parser.
    for (const std::string& argument : arguments.subspan(1)) {
        if (argument == "--") break;
        if (argument.size() > 1 && argument[0] == '-' && (IsDigit(argument.substr(1)) || argument[1] == ' ')) {
            return "'" + argument + "' is read as options; put -- before a date that begins with '-': quillory " +
                   std::string(sub.name) + " -- " + argument;
        }
    }
    std::vector<std::string> known = {"help", "version"};
    for (const OptionRow& o : CommonOptions()) {
        if (sub.rows || o.name != "json-lines") known.emplace_back(o.name);
    }
    for (const OptionRow& o : sub.options) known.emplace_back(o.name);
    const std::string& name = unknown.front();
    const std::string typed = (name.size() == 1 ? "-" : "--") + name;  // bytes, as it always counted
    const std::string nearest = Nearest(name, known);
    if (nearest.empty()) return "Unknown option '" + typed + "'";
    return "Unknown option '" + typed + "'; did you mean '--" + nearest + "'?";
}

const Subcommand* Find(std::string_view name) {
    for (const Subcommand& s : Subcommands()) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

int RunSubcommand(const Subcommand& sub, const std::vector<std::string>& arguments) {
    Arguments parser;
    parser.setDescription(std::string(sub.description));
    parser.addOption({{"h", "help"}, "", "Displays help on commandline options."});
    parser.addOption({{"v", "version"}, "", "Displays version information."});
    AddCommonOptions(parser, sub.rows);
    AddOptions(parser, sub.options);
    for (const ArgumentRow& a : sub.arguments) {
        parser.addPositional(std::string(a.name), std::string(a.description), std::string(a.syntax));
    }
    const std::string hint = "quillory " + std::string(sub.name) + " --help";
    std::vector<std::string> afterName = arguments;
    afterName.erase(afterName.begin() + 1);  // the subcommand's name; the help shows it with the program's
    if (!parser.parse(afterName)) throw UsageError(WithHint(ParseError(parser, sub, afterName), hint));
    if (parser.isSet("help")) {
        WriteOut(parser.helpText("quillory " + std::string(sub.name)));
        return 0;
    }
    if (parser.isSet("version")) {
        WriteOut("quillory " QUILLORY_VERSION "\n");
        return 0;
    }
    const std::vector<std::string>& positional = parser.positionalArguments();
    try {
        return sub.run({parser, positional, EnvironmentFrom(parser), OutputFormFrom(parser)});
    } catch (const UsageError& e) {
        throw UsageError(WithHint(e.what(), hint));
    }
}

int Dispatch(const std::vector<std::string>& arguments) {
    const std::string first = arguments.size() > 1 ? arguments[1] : std::string();
    if (first == "-h" || first == "--help" || first == "--help-all") {
        WriteOut(ProgramHelp());
        return 0;
    }
    if (first == "-v" || first == "--version") {
        WriteOut("quillory " QUILLORY_VERSION "\n");
        return 0;
    }
    const Subcommand* sub = Find(first);
    if (!sub) {
        std::vector<std::string> names;
        for (const Subcommand& s : Subcommands()) names.emplace_back(s.name);
        const bool option = first.starts_with('-');
        const std::string nearest = option ? std::string() : Nearest(first, names);
        const std::string what = option ? "Unknown option '" : "Unknown subcommand '";
        throw UsageError(WithHint(what + first + "'" + (nearest.empty() ? "" : "; did you mean '" + nearest + "'?"),
                                  "quillory --help"));
    }
    return RunSubcommand(*sub, arguments);
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
    // Each argument as valid UTF-8 throughout, as the settings file's texts are read: a byte that
    // begins no character stands as U+FFFD.
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(services::EncodeUtf8(services::DecodeUtf8(argv[i])));
    int status = 0;
    bool writeFailed = false;
    const auto writeError = [&](const WriteError& e) {
        PrintError(u"quillory: write error: " + FromUtf8(e.what()));
        writeFailed = true;
        status = 1;
    };
    try {
        status = Dispatch(arguments);
    } catch (const WriteError& e) {
        writeError(e);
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
    try {
        FinishOut();
    } catch (const WriteError& e) {
        if (!writeFailed) writeError(e);
    }
    return status;
}

}  // namespace quillory::cli
