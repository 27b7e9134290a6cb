// quillory holidays YEAR [--preset KEY|--holidays FILE.ics|--country CODE] [--ics]
#include <algorithm>
#include <ctime>
#include <cstdio>

#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/subcommands.h"
#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "toolkit/holiday_ics_on_demand.h"
#include "toolkit/serial_days.h"
#include "cli/work_calendar.h"
#include "views/fact_sheet.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

// Accepts ASCII digits only and checks them all before converting. The limit of four characters
// comes first, so std::stoi never meets a number too large for an int. Leading zeros pass, so
// "0999" is the year 999. An empty text, "-5" or "12345" leaves year at 0, and so does "0000",
// which means one test below rejects them all.
int YearOf(const std::string& text) {
    bool digits = !text.empty() && text.size() <= 4;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    const int year = digits ? std::stoi(text) : 0;
    if (year < 1) throw UsageError("the year is a number from 1 to 9999, not '" + text + "'");
    return year;
}

// The moment of an export, as its DTSTAMP says.
DateTime UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    // gmtime_r fills the caller's own struct, where gmtime would return a buffer shared by the
    // whole process.
    gmtime_r(&now, &t);
    // A tm counts its years from 1900 and its months from 0, so tm_year 126 with tm_mon 0 becomes
    // January 2026.
    return ComposeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0);
}

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// The value by the pattern, appended as UTF-8 straight from the renderer (through a string only
// for a text longer than the buffer).
void AppendDate(std::string& out, const TFormatSettings& locale, std::u16string_view pattern, DateTime value) {
    char text[256];
    const std::size_t length = FormatDateValueUtf8(locale, pattern, value, text);
    // A length equal to the buffer size still fits, because append takes the length and needs no
    // terminating zero.
    if (length <= sizeof text)
        out.append(text, length);
    else
        out += Utf8(FormatDateValue(locale, pattern, value));
}

std::string IsoDate(std::int32_t day) {
    // The serial day is widened to 64 bits before the offset is added, so the sum cannot overflow
    // an int32_t.
    const DateParts p = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
    char text[16];
    // The padding gives each date of a four-digit year range the same ten characters: year 999
    // prints as 0999-01-01. The CSV and JSON forms use this fixed shape, whatever the display
    // format is.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    return text;
}

// The holidays of every type of a country's year, a day each (Eid al-Fitr is four), with their
// types; a day is no working day when its type is a day off or the weekend holds it.
int RunCountryHolidays(const Invocation& run, int year) {
    const WorkCalendar& work = run.env.work;
    // The country is dereferenced without a check, so a caller must have seen that work.country is
    // set, as RunHolidays does.
    const CountryHolidays& country = *work.country;
    // The calendar export is tested before run.form and returns at once, so the output form plays
    // no part in it. The same year goes in as both ends of the range, which limits the file to
    // that one year.
    if (run.parser.isSet("ics")) {
        WriteOut(ics_on_demand::HolidaysAsIcs(CountryHolidaySet(country, year, year), work.week, year, year, UtcNow()));
        return 0;
    }
    // One output row. A holiday of several days becomes several of these with the same name and
    // type, so that each date can carry its own working flag.
    struct Day {
        std::int32_t day;
        std::string name;
        HolidayType type;
        bool working;
    };
    std::vector<Day> days;
    const auto langs = country.languageViews();
    // The last serial day of the year, found as the day before the next year starts.
    const std::int32_t last = YearStartDay(year + 1) - 1;
    for (const WorldHoliday& h : country.division.HolidaysOfYear(year)) {
        // daysOff is a bit set of holiday types; the holiday counts as a day off when the bit of
        // its type is in the set.
        const bool off = (country.daysOff & TypeBit(h.type)) != 0;
        const std::string name = country.division.NameUtf8(h, langs);
        // A holiday that runs over the end of the year is cut at its last day: four days starting
        // on 30 December give rows for the 30th and 31st only.
        for (int i = 0; i < h.days && h.day + i <= last; ++i) {
            // The week is asked for each date on its own, since a long holiday may cross a
            // weekend. A type outside daysOff leaves the answer to the week alone, so such a
            // holiday can show as a working day.
            days.push_back({h.day + i, name, h.type, !off && work.week.isWorkingDay(h.day + i)});
        }
    }
    // Expanding long holidays can put a later day ahead of another holiday's earlier one, hence
    // the sort after the loop. It is stable, so holidays that share a date keep the order the
    // division gave them.
    std::stable_sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.day < b.day; });
    std::string out;
    switch (run.form) {
        case OutputForm::Text:
            for (const Day& d : days) {
                AppendDate(out, run.env.locale, run.env.displayFormat, static_cast<DateTime>(d.day));
                // Public holidays stand without a type; the others have theirs in brackets after
                // the name.
                out += "  " + d.name + (d.type == HolidayType::Public ? "" : "  (" + std::string(HolidayTypeName(d.type)) + ")") + '\n';
            }
            break;
        case OutputForm::Csv:
            out += "date,name,type,working_day\r\n";
            for (const Day& d : days) {
                out += IsoDate(d.day) + ',';
                // The name is free text and goes through the cell writer, while the date beside it
                // holds only digits and hyphens.
                views::AppendCsvCell(out, d.name);
                out += ',' + std::string(HolidayTypeName(d.type)) + (d.working ? ",true\r\n" : ",false\r\n");
            }
            break;
        case OutputForm::Json:
            out += "{\n  \"country\": ";
            views::AppendJsonString(out, country.division.code());
            out += ",\n  \"year\": " + std::to_string(year) + ",\n  \"holidays\": [";
            for (std::size_t i = 0; i < days.size(); ++i) {
                // The comma is written ahead of each entry but the first, so none is left hanging
                // after the last.
                out += i == 0 ? "\n    {\"date\": \"" : ",\n    {\"date\": \"";
                out += IsoDate(days[i].day) + "\", \"name\": ";
                views::AppendJsonString(out, days[i].name);
                out += ", \"type\": \"" + std::string(HolidayTypeName(days[i].type)) + "\"";
                out += days[i].working ? ", \"working_day\": true}" : ", \"working_day\": false}";
            }
            // With no holidays the bracket closes on the same line and the result reads
            // "holidays": [].
            out += days.empty() ? "]\n}\n" : "\n  ]\n}\n";
            break;
        case OutputForm::JsonLines: throw UsageError("--json-lines goes with --from and --to");
    }
    // The output is gathered in full and written once, so a form refused in the switch leaves
    // nothing on the standard output.
    WriteOut(out);
    return 0;
}

}  // namespace

