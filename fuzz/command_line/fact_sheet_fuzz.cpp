// The fact-sheet writers with any values in any fields: the sheet of one answer as text, CSV and
// JSON (views/fact_sheet.h), the command line's answers in machine form (one sheet, and rows of
// answers as CSV, a JSON array and JSON Lines, with --display's texts; the calendar difference,
// whose text is read into its six parts, among the facts more often than chance would put it;
// cli/sheet_rows.h), under a locale of odd separators.
//
// Checked besides the sanitizers, reading the output back with readers of the standards of its
// own (sheet_checks.h): every form is UTF-8; JSON is one valid document (one per line for JSON
// Lines), an object per answer keyed by the facts in their order; CSV is RFC 4180 with a header
// and a row per answer, as many cells in each; in the single sheet a text is the value as
// written (or a number where the fact's text is one), a check mark true or false, a memo its
// lines, and a fact not written null or an empty cell; a list alone in CSV is a row per item.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "cli/sheet_rows.h"
#include "datetime/utf8.h"
#include "fuzz/command_line/sheet_checks.h"
#include "views/fact_sheet.h"

namespace {

using namespace quillory;
using quillory::fuzz::Json;

void require(bool holds) {
    if (!holds) std::abort();
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    int below(int n) { return next() % n; }

    // A text of up to 40 code units, ended by 0xFF: bytes stand for themselves, but for a few
    // that stand for what a writer must take care of.
    std::u16string text() {
        static constexpr char16_t kSpecial[] = {u'"', u',', u'\n', u'\r', u'\\', u'\t', 0x7F, 0xD800, 0xDC00, 0x65E5,
                                                0x00A0, 0x202F, 0x2028, 0xFEFF, 0};
        static_assert(std::size(kSpecial) == 0xFF - 0xF0);
        std::u16string out;
        while (!empty() && out.size() < 40) {
            const std::uint8_t b = next();
            if (b == 0xFF) break;
            if (b >= 0xF0) {
                out += kSpecial[b - 0xF0];
            } else if (b >= 0xE0) {
                out += u"\U0001F600";
            } else {
                out += static_cast<char16_t>(b);
            }
        }
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Each fact written or not, by its kind.
void Fill(Bytes& in, views::RecordSink& sink, const std::vector<views::Field>& facts) {
    for (const views::Field field : facts) {
        const int how = in.below(8);
        if (how == 0) continue;  // not written
        switch (views::InfoOf(field).kind) {
            case views::FieldKind::Text: sink.Text(field, in.text()); break;
            case views::FieldKind::Number: {
                std::uint32_t n = 0;
                for (int k = 0; k < 4; ++k) n = n << 8 | in.next();
                sink.Number(field, static_cast<int>(n));
                break;
            }
            case views::FieldKind::Check: sink.Check(field, how % 2 == 0); break;
            case views::FieldKind::Lines: {
                std::vector<std::u16string> lines(static_cast<std::size_t>(in.below(4)));
                for (std::u16string& line : lines) line = in.text();
                sink.SetLines(field, lines);
                break;
            }
        }
    }
}

// The single sheet's JSON value of a fact, against what was written.
void CheckJsonValue(const Json& json, const views::RecordSink::Value& value, views::Field field) {
    if (!value.written) return require(json.kind == Json::Kind::Null);
    switch (views::InfoOf(field).kind) {
        case views::FieldKind::Check: return require(json.kind == Json::Kind::Boolean && json.boolean == value.checked);
        case views::FieldKind::Number: return require(json.kind == Json::Kind::Number && json.text == std::to_string(value.number));
        case views::FieldKind::Lines:
            require(json.kind == Json::Kind::Array && json.items.size() == value.lines.size());
            for (std::size_t i = 0; i < value.lines.size(); ++i)
                require(json.items[i].kind == Json::Kind::String && json.items[i].text == ToUtf8(value.lines[i]));
            return;
        case views::FieldKind::Text:
            if (json.kind == Json::Kind::Number) return require(views::InfoOf(field).number);
            return require(json.kind == Json::Kind::String && json.text == ToUtf8(value.text));
    }
}

std::string CsvCell(const views::RecordSink::Value& value, views::Field field) {
    if (!value.written) return {};
    switch (views::InfoOf(field).kind) {
        case views::FieldKind::Check: return value.checked ? "true" : "false";
        case views::FieldKind::Number: return std::to_string(value.number);
        case views::FieldKind::Lines: {
            std::string joined;
            for (std::size_t i = 0; i < value.lines.size(); ++i) joined += (i > 0 ? "\n" : "") + ToUtf8(value.lines[i]);
            return joined;
        }
        case views::FieldKind::Text: break;
    }
    return ToUtf8(value.text);
}

void CheckSingleSheets(const views::RecordSink& values, const std::vector<views::Field>& facts, const TFormatSettings& locale) {
    const std::string text = views::WriteSheet(views::SheetForm::Text, values, facts, locale);
    require(fuzz::ValidUtf8(text));

    const auto csv = fuzz::ReadCsv(views::WriteSheet(views::SheetForm::Csv, values, facts, locale));
    require(csv && csv->size() == 2 && (*csv)[0].size() == facts.size() && (*csv)[1].size() == facts.size());
    for (std::size_t i = 0; i < facts.size(); ++i) {
        require((*csv)[0][i] == views::InfoOf(facts[i]).key);
        require((*csv)[1][i] == CsvCell(values[facts[i]], facts[i]));
    }

    const auto json = fuzz::JsonReader(views::WriteSheet(views::SheetForm::Json, values, facts, locale)).document();
    require(json && json->kind == Json::Kind::Object && json->keys.size() == facts.size());
    for (std::size_t i = 0; i < facts.size(); ++i) {
        require(json->keys[i] == views::InfoOf(facts[i]).key);
        CheckJsonValue(json->items[i], values[facts[i]], facts[i]);
    }
}

// An object per answer, keyed by the columns.
void CheckAnswerObject(const Json& object, const std::vector<cli::Column>& columns) {
    require(object.kind == Json::Kind::Object && object.keys.size() == columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) require(object.keys[i] == columns[i].key);
}

// How many cells a row of these columns has: the calendar difference has one per part.
std::size_t CellsOf(const std::vector<cli::Column>& columns) {
    std::size_t cells = 0;
    for (const cli::Column& c : columns) cells += c.field == views::Field::edCalendar ? 6 : 1;
    return cells;
}

// What the rows write to the standard output, caught in memory.
std::string Rows(const std::vector<cli::Column>& columns, cli::AnswerForm form, const TFormatSettings& locale,
                 const std::vector<cli::Answer>& answers) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* const out = stdout;
    stdout = open_memstream(&buffer, &size);
    if (!stdout) std::abort();
    {
        cli::SheetRows rows(columns, form, locale);
        for (const cli::Answer& a : answers) rows.row(a);
    }
    cli::FinishOut();
    std::fclose(stdout);
    stdout = out;
    std::string written(buffer, size);
    std::free(buffer);
    return written;
}

void CheckMachineForms(Bytes& in, const views::RecordSink& values, const views::RecordSink& texts,
                       const std::vector<views::Field>& facts, const TFormatSettings& locale) {
    const std::vector<cli::Column> columns = cli::ColumnsOf(facts);
    const bool display = in.below(2) == 0;
    const cli::Answer answer{values, display ? &texts : nullptr};

    const std::string text = cli::AnswerSheet({cli::OutputForm::Text, false}, columns, answer, locale);
    require(fuzz::ValidUtf8(text));
    const auto csv = fuzz::ReadCsv(cli::AnswerSheet({cli::OutputForm::Csv, false}, columns, answer, locale));
    if (columns.size() == 1 && views::InfoOf(columns[0].field).kind == views::FieldKind::Lines) {
        // A list alone: a header of its items' keys and a row per item, each of as many cells.
        require(csv && !csv->empty());
        for (const auto& record : *csv) require(record.size() == (*csv)[0].size());
    } else {
        require(csv && csv->size() == 2 && (*csv)[0].size() == CellsOf(columns) && (*csv)[1].size() == CellsOf(columns));
    }
    const auto json = fuzz::JsonReader(cli::AnswerSheet({cli::OutputForm::Json, display}, columns, answer, locale)).document();
    require(json.has_value());
    CheckAnswerObject(*json, columns);

    const std::vector<cli::Answer> answers(static_cast<std::size_t>(1 + in.below(3)), answer);
    const auto rows = fuzz::ReadCsv(Rows(columns, {cli::OutputForm::Csv, false}, locale, answers));
    require(rows && rows->size() == answers.size() + 1);
    for (const auto& record : *rows) require(record.size() == CellsOf(columns));

    const auto array = fuzz::JsonReader(Rows(columns, {cli::OutputForm::Json, display}, locale, answers)).document();
    require(array && array->kind == Json::Kind::Array && array->items.size() == answers.size());
    for (const Json& object : array->items) CheckAnswerObject(object, columns);

    const std::string lines = Rows(columns, {cli::OutputForm::JsonLines, display}, locale, answers);
    std::size_t count = 0;
    for (std::size_t from = 0; from < lines.size(); ++count) {
        const std::size_t end = lines.find('\n', from);
        require(end != std::string::npos);  // every line ends
        const auto object = fuzz::JsonReader(std::string_view(lines).substr(from, end - from)).document();
        require(object.has_value());
        CheckAnswerObject(*object, columns);
        from = end + 1;
    }
    require(count == answers.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    TFormatSettings locale;
    static constexpr char16_t kSeparators[] = {u'.', u',', u' ', 0x00A0, 0x202F, u'\'', u'"', u'-'};
    locale.DecimalSeparator = kSeparators[in.below(8)];
    locale.ThousandSeparator = kSeparators[in.below(8)];

    // Some facts, in any order, a fact at most twice.
    std::vector<views::Field> facts;
    for (int n = 1 + in.below(12); n > 0 && !in.empty(); --n) {
        const std::size_t low = in.next();  // read in order: the replay's compiler may order operands otherwise
        const std::size_t index = (low | std::size_t{in.next()} << 8) % views::kFieldCount;
        if (views::IsFact(views::kFields[index].field)) facts.push_back(views::kFields[index].field);
        if (index % 5 == 0) facts.push_back(views::Field::edCalendar);
    }
    if (facts.empty()) return 0;
    views::RecordSink values;
    views::RecordSink texts;
    Fill(in, values, facts);
    Fill(in, texts, facts);
    CheckSingleSheets(values, facts, locale);
    CheckMachineForms(in, values, texts, facts, locale);
    return 0;
}
