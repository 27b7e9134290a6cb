/*
 * Turns the chosen facts of an answer into text, CSV or JSON, for one answer as a whole string or
 * for a stream row by row. The column list is settled first (ColumnsOf, then ChosenColumns), and
 * AnswerSheet and SheetRows then share the same append helpers, so both paths format a fact alike.
 * SheetRows writes what opens the output in its constructor and what closes it in its destructor,
 * so a JSON array is complete only once the object is gone. Its row count decides the separators
 * between answers.
 */
#include "cli/sheet_rows.h"

#include <algorithm>

#include "cli/input_lines.h"
#include "cli/machine_values.h"
#include "cli/plain_text.h"
#include "datetime/errors.h"
#include "views/fact_sheet.h"

namespace quillory::cli {
namespace {

bool Written(const Column& c, const Answer& a) { return a.values[c.field].written; }

views::Place PlaceOf(const Column& c) { return views::InfoOf(c.field).place; }

// Text output prefers the window's texts and falls back to the values when the answer carries
// none. A fact the pass did not write is dropped here, while CSV and JSON keep a place for every
// column.
void AppendText(std::string& out, std::span<const Column> columns, const Answer& machine) {
    const Answer a{machine.texts ? *machine.texts : machine.values, nullptr};
    std::vector<std::pair<views::Place, std::vector<views::CaptionedValue>>> places;
    for (const Column& c : columns) {
        if (!Written(c, a)) continue;
        const views::Place place = PlaceOf(c);
        // Only neighbouring columns share a heading: a --fields order that goes from one place to
        // a second and back prints the first heading twice, because the order asked for is kept.
        if (places.empty() || places.back().first != place) places.emplace_back(place, std::vector<views::CaptionedValue>{});
        places.back().second.push_back(
            {c.caption, views::TextLines(a.values[c.field], c.field)});
    }
    // The widest group sets the value column for all of them, so the values line up across
    // headings.
    std::size_t column = 0;
    for (const auto& [place, captioned] : places) column = std::max(column, views::ValueColumnFor(captioned));
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0) out += '\n';
        out += views::kPlaceHeadings[static_cast<std::size_t>(places[i].first)];
        out += '\n';
        views::AppendCaptionedLines(out, places[i].second, column, "  ");
    }
}

void AppendCsvHeader(std::string& out, std::span<const Column> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += ',';
        AppendMachineCsvKey(out, columns[i].field);
    }
    out += "\r\n";
}

void AppendCsvRow(std::string& out, std::span<const Column> columns, const Answer& a) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += ',';
        AppendMachineCsv(out, a.values[columns[i].field], columns[i].field);
    }
    out += "\r\n";
}

// The compact form stays on one line and ends without a line break, which leaves the separator to
// the caller. The other form puts two spaces before each key and ends with a line break; with no
// columns it gives "{}".
void AppendJson(std::string& out, std::span<const Column> columns, const Answer& a, const TFormatSettings& locale,
                bool compact, bool display) {
    out += '{';
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out += compact ? (i > 0 ? "," : "") : (i > 0 ? ",\n  " : "\n  ");
        views::AppendJsonString(out, columns[i].key);
        out += compact ? ":" : ": ";
        if (display && a.texts) {
            AppendDisplayedJson(out, a.values[columns[i].field], (*a.texts)[columns[i].field], columns[i].field, locale,
                                compact);
        } else {
            AppendMachineJson(out, a.values[columns[i].field], columns[i].field, locale, compact);
        }
    }
    out += compact ? "}" : (columns.empty() ? "}\n" : "\n}\n");
}

}  // namespace

std::vector<Column> ColumnsOf(std::span<const views::Field> facts) {
    std::vector<Column> columns;
    for (views::Field f : facts) columns.push_back({views::InfoOf(f).key, views::InfoOf(f).caption, f});
    return columns;
}

