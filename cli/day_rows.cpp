#include "cli/day_rows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "cli/fact_passes.h"
#include "cli/input_lines.h"
#include "cli/machine_values.h"
#include "cli/output.h"
#include "cli/plain_text.h"
#include "datetime/date_fields.h"
#include "datetime/date_pattern.h"
#include "datetime/errors.h"
#include "toolkit/plain_iso.h"
#include "views/calendars_tab.h"
#include "views/day_refresh.h"
#include "views/fact_sheet.h"
#include "views/record_sink.h"

namespace quillory::cli {
namespace {

using views::Field;

// Built by hand because DirectOf does not map edDate to the weekday: ColumnOf(Field::edDate) would
// give a column that needs the passes.
constexpr RowColumn kWeekday{"weekday", "Weekday", Field::edDate, Direct::Weekday};
constexpr int kMonday = 2;  // in the Sunday-first numbering of DateFields

// Tells which fields the cursor can supply itself. A single column with Direct::None is enough to
// send the whole span through GeneralRows and its passes.
Direct DirectOf(Field field) {
    switch (field) {
        case Field::edInt: return Direct::Date;
        case Field::edWeekofYear: return Direct::IsoWeek;
        case Field::edDayofYear: return Direct::DayOfYear;
        default: return Direct::None;
    }
}

RowColumn ColumnOf(Field field) {
    const views::FieldInfo& info = views::InfoOf(field);
    return {info.key, info.caption, field, DirectOf(field)};
}

// A short text kept with room after it, so that it is copied in one fixed-size move.
struct Piece {
    // The array is twice the size of the move, so a text of 33 to 64 bytes is still held whole for
    // view(), while fits() reports that put() would cut it. Longer texts are cut at 64 bytes,
    // which still leaves fits() false.
    static constexpr std::size_t kCopy = 32;
    std::array<char, 2 * kCopy> text{};
    std::size_t size = 0;

    Piece() = default;
    explicit Piece(std::string_view s) { assign(s); }
    void assign(std::string_view s) {
        size = std::min(s.size(), text.size());
        std::memcpy(text.data(), s.data(), size);
    }
    bool fits() const { return size <= kCopy; }
    std::string_view view() const { return {text.data(), size}; }
    // Writes the text at `at` (which has kCopy bytes of room) and returns the end.
    char* put(char* at) const {
        // Copies all 32 bytes whatever the size, but returns the end of the real text, so the next
        // write covers the surplus. Texts must therefore be written from left to right.
        std::memcpy(at, text.data(), kCopy);
        return at + size;
    }
};

// The day and the texts of the direct columns, stepped from one day to the next: the date's text
// is written whole on the first of each month (by edInt's pattern) and has its day's digits
// counted up in place on the other days; the weekday names are the seven the pattern "ddd"
// writes; the ISO week and the day of the year count up.
class DayCursor {
public:
    DayCursor(DateTime first, const TFormatSettings& locale)
        : datePattern_(locale, views::kInternationalPattern), fields_(first), day_(first) {
        const DatePattern weekday(locale, u"ddd");
        DateFields week(first);
        for (int i = 0; i < 7; ++i, week.NextDay()) {
            std::array<char, 256> text{};
            const std::size_t n = weekday.RenderUtf8(week, text);
            weekdays_[week.weekday().sundayOne()].assign({text.data(), std::min(n, text.size())});
        }
        jump(first);
    }

    // Another day, not the next: its fields split afresh (or given, when the caller has them).
    void jump(DateTime day) { jump(day, DateFields(day)); }
    void jump(DateTime day, const DateFields& fields) {
        fields_ = fields;
        day_ = day;
        // The day of the year and the ISO week from the fields split once: week 1 holds the
        // year's first Thursday, so a day's week is (ordinal - ISO weekday + 10) / 7, 0 being
        // the last week of the year before and one past the year's weeks week 1 of the next.
        const DateTimeParts& p = fields_.parts();
        constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        dayOfYear_ = kBefore[p.month - 1] + p.day + (p.month > 2 && MonthLength(p.year, 2) == 29 ? 1 : 0);
        const int isoWeekday = fields_.weekday().mondayOne();
        isoWeek_ = (dayOfYear_ - isoWeekday + 10) / 7;
        if (isoWeek_ < 1 || isoWeek_ == 53) isoWeek_ = IsoWeek(day);  // the turn of the year
        writeDate();
    }

