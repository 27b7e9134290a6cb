/*
 * Turns the window's values, held in a RecordSink, into JSON and CSV that programs can read.
 * ShownAsMachineValues rereads displayed texts as plain numbers and ISO dates and puts them into a
 * new sink; WriteMachineSheet expects such plain values and writes them as one JSON object or as a
 * CSV header with one row. ListItems cuts list lines into keyed pieces, which the JSON writer and
 * ListCsv share, and CalendarParts does the same for the calendar difference. ShownDateReader
 * recovers a date by walking a format pattern and the text side by side, then rendering the result
 * again to prove it.
 */
#include "views/machine_values.h"

#include <algorithm>
#include <array>
#include <optional>

#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "views/fact_sheet.h"
#include "datetime/utf8.h"

namespace quillory::views {
namespace {



std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// Holds for 0 to 99: 7 gives "07". A larger n would make the first character something other than
// a digit.
std::u16string Two(int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n / 10)) + static_cast<char16_t>(u'0' + n % 10); }

// "a  b" split at the first double blank, "a: b" at the colon.
std::pair<std::string, std::string> SplitAt(const std::string& line, std::string_view mark) {
    const std::size_t at = line.find(mark);
    // Without the mark the whole line is the first piece and the second is empty, which callers
    // such as the memQuarters case test for.
    if (at == std::string::npos) return {line, ""};
    std::string rest = line.substr(at + mark.size());
    // Drops the padding after the mark: "Easter Sunday:  2026-04-05" split at ":" gives "Easter
    // Sunday" and "2026-04-05". A rest of blanks alone becomes empty, since find_first_not_of then
    // returns npos and erase takes everything.
    rest.erase(0, rest.find_first_not_of(' '));
    return {line.substr(0, at), rest};
}

