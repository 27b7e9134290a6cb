// The working days of a "Range Calcs" span as a function of values: the counts with the end
// date left out and included, the holidays listed, the calendar days counted at both ends, the
// span "Go..." measures, and the list of a span too long to show whole.
#include "views/range_working_days.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/views/pass_test_support.h"
#include "toolkit/holiday_rule_text.h"
#include "views/holiday_lines.h"

using namespace quillory;
using namespace quillory::views;

namespace {

// Christmas 2021 falls on a Saturday: Christmas Day is kept on Monday 27, Boxing Day (Sunday) on
// Tuesday 28, and New Year's Day 2022 (Saturday) on Monday 3 January.
HolidaySet Christmas() {
    // Both Christmas Day and Boxing Day would move to Monday 27 in 2021. They do not share it: the
    // second goes on to Tuesday, so two working days are lost and not one.
    return {ParseRuleText(u"Christmas Day: 12-25, observed next working day"),
            ParseRuleText(u"Boxing Day: 12-26, observed next working day"),
            ParseRuleText(u"New Year's Day: 01-01, observed next working day")};
}

const WorkingWeek kMondayToFriday = WorkingWeek::MondayToFriday();

// The default holidays are a temporary that lives until the end of the full expression with the
// call, which is longer than the pass that reads them. Tests that need another week or no holidays
// pass their own.
RecordSink Pass(DateTime start, DateTime end, bool includeEndDate, WorkingWeek week = kMondayToFriday,
                const HolidaySet& holidays = Christmas()) {
    RecordSink sink;
    RangeWorkingDays({{start, end}, includeEndDate, week, holidays, u"dddd d of mmmm yyyy", English(), nullptr}, sink);
    return sink;
}

DateTime Day(int year, int month, int day, int hour = 0) { return ComposeDateTime(year, month, day, hour, 0, 0, 0); }

TEST(RangeWorkingDaysPass, CountsWithTheEndDateLeftOutAndIncluded) {
    // From Monday 20 December to Friday 7 January, end left out, there are 5 + 5 + 4 = 14
    // weekdays; 27 and 28 December and 3 January are holidays, which leaves 11. With the end date
    // it is 15 - 3 = 12, over 19 calendar days. The long row has 1,043 * 5 = 5,215 weekdays, less
    // three holidays in each of 20 years: 5,155.
    const struct {
        // Only the dates matter: from 24 December 23:00 to 29 December 01:00 counts the 24th and
        // 29th as working days, the 27th and 28th as holidays, and six calendar days.
        DateTime start, end;
        bool included;
        // With an empty week both the working days and the holidays are 0, while the calendar days
        // are still counted.
        WorkingWeek week;
        const char *workingDays, *holidays, *daysInclusive;
        const char* why;
    } cases[] = {
        {Day(2021, 12, 20), Day(2022, 1, 7), false, kMondayToFriday, "11", "3", "",
         "14 weekdays, three of them holidays, across the year end"},
        {Day(2021, 12, 20), Day(2022, 1, 7), true, kMondayToFriday, "12", "3", "19", "the end date, a Friday, counts"},
        {Day(2021, 12, 27), Day(2021, 12, 28), false, kMondayToFriday, "0", "1", "", "starts on a holiday"},
        {Day(2021, 12, 27), Day(2021, 12, 28), true, kMondayToFriday, "0", "2", "2", "and ends on one"},
        {Day(2021, 12, 25), Day(2021, 12, 26), true, kMondayToFriday, "0", "0", "2",
         "a weekend: the holidays of its dates are kept on other days"},
        {Day(2021, 12, 20), Day(2021, 12, 20), false, kMondayToFriday, "0", "0", "", "one day, left out"},
        {Day(2021, 12, 20), Day(2021, 12, 20), true, kMondayToFriday, "1", "0", "1", "one day, included"},
        {Day(2021, 12, 24, 23), Day(2021, 12, 29, 1), true, kMondayToFriday, "2", "2", "6",
         "the times of day are not looked at"},
        {Day(2021, 12, 20), Day(2022, 1, 7), true, WorkingWeek(), "0", "0", "19", "no working day in the week"},
        {Day(2000, 1, 3), Day(2019, 12, 30), false, kMondayToFriday, "5,155", "60", "",
         "1,043 whole weeks; the counts are grouped"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.start, c.end, c.included, c.week);
        ExpectTexts(sink,
                    {{Field::edWorkingDays, c.workingDays}, {Field::edHolidays, c.holidays},
                     {Field::edDaysInclusive, c.daysInclusive}},
                    c.why);
        EXPECT_TRUE(sink.messages().empty());
    }
}

TEST(RangeWorkingDaysPass, ListsTheHolidaysItSkipsInOrderOfTheirWrites) {
    const RecordSink sink = Pass(Day(2021, 12, 20), Day(2022, 1, 3), false);
    EXPECT_EQ(Lines(sink, Field::memHolidays),
              (std::vector<std::string>{"Monday 27 of December 2021  Christmas Day",
                                        "Tuesday 28 of December 2021  Boxing Day"}))
        << "3 January is the end date, left out";
    // The list is written between the two counts and the inclusive days, and edDaysInclusive is
    // written even when the end date is left out.
    EXPECT_EQ(FieldsInOrder(sink), (std::vector<Field>{Field::edWorkingDays, Field::edHolidays, Field::memHolidays,
                                                       Field::edDaysInclusive}));
    // With the end date included, the holiday on 3 January joins the list as its last line, in
    // date order.
    EXPECT_EQ(Lines(Pass(Day(2021, 12, 20), Day(2022, 1, 3), true), Field::memHolidays).back(),
              "Monday 3 of January 2022  New Year's Day");
    // The list is written even when there are no holidays, so lines of an earlier span cannot stay
    // in it.
    EXPECT_TRUE(Pass(Day(2021, 12, 20), Day(2022, 1, 3), true, kMondayToFriday, {})[Field::memHolidays].written);
}

TEST(RangeWorkingDaysPass, ALongSpanListsItsFirstHolidaysOnly) {
    const RecordSink sink = Pass(Day(1800, 1, 1), Day(2100, 1, 1), false);
    const std::vector<std::string> lines = Lines(sink, Field::memHolidays);
    // The extra line is the ellipsis that closes a shortened list. ASSERT stops the test on a
    // wrong size, because front and back need a list that is not empty.
    ASSERT_EQ(lines.size(), kMostHolidayLines + 1);
    EXPECT_EQ(lines.front(), "Wednesday 1 of January 1800  New Year's Day");
    EXPECT_EQ(lines.back(), "\u2026");
    // The 300 years from 1800 to 2099 have three holidays each. The limit on lines cuts the list
    // only, not this count.
    EXPECT_EQ(Utf8(sink[Field::edHolidays].text), "900") << "the count is whole: three a year";
}

TEST(RangeWorkingDaysPass, TheSpanGoMeasures) {
    const DateTimeBoxes morning{2013, 1, 1, 10, 0, 0};
    const DateTimeBoxes earlier{2013, 1, 1, 9, 0, 0};
    // The span comes back as it was entered, 10:00 to 9:00, with the two sides not swapped;
    // whoever measures it must expect an end before its start within one day.
    const auto span = SpanOfBoxes(TFormatSettings{}, morning, earlier);
    ASSERT_TRUE(span.has_value()) << "one day: in order whatever the times";
    EXPECT_EQ(*span, (MeasuredSpan{Day(2013, 1, 1, 10), Day(2013, 1, 1, 9)}));
    // There are two ways to have no span: sides in the wrong order give an empty optional, while a
    // side that is no date throws, as below.
    EXPECT_FALSE(SpanOfBoxes(TFormatSettings{}, {2013, 1, 2, 0, 0, 0}, morning).has_value()) << "the start on a later day";
    try {
        SpanOfBoxes(TFormatSettings{}, {2013, 2, 30, 0, 0, 0}, morning);
        ADD_FAILURE() << "30 February composed";
    } catch (const ConversionError& e) {
        EXPECT_EQ(Utf8(e.message()), "'2013/2/30 0:0:0.0' is not a valid date and time");
    }
}

}  // namespace
