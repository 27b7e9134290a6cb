// The "Calculations" passes as functions of values: the weekday lists of 2013, a year text the
// lists refuse, and the offset with its clock fields, its steps and its failure.
#include "views/calculations.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/views/pass_test_support.h"

using namespace quillory;
using namespace quillory::views;

namespace {

using Lines16 = std::vector<std::u16string>;

TEST(CalculationsPass, WeekdayListsOf2013) {
    const struct {
        // Both count from 0: occurrence 1 is the second and 4 the fifth, while 5 means the last;
        // weekday 0 is Sunday. 1 January 2013 is a Tuesday, so the second Tuesday is the 8th. A
        // month without a fifth Sunday adds no line.
        int occurrence, weekday;
        Lines16 dates;
        const char* why;
    } cases[] = {
        {1, 2,
         {u"2013/01/08", u"2013/02/12", u"2013/03/12", u"2013/04/09", u"2013/05/14", u"2013/06/11", u"2013/07/09",
          u"2013/08/13", u"2013/09/10", u"2013/10/08", u"2013/11/12", u"2013/12/10"},
         "2nd Tuesday"},
        {4, 0, {u"2013/03/31", u"2013/06/30", u"2013/09/29", u"2013/12/29"}, "5th Sunday: four months have one"},
        {5, 5,
         {u"2013/01/25", u"2013/02/22", u"2013/03/29", u"2013/04/26", u"2013/05/31", u"2013/06/28", u"2013/07/26",
          u"2013/08/30", u"2013/09/27", u"2013/10/25", u"2013/11/29", u"2013/12/27"},
         "last Friday"},
    };
    for (const auto& c : cases) {
        RecordSink sink;
        WeekdayList({c.occurrence, c.weekday, u"2013", u"yyyy/mm/dd", English()}, sink);
        EXPECT_EQ(sink[Field::memFind].lines, c.dates) << c.why;
        // The list arrives in one write, not line by line.
        EXPECT_EQ(sink.count(RecordSink::Op::SetLines, Field::memFind), 1) << c.why;
    }
}

TEST(CalculationsPass, AYearTextTheListsRefuseWritesNothing) {
    const struct {
        // The first text fails as an integer; the second reads as 0, a year before the first in
        // the calendar.
        const char16_t* yearText;
        const char* message;
    } cases[] = {{u"", "'''' is not a valid integer value"}, {u"0", "Invalid argument to date encode"}};
    for (const auto& c : cases) {
        // Made outside the try block so that it can still be examined after the throw.
        RecordSink sink;
        try {
            WeekdayList({0, 0, c.yearText, u"d/m/y", English()}, sink);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ConversionError& e) {
            EXPECT_EQ(Utf8(e.message()), c.message);
        }
        EXPECT_TRUE(sink.writes().empty());
    }
}

// The 600 milliseconds must not round the seconds up to 10.
const DateTime kNow = ComposeDateTime(2013, 2, 5, 14, 7, 9, 600);

RecordSink Offset(DateTime day, std::array<double, 6> offsets) {
    RecordSink sink;
    // The qualifier picks the function under test; the bare name is this helper.
    views::Offset({kNow, day, offsets, u"dddd d of mmmm yyyy", English()}, sink);
    return sink;
}

TEST(CalculationsPass, TheOffsetAtTheClocksTimeOfDay) {
    const DateTime feb5 = ComposeDateTime(2013, 2, 5, 23, 0, 0, 0);  // its own time is not used
    const struct {
        DateTime day;
        // Years, months, days and hours come in this order, seconds last. From 29 February 2012, a
        // year first gives 28 February 2013 and a month more 28 March; the month first would end
        // on the 29th. 15 hours back from 14:07:09 passes midnight to 23:07:09 on the day before.
        std::array<double, 6> offsets;
        const char* text;
        const char* why;
    } cases[] = {
        {feb5, {0, 0, 0, 0, 0, 0}, "Tuesday 5 of February 2013   02:07:09  PM", "no offset"},
        {feb5, {0, 0, 1, 0, 0, 0}, "Wednesday 6 of February 2013   02:07:09  PM", "a day"},
        {feb5, {0, 0, -1, 24, 0, 0}, "Tuesday 5 of February 2013   02:07:09  PM", "a day back, 24 hours on"},
        {ComposeDate(2013, 1, 31), {0, 1, 0, 0, 0, 0}, "Thursday 28 of February 2013   02:07:09  PM",
         "a month from 31 January"},
        {feb5, {0, 0, 0, 0, 0, 60}, "Tuesday 5 of February 2013   02:08:09  PM", "60 seconds"},
        {feb5, {0, 0, 0, -15, 0, 0}, "Monday 4 of February 2013   11:07:09  PM", "15 hours back"},
        {ComposeDate(2012, 2, 29), {1, 1, 0, 0, 0, 0}, "Thursday 28 of March 2013   02:07:09  PM",
         "years first, then months"},
        {feb5, {0, 0, 1.9, -1.9, 0, 0}, "Wednesday 6 of February 2013   01:07:09  PM", "fractions cut toward zero"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Offset(c.day, c.offsets);
        EXPECT_EQ(Utf8(sink[Field::edAddSub].text), c.text) << c.why;
    }
}

TEST(CalculationsPass, TheClockFieldsComeFirstAndStayWhenTheOffsetFails) {
    const RecordSink done = Offset(ComposeDate(2013, 2, 5), {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(FieldsInOrder(done), (std::vector<Field>{Field::nbHour, Field::nbMin, Field::nbSec, Field::edAddSub}));
    // The field holds the hour of the 24-hour clock, though the text shows 02 PM.
    EXPECT_EQ(done[Field::nbHour].number, 14);
    EXPECT_EQ(done[Field::nbMin].number, 7);
    EXPECT_EQ(done[Field::nbSec].number, 9);

    RecordSink failed;
    try {
        // 2013 + 9999 is the year 12012, past the end of the calendar at 9999.
        views::Offset({kNow, ComposeDate(2013, 2, 5), {9999, 0, 0, 0, 0, 0}, u"d/m/y", English()}, failed);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(Utf8(e.message()), "Invalid argument to date encode");
    }
    // The three clock fields are written before the date is worked out, so they stay and edAddSub
    // is missing.
    EXPECT_EQ(FieldsInOrder(failed), (std::vector<Field>{Field::nbHour, Field::nbMin, Field::nbSec}));
}

}  // namespace