// A line of a list field in machine form: a date that begins the line, as the window's lists
// write it in the ISO display format.
bool IsIsoDate(std::string_view text) {
    // The length is tested first, so that the indexes 4 and 7 exist. This checks the shape, not
    // whether the month and day are in range.
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

std::string WeekdayNameOf(const std::string& iso, const TFormatSettings& locale) {
    // A line that is not a date, such as a closing "…", gets an empty weekday instead of reaching
    // stoi, which throws on text without a number.
    if (!IsIsoDate(iso)) return "";
    const DateTime day = ComposeDate(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
    return Utf8(locale.ShortDayNames[static_cast<std::size_t>(WeekdaySundayFirst(day))]);
}

}  // namespace

// Removes NUL characters from the written Text and Lines values, in place. Number and Check values
// hold no text and stay as they are, and so do fields that were not written.
void CleanMachineTexts(RecordSink& values) {
    const auto clean = [](std::u16string text) {
        std::erase(text, u'\0');
        return text;
    };
    for (const FieldInfo& info : kFields) {
        const RecordSink::Value& v = values[info.field];
        if (!v.written) continue;
        if (info.kind == FieldKind::Text && v.text.find(u'\0') != std::u16string::npos) {
            values.Text(info.field, clean(v.text));
        }
        if (info.kind == FieldKind::Lines) {
            // The lines are cleaned in a copy and compared with the stored ones, so that SetLines
            // runs only when a NUL was really removed.
            std::vector<std::u16string> lines = v.lines;
            for (std::u16string& line : lines) line = clean(line);
            if (lines != v.lines) values.SetLines(info.field, lines);
        }
    }
}

// The year is padded to four digits, so that ISO dates of the years 1 to 9999 also sort correctly
// as text: 5 March 987 gives "0987-03-05".
std::u16string IsoDate(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    std::u16string year = FromUtf8(std::to_string(p.year));
    while (year.size() < 4) year.insert(year.begin(), u'0');
    return year + u"-" + Two(p.month) + u"-" + Two(p.day);
}

// Precision ends at the second; a fraction of a second in the value does not appear in the text.
std::u16string IsoDateTime(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    return IsoDate(value) + u"T" + Two(p.hour) + u":" + Two(p.minute) + u":" + Two(p.second);
}

// Cuts the lines of a list field into items of key, text and a literal flag; literal pieces go
// into JSON without quotes. Dates are passed on as they stand, so the lines must already hold ISO
// dates for memFind to get its weekday. The keys and their order must match the header that
// ListCsv writes for the same field.
std::vector<ListItem> ListItems(Field field, const std::vector<std::u16string>& lines, const TFormatSettings& locale) {
    std::vector<ListItem> items;
    int current = 0;
    for (const std::u16string& line16 : lines) {
        const std::string line = Utf8(line16);
        switch (field) {
            case Field::mem13: items.push_back({{"date", line, false}}); break;
            case Field::memFind: items.push_back({{"date", line, false}, {"weekday", WeekdayNameOf(line, locale), false}}); break;
            case Field::memNxt: {
                const auto [name, date] = SplitAt(line, ":");
                items.push_back({{"name", name, false}, {"date", date, false}});
                break;
            }
            case Field::memHolidays:
            case Field::memSkippedHolidays: {
                const auto [date, name] = SplitAt(line, "  ");
                items.push_back({{"date", date, false}, {"name", name, false}});
                break;
            }
            case Field::memQuarters: {
                // "Current Quarter: 4th", then "1:   2026-01-01 - 2026-03-31" ...
                const auto [head, rest] = SplitAt(line, ":");
                // A quarter line has a single digit 1 to 4 before the colon. Any other line makes
                // no item, but may name the current quarter: "Current Quarter: 4th" leaves "4th"
                // as the rest and sets current to 4. That line must come before the quarters;
                // without it current stays 0 and no quarter is marked.
                if (rest.empty() || !(head.size() == 1 && head[0] >= '1' && head[0] <= '4')) {
                    if (!rest.empty() && rest[0] >= '1' && rest[0] <= '4') current = rest[0] - '0';
                    break;
                }
                // The mark includes its blanks, so the hyphens inside ISO dates do not split the
                // line.
                const auto [start, end] = SplitAt(rest, " - ");
                // The quarter and the current flag are literal, so JSON gets the number 1 and the
                // value true or false rather than strings.
                items.push_back({{"quarter", head, true}, {"start", start, false}, {"end", end, false},
                                 {"current", head[0] - '0' == current ? "true" : "false", true}});
                break;
            }
            default: items.push_back({{"text", line, false}}); break;
        }
    }
    return items;
}

namespace {

constexpr std::string_view kCalendarParts[] = {"years", "months", "days", "hours", "minutes", "seconds"};

// The six signed numbers of the calendar difference's text (CalendarDifferenceText), in order.
std::vector<std::string> CalendarParts(const std::u16string& text) {
    // Scans for runs of digits and skips the words between them. The numbers stay text, so their
    // size cannot overflow an integer.
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A hyphen is a sign only directly before a digit; elsewhere it is skipped like other
        // punctuation.
        const bool sign = text[i] == u'-' && i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9';
        if (!sign && (text[i] < u'0' || text[i] > u'9')) continue;
        std::string number(1, static_cast<char>(text[i]));
        while (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9') number += static_cast<char>(text[++i]);
        // Written as JSON numbers, which have no leading zeros ("007" would make the document invalid).
        const std::size_t digits = number[0] == '-' ? 1 : 0;
        while (number.size() > digits + 1 && number[digits] == '0') number.erase(digits, 1);
        parts.push_back(number);
    }
    // Guarantees six entries, because the JSON writer indexes kCalendarParts by position: missing
    // numbers become "0" and surplus ones are cut off.
    parts.resize(std::size(kCalendarParts), "0");
    return parts;
}

}  // namespace

// The calendar difference takes six columns, calendar_years to calendar_seconds, where another
// field takes one. AppendMachineCsv must write the same number of cells, or the columns after it
// shift.
void AppendMachineCsvKey(std::string& out, Field field) {
    if (field != Field::edCalendar) {
        AppendCsvCell(out, InfoOf(field).key);
        return;
    }
    for (std::size_t k = 0; k < std::size(kCalendarParts); ++k) {
        out += (k > 0 ? ",calendar_" : "calendar_") + std::string(kCalendarParts[k]);
    }
}

// Chooses among three forms: an object of six numbers for a written calendar difference, an array
// of objects for a written list, and AppendJsonValue for the rest, unwritten values included. The
// compact flag affects the spacing of the calendar object alone.
void AppendMachineJson(std::string& out, const RecordSink::Value& value, Field field, const TFormatSettings& locale,
                       bool compact) {
    if (field == Field::edCalendar && value.written) {
        const std::vector<std::string> parts = CalendarParts(value.text);
        out += '{';
        for (std::size_t k = 0; k < parts.size(); ++k) {
            out += (k > 0 ? (compact ? "," : ", ") : "") + ("\"" + std::string(kCalendarParts[k]) + "\"") +
                   (compact ? ":" : ": ") + parts[k];
        }
        out += '}';
        return;
    }
    if (!value.written || InfoOf(field).kind != FieldKind::Lines) {
        AppendJsonValue(out, value, field, locale);
        return;
    }
    out += '[';
    const std::vector<ListItem> items = ListItems(field, value.lines, locale);
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i > 0 ? ", {" : "{";
        for (std::size_t k = 0; k < items[i].size(); ++k) {
            if (k > 0) out += ", ";
            AppendJsonString(out, items[i][k].key);
            out += ": ";
            // Literal pieces are digits or true and false from ListItems, already valid JSON;
            // other text must be quoted and escaped.
            if (items[i][k].literal) {
                out += items[i][k].text;
            } else {
                AppendJsonString(out, items[i][k].text);
            }
        }
        out += '}';
    }
    out += ']';
}