// Text: a line each, the date in the display format and the name, as the window's lists show
// them; CSV and JSON: the ISO date, the name and whether the day is a working day (a holiday on a
// day off skips no work).
int RunHolidays(const Invocation& run) {
    if (run.arguments.size() != 1) throw UsageError("holidays takes a year");
    const int year = YearOf(run.arguments[0]);
    const WorkCalendar& work = run.env.work;
    // A country has holiday types to report, so it takes its own path with an extra type column;
    // the code below handles a plain holiday set.
    if (work.country) return RunCountryHolidays(run, year);
    if (run.parser.isSet("ics")) {
        WriteOut(ics_on_demand::HolidaysAsIcs(work.holidays, work.week, year, year, UtcNow()));
        return 0;
    }
    const std::vector<DatedHoliday> holidays = HolidaysOfYear(work.holidays, work.week, year);
    // The pattern is fixed here and does not follow run.env.displayFormat, which keeps the machine
    // forms the same for each user setting.
    const auto iso = [&](const DatedHoliday& h) {
        std::string text;
        AppendDate(text, run.env.locale, u"yyyy-mm-dd", h.date);
        return text;
    };
    // isWorkingDay takes a whole day number, so the date value is cast to one first.
    const auto working = [&](const DatedHoliday& h) { return work.week.isWorkingDay(static_cast<std::int32_t>(h.date)); };
    std::string out;
    switch (run.form) {
        case OutputForm::Text:
            for (const DatedHoliday& h : holidays) {
                AppendDate(out, run.env.locale, run.env.displayFormat, h.date);
                out += Utf8(u"  " + h.name) + '\n';
            }
            break;
        case OutputForm::Csv:
            out += "date,name,working_day\r\n";
            for (const DatedHoliday& h : holidays) {
                out += iso(h) + ',';
                views::AppendCsvCell(out, Utf8(h.name));
                out += working(h) ? ",true\r\n" : ",false\r\n";
            }
            break;
        case OutputForm::Json:
            // Unlike the country form, this object has no country key, and its entries have no
            // type.
            out += "{\n  \"year\": " + std::to_string(year) + ",\n  \"holidays\": [";
            for (std::size_t i = 0; i < holidays.size(); ++i) {
                out += i == 0 ? "\n    {\"date\": \"" : ",\n    {\"date\": \"";
                out += iso(holidays[i]) + "\", \"name\": ";
                views::AppendJsonString(out, Utf8(holidays[i].name));
                out += working(holidays[i]) ? ", \"working_day\": true}" : ", \"working_day\": false}";
            }
            out += holidays.empty() ? "]\n}\n" : "\n  ]\n}\n";
            break;
        case OutputForm::JsonLines: throw UsageError("--json-lines goes with --from and --to");
    }
    WriteOut(out);
    return 0;
}

}  // namespace quillory::cli
