// quillory holidays YEAR [--preset KEY|--holidays FILE.ics] [--ics]
#include <QDateTime>

#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/subcommands.h"
#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "toolkit/holiday_ics.h"
#include "views/fact_sheet.h"

namespace quillory::cli {
namespace {

int YearOf(const QString& text) {
    bool digits = !text.isEmpty() && text.size() <= 4;
    for (QChar c : text) digits = digits && c >= u'0' && c <= u'9';
    const int year = digits ? text.toInt() : 0;
    if (year < 1) throw UsageError("the year is a number from 1 to 9999, not '" + text.toStdString() + "'");
    return year;
}

// The moment of an export, as its DTSTAMP says.
DateTime UtcNow() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), 0);
}

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

}  // namespace

// Text: a line each, the date in the display format and the name, as the window's lists show
// them; CSV and JSON: the ISO date, the name and whether the day is a working day (a holiday on a
// day off skips no work).
int RunHolidays(const Invocation& run) {
    if (run.arguments.size() != 1) throw UsageError("holidays takes a year");
    const int year = YearOf(run.arguments[0]);
    const WorkCalendar& work = run.env.work;
    if (run.parser.optionNames().contains(QStringLiteral("ics"))) {
        WriteOut(HolidaysAsIcs(work.holidays, work.week, year, year, UtcNow()));
        return 0;
    }
    const std::vector<DatedHoliday> holidays = HolidaysOfYear(work.holidays, work.week, year);
    const auto iso = [&](const DatedHoliday& h) { return Utf8(FormatDateValue(run.env.locale, u"yyyy-mm-dd", h.date)); };
    const auto working = [&](const DatedHoliday& h) { return work.week.isWorkingDay(static_cast<std::int32_t>(h.date)); };
    std::string out;
    switch (run.form) {
        case OutputForm::Text:
            for (const DatedHoliday& h : holidays) {
                out += Utf8(FormatDateValue(run.env.locale, run.env.displayFormat, h.date) + u"  " + h.name) + '\n';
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