void AppendMachineCsv(std::string& out, const RecordSink::Value& value, Field field) {
    if (field != Field::edCalendar) {
        AppendCsvValue(out, value, field);
        return;
    }
    // An unwritten difference gives six empty cells, that is five commas, so the row keeps its
    // alignment with the six header columns.
    const std::vector<std::string> parts = value.written ? CalendarParts(value.text) : std::vector<std::string>(6);
    for (std::size_t k = 0; k < parts.size(); ++k) out += (k > 0 ? "," : "") + parts[k];
}

// Pairs the machine value with the text shown for the same field, as an object with "value" and
// "text". The calendar difference is written as its six numbers without that pair. A text that was
// not written becomes null, and several lines are joined by line breaks into one string.
void AppendDisplayedJson(std::string& out, const RecordSink::Value& value, const RecordSink::Value& text,
                         Field field, const TFormatSettings& locale, bool compact) {
    if (field == Field::edCalendar) {
        AppendMachineJson(out, value, field, locale, compact);
        return;
    }
    out += "{\"value\": ";
    AppendMachineJson(out, value, field, locale);
    out += ", \"text\": ";
    if (!text.written) {
        out += "null";
    } else {
        std::string joined;
        for (const std::string& line : TextLines(text, field)) joined += (joined.empty() ? "" : "\n") + line;
        AppendJsonString(out, joined);
    }
    out += '}';
}

// Writes a list field as a CSV table of its own, one row per item. An unwritten value or an empty
// list still gives the header row, so a reader finds the columns in either case.
std::string ListCsv(Field field, const RecordSink::Value& value, const TFormatSettings& locale) {
    const std::vector<ListItem> items = ListItems(field, value.written ? value.lines : std::vector<std::u16string>{}, locale);
    std::string out;
    std::vector<std::string_view> keys;
    switch (field) {
        case Field::mem13: keys = {"date"}; break;
        case Field::memFind: keys = {"date", "weekday"}; break;
        case Field::memNxt: keys = {"name", "date"}; break;
        case Field::memHolidays:
        case Field::memSkippedHolidays: keys = {"date", "name"}; break;
        case Field::memQuarters: keys = {"quarter", "start", "end", "current"}; break;
        default: keys = {"text"}; break;
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0) out += ',';
        AppendCsvCell(out, keys[k]);
    }
    out += "\r\n";
    for (const ListItem& item : items) {
        for (std::size_t k = 0; k < item.size(); ++k) {
            if (k > 0) out += ',';
            AppendCsvCell(out, item[k].text);
        }
        out += "\r\n";
    }
    return out;
}


namespace {

// A date shown in a pattern of the date language (datetime/date_format.h) read back: the day,
// month, year and time of day its tokens give, taken only when the value renders as the very
// text again. A two-digit year is not read (the text does not say the century), nor the tokens
// no fact of the window is shown with (milliseconds, the locale's time formats, eras).
class ShownDateReader {
public:
    // The reader keeps a reference to the locale and a view of the text, so both must outlive it.
    // Its position and parts are not reset by read, so use a new reader for each pattern, as
    // IsoWhereDate does.
    ShownDateReader(const TFormatSettings& locale, std::u16string_view text) : locale_(locale), text_(text) {}

