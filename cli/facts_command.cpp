// quillory facts [DATE|-] [--fields LIST] | --from DATE --to DATE [--fields LIST] | --list-fields
#include <algorithm>
#include <cstdio>

#include "cli/day_rows.h"
#include "cli/fact_passes.h"
#include "cli/machine_values.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "views/fact_sheet.h"

namespace quillory::cli {
namespace {

constexpr std::string_view kFrom = "from", kTo = "to", kFields = "fields";

// An explicit --fields list is taken as given, in place of the default columns. Without it, the
// defaults are cut down to the facts ChosenFacts keeps for this environment.
std::vector<RowColumn> ColumnsOf(const Invocation& run) {
    if (run.parser.isSet(kFields)) return ColumnsNamed(run.parser.value(kFields));
    // Of the calendars of the world, the saved ones; --fields may name any.
    std::vector<RowColumn> columns = DefaultColumns();
    const std::vector<views::Field> chosen = ChosenFacts(run.env, FactsOfDayFields());
    // Columns written directly are kept without looking at their field, since weekday has no
    // meaningful one and a lookup by it could drop the column.
    std::erase_if(columns, [&](const RowColumn& c) {
        return c.direct == Direct::None && std::find(chosen.begin(), chosen.end(), c.field) == chosen.end();
    });
    return columns;
}

// Entered when at least one of --from and --to is set, so the first test catches the half-given
// pair. The checks on the options come before either date is read.
int RunRows(const Invocation& run) {
    const Arguments& p = run.parser;
    if (!p.isSet(kFrom) || !p.isSet(kTo)) throw UsageError("--from and --to go together");
    if (!run.arguments.empty()) throw UsageError("a DATE goes without --from and --to");
    // Truncating drops the time of day, as WriteDayRows wants midnights. It also makes the order
    // test compare days: from 45356.75 to 45356.375 becomes 45356 to 45356, which passes and gives
    // one row.
    const DateTime first = std::trunc(ReadDateArgument(p.value(kFrom), run.env).value);
    const DateTime last = std::trunc(ReadDateArgument(p.value(kTo), run.env).value);
    if (first > last) throw UsageError("--from is after --to");
    return WriteDayRows(run.env, first, last, ColumnsOf(run), run.form);
}

// What a column holds, for --list-fields.
std::string_view KindOf(const RowColumn& c) {
    // Must come before the lookup below, because a weekday column's field is unused and would
    // describe some other fact.
    if (c.direct == Direct::Weekday) return "text";
    const views::FieldInfo& info = views::InfoOf(c.field);
    switch (info.kind) {
        case views::FieldKind::Check: return "boolean";
        case views::FieldKind::Lines: return "list";
        case views::FieldKind::Number: return "number";
        case views::FieldKind::Text: break;
    }
    // Reached by facts of kind Text, some of which are still flagged as numbers and are listed as
    // such.
    return info.number ? "number" : "text";
}

// Lists the default columns unfiltered, so calendars the environment does not show still appear;
// --fields can name them. The first loop measures the widths that the text form needs before it
// can write a line.
int ListFields(const Invocation& run) {
    const std::vector<RowColumn> columns = DefaultColumns();
    std::string out;
    std::size_t keyWidth = 0, captionWidth = 0;
    for (const RowColumn& c : columns) {
        keyWidth = std::max(keyWidth, c.key.size());
        captionWidth = std::max(captionWidth, c.caption.size());
    }
    if (run.form == OutputForm::Csv) out += "key,caption,kind\r\n";
    if (run.form == OutputForm::Json) out += "[";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const RowColumn& c = columns[i];
        switch (run.form) {
            case OutputForm::Text:
                // Padding is the widest entry plus two, less this entry's length, so the unsigned
                // subtraction cannot wrap. With a longest key of 11 characters, "date" is followed
                // by 11 + 2 - 4 = 9 spaces.
                out += std::string(c.key) + std::string(keyWidth + 2 - c.key.size(), ' ') + std::string(c.caption) +
                       std::string(captionWidth + 2 - c.caption.size(), ' ') + std::string(KindOf(c)) + "\n";
                break;
            case OutputForm::Csv:
                views::AppendCsvCell(out, c.key);
                out += ',';
                views::AppendCsvCell(out, c.caption);
                out += "," + std::string(KindOf(c)) + "\r\n";
                break;
            case OutputForm::Json:
            case OutputForm::JsonLines:
                // The separator goes before each object, with a comma from the second on, so the
                // array ends without a trailing comma. JSON Lines shares the object's text and
                // ends it with a newline instead.
                if (run.form == OutputForm::Json) out += i == 0 ? "\n  " : ",\n  ";
                out += "{\"key\": ";
                views::AppendJsonString(out, c.key);
                out += ", \"caption\": ";
                views::AppendJsonString(out, c.caption);
                out += ", \"kind\": \"" + std::string(KindOf(c)) + "\"}";
                if (run.form == OutputForm::JsonLines) out += '\n';
                break;
        }
    }
    if (run.form == OutputForm::Json) out += "\n]\n";
    WriteOut(out);
    return 0;
}

}  // namespace

// Picks one of five paths, and the order matters: the field list first, then a range, then dates
// from standard input, then one day as a row, and last the full sheet. Usage conflicts are raised
// before any date is read.
int RunFacts(const Invocation& run) {
    const Arguments& p = run.parser;
    if (p.isSet("list-fields")) {
        if (!run.arguments.empty() || p.isSet(kFrom) || p.isSet(kTo) || p.isSet(kFields)) {
            throw UsageError("--list-fields stands alone");
        }
        return ListFields(run);
    }
    const bool rows = p.isSet(kFrom) || p.isSet(kTo) || p.isSet(kFields) || IsStream(run.arguments);
    if (rows && p.isSet("display")) {
        throw UsageError("--display goes with the facts of a date, not with --fields, --from or -");
    }
    // Tested ahead of the stream case, so a range given together with any argument reaches RunRows
    // and is refused there.
    if (p.isSet(kFrom) || p.isSet(kTo)) return RunRows(run);
    if (IsStream(run.arguments)) {
        return WriteDayRowsOfLines(run.env, stdin, ColumnsOf(run), run.form);
    }
    // The calendar holds the moment the window opened, or the day picked.
    const DateTime picked = run.arguments.empty() ? run.env.now
                                                    : ReadDateArgument(JoinedArguments(run.arguments), run.env).value;
    if (p.isSet(kFields)) {
        // One row; in JSON one object, not an array of one.
        const OutputForm form = run.form == OutputForm::Json ? OutputForm::JsonLines : run.form;
        return WriteDayRows(run.env, picked, picked, ColumnsOf(run), form);
    }
    // The sheet is gathered in a sink first and printed afterwards, so a pass that throws leaves
    // nothing half printed.
    views::RecordSink values;
    FactsOfDay(run.env, picked, values);
    const std::vector<views::Field> fields = ChosenFacts(run.env, FactsOfDayFields());
    // Text output needs just the values as the window shows them. The other forms go on to collect
    // a second set for the same moment under the machine environment, and PrintSheet receives
    // both.
    if (run.form == OutputForm::Text) return PrintSheet(run, values, fields);
    views::RecordSink machine;
    MachineFactsOfDay(MachineEnvironment(run.env), picked, machine);
    return PrintSheet(run, values, fields, &machine);
}

}  // namespace quillory::cli