AnswerForm AnswerFormOf(const Invocation& run) {
    const bool display = run.parser.isSet("display");
    if (display && run.form != OutputForm::Json && run.form != OutputForm::JsonLines) {
        throw UsageError("--display goes with --json or --json-lines");
    }
    return {run.form, display};
}

std::string AnswerSheet(AnswerForm form, std::span<const Column> columns, const Answer& answer,
                        const TFormatSettings& locale) {
    std::string out;
    switch (form.form) {
        case OutputForm::Text: AppendText(out, columns, answer); break;
        case OutputForm::Csv:
            // A list alone: a row per item.
            if (columns.size() == 1 && views::InfoOf(columns[0].field).kind == views::FieldKind::Lines) {
                // This shape is for a lone answer: in a stream, SheetRows::row keeps such a list
                // in one cell, so that there is still one row per answer.
                return ListCsv(columns[0].field, answer.values[columns[0].field], locale);
            }
            AppendCsvHeader(out, columns);
            AppendCsvRow(out, columns, answer);
            break;
        case OutputForm::Json: AppendJson(out, columns, answer, locale, false, form.display); break;
        case OutputForm::JsonLines: throw UsageError("--json-lines goes with a stream of inputs (-)");
    }
    return out;
}

// The locale is kept by reference and must outlive this object. The CSV header goes out here, so a
// stream without any lines still yields one.
SheetRows::SheetRows(std::vector<Column> columns, AnswerForm form, const TFormatSettings& locale)
    : columns_(std::move(columns)), form_(form.form), display_(form.display), locale_(locale),
      terminal_(OutputIsTerminal()) {
    std::string text;
    if (form_ == OutputForm::Csv) AppendCsvHeader(text, columns_);
    if (form_ == OutputForm::Json) text += '[';
    out_.append(text);
}

// With no rows the bracket follows the opening one directly, giving "[]". The destructor also
// closes the array when an exception unwinds past the object.
SheetRows::~SheetRows() {
    if (form_ == OutputForm::Json) out_.append(rows_ == 0 ? "]\n" : "\n]\n");
}

// The row is built in full before it reaches the buffer, so an exception during formatting leaves
// neither half a row nor a changed count.
void SheetRows::row(const Answer& answer) {
    std::string text;
    switch (form_) {
        case OutputForm::Text:
            if (rows_ > 0) text += '\n';
            AppendText(text, columns_, answer);
            break;
        case OutputForm::Csv: AppendCsvRow(text, columns_, answer); break;
        case OutputForm::Json:
            // The separator goes before a row, since a row cannot know whether another follows:
            // two rows give "[", the first object, a comma, the second object and "]", with no
            // trailing comma.
            text += rows_ == 0 ? "\n" : ",\n";
            AppendJson(text, columns_, answer, locale_, true, display_);
            break;
        case OutputForm::JsonLines:
            AppendJson(text, columns_, answer, locale_, true, display_);
            text += '\n';
            break;
    }
    out_.append(text);
    ++rows_;
    if (terminal_) out_.flush();
}

std::vector<Column> ChosenColumns(const Invocation& run, std::vector<Column> columns) {
    if (!run.parser.isSet("fields")) return columns;
    std::vector<Column> named;
    for (const std::string& part : Split(run.parser.value("fields"), ',', false)) {
        const std::string key = Trimmed(part);
        // The match is exact and runs over the columns this run offers: for between, the
        // working-day facts are unknown here unless --working-days is set, as BetweenColumns has
        // already removed them.
        const auto found = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.key == key; });
        if (found == columns.end()) {
            std::string keys;
            for (const Column& c : columns) keys += (keys.empty() ? "" : ",") + std::string(c.key);
            throw UsageError("unknown field '" + key + "' in --fields; the fields are " + keys);
        }
        named.push_back(*found);
    }
    return named;
}

void RaiseMessages(const views::RecordSink& values) {
    std::u16string message;
    for (const std::u16string& m : values.messages()) message += (message.empty() ? u"" : u"\n") + m;
    if (!message.empty()) throw DateError(message);
}

}  // namespace quillory::cli