    std::optional<DateTime> read(std::u16string_view pattern) {
        // The walk must use up the whole text, so trailing characters refuse the date. A part the
        // pattern lacks stays 0 and fails the range tests for year, month and day; these run
        // before MonthLength and ComposeDateTime get the numbers.
        if (!walk(pattern, 0) || at_ != text_.size() || year_ < 1 || year_ > 9999 || month_ < 1 || month_ > 12 ||
            day_ < 1 || day_ > MonthLength(year_, month_)) {
            return std::nullopt;
        }
        if (hour_ > 23 || minute_ > 59 || second_ > 59) return std::nullopt;
        const DateTime date = ComposeDateTime(year_, month_, day_, hour_, minute_, second_, 0);
        // Rendering again catches what the walk lets pass: a weekday name that does not belong to
        // the date, or "5" where the pattern "dd" would have written "05".
        if (FormatDateValue(locale_, pattern, date) != text_) return std::nullopt;
        return date;
    }
    bool hasTime() const { return hasTime_; }

private:
    static char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

    bool literal(std::u16string_view expected) {
        // The position moves only on a match, so a failed attempt can be followed by another, as
        // with the PM and AM strings. It never passes the end of the text, which substr requires.
        if (text_.substr(at_, expected.size()) != expected) return false;
        at_ += expected.size();
        return true;
    }
    bool number(int& into, std::size_t maxDigits) {
        std::size_t n = 0;
        int value = 0;
        // The digit limit separates numbers that stand together, as in "yyyymmdd" only if the
        // year's own limit allows it, and keeps the value far below overflow.
        while (n < maxDigits && at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9') {
            value = value * 10 + (text_[at_++] - u'0');
            ++n;
        }
        into = value;
        return n > 0;
    }
    // The longest of the names that the text goes on with; its index.
    template <std::size_t N>
    bool name(const std::array<std::u16string, N>& names, int* index) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const std::u16string& n = names[i];
            // Taking the longest match matters where one name begins another: with "Mar" and
            // "March" among the names, the text "March" must not stop after three letters.
            if (!n.empty() && n.size() > best && text_.substr(at_, n.size()) == n) {
                best = n.size();
                if (index) *index = static_cast<int>(i);
            }
        }
        at_ += best;
        return best > 0;
    }

    // Reads the pattern token by token while at_ moves through the text, and stops with false at
    // the first mismatch. Depth is 1 inside the locale's own date format and 0 outside.
    bool walk(std::u16string_view pattern, int depth) {
        for (std::size_t i = 0; i < pattern.size();) {
            const char16_t c = pattern[i];
            if (c == u'\'' || c == u'"') {
                const std::size_t close = pattern.find(c, i + 1);
                // Quoted text must appear literally, without its quotes. A missing closing quote
                // makes the rest of the pattern literal.
                const std::size_t end = close == std::u16string_view::npos ? pattern.size() : close;
                if (!literal(pattern.substr(i + 1, end - i - 1))) return false;
                i = close == std::u16string_view::npos ? end : end + 1;
                continue;
            }
            std::size_t run = 1;
            while (i + run < pattern.size() && Lower(pattern[i + run]) == Lower(c) && c < 0x80) ++run;
            const bool letter = (Lower(c) >= u'a' && Lower(c) <= u'z');
            // Only letters form repeated tokens; punctuation is matched one character at a time,
            // so two slashes ask for two separators.
            if (!letter) run = 1;
            // From here i stands after the token, and i - run is its start.
            i += run;
            switch (Lower(c)) {
                case u'd':
                    if (run <= 2) {
                        if (!number(day_, 2)) return false;
                    } else if (run <= 4) {
                        if (!name(run == 3 ? locale_.ShortDayNames : locale_.LongDayNames, nullptr)) return false;
                    } else {
                        // Five d's stand for the short date format and longer runs for the long
                        // one. The depth test stops a locale format that itself contains such a
                        // token from recursing without end.
                        if (depth > 0 || !walk(run == 5 ? locale_.ShortDateFormat : locale_.LongDateFormat, 1)) return false;
                    }
                    break;
                case u'h':
                    if (!number(hour_, 2)) return false;
                    // Leaves the switch by continue, so that the reset at the end of the loop does
                    // not clear afterHour_ before the next token sees it.
                    hasTime_ = afterHour_ = true;
                    continue;
                case u'n':
                    if (!number(minute_, 2)) return false;
                    break;
                case u's':
                    if (!number(second_, 2)) return false;
                    break;
                case u'a': {
                    // AMPM: the locale's strings; the hour read before is of the 12-hour clock.
                    std::u16string token(pattern.substr(i - run, 4));
                    for (char16_t& t : token) t = Lower(t);
                    if (token != u"ampm") return false;
                    // The run covered the first "a"; the other three letters of "ampm" are skipped
                    // here.
                    i += 3;
                    const bool pm = literal(locale_.TimePMString);
                    if (!pm && !literal(locale_.TimeAMString)) return false;
                    // The remainder maps 12 to 0 before the half day is added: 12 AM gives 0, 12
                    // PM gives 12 and 3 PM gives 15.
                    hour_ = hour_ % 12 + (pm ? 12 : 0);
                    break;
                }
                case u'm':
                    // In "h:mm" the colon is no letter and keeps afterHour_, so "mm" is read as
                    // minutes; in "dd/mm" it is the month.
                    if (afterHour_ && run <= 2) {
                        if (!number(minute_, 2)) return false;
                    } else if (run <= 2) {
                        if (!number(month_, 2)) return false;
                    } else if (!name(run == 3 ? locale_.ShortMonthNames : locale_.LongMonthNames, &month_)) {
                        return false;
                    }
                    break;
                case u'y':
                    // Up to five digits are taken, so a year such as 10000 is read whole and then
                    // refused by the range test in read.
                    if (run <= 2 || !number(year_, 5)) return false;
                    break;
                case u'/':
                case u':': {
                    const char16_t separator = c == u'/' ? locale_.DateSeparator : locale_.TimeSeparator;
                    // A separator of NUL means that none is set, so the text is expected to have
                    // nothing at this place.
                    if (separator != u'\0' && !literal(std::u16string_view(&separator, 1))) return false;
                    break;
                }
                case u'z':
                case u't':
                case u'c':
                case u'g':
                case u'e': return false;
                default:
                    for (std::size_t k = i - run; k < i; ++k) {
                        if (!literal(pattern.substr(k, 1))) return false;
                    }
                    break;
            }
            if (letter) afterHour_ = false;
        }
        return true;
    }

    const TFormatSettings& locale_;
    std::u16string_view text_;
    std::size_t at_ = 0;
    int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
    bool hasTime_ = false;
    bool afterHour_ = false;  // an m right after an h is minutes
};