    DateTime day() const { return day_; }
    const Piece& date() const { return date_; }
    const Piece& weekday() const { return weekdays_[fields_.weekday().sundayOne()]; }
    const Piece& weekdayNamed(int weekday) const { return weekdays_[weekday]; }  // 1 = Sunday
    int isoWeek() const { return isoWeek_; }
    int dayOfYear() const { return dayOfYear_; }

    void next() {
        day_ += 1;
        fields_.NextDay();
        const DateTimeParts& p = fields_.parts();
        if (p.day == 1) {
            writeDate();
            dayOfYear_ = p.month == 1 ? 1 : dayOfYear_ + 1;
        } else {
            char* units = date_.text.data() + date_.size - 1;  // the text ends in the day's two digits
            if (*units == '9') {
                *units = '0';
                ++units[-1];
            } else {
                ++*units;
            }
            ++dayOfYear_;
        }
        // Week 1 is the week of 4 January: it begins on a Monday from 29 December to 4 January.
        if (fields_.weekday().sundayOne() == kMonday) {
            isoWeek_ = (p.month == 12 && p.day >= 29) || (p.month == 1 && p.day <= 4) ? 1 : isoWeek_ + 1;
        }
    }

private:
    void writeDate() {
        std::array<char, 64> text;
        date_.assign({text.data(), datePattern_.RenderUtf8(fields_, text)});
    }

    DatePattern datePattern_;
    DateFields fields_;
    DateTime day_;
    Piece date_;
    std::array<Piece, 8> weekdays_;  // index 1 = Sunday
    int isoWeek_ = 1;
    int dayOfYear_ = 1;
};

// 1 to 3 digits of 0 <= n < 1000, written in a fixed 4-byte move.
char* PutNumber(char* at, int n) {
    // Four bytes are moved even for one digit, so `at` needs four bytes of room. For 45 the buffer
    // is '4', '5' and two zero bytes; the end returned is at + 2, and the next piece overwrites
    // the zeros.
    char digits[4] = {};
    std::size_t size = 1;
    if (n >= 100) {
        digits[0] = static_cast<char>('0' + n / 100);
        digits[1] = static_cast<char>('0' + n / 10 % 10);
        digits[2] = static_cast<char>('0' + n % 10);
        size = 3;
    } else if (n >= 10) {
        digits[0] = static_cast<char>('0' + n / 10);
        digits[1] = static_cast<char>('0' + n % 10);
        size = 2;
    } else {
        digits[0] = static_cast<char>('0' + n);
    }
    std::memcpy(at, digits, 4);
    return at + size;
}

// These two are texts and go between quotes in JSON; the ISO week and the day of the year are
// written as bare numbers.
bool IsString(Direct direct) { return direct == Direct::Date || direct == Direct::Weekday; }

bool NeedsEscape(std::string_view text, OutputForm form) {
    switch (form) {
        case OutputForm::Csv: return text.find_first_of(",\"\r\n") != std::string_view::npos;
        case OutputForm::Text: return false;
        case OutputForm::Json:
        case OutputForm::JsonLines: break;
    }
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be
    // negative there, and so pass for control characters below 0x20.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

// Rows whose columns are all direct and need no escaping: each row is its fixed pieces (the
// separators, keys or captions, and the quotes) with the day's texts between them.
class FastRows {
public:
    // Builds one piece more than there are columns. For the weekday column alone in JSON Lines the
    // pieces are {"weekday":" and "} with a line feed; for two columns in CSV they are an empty
    // text, a comma and the line end.
    FastRows(std::span<const RowColumn> columns, OutputForm form, std::size_t valueColumn) : columns_(columns) {
        const bool json = form == OutputForm::Json || form == OutputForm::JsonLines;
        std::string text;
        // The extra turn at i == columns.size() only closes the last column's quote; the break
        // leaves it in `text`, where the row's end is added to it.
        for (std::size_t i = 0; i <= columns.size(); ++i) {
            // What ends column i - 1 and begins column i.
            if (i > 0 && json && IsString(columns[i - 1].direct)) text += '"';
            if (i == columns.size()) break;
            const RowColumn& c = columns[i];
            switch (form) {
                case OutputForm::Csv:
                    if (i > 0) text += ',';
                    break;
                case OutputForm::Json:
                case OutputForm::JsonLines:
                    text += i > 0 ? "," : "{";
                    views::AppendJsonString(text, c.key);
                    text += ':';
                    if (IsString(c.direct)) text += '"';
                    break;
                case OutputForm::Text:
                    if (i > 0) text += '\n';
                    text += c.caption;
                    text += ':';
                    // valueColumn must be at least the caption's size plus one for the colon, or
                    // the unsigned subtraction wraps. With "Weekday" and a value column of 12,
                    // four spaces follow the colon.
                    text.append(valueColumn - c.caption.size() - 1, ' ');
                    break;
            }
            pieces_.emplace_back(text);
            text.clear();
        }
        switch (form) {
            case OutputForm::Csv: text += "\r\n"; break;
            case OutputForm::JsonLines: text += "}\n"; break;
            case OutputForm::Json: text += "}"; break;
            case OutputForm::Text: text += "\n"; break;
        }
        pieces_.emplace_back(text);
        fits_ = std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.fits(); });
        // Counts n values and n + 1 pieces at 32 bytes each: two columns reserve 5 * 32 = 160
        // bytes. No write advances more than 32 bytes, so even the last full move stays within the
        // room.
        rowRoom_ = (2 * columns.size() + 1) * Piece::kCopy;
    }

