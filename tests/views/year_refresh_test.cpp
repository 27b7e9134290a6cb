// The year refresh as a function of values: every field for a table of days, the order of its
// writes, the holidays already passed, the failure at 9999 that keeps the earlier writes, the
// guard, the leap mark and the calendar's move into the box's year.
#include "views/year_refresh.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/views/pass_test_support.h"

using namespace quillory;
using namespace quillory::views;

namespace {

constexpr std::u16string_view kLongFormat = u"dddd d of mmmm yyyy";

// The year's text and the picked day are separate inputs, and the callers here keep them in the
// same year. The date after the format is the same in each call, so differences between cases come
// from the arguments.
RecordSink Pass(std::u16string_view yearText, DateTime picked, std::u16string_view format = kLongFormat) {
    RecordSink sink;
    YearRefresh({yearText, picked, format, ComposeDate(2013, 2, 5), EnglishLocale()}, sink);
    return sink;
}

TEST(YearRefreshPass, EveryFieldOfTheYear) {
    // On 1 November four holidays have passed, so their counts run to next year: 61 days to 1
    // January 2014, 168 to Good Friday on 18 April, 170 to Easter and 364 to Halloween. Christmas
    // is still ahead, 54 days away. The date fields keep showing this year's dates, as edNewYears
    // does. 2015 begins on a Thursday, which gives it 53 ISO weeks.
    const struct {
        const char16_t* yearText;
        DateTime picked;
        std::vector<Expected> texts;
        // One line for each holiday already passed, in the order of the year. New Year is in every
        // row, since each picked day comes after 1 January.
        std::vector<std::string> nextYear;
        std::vector<std::string> friday13;
        const char* why;
    } cases[] = {
        {u"2013",
         ComposeDate(2013, 2, 5),
         {{Field::edRoman, "MMXIII"},
          {Field::edFirst, "Tuesday 1 of January 2013"},
          {Field::edLast, "Tuesday 31 of December 2013"},
          {Field::edNewYears, "Tuesday 1 of January 2013"},
          {Field::edD2NY, "330"},
          {Field::edGFriday, "Friday 29 of March 2013"},
          {Field::ed2GF, "52"},
          {Field::edEaster, "Sunday 31 of March 2013"},
          {Field::edD2Easter, "54"},
          {Field::edHalloween, "Thursday 31 of October 2013"},
          {Field::edD2Halloween, "268"},
          {Field::edChristmas, "Wednesday 25 of December 2013"},
          {Field::edD2XMas, "323"},
          {Field::edExample, "Tuesday 5 of February 2013"},
          {Field::edZodiac, "Aquarius"},
          {Field::edWeeksinYear, "52"},
          {Field::edDaysinYear, "365"}},
         {"New Years:  Wednesday 1 of January 2014"},
         {"Friday 13 of September 2013", "Friday 13 of December 2013"},
         "an early day"},
        {u"2013",
         ComposeDate(2013, 11, 1),
         {{Field::edNewYears, "Tuesday 1 of January 2013"},
          {Field::edD2NY, "61"},
          {Field::ed2GF, "168"},
          {Field::edD2Easter, "170"},
          {Field::edD2Halloween, "364"},
          {Field::edD2XMas, "54"},
          {Field::edFirst, "Tuesday 1 of January 2013"},
          {Field::edZodiac, "Scorpio"}},
         {"New Years:  Wednesday 1 of January 2014", "Good Friday:  Friday 18 of April 2014",
          "Easter Sunday:  Sunday 20 of April 2014", "Halloween:  Friday 31 of October 2014"},
         {"Friday 13 of September 2013", "Friday 13 of December 2013"},
         "four holidays passed"},
        {u"2016",
         ComposeDate(2016, 7, 4),
         {{Field::edRoman, "MMXVI"}, {Field::edDaysinYear, "366"}, {Field::edWeeksinYear, "52"},
          {Field::edZodiac, "Cancer"}, {Field::edExample, "Monday 4 of July 2016"}},
         {"New Years:  Sunday 1 of January 2017", "Good Friday:  Friday 14 of April 2017",
          "Easter Sunday:  Sunday 16 of April 2017"},
         {"Friday 13 of May 2016"},
         "a leap year"},
        {u"2015",
         ComposeDate(2015, 6, 1),
         {{Field::edWeeksinYear, "53"}},
         {"New Years:  Friday 1 of January 2016", "Good Friday:  Friday 25 of March 2016",
          "Easter Sunday:  Sunday 27 of March 2016"},
         {"Friday 13 of February 2015", "Friday 13 of March 2015", "Friday 13 of November 2015"},
         "53 ISO weeks and three Friday-the-13ths"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.yearText, c.picked);
        ExpectTexts(sink, c.texts, c.why);
        // The two lists are compared whole, so a missing or an extra line fails, whereas the texts
        // above cover just the fields the row names.
        EXPECT_EQ(Lines(sink, Field::memNxt), c.nextYear) << c.why;
        EXPECT_EQ(Lines(sink, Field::mem13), c.friday13) << c.why;
        EXPECT_TRUE(sink.messages().empty());
    }
}

TEST(YearRefreshPass, TheQuartersOfTheYear) {
    const RecordSink sink = Pass(u"2013", ComposeDate(2013, 2, 5));
    // The first line depends on the picked day, the other four on the year alone. The second
    // quarter ends on 30 June and the third on 30 September, so the ends follow the months' own
    // lengths.
    EXPECT_EQ(Lines(sink, Field::memQuarters), (std::vector<std::string>{
                                                   "Current Quarter: 1st",
                                                   "1:   Tuesday 1 of January 2013 - Sunday 31 of March 2013",
                                                   "2:   Monday 1 of April 2013 - Sunday 30 of June 2013",
                                                   "3:   Monday 1 of July 2013 - Monday 30 of September 2013",
                                                   "4:   Tuesday 1 of October 2013 - Tuesday 31 of December 2013",
                                               }));
    // The sink and its lines are temporaries that last until the end of this statement, long
    // enough for the comparison with front.
    EXPECT_EQ(Lines(Pass(u"2013", ComposeDate(2013, 11, 1)), Field::memQuarters).front(), "Current Quarter: 4th");
}

TEST(YearRefreshPass, WritesInTheOrderOfItsSteps) {
    const RecordSink sink = Pass(u"2013", ComposeDate(2013, 2, 5));
    using Op = RecordSink::Op;
    // The list of next year's dates is cleared before the first holiday. A passed holiday adds its
    // line between its date field and its day count; on 5 February only New Year has passed, so
    // there is a single AddLine for that list.
    std::vector<RecordSink::Write> expected = {
        {Op::Text, Field::edRoman},     {Op::ClearLines, Field::memNxt},   {Op::Text, Field::edNewYears},
        {Op::AddLine, Field::memNxt},   {Op::Text, Field::edD2NY},         {Op::Text, Field::edGFriday},
        {Op::Text, Field::ed2GF},       {Op::Text, Field::edEaster},       {Op::Text, Field::edD2Easter},
        {Op::Text, Field::edHalloween}, {Op::Text, Field::edD2Halloween},  {Op::Text, Field::edChristmas},
        {Op::Text, Field::edD2XMas},    {Op::SetLines, Field::mem13},      {Op::ClearLines, Field::memQuarters},
    };
    // One line for the current quarter and one for each of the four quarters.
    for (int i = 0; i < 5; ++i) expected.push_back({Op::AddLine, Field::memQuarters});
    for (Field f : {Field::edFirst, Field::edLast, Field::edExample, Field::edZodiac, Field::edWeeksinYear,
                    Field::edDaysinYear}) {
        expected.push_back({Op::Text, f});
    }
    EXPECT_EQ(sink.writes(), expected);
}

TEST(YearRefreshPass, OnTheHolidayItselfATimeOfDayCountsAsPassed) {
    // A holiday is passed once the picked moment is later than its midnight. At 10:30 on Christmas
    // Day the count goes to next year's Christmas and is 365, not the 364 full days that are left.
    const struct {
        DateTime picked;
        const char* daysToChristmas;
        // New Year, Good Friday, Easter and Halloween make four lines; Christmas is the fifth once
        // it has passed.
        std::size_t nextYearLines;
        const char* why;
    } cases[] = {
        // Before 30 December 1899 a time of day makes the raw value smaller, yet it is later.
        {ComposeDate(1850, 12, 25), "0", 4, "1850 at midnight"},
        {ComposeDateTime(1850, 12, 25, 10, 30, 0, 0), "365", 5, "1850 later that day"},
        {ComposeDate(2013, 12, 25), "0", 4, "at midnight the holiday is today"},
        {ComposeDateTime(2013, 12, 25, 10, 30, 0, 0), "365", 5, "later that day it has passed"},
    };
    for (const auto& c : cases) {
        // The year's text must agree with the picked day, or the holidays would be composed for
        // another year than the one being tested.
        const std::u16string yearText = YearPart(c.picked) == 1850 ? u"1850" : u"2013";
        const RecordSink sink = Pass(yearText, c.picked);
        EXPECT_EQ(Utf8(sink[Field::edD2XMas].text), c.daysToChristmas) << c.why;
        EXPECT_EQ(sink[Field::memNxt].lines.size(), c.nextYearLines) << c.why;
    }
    // Checks that the fifth line is Christmas of the next year and that it comes last.
    EXPECT_EQ(Lines(Pass(u"2013", ComposeDateTime(2013, 12, 25, 10, 30, 0, 0)), Field::memNxt).back(),
              "Christmas:  Thursday 25 of December 2014");
}

TEST(YearRefreshPass, TheDisplayFormatRendersEveryDateOfThePass) {
    // Another format than the long one shows that no date of the pass has its format built in. The
    // label before the date, "New Years:  ", stays the same.
    const RecordSink sink = Pass(u"2013", ComposeDate(2013, 2, 5), u"yyyy/mm/dd");
    ExpectTexts(sink,
                {{Field::edFirst, "2013/01/01"},
                 {Field::edLast, "2013/12/31"},
                 {Field::edGFriday, "2013/03/29"},
                 {Field::edExample, "2013/02/05"}},
                "yyyy/mm/dd");
    EXPECT_EQ(Lines(sink, Field::memNxt), std::vector<std::string>{"New Years:  2014/01/01"});
    EXPECT_EQ(Lines(sink, Field::mem13), (std::vector<std::string>{"2013/09/13", "2013/12/13"}));
}

// Next year's dates of 9999 cannot be composed: the pass stops at New Year, right after its date
// field, and writes nothing after it.
TEST(YearRefreshPass, TheLastYearStopsAtTheFirstPassedHolidayKeepingTheEarlierWrites) {
    // Lives outside the try block because the test goes on to read what was written before the
    // throw.
    RecordSink sink;
    try {
        // On 5 February New Year has passed, so the pass needs 1 January 10000, which the calendar
        // cannot hold.
        YearRefresh({u"9999", ComposeDate(9999, 2, 5), kLongFormat, ComposeDate(2013, 2, 5), EnglishLocale()}, sink);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(Utf8(e.message()), "Invalid argument to date encode");
    }
    // The order of the steps shows here: the date field comes first, then next year's date is
    // composed and throws, so neither the list line nor the day count follows.
    EXPECT_EQ(FieldsInOrder(sink), (std::vector<Field>{Field::edRoman, Field::memNxt, Field::edNewYears}));
    EXPECT_EQ(Utf8(sink[Field::edRoman].text), "MMMMMMMMMCMXCIX");
    EXPECT_EQ(Utf8(sink[Field::edNewYears].text), "Friday 1 of January 9999");
    // The list was cleared before the error and stays empty.
    EXPECT_TRUE(sink[Field::memNxt].lines.empty());
    EXPECT_FALSE(sink[Field::edD2NY].written);
}

TEST(YearRefreshPass, TheGuardRefusesShortLongAndEarlyYears) {
    // The text and its value are judged together: "01629" has an accepted value but five
    // characters, and 1628 has four characters but lies just below the first accepted year, 1629.
    const struct {
        const char16_t* text;
        double value;
        bool accepted;
    } cases[] = {
        {u"1628", 1628, false}, {u"999", 999, false},  {u"01629", 1629, false},
        {u"", 0, false},        {u"1629", 1629, true}, {u"9999", 9999, true},
    };
    for (const auto& c : cases) EXPECT_EQ(YearAccepted(c.text, c.value), c.accepted) << Utf8(c.text);
}

TEST(YearRefreshPass, TheLeapMarkOfTheBoxsText) {
    // 1900 divides by 100 but not by 400 and is a common year; 2000 divides by 400 and is a leap
    // year.
    const struct {
        const char16_t* text;
        bool leap;
    } cases[] = {{u"2012", true}, {u"2013", false}, {u"1900", false}, {u"2000", true}, {u"1629", false}};
    for (const auto& c : cases) {
        RecordSink sink;
        LeapMark(c.text, sink);
        EXPECT_EQ(sink[Field::cbLeapYear].checked, c.leap) << Utf8(c.text);
        // The mark is written once for common years too, so a mark left from a leap year is taken
        // away.
        EXPECT_EQ(sink.count(RecordSink::Op::Check, Field::cbLeapYear), 1);
    }
    RecordSink sink;
    try {
        LeapMark(u"", sink);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(Utf8(e.message()), "'''' is not a valid integer value");
    }
    // The text is converted before the mark is written, so a failed conversion leaves the mark as
    // it was.
    EXPECT_TRUE(sink.writes().empty());
}

TEST(YearRefreshPass, TheCalendarMovesToTheSameDayOfTheBoxsYear) {
    const struct {
        DateTime picked;
        double year;
        // Empty when the years agree, which tells the caller that there is nothing to move.
        // Otherwise it is the date at midnight, even if the picked moment had a time of day.
        std::optional<DateTime> moved;
        const char* why;
    } cases[] = {
        {ComposeDate(2013, 2, 5), 2013, std::nullopt, "the years agree"},
        {ComposeDate(2013, 2, 5), 2014, ComposeDate(2014, 2, 5), "the next year"},
        {ComposeDateTime(2013, 2, 5, 10, 30, 0, 0), 1629, ComposeDate(1629, 2, 5), "the calendar keeps its time"},
        {ComposeDate(2012, 2, 29), 2016, ComposeDate(2016, 2, 29), "a leap day into a leap year"},
        {ComposeDate(2012, 2, 29), 2013, ComposeDate(2013, 2, 28), "a leap day into a common year is the 28th"},
        {ComposeDateTime(2028, 2, 29, 18, 0, 0, 0), 1900, ComposeDate(1900, 2, 28), "1900 is no leap year"},
    };
    // The month and day are kept, apart from 29 February, which becomes the 28th where the box's
    // year is a common one. Comparing optionals makes an unexpected move fail as well as a wrong
    // date.
    for (const auto& c : cases) EXPECT_EQ(DateInBoxYear(c.picked, c.year), c.moved) << c.why;
}

}  // namespace
