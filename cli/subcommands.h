#pragma once
// The table of subcommands: each row names the subcommand, its arguments and options, the help
// it shows, and the function that runs it. Adding a subcommand is adding a row and a function.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/invocation.h"

namespace quillory::cli {

struct OptionRow {
    std::string_view name;
    std::string_view valueName;  // empty: a switch
    std::string_view description;
    // The values it takes when they are a fixed list (the help names them after the description,
    // the bash completion offers them); null otherwise.
    std::vector<std::string> (*values)() = nullptr;
};

struct ArgumentRow {
    std::string_view name;
    std::string_view syntax;  // as the usage line shows it: "[DATE]"
    std::string_view description;
};

struct Subcommand {
    std::string_view name;
    std::span<const ArgumentRow> arguments;
    std::string_view summary;      // one line, for the list of subcommands
    std::string_view description;  // for its own --help
    std::span<const OptionRow> options;
    bool rows;  // takes --json-lines
    int (*run)(const Invocation& run);
};

std::span<const Subcommand> Subcommands();

// The options every subcommand takes (--json-lines only those with rows), and the parser's
// options of a table.
std::span<const OptionRow> CommonOptions();
// The description of an option as its help shows it: with the values it takes.
std::string OptionDescription(const OptionRow& option);
void AddOptions(Arguments& parser, std::span<const OptionRow> options);
void AddCommonOptions(Arguments& parser, bool rows);

// The runs, one per subcommand.
int RunFacts(const Invocation& run);
int RunBetween(const Invocation& run);
int RunAdd(const Invocation& run);
int RunWeekdays(const Invocation& run);
int RunHolidays(const Invocation& run);
int RunZone(const Invocation& run);
int RunTimeDiff(const Invocation& run);
int RunConvert(const Invocation& run);
int RunCountries(const Invocation& run);
int RunCalendars(const Invocation& run);

}  // namespace quillory::cli