    // Whether the rows can be written so: every column direct, every text within a fixed move,
    // nothing to escape (digits and hyphens never need it).
    bool serve(const DayCursor& day, OutputForm form) const {
        if (!fits_) return false;
        for (const RowColumn& c : columns_) {
            if (c.direct == Direct::None) return false;
        }
        bool fit = day.date().fits() && !NeedsEscape(day.date().view(), form);
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const Piece& name = day.weekdayNamed(weekday);
            fit = fit && name.fits() && !NeedsEscape(name.view(), form);
        }
        return fit;
    }

    // Call only after serve() has returned true: nothing here checks lengths or escapes, and a
    // Direct::None column would be left without a value.
    void row(const DayCursor& day, RowBuffer& out) const {
        char* const start = out.room(rowRoom_);
        char* at = start;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            at = pieces_[i].put(at);
            switch (columns_[i].direct) {
                case Direct::Date: at = day.date().put(at); break;
                case Direct::Weekday: at = day.weekday().put(at); break;
                case Direct::IsoWeek: at = PutNumber(at, day.isoWeek()); break;
                case Direct::DayOfYear: at = PutNumber(at, day.dayOfYear()); break;
                case Direct::None: break;
            }
        }
        at = pieces_.back().put(at);
        // Commits only the bytes of real text, not the room reserved nor the surplus of the last
        // move.
        out.commit(static_cast<std::size_t>(at - start));
    }

private:
    std::span<const RowColumn> columns_;
    std::vector<Piece> pieces_;  // before each column, and the row's end
    bool fits_ = true;
    std::size_t rowRoom_ = 0;    // each piece and value within a fixed move
};

// The environment whose passes write the columns' calendars of the world, and only those.
Environment CalendarsOfColumns(Environment env, std::span<const RowColumn> columns) {
    env.calendars.clear();
    for (const RowColumn& c : columns) {
        if (c.direct != Direct::None) continue;
        if (const std::optional<WorldCalendar> calendar = views::CalendarOfField(c.field)) env.calendars.push_back(*calendar);
    }
    return env;
}

// Any columns: the passes run for the day when a column needs them, and each value is written
// as the sheets write it.
class GeneralRows {
public:
    GeneralRows(const Environment& env, std::span<const RowColumn> columns, OutputForm form, std::size_t valueColumn)
        : env_(CalendarsOfColumns(form == OutputForm::Text ? env : MachineEnvironment(env), columns)), columns_(columns),
          form_(form),
          valueColumn_(valueColumn) {
        passes_ = std::any_of(columns.begin(), columns.end(), [](const RowColumn& c) { return c.direct == Direct::None; });
    }

