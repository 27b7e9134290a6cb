#pragma once
// The answers of a subcommand, one sheet or a stream of them (`between -`, `add -`): the facts
// chosen (views/field.h), written as
//   text  the window's "Caption: value" lines under their heading (as views::WriteSheet);
//   CSV   a header row of the keys, then a row per answer (CRLF);
//   JSON  one object for one answer; for a stream an array of objects, or with --json-lines an
//         object per line.
// Rows of a stream reach the standard output in blocks, or each at once on a terminal.


#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/invocation.h"
#include "cli/output.h"
#include "views/field.h"
#include "views/record_sink.h"

namespace quillory::cli {

// A fact of an answer: a field of the pass.
struct Column {
    std::string_view key;
    std::string_view caption;
    views::Field field;
};

std::vector<Column> ColumnsOf(std::span<const views::Field> facts);

struct Answer {
    const views::RecordSink& values;  // in machine form for CSV and JSON (machine_values.h)
    const views::RecordSink* texts = nullptr;  // the window's texts, for --text and --display
};

// The forms of a run's answers: its output form, and whether JSON gives the texts beside the
// values (--display).
struct AnswerForm {
    OutputForm form;
    bool display;
};
AnswerForm AnswerFormOf(const Invocation& run);

// One answer alone, in its form (JSON: an object over several lines).
std::string AnswerSheet(AnswerForm form, std::span<const Column> columns, const Answer& answer,
                        const TFormatSettings& locale);

class SheetRows {
public:
    SheetRows(std::vector<Column> columns, AnswerForm form, const TFormatSettings& locale);
    ~SheetRows();  // ends the JSON array and hands on what is left
    SheetRows(const SheetRows&) = delete;
    SheetRows& operator=(const SheetRows&) = delete;

    void row(const Answer& answer);

private:
    std::vector<Column> columns_;
    OutputForm form_;
    bool display_;
    const TFormatSettings& locale_;
    bool terminal_;
    long rows_ = 0;
    RowBuffer out_;
};

// The columns a --fields list names, in its order, among those a subcommand gives; raises
// UsageError for a key it does not know, naming the keys it knows. Without --fields, all.
std::vector<Column> ChosenColumns(const Invocation& run, std::vector<Column> columns);

// The messages a pass left in the sink, as one error of its line (DateError).
void RaiseMessages(const views::RecordSink& values);

}  // namespace quillory::cli