// The text as an ISO date when it is a date in one of the patterns the window shows dates in.
std::u16string IsoWhereDate(std::u16string_view text, std::u16string_view displayFormat, const TFormatSettings& locale) {
    // The patterns of the passes: the display format, the first Mondays', a result with its time
    // of day (Calculations), the locale's short and long dates.
    const std::u16string withTime = std::u16string(displayFormat) + u"   HH:NN:SS  AMPM";
    // The order decides ambiguous texts, since the first pattern that reads wins: with the display
    // format "dd/mm/yyyy" and "/" as separator, "03/04/2026" becomes "2026-04-03", even if the
    // locale's short date puts the month first.
    for (std::u16string_view pattern : {displayFormat, std::u16string_view(u"d mmmm yyyy"), std::u16string_view(withTime),
                                        std::u16string_view(locale.ShortDateFormat),
                                        std::u16string_view(locale.LongDateFormat)}) {
        if (pattern.empty()) continue;
        ShownDateReader reader(locale, text);
        if (const auto date = reader.read(pattern)) return reader.hasTime() ? IsoDateTime(*date) : IsoDate(*date);
    }
    // A text that fits none of the patterns is passed on unchanged, so callers may hand in any
    // text.
    return std::u16string(text);
}

// A list's line with its dates in ISO form, its pieces split as ListItems splits them.
std::u16string IsoLine(Field field, const std::u16string& line, std::u16string_view displayFormat,
                       const TFormatSettings& locale) {
    const auto iso = [&](std::u16string_view piece) { return IsoWhereDate(piece, displayFormat, locale); };
    switch (field) {
        case Field::memNxt: {
            const std::size_t colon = line.find(u':');
            const std::size_t from = colon == std::u16string::npos ? colon : line.find_first_not_of(u' ', colon + 1);
            // The label and its blanks are kept and only the rest is converted: "New Years:  1
            // January 2027" becomes "New Years:  2027-01-01", given English month names. ListItems
            // can then split it as before.
            return from == std::u16string::npos ? line : line.substr(0, from) + iso(std::u16string_view(line).substr(from));
        }
        case Field::memHolidays:
        case Field::memSkippedHolidays: {
            const std::size_t at = line.find(u"  ");
            return at == std::u16string::npos ? iso(line) : iso(std::u16string_view(line).substr(0, at)) + line.substr(at);
        }
        case Field::memQuarters: {
            // "1:   <start> - <end>"
            const std::size_t colon = line.find(u':');
            if (colon == std::u16string::npos) return line;
            std::size_t from = line.find_first_not_of(u' ', colon + 1);
            // The search may start at npos when nothing follows the colon; find then returns npos
            // as well, and the next test keeps the line as it is.
            const std::size_t dash = line.find(u" - ", from);
            if (from == std::u16string::npos || dash == std::u16string::npos) return line;
            return line.substr(0, from) + iso(std::u16string_view(line).substr(from, dash - from)) + u" - " +
                   iso(std::u16string_view(line).substr(dash + 3));
        }
        default: return iso(line);
    }
}

}  // namespace

