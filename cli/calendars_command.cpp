// quillory calendars [DATE] [--calendar ID,...] | --in ID Y-M-D [--leap-month] [--era N]
#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/plain_text.h"
#include "cli/subcommands.h"
#include "datetime/errors.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_calendars.h"
#include "views/fact_sheet.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// The key must match as it stands: --calendar items arrive here trimmed, the value of --in does
// not. A miss lists the valid keys in kWorldCalendars order.
WorldCalendar CalendarNamed(const std::string& key) {
    if (const auto calendar = CalendarOfKey(key)) return *calendar;
    std::string keys;
    for (const WorldCalendar c : kWorldCalendars) keys += (keys.empty() ? "" : ", ") + std::string(CalendarKey(c));
    throw UsageError("unknown calendar '" + key + "' (one of " + keys + ")");
}

// The option may be repeated and each value may be a comma list. Order and duplicates are kept, so
// "hebrew,hebrew" gives two lines and no longer counts as a single calendar in RunCalendars.
std::vector<WorldCalendar> CalendarsOf(const Arguments& parser) {
    if (!parser.isSet("calendar")) return {kWorldCalendars.begin(), kWorldCalendars.end()};
    std::vector<WorldCalendar> calendars;
    for (const std::string& values : parser.values("calendar"))
        for (const std::string& key : Split(values, ',', true)) calendars.push_back(CalendarNamed(Trimmed(key)));
    return calendars;
}

// Y-M-D of another calendar: digits, a year that may be negative or zero.
CalendarDate DateOf(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '-', false);
    std::optional<int> year, month, day;
    if (parts.size() == 3) year = WholeNumber(parts[0]);
    // year is read only from exactly three parts, so testing it also guards the indexing of
    // parts[1] and parts[2].
    if (year) month = WholeNumber(parts[1]);
    if (year) day = WholeNumber(parts[2]);
    CalendarDate date;
    // The zeros last only until the check below, which throws if one of the three was no number.
    // Ranges are not checked here: a month 13 goes on to FromCalendar.
    date.year = year.value_or(0);
    date.month = month.value_or(0);
    date.day = day.value_or(0);
    if (!year || !month || !day) throw UsageError("--in takes a calendar and its Y-M-D, such as --in hebrew 5787-04-06");
    return date;
}

// RunCalendars fills either reading or why. Text alone prints why; Json writes null and Csv empty
// cells instead.
struct Line {
    WorldCalendar calendar;
    std::optional<CalendarReading> reading;
    std::u16string why;  // when the calendar does not express the day
};

std::string IsoDate(std::int32_t day) {
    // Widened to 64 bits before the offset is added, so that the sum cannot overflow 32 bits.
    const DateParts p = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buffer;
}

std::string Json(const std::string& date, const std::vector<Line>& lines) {
    // The date needs no escaping because IsoDate builds it from numbers and hyphens; the texts of
    // a reading go through AppendJsonString.
    std::string out = "{\n  \"date\": \"" + date + "\",\n  \"calendars\": {";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        out += i == 0 ? "\n    \"" : ",\n    \"";
        out += std::string(CalendarKey(line.calendar)) + "\": ";
        if (!line.reading) {
            out += "null";
            continue;
        }
        const CalendarReading& r = *line.reading;
        out += "{\"year\": " + std::to_string(r.date.year) + ", \"month\": " + std::to_string(r.date.month) +
               ", \"day\": " + std::to_string(r.date.day) + ", \"leap_month\": " + (r.date.leapMonth ? "true" : "false") +
               ", \"leap_year\": " + (r.leapYear ? "true" : "false");
        // The era keys appear only for calendars that have eras, and cyclic_year only when it has
        // a text, so a consumer must treat them as optional.
        if (HasEras(line.calendar)) {
            out += ", \"era\": ";
            views::AppendJsonString(out, Utf8(r.eraName));
            out += ", \"era_number\": " + std::to_string(r.date.era);
        }
        if (!r.cyclicYear.empty()) {
            out += ", \"cyclic_year\": ";
            views::AppendJsonString(out, Utf8(r.cyclicYear));
        }
        out += ", \"text\": ";
        views::AppendJsonString(out, Utf8(r.text));
        out += "}";
    }
    // An empty list closes at once as "calendars": {}, without the line break that follows a last
    // entry.
    out += lines.empty() ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