    // The passes for the day, when a column needs them: raises what they raise, before anything
    // of the row is written.
    void compute(const DayCursor& day) {
        if (passes_) {
            values_.clear();
            if (form_ == OutputForm::Text) {
                FactsOfDay(env_, day.day(), values_);
            } else {
                MachineFactsOfDay(env_, day.day(), values_);
            }
        }
    }

    void row(const DayCursor& day, RowBuffer& out) {
        text_.clear();
        const bool json = form_ == OutputForm::Json || form_ == OutputForm::JsonLines;
        if (json) text_ += '{';
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const RowColumn& c = columns_[i];
            if (form_ == OutputForm::Text) {
                views::CaptionedValue value{c.caption, textLines(c, day)};
                if (!value.lines.empty() || c.direct != Direct::None || values_[c.field].written) {
                    views::AppendCaptionedLines(text_, {&value, 1}, valueColumn_, "");
                }
                continue;
            }
            if (i > 0) text_ += ',';
            if (json) {
                views::AppendJsonString(text_, c.key);
                text_ += ':';
            }
            switch (c.direct) {
                case Direct::Date: quoted(day.date().view(), json); break;
                case Direct::Weekday: quoted(day.weekday().view(), json); break;
                case Direct::IsoWeek: text_ += std::to_string(day.isoWeek()); break;
                case Direct::DayOfYear: text_ += std::to_string(day.dayOfYear()); break;
                case Direct::None:
                    if (json) {
                        AppendMachineJson(text_, values_[c.field], c.field, env_.locale);
                    } else {
                        views::AppendCsvValue(text_, values_[c.field], c.field);
                    }
                    break;
            }
        }
        switch (form_) {
            case OutputForm::Csv: text_ += "\r\n"; break;
            case OutputForm::JsonLines: text_ += "}\n"; break;
            case OutputForm::Json: text_ += '}'; break;
            case OutputForm::Text: break;
        }
        out.append(text_);
    }

private:
    void quoted(std::string_view text, bool json) {
        if (json) {
            views::AppendJsonString(text_, text);
        } else {
            views::AppendCsvCell(text_, text);
        }
    }

    std::vector<std::string> textLines(const RowColumn& c, const DayCursor& day) const {
        switch (c.direct) {
            case Direct::Date: return {std::string(day.date().view())};
            case Direct::Weekday: return {std::string(day.weekday().view())};
            case Direct::IsoWeek: return {std::to_string(day.isoWeek())};
            case Direct::DayOfYear: return {std::to_string(day.dayOfYear())};
            case Direct::None: break;
        }
        // No lines means that the field was not written; row() uses that to leave the caption out.
        return values_[c.field].written ? views::TextLines(values_[c.field], c.field) : std::vector<std::string>{};
    }

    const Environment env_;  // the machine environment for CSV and JSON
    std::span<const RowColumn> columns_;
    OutputForm form_;
    std::size_t valueColumn_;
    bool passes_ = false;
    views::RecordSink values_;
    std::string text_;
};

// The heading uses the keys, which are also the names ColumnsNamed accepts, and not the captions.
std::string HeaderOf(std::span<const RowColumn> columns) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += ',';
        views::AppendCsvCell(line, columns[i].key);
    }
    return line + "\r\n";
}

}  // namespace

std::vector<RowColumn> DefaultColumns() {
    std::vector<RowColumn> columns = {ColumnOf(Field::edInt), kWeekday};
    // edInt already stands first, so it is skipped here; the remaining fields keep the order of
    // FactsOfDayFields.
    for (Field field : FactsOfDayFields()) {
        if (field != Field::edInt) columns.push_back(ColumnOf(field));
    }
    return columns;
}

