// The "Range Calcs" pass as a function of values: the seventeen outputs over a table of ranges,
// the order check and its message, a side that is no date, and the "Now" boxes.
#include "views/range_calcs.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/views/pass_test_support.h"

using namespace quillory;
using namespace quillory::views;

namespace {

// Each call gets a fresh sink, so the writes and messages a test reads belong to one pass. The
// long format and the English names are fixed here, and expected texts such as "Tuesday 1 of
// January 2013" depend on both. An error from the pass goes through to the caller.
RecordSink Pass(DateTimeBoxes start, DateTimeBoxes end) {
    RecordSink sink;
    RangeCalculation({start, end, u"dddd d of mmmm yyyy", English()}, sink);
    return sink;
}

TEST(RangeCalcsPass, TheOutputsOfARange) {
    // The first row spans 365 days: 365 / 7 gives 52.1429 weeks, 365 / 30.4375 gives 11.9918
    // months and 365 / 365.25 gives 0.9993 years. The "Between" fields cut these to 52, 11 and 0,
    // while the age line already shows 1 year. From 31 January 12:00 one month leads to 28
    // February 12:00, and from there to 1 March 06:30:15 is 18:30:15.
    const struct {
        // The order is year, month, day, hour, minute, second, and a box may hold a fraction:
        // 2013.9, 1.5, 1.99 and 0.5 become 2013, 1, 1 and 0, so that row starts and ends at the
        // same moment.
        DateTimeBoxes start, end;
        // A row names just the fields its case is about. Note that edDaySpan rounds where
        // edDaysBetween cuts: 23:59 is 0.9993 of a day, shown as 1 and as 0.
        std::vector<Expected> texts;
        const char* why;
    } cases[] = {
        {{2013, 1, 1, 0, 0, 0},
         {2014, 1, 1, 0, 0, 0},
         {{Field::lblStartDate, "Tuesday 1 of January 2013"},
          {Field::lblEndDate, "Wednesday 1 of January 2014"},
          {Field::edZodiac, "Capricorn"},
          {Field::edDaysBetween, "365"},
          {Field::edDaySpan, "365"},
          {Field::edWeeksBetween, "52"},
          {Field::edWeekSpan, "52.1429"},
          {Field::edMonthsBetween, "11"},
          {Field::edMonthSpan, "11.9918"},
          {Field::edYearsBetween, "0"},
          {Field::edYearSpan, "0.9993"},
          {Field::edHours, "8,760"},
          {Field::edMinutes, "525,600"},
          {Field::edSeconds, "31,536,000"},
          {Field::edAge, "1 years  0 months  0 days 0 hours 0 minutes 0 seconds"},
          {Field::edCalendar, "1 years  0 months  0 days 0 hours 0 minutes 0 seconds"}},
         "a common year"},
        {{2026, 4, 1, 0, 0, 0},
         {2026, 5, 1, 0, 0, 0},
         {{Field::edAge, "0 years  0 months  30 days 0 hours 0 minutes 0 seconds"},
          {Field::edCalendar, "0 years  1 months  0 days 0 hours 0 minutes 0 seconds"}},
         "a calendar month, which the age line counts in months of 30.4375 days"},
        {{2023, 1, 31, 12, 0, 0},
         {2023, 3, 1, 6, 30, 15},
         {{Field::edCalendar, "0 years  1 months  0 days 18 hours 30 minutes 15 seconds"}},
         "a month from the last of January is the last of February"},
        {{2012, 1, 1, 0, 0, 0},
         {2013, 1, 1, 0, 0, 0},
         {{Field::edYearsBetween, "1"}, {Field::edYearSpan, "1.0021"}},
         "a leap year"},
        {{2013, 1, 1, 10, 0, 0},
         {2013, 1, 1, 9, 0, 0},
         {{Field::edDaysBetween, "0"}, {Field::edHours, "1"}, {Field::edMinutes, "60"}, {Field::edSeconds, "3,600"},
          {Field::edAge, "0 years  0 months  0 days 1 hours 0 minutes 0 seconds"},
          {Field::edCalendar, "0 years  0 months  0 days -1 hours 0 minutes 0 seconds"}},
         "one day, the start's time after the end's"},
        {{2013, 1, 1, 23, 0, 0},
         {2013, 1, 2, 0, 0, 0},
         {{Field::edDaysBetween, "0"}, {Field::edDaySpan, "0"}, {Field::edHours, "1"}},
         "an hour across midnight"},
        {{2013, 1, 1, 0, 0, 0},
         {2013, 1, 1, 23, 59, 0},
         {{Field::edDaysBetween, "0"}, {Field::edDaySpan, "1"}},
         "23 hours 59 minutes"},
        {{2013.9, 1.5, 1.99, 0.5, 0, 0},
         {2013, 1, 1, 0, 0, 0},
         {{Field::edSeconds, "0"}, {Field::edWeekSpan, "0.0000"},
          {Field::edAge, "0 years  0 months  0 days 0 hours 0 minutes 0 seconds"}},
         "fractions of the boxes cut toward zero"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.start, c.end);
        ExpectTexts(sink, c.texts, c.why);
        // The order is judged by the day, so the row from 10:00 back to 9:00 gives no message. Its
        // hour is 1 in edHours but -1 in edCalendar.
        EXPECT_TRUE(sink.messages().empty()) << c.why;
        // The count also covers outputs that have no expected text in the row; a pass that stopped
        // halfway would fail here.
        EXPECT_EQ(sink.writes().size(), 17u) << c.why;
    }
}

TEST(RangeCalcsPass, WritesInTheOrderOfItsTable) {
    const RecordSink sink = Pass({2013, 1, 1, 0, 0, 0}, {2014, 1, 1, 0, 0, 0});
    // This list is what pins edWeekDays by name, as no row above gives its text.
    EXPECT_EQ(FieldsInOrder(sink), (std::vector<Field>{
                                       Field::lblStartDate, Field::lblEndDate, Field::edZodiac, Field::edDaysBetween,
                                       Field::edDaySpan, Field::edWeeksBetween, Field::edWeekSpan,
                                       Field::edMonthsBetween, Field::edMonthSpan, Field::edYearsBetween,
                                       Field::edYearSpan, Field::edWeekDays, Field::edHours, Field::edMinutes,
                                       Field::edSeconds, Field::edAge, Field::edCalendar,
                                   }));
}

TEST(RangeCalcsPass, AStartOnALaterDayIsRefusedWithItsMessage) {
    // The end is one second before the start but falls on the previous day, which is enough to be
    // refused.
    const RecordSink sink = Pass({2013, 1, 1, 0, 0, 0}, {2012, 12, 31, 23, 59, 59});
    EXPECT_TRUE(sink.writes().empty());
    EXPECT_EQ(sink.messages(), std::vector<std::u16string>{u"StartDate must be before the End Date"});
}

TEST(RangeCalcsPass, ASideThatIsNoDateRaisesBeforeAnyWrite) {
    // In the last row both sides are wrong and the message names the start, so the start is
    // composed first.
    const struct {
        DateTimeBoxes start, end;
        const char* message;
    } cases[] = {
        {{2013, 2, 30, 0, 0, 0}, {2013, 3, 1, 0, 0, 0}, "'2013/2/30 0:0:0.0' is not a valid date and time"},
        {{2013, 1, 1, 0, 0, 0}, {2013, 4, 31, 0, 0, 0}, "'2013/4/31 0:0:0.0' is not a valid date and time"},
        {{0, 1, 1, 0, 0, 0}, {2014, 2, 29, 0, 0, 0}, "'0/1/1 0:0:0.0' is not a valid date and time"},
    };
    for (const auto& c : cases) {
        // Declared outside the try block so that its writes can still be read after the throw.
        RecordSink sink;
        try {
            RangeCalculation({c.start, c.end, u"d/m/y", English()}, sink);
            // ADD_FAILURE lets the loop go on to the next row, where FAIL would return from the
            // test.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ConversionError& e) {
            EXPECT_EQ(Utf8(e.message()), c.message);
        }
        EXPECT_TRUE(sink.writes().empty());
    }
}

TEST(RangeCalcsPass, NowFillsTheSixBoxesOfOneSide) {
    // The 600 milliseconds must not round the seconds box up: it shows 9, not 10.
    const DateTime now = ComposeDateTime(2013, 2, 5, 14, 7, 9, 600);
    RecordSink sink;
    DateTimeIntoBoxes(RangeSide::End, now, sink);
    const std::vector<Field> end = {Field::sbEndYr, Field::sbEndMth, Field::sbEndDay,
                                    Field::SbEndHr, Field::sbEndMin, Field::sbEndSec};
    EXPECT_EQ(FieldsInOrder(sink), end);
    const int parts[] = {2013, 2, 5, 14, 7, 9};
    // The two arrays run in step, from the year down to the second; a new box needs an entry at
    // the same place in both.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sink[end[i]].number, parts[i]) << InfoOf(end[i]).objectName;
    RecordSink start;
    DateTimeIntoBoxes(RangeSide::Start, now, start);
    EXPECT_EQ(start[Field::sbStartYr].number, 2013);
    EXPECT_EQ(start[Field::sbStartSec].number, 9);
    // Filling the start side must leave the boxes of the end side alone.
    EXPECT_FALSE(start[Field::sbEndYr].written);
}

}  // namespace