std::string Csv(const std::vector<Line>& lines) {
    std::string out = "calendar,year,month,day,leap_month,leap_year,era,text\r\n";
    for (const Line& line : lines) {
        out += std::string(CalendarKey(line.calendar));
        if (!line.reading) {
            // Seven commas after the key make seven empty cells, which keeps the row at the
            // header's eight columns.
            out += ",,,,,,,\r\n";
            continue;
        }
        const CalendarReading& r = *line.reading;
        out += ',' + std::to_string(r.date.year) + ',' + std::to_string(r.date.month) + ',' + std::to_string(r.date.day) +
               (r.date.leapMonth ? ",true" : ",false") + (r.leapYear ? ",true," : ",false,");
        views::AppendCsvCell(out, Utf8(r.eraName));
        out += ',';
        views::AppendCsvCell(out, Utf8(r.text));
        out += "\r\n";
    }
    return out;
}

// "Hebrew Calendar:  6 Tevet 5787", the captions padded to one column.
std::string Text(CalendarBook& book, const std::vector<Line>& lines) {
    std::vector<std::u16string> captions;
    std::size_t width = 0;
    for (const Line& line : lines) {
        captions.push_back(book.DisplayName(line.calendar) + u":");
        // Widths are counted in UTF-16 units, which is why the padding is done before the
        // conversion to UTF-8.
        width = std::max(width, captions.back().size());
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string value = lines[i].reading ? lines[i].reading->text : lines[i].why;
        // The longest caption gets two blanks and shorter ones more: with widths 16 and 10 the
        // padding is 2 and 8, so both values begin after 18 units.
        out += Utf8(captions[i] + std::u16string(width - captions[i].size() + 2, u' ') + value) + '\n';
    }
    return out;
}

}  // namespace

// Reduces the input to one serial day, from --in or from an ordinary date, then reads that day in
// each chosen calendar. Bad usage is thrown; a day that cannot be converted prints its message and
// returns 1.
int RunCalendars(const Invocation& run) {
    CalendarBook book(run.env.localeName.empty() ? "en" : run.env.localeName);
    std::vector<WorldCalendar> calendars = CalendarsOf(run.parser);
    std::int32_t day = 0;
    if (run.parser.isSet("in")) {
        const WorldCalendar from = CalendarNamed(run.parser.value("in"));
        if (run.arguments.size() != 1) throw UsageError("--in takes a calendar and its Y-M-D, such as --in hebrew 5787-04-06");
        CalendarDate date = DateOf(run.arguments[0]);
        date.leapMonth = run.parser.isSet("leap-month");
        if (run.parser.isSet("era")) {
            const std::optional<int> era = WholeNumber(run.parser.value("era"));
            date.era = era.value_or(0);
            // Zero passes this check; only a negative number or a text that is no number is
            // refused.
            if (!era || date.era < 0) throw UsageError("--era takes the era's number, such as 235 for Heisei");
        }
        try {
            day = book.FromCalendar(from, date);
        } catch (const ConversionError& e) {
            PrintError(e.message());
            return 1;
        }
    } else {
        if (run.parser.isSet("leap-month") || run.parser.isSet("era"))
            throw UsageError("--leap-month and --era go with --in");
        // The words of a date may come as separate arguments, so they are joined before reading;
        // with none the day is today.
        const DateTime value =
            run.arguments.empty() ? TodayOf(run.env) : ReadDateArgument(JoinedArguments(run.arguments), run.env).value;
        if (!SerialDayOfValue(value, day)) {
            PrintError(u"Invalid argument to date encode");
            return 1;
        }
    }
    std::vector<Line> lines;
    for (const WorldCalendar calendar : calendars) {
        Line line{calendar, std::nullopt, {}};
        try {
            line.reading = book.Read(calendar, day);
        } catch (const ConversionError& e) {
            // A calendar asked for by name that does not have the day is the run's error.
            if (calendars.size() == 1) {
                PrintError(e.message());
                return 1;
            }
            // Among several calendars a failure becomes that line's text, the others are still
            // read and the status stays 0.
            line.why = e.message();
        }
        lines.push_back(std::move(line));
    }
    switch (run.form) {
        case OutputForm::Text: WriteOut(Text(book, lines)); break;
        case OutputForm::Csv: WriteOut(Csv(lines)); break;
        // Only JSON states the day itself, so with --in it also shows the ISO date the input was
        // converted to.
        case OutputForm::Json: WriteOut(Json(IsoDate(day), lines)); break;
        case OutputForm::JsonLines: throw UsageError("--json-lines goes with --from and --to");
    }
    return 0;
}

}  // namespace quillory::cli