std::vector<RowColumn> ColumnsNamed(std::string_view list) {
    std::vector<RowColumn> known = DefaultColumns();
    std::vector<RowColumn> columns;
    for (const std::string& part : Split(list, ',', false)) {
        const std::string key = Trimmed(part);
        const auto found = std::find_if(known.begin(), known.end(), [&](const RowColumn& c) { return c.key == key; });
        if (found == known.end()) {
            std::string keys;
            for (const RowColumn& c : known) keys += (keys.empty() ? "" : ",") + std::string(c.key);
            throw UsageError("unknown field '" + key + "' in --fields; the fields are " + keys);
        }
        columns.push_back(*found);
    }
    return columns;
}

namespace {

// The rows of a run: the header, the separators between rows, the end; each row from the
// cursor's day, by the fixed pieces when they serve.
class DayRowWriter {
public:
    DayRowWriter(const Environment& env, std::span<const RowColumn> columns, OutputForm form, DateTime first,
                 const std::function<void(std::string_view)>& drain)
        : form_(form), out_(drain), day_(first, env.locale), valueColumn_(ValueColumnOf(columns)),
          fast_(columns, form, valueColumn_), general_(env, columns, form, valueColumn_),
          useFast_(fast_.serve(day_, form)) {
        if (form == OutputForm::Csv) out_.append(HeaderOf(columns));
        if (form == OutputForm::Json) out_.append("[");
    }
    ~DayRowWriter() {
        if (form_ == OutputForm::Json) out_.append(rows_ == 0 ? "]\n" : "\n]\n");
    }

    DayCursor& day() { return day_; }

    // The cursor's day: raises what its passes raise, with nothing of the row written.
    void row() {
        if (!useFast_) general_.compute(day_);
        if (form_ == OutputForm::Json) out_.append(rows_ == 0 ? "\n" : ",\n");
        if (form_ == OutputForm::Text && rows_ > 0) out_.append("\n");
        if (useFast_) {
            fast_.row(day_, out_);
        } else {
            general_.row(day_, out_);
        }
        ++rows_;
    }
    void flush() { out_.flush(); }

private:
    static std::size_t ValueColumnOf(std::span<const RowColumn> columns) {
        std::vector<views::CaptionedValue> captions;
        for (const RowColumn& c : columns) captions.push_back({c.caption, {}});
        return views::ValueColumnFor(captions);
    }

    OutputForm form_;
    RowBuffer out_;
    DayCursor day_;
    std::size_t valueColumn_;
    FastRows fast_;
    GeneralRows general_;
    bool useFast_;
    long rows_ = 0;
};

// YYYY-MM-DD, the form most lines of a file of dates have, read without the date reader: its
// day number, none for any other text (the date reader says what is wrong with it).
std::optional<std::int64_t> ReadIsoDay(std::string_view line) {
    if (line.size() != 10) return std::nullopt;
    const std::optional<std::int64_t> count = ReadPlainIsoDate(line.data());
    if (!count) return std::nullopt;
    return *count / kMsPerDay;
}

}  // namespace

int WriteDayRows(const Environment& env, DateTime first, DateTime last, std::span<const RowColumn> columns,
                 OutputForm form, const std::function<void(std::string_view)>& drain) {
    DayRowWriter rows(env, columns, form, first, drain);
    for (;;) {
        rows.row();
        if (rows.day().day() >= last) break;
        rows.day().next();
    }
    return 0;
}

int WriteDayRowsOfLines(const Environment& env, std::FILE* in, std::span<const RowColumn> columns, OutputForm form,
                        const std::function<void(std::string_view)>& drain) {
    DayRowWriter rows(env, columns, form, ComposeDate(2000, 1, 1), drain);
    const bool terminal = !drain && OutputIsTerminal();
    // Made at the first line that is no ISO date, then kept for the others.
    std::optional<DateReaderContext> context;
    return ForEachInputLine(in, [&](std::string_view line) {
        if (const std::optional<std::int64_t> dayNumber = ReadIsoDay(line)) {
            rows.day().jump(static_cast<DateTime>(*dayNumber - kDayZeroOffset), DateFields::AtMidnight(*dayNumber));
        } else {
            if (!context) context = ReaderContextOf(env);
            rows.day().jump(std::trunc(ReadDateArgument(line, *context).value));
        }
        rows.row();
        if (terminal) rows.flush();
    });
}

}  // namespace quillory::cli
