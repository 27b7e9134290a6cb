// Rows of days: the columns written straight from the stepped day hold the texts the passes
// write, under several locales and across the turns of months, years and centuries; each form
// looks the same whether the passes run for a row or not; the days of 9999 leave out what falls
// in 10000.
#include "cli/day_rows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/fact_passes.h"
#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "services/locale_table.h"
#include "views/day_refresh.h"
#include "views/record_sink.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

using views::Field;

// The present moment is fixed, so no result depends on the day of the run. The display format is
// deliberately unlike ISO: dates expected as 2020-12-31 show that rows do not follow it.
Environment EnvironmentIn(const char* locale) {
    Environment env;
    env.locale = services::LocaleFactsNamed(locale).record;
    env.displayFormat = u"dddd d of mmmm yyyy";
    env.now = ComposeDateTime(2013, 2, 5, 10, 30, 15, 250);
    return env;
}

// The rows arrive in blocks whose boundaries mean nothing here, and each view is appended to the
// string at once rather than kept. Both the first and the last day get a row.
std::string Rows(const Environment& env, DateTime first, DateTime last, const char* fields, OutputForm form) {
    std::string out;
    WriteDayRows(env, first, last, ColumnsNamed(fields), form,
                 [&out](std::string_view block) { out += block; });
    return out;
}

// Text after the last CRLF is dropped, so a final row that lacks its line ending shows up as a
// missing row. Splitting this way suits only fields that contain no line break.
std::vector<std::string> CsvLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(DayRows, TheStepsColumnsAreThePassesTexts) {
    const struct {
        int from[3], to[3];
        const char* why;
    } spans[] = {
        {{1, 1, 1}, {1, 3, 31}, "the first days"},
        {{1599, 12, 1}, {1601, 1, 31}, "a leap century and the one after"},
        {{1899, 12, 20}, {1900, 3, 10}, "across day 0, and 1900 is no leap year"},
        {{2012, 12, 20}, {2013, 1, 10}, "an ISO year that begins in December"},
        {{2020, 12, 20}, {2021, 1, 10}, "week 53"},
        {{9998, 12, 1}, {9999, 12, 31}, "the last days"},
    };
    // Each locale brings its own short weekday names, so a row that took them from a fixed table
    // would differ in at least one.
    for (const char* locale : {"en_US", "de_DE", "ja_JP"}) {
        const Environment env = EnvironmentIn(locale);
        for (const auto& s : spans) {
            const DateTime first = ComposeDate(s.from[0], s.from[1], s.from[2]);
            const DateTime last = ComposeDate(s.to[0], s.to[1], s.to[2]);
            const std::vector<std::string> rows =
                CsvLines(Rows(env, first, last, "date,iso_week,day_of_year,weekday", OutputForm::Csv));
            // A header and both end days: from 2012-12-20 to 2013-01-10 the difference is 21,
            // which makes 22 days and 23 lines. It has to stop the test on a mismatch, because the
            // loop below indexes rows without checking.
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(last - first) + 2) << s.why;
            // A DateTime counts in days, so adding 1 gives the next day and a difference of two
            // dates serves as an index.
            for (DateTime day = first; day <= last; day += 1) {
                // A new sink for each day keeps a text from the day before from standing in for
                // one the passes failed to write.
                views::RecordSink values;
                views::DayRefresh({day, TodayOf(env), LocaleOf(env)}, values);
                // The parts follow the order of the columns requested above. They are joined with
                // bare commas, which matches the CSV only as long as none of the texts needs
                // quotes.
                const std::string expected = ToUtf8(values[Field::edInt].text) + "," +
                                             ToUtf8(values[Field::edWeekofYear].text) + "," +
                                             ToUtf8(values[Field::edDayofYear].text) + "," +
                                             ToUtf8(FormatDateValue(env.locale, u"ddd", day));
                // The 1 added skips the header, so the first day is compared with rows[1].
                EXPECT_EQ(rows[static_cast<std::size_t>(day - first) + 1], expected) << s.why << " in " << locale;
            }
        }
    }
}

