#pragma once
// One run of a subcommand: its parsed options and arguments, the environment they give (with the
// saved settings where they say nothing), the form of its output, and the ways it ends: facts on
// the standard output and status 0; a message the window would show, on the standard error
// stream, and status 1; a usage error (UsageError, a one-line hint), status 2.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/environment.h"
#include "cli/usage_error.h"
#include "toolkit/date_reader.h"
#include "views/fact_sheet.h"
#include "views/record_sink.h"

namespace quillory::cli {

enum class OutputForm { Text, Csv, Json, JsonLines };

struct Invocation {
    const Arguments& parser;
    std::vector<std::string> arguments;  // the positional arguments after the subcommand's name
    Environment env;
    OutputForm form;
};

// The environment of the options: --locale (else the user's), --format (else the saved entry),
// the clock, the local zone and the saved first day of the week.
Environment EnvironmentFrom(const Arguments& parser);
OutputForm OutputFormFrom(const Arguments& parser);

// A DATE or DATE-TIME argument read by the date reader. Raises DateReadError, its message
// naming the argument.
DateReading ReadDateArgument(std::string_view text, const Environment& env);
// The same with a reader context made once (ReaderContextOf), for a stream's many lines.
DateReading ReadDateArgument(std::string_view text, const DateReaderContext& context);

// A whole-number option's value, between low and high; 0 when it is not given. Raises UsageError for
// a fraction or another text.
double NumberOption(const Arguments& parser, std::string_view name, double low, double high);

// The positional arguments joined by blanks: a date may be given as several words (next friday).
std::string JoinedArguments(std::span<const std::string> arguments);

// Whether the arguments are "-" alone: the inputs come from the standard input.
bool IsStream(std::span<const std::string> arguments);

// Ends a run of one pass: the messages of the pass's input checks on the standard error stream
// (status 1), or the facts as a sheet on the standard output (status 0).
// CSV and JSON are written from `machine` when given (machine_values.h), the texts from `values`.
int PrintSheet(const Invocation& run, const views::RecordSink& values, std::span<const views::Field> facts,
               const views::RecordSink* machine = nullptr);

// A line on the standard error stream.
void PrintError(std::u16string_view message);

}  // namespace quillory::cli
