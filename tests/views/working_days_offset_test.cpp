// "Add working days" as a function of values: the day reached over weekends and holidays in both
// directions, the holidays skipped, and the counts that cannot be walked.
#include "views/working_days_offset.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/views/pass_test_support.h"
#include "toolkit/holiday_rule_text.h"

using namespace quillory;
using namespace quillory::views;

namespace {

// As in the Range Calcs test: Christmas 2021 kept on Monday 27, Boxing Day on Tuesday 28, New
// Year's Day 2022 on Monday 3 January.
HolidaySet Christmas() {
    return {ParseRuleText(u"Christmas Day: 12-25, observed next working day"),
            ParseRuleText(u"Boxing Day: 12-26, observed next working day"),
            ParseRuleText(u"New Year's Day: 01-01, observed next working day")};
}

// The holidays are a named local so that they live through the whole pass. The count is a double,
// as the table also tries fractions such as 1.9.
RecordSink Pass(DateTime day, double workingDays, WorkingWeek week = WorkingWeek::MondayToFriday()) {
    const HolidaySet holidays = Christmas();
    RecordSink sink;
    WorkingDaysOffset({day, workingDays, week, holidays, u"dddd d of mmmm yyyy", English(), nullptr}, sink);
    return sink;
}

using Lines_ = std::vector<std::string>;

TEST(WorkingDaysOffsetPass, TheDayReachedAndTheHolidaysSkipped) {
    const Lines_ christmas = {"Monday 27 of December 2021  Christmas Day", "Tuesday 28 of December 2021  Boxing Day"};
    // The skipped holidays are expected by date even when the walk goes backwards: the row of -5
    // days meets 3 January first but still lists it last.
    const Lines_ all = {christmas[0], christmas[1], "Monday 3 of January 2022  New Year's Day"};
    // From Thursday 23 December plus 2: Friday 24 is the first, 27 and 28 are skipped, Wednesday
    // 29 is the second. Plus 5 goes on over 30 and 31 December, skips 3 January and ends on
    // Tuesday 4 January. Minus 5 from there counts 31, 30, 29, 24 and 23.
    const struct {
        // Adding 0.75 to a date makes it 18:00 of that day; the walk still starts from the date.
        DateTime day;
        // Cut toward zero in both directions, so 1.9 walks one day forward and -1.9 one day back.
        // A count of 0 stays on a working day but moves forward from any other.
        double workingDays;
        const char* reached;
        Lines_ skipped;
        const char* why;
    } cases[] = {
        {ComposeDate(2021, 12, 23), 2, "Wednesday 29 of December 2021", christmas, "over Christmas"},
        {ComposeDate(2021, 12, 23), 5, "Tuesday 4 of January 2022", all, "over the year end, holidays on both sides"},
        {ComposeDate(2022, 1, 4), -5, "Thursday 23 of December 2021", all, "and back"},
        {ComposeDate(2021, 12, 25), 0, "Wednesday 29 of December 2021", christmas,
         "a Saturday moves forward to the next working day"},
        {ComposeDate(2021, 12, 26), -1, "Friday 24 of December 2021", {}, "the start is never counted: Sunday - 1 is Friday"},
        {ComposeDate(2021, 12, 27), 1, "Wednesday 29 of December 2021", {christmas[1]},
         "a holiday on the start day is not skipped, it is never counted"},
        {ComposeDate(2021, 12, 20) + 0.75, 1.9, "Tuesday 21 of December 2021", {},
         "the time of day is not used; the count is cut toward zero"},
        {ComposeDate(2021, 12, 21), -1.9, "Monday 20 of December 2021", {}, "also a negative one"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.day, c.workingDays);
        EXPECT_EQ(Utf8(sink[Field::edAddWorkingDays].text), c.reached) << c.why;
        // The whole list is compared, so a holiday listed on the start day, or one beyond the day
        // reached, fails the row.
        EXPECT_EQ(Lines(sink, Field::memSkippedHolidays), c.skipped) << c.why;
        // Both fields are written even when nothing was skipped, which clears the list of an
        // earlier result.
        EXPECT_EQ(FieldsInOrder(sink), (std::vector<Field>{Field::edAddWorkingDays, Field::memSkippedHolidays}));
    }
}

// The result follows the calendars: what cannot be walked is said in the result, not in a box.
TEST(WorkingDaysOffsetPass, ACountThatCannotBeWalkedSaysSoInTheResult) {
    // A week without working days would keep the walk from ever reaching its count. The other two
    // rows step off the ends of the calendar, past 31 December 9999 and before 1 January of year
    // 1, and the text of the date error becomes the result.
    const struct {
        DateTime day;
        double workingDays;
        WorkingWeek week;
        const char* result;
    } cases[] = {
        {ComposeDate(2021, 12, 23), 1, WorkingWeek(), "The working week has no working day."},
        {ComposeDate(9999, 12, 31), 1, WorkingWeek::MondayToFriday(), "Invalid argument to date encode"},
        {ComposeDate(1, 1, 1), -1, WorkingWeek::MondayToFriday(), "Invalid argument to date encode"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.day, c.workingDays, c.week);
        EXPECT_EQ(Utf8(sink[Field::edAddWorkingDays].text), c.result);
        EXPECT_TRUE(sink[Field::memSkippedHolidays].written);
        // The list is written but empty, so holidays of an earlier walk do not stay beside the
        // error text.
        EXPECT_TRUE(sink[Field::memSkippedHolidays].lines.empty());
        EXPECT_TRUE(sink.messages().empty());
    }
}

}  // namespace