// Fills a new sink with the listed facts; fields that were not written stay unwritten there, so
// the writers can still tell them apart from empty ones.
RecordSink ShownAsMachineValues(const RecordSink& shown, std::span<const Field> facts, std::u16string_view displayFormat,
                                const TFormatSettings& locale) {
    RecordSink values;
    for (Field field : facts) {
        const RecordSink::Value& v = shown[field];
        if (!v.written) continue;
        switch (InfoOf(field).kind) {
            case FieldKind::Text: {
                std::string number;
                // A field marked as a number is tried as one first, in the locale's notation; if
                // that fails, its text gets the same date reading as other texts.
                if (InfoOf(field).number && AppendJsonNumber(number, v.text, locale)) {
                    values.Text(field, FromUtf8(number));
                } else {
                    values.Text(field, IsoWhereDate(v.text, displayFormat, locale));
                }
                break;
            }
            case FieldKind::Number: values.Number(field, v.number); break;
            case FieldKind::Check: values.Check(field, v.checked); break;
            case FieldKind::Lines: {
                std::vector<std::u16string> lines;
                for (const std::u16string& line : v.lines) lines.push_back(IsoLine(field, line, displayFormat, locale));
                values.SetLines(field, lines);
                break;
            }
        }
    }
    return values;
}

// For CSV, the header and the row go through the facts in the same order, which keeps a calendar
// difference's six names above its six values. With no facts the JSON is "{}" and a line break.
std::string WriteMachineSheet(bool json, const RecordSink& values, std::span<const Field> facts,
                              const TFormatSettings& locale) {
    // The values are plain already: a "." in them is a decimal mark whatever the locale's.
    TFormatSettings machine = locale;
    machine.DecimalSeparator = u'.';
    machine.ThousandSeparator = u'\0';
    std::string out;
    if (json) {
        out += '{';
        for (std::size_t i = 0; i < facts.size(); ++i) {
            out += i > 0 ? ",\n  " : "\n  ";
            AppendJsonString(out, InfoOf(facts[i]).key);
            out += ": ";
            AppendMachineJson(out, values[facts[i]], facts[i], machine);
        }
        out += facts.empty() ? "}\n" : "\n}\n";
        return out;
    }
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (i > 0) out += ',';
        AppendMachineCsvKey(out, facts[i]);
    }
    out += "\r\n";
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (i > 0) out += ',';
        AppendMachineCsv(out, values[facts[i]], facts[i]);
    }
    out += "\r\n";
    return out;
}

}  // namespace quillory::views