TEST(DayRows, EachFormLooksTheSameWhenThePassesRunForTheRow) {
    const Environment env = EnvironmentIn("en_US");
    // The two days differ in leap_year, true for 2020 and false for 2021, but share week 53: 1
    // January 2021 is a Friday and still belongs to the last ISO week of 2020. A row that kept a
    // value from the row before, or restarted the weeks with the year, would show.
    const DateTime first = ComposeDate(2020, 12, 31), last = ComposeDate(2021, 1, 1);
    const struct {
        OutputForm form;
        const char* stepped;  // date,weekday,iso_week
        const char* passed;   // the same and leap_year, which the passes write
    } cases[] = {
        {OutputForm::Csv, "date,weekday,iso_week\r\n2020-12-31,Thu,53\r\n2021-01-01,Fri,53\r\n",
         "date,weekday,iso_week,leap_year\r\n2020-12-31,Thu,53,true\r\n2021-01-01,Fri,53,false\r\n"},
        {OutputForm::JsonLines,
         "{\"date\":\"2020-12-31\",\"weekday\":\"Thu\",\"iso_week\":53}\n"
         "{\"date\":\"2021-01-01\",\"weekday\":\"Fri\",\"iso_week\":53}\n",
         "{\"date\":\"2020-12-31\",\"weekday\":\"Thu\",\"iso_week\":53,\"leap_year\":true}\n"
         "{\"date\":\"2021-01-01\",\"weekday\":\"Fri\",\"iso_week\":53,\"leap_year\":false}\n"},
        {OutputForm::Json,
         "[\n{\"date\":\"2020-12-31\",\"weekday\":\"Thu\",\"iso_week\":53},\n"
         "{\"date\":\"2021-01-01\",\"weekday\":\"Fri\",\"iso_week\":53}\n]\n",
         "[\n{\"date\":\"2020-12-31\",\"weekday\":\"Thu\",\"iso_week\":53,\"leap_year\":true},\n"
         "{\"date\":\"2021-01-01\",\"weekday\":\"Fri\",\"iso_week\":53,\"leap_year\":false}\n]\n"},
        {OutputForm::Text,
         "International:    2020-12-31\nWeekday:          Thu\nWeek of the Year: 53\n\n"
         "International:    2021-01-01\nWeekday:          Fri\nWeek of the Year: 53\n",
         "International:    2020-12-31\nWeekday:          Thu\nWeek of the Year: 53\nLeap Year:        yes\n\n"
         "International:    2021-01-01\nWeekday:          Fri\nWeek of the Year: 53\nLeap Year:        no\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rows(env, first, last, "date,weekday,iso_week", c.form), c.stepped);
        // Adding leap_year makes the passes run, and the first three columns must not change by a
        // character. In Text this also covers the padding of the labels.
        EXPECT_EQ(Rows(env, first, last, "date,weekday,iso_week,leap_year", c.form), c.passed);
    }
}

TEST(DayRows, AWeekdayNameThatMustBeQuotedIsQuoted) {
    Environment env = EnvironmentIn("en_US");
    // The names are counted from 1 with Sunday first, which puts Thursday at 5. A comma inside the
    // name would split the CSV field in two unless it is quoted.
    env.locale.ShortDayNames[5] = u"Th,u";  // Thursday
    const DateTime day = ComposeDate(2020, 12, 31);
    EXPECT_EQ(Rows(env, day, day, "weekday", OutputForm::Csv), "weekday\r\n\"Th,u\"\r\n");
    // A comma needs no escape in JSON but a quotation mark does, so the second form gets a name of
    // its own to test.
    env.locale.ShortDayNames[5] = u"\"Thu\"";
    EXPECT_EQ(Rows(env, day, day, "weekday", OutputForm::JsonLines), "{\"weekday\":\"\\\"Thu\\\"\"}\n");
}

TEST(DayRows, TheDaysOf9999PastAHolidayLeaveItsNextDateOut) {
    const Environment env = EnvironmentIn("en_US");
    std::string out;
    // From 2 January 9999 New Year has passed, and the next one would fall in 10000.
    WriteDayRows(env, ComposeDate(9998, 12, 31), ComposeDate(9999, 1, 2),
                 ColumnsNamed("date,new_year,days_until_new_year"), OutputForm::Csv,
                 [&out](std::string_view block) { out += block; });
    // The new_year column gives the holiday in the row's own year, while the count looks ahead: on
    // 31 December 9998 the next one is 1 day away, and on the day itself the count is 0. On 2
    // January 9999 the count is left empty but its comma stays, so each row keeps three fields.
    EXPECT_EQ(out,
              "date,new_year,days_until_new_year\r\n"
              "9998-12-31,9998-01-01,1\r\n"
              "9999-01-01,9999-01-01,0\r\n"
              "9999-01-02,9999-01-01,\r\n");
}

TEST(DayRows, UnknownFieldsAreAUsageErrorAndTheDefaultColumnsBeginWithTheDay) {
    EXPECT_THROW(ColumnsNamed("date,colour"), UsageError);
    const std::vector<RowColumn> columns = DefaultColumns();
    // Stops the test before the two elements are read if the list is too short.
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].key, "date");
    EXPECT_EQ(columns[1].key, "weekday");
    // The list is tied to the fields of the facts, one column for each and one more. A field added
    // on one side only makes the counts differ.
    EXPECT_EQ(columns.size(), FactsOfDayFields().size() + 1);
}

}  // namespace
}  // namespace quillory::cli
