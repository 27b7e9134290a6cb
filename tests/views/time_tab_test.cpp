// The "Time" tab's passes as functions of values: the zone refresh over a table of zones (a
// zone of the test's own answers the four questions), the skipped hour that fails after the
// zone's name, the daylight mark, the two-digit boxes, and the span between two times of day.
#include "views/time_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/pass_test_support.h"

using namespace quillory;
using namespace quillory::views;

namespace {

// A zone with a fixed standard offset, daylight time (one hour more) between two days of every
// year's calendar, and a skipped hour from 02:00 to 03:00 on the first of them.
class TestZone final : public TTimeZone {
public:
    // The daylight months are half-open: 3 and 11 mean March up to the end of October. Leaving
    // both at 0 gives a zone with neither daylight time nor a skipped hour.
    TestZone(std::int64_t standardSeconds, int daylightFromMonth = 0, int daylightToMonth = 0)
        : standard_(standardSeconds), from_(daylightFromMonth), to_(daylightToMonth) {}

    // The result is in seconds, positive to the east. With a standard offset of -18000 a July
    // moment gives -18000 + 3600 = -14400. A moment in the skipped hour has no offset and throws.
    std::int64_t GetUtcOffset(DateTime moment) const override {
        checkValid(moment);
        return standard_ + (IsDaylightTime(moment) ? 3600 : 0);
    }
    std::u16string GetDisplayName(DateTime moment) const override {
        checkValid(moment);
        return IsDaylightTime(moment) ? u"Test Daylight Time" : u"Test Standard Time";
    }
    // Built from the offset of the moment, so it throws in the skipped hour as GetUtcOffset does.
    // For 19800 the hours are 05 and the rest is 1800 / 60 = 30, giving "GMT+05:30"; a whole hour
    // shows no minutes, as in "GMT-05".
    std::u16string GetAbbreviation(DateTime moment) const override {
        const std::int64_t offset = GetUtcOffset(moment);
        if (offset == 0) return u"GMT";
        // The sign is written apart and the digits come from the magnitude, since division and
        // remainder of a negative number would give negative digits.
        const std::int64_t m = offset < 0 ? -offset : offset;
        std::u16string text = offset < 0 ? u"GMT-" : u"GMT+";
        // Gives exactly two digits and so holds for 0 to 99 only; hours and minutes of an offset
        // stay within that.
        const auto two = [](std::int64_t n) { return std::u16string{char16_t(u'0' + n / 10), char16_t(u'0' + n % 10)}; };
        text += two(m / 3600);
        if (m % 3600 / 60 != 0) text += u":" + two(m % 3600 / 60);
        return text;
    }
    bool IsDaylightTime(DateTime moment) const override {
        // Unlike the other three answers this one does not throw: the skipped hour simply counts
        // as not daylight. The daylight mark test below relies on it.
        if (from_ == 0 || skipped(moment)) return false;
        const int month = MonthPart(moment);
        return month >= from_ && month < to_;
    }

private:
    // 02:00 to 03:00 on the first day of the daylight months.
    bool skipped(DateTime moment) const {
        return from_ != 0 && MonthPart(moment) == from_ && DayPart(moment) == 1 && HourPart(moment) == 2;
    }
    // Called first by the offset and the name, before either one asks about daylight time, because
    // IsDaylightTime would answer false for a skipped moment and hide the error.
    void checkValid(DateTime moment) const {
        if (skipped(moment)) throw ConversionError(u"The given local time is invalid");
    }

    std::int64_t standard_;
    // The first month of daylight time and the first month after it.
    int from_, to_;
};

constexpr std::u16string_view kFormat = u"dddd d of mmmm yyyy";

// The picked day and the present moment are passed apart because the pass uses each for different
// fields.
RecordSink Pass(const TTimeZone& zone, DateTime picked, DateTime now) {
    RecordSink sink;
    ZoneRefresh({picked, now, kFormat, English(), zone}, sink);
    return sink;
}

// The picked day decides the abbreviation, the offset and the daylight mark; the present moment
// decides the zone's name and the universal time. The rows that pick one season while now is in
// the other would fail if the two were mixed up.
TEST(ZoneRefreshPass, TheZoneOfThePickedDayAndTheUniversalTimeOfNow) {
    const TestZone brisbane(10 * 3600), newYork(-5 * 3600, 3, 11), kolkata(19800), utc(0);
    // At 10:30:15 Brisbane is ten hours ahead, so universal time is 00:30:15, shown as 12:30:15
    // AM. New York in winter is five hours behind: 15:30:15, shown as 03:30:15 PM. The 250
    // milliseconds do not show.
    const DateTime winterMorning = ComposeDateTime(2013, 2, 5, 10, 30, 15, 250);
    const struct {
        // Refers to the zones declared above, which outlive the table; a temporary zone would not
        // do here.
        const TTimeZone& zone;
        DateTime picked;
        DateTime now;
        const char* name;
        const char* abbreviation;
        const char* offset;
        // Belongs to the picked day, so it can be true in a row whose name is "Test Standard
        // Time".
        bool daylight;
        const char* universal;
        const char* why;
    } cases[] = {
        {brisbane, ComposeDate(2013, 7, 1), winterMorning, "Test Standard Time", "GMT+10", "10:00:00", false,
         "Tuesday 5 of February 2013   12:30:15  AM", "ten hours east, no daylight time"},
        {newYork, ComposeDate(2013, 1, 15), winterMorning, "Test Standard Time", "GMT-05", "-05:00:00", false,
         "Tuesday 5 of February 2013   03:30:15  PM", "five hours west in standard time"},
        {newYork, ComposeDate(2013, 7, 4), winterMorning, "Test Standard Time", "GMT-04", "-04:00:00", true,
         "Tuesday 5 of February 2013   03:30:15  PM", "a summer day while now is in winter"},
        {newYork, ComposeDate(2013, 1, 15), ComposeDateTime(2013, 7, 4, 12, 0, 0, 0), "Test Daylight Time",
         "GMT-05", "-05:00:00", false, "Thursday 4 of July 2013   04:00:00  PM", "now in daylight time"},
        {kolkata, ComposeDate(2013, 2, 5), winterMorning, "Test Standard Time", "GMT+05:30", "05:30:00", false,
         "Tuesday 5 of February 2013   05:00:15  AM", "half an hour"},
        {utc, ComposeDate(2013, 2, 5), winterMorning, "Test Standard Time", "GMT", "00:00:00", false,
         "Tuesday 5 of February 2013   10:30:15  AM", "universal time itself"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.zone, c.picked, c.now);
        ExpectTexts(sink,
                    {{Field::edTZName, c.name},
                     {Field::edTZNameAbb, c.abbreviation},
                     {Field::edTZLocTimeType, c.offset},
                     {Field::edUT, c.universal}},
                    c.why);
        EXPECT_EQ(sink[Field::cbDLSavings].checked, c.daylight) << c.why;
    }
}

TEST(ZoneRefreshPass, BothGroupsOfBoxesShowTheClocksTimeOfDay) {
    // With 999 milliseconds the seconds boxes still show 9, so the time is cut and not rounded.
    const RecordSink sink = Pass(TestZone(0), ComposeDate(2013, 2, 5), ComposeDateTime(2013, 2, 5, 7, 5, 9, 999));
    const struct {
        Field field;
        int value;
    } boxes[] = {{Field::HrStart, 7}, {Field::HrEnd, 7},  {Field::MinStart, 5},
                 {Field::MinEnd, 5},  {Field::SecStart, 9}, {Field::SecEnd, 9}};
    for (const auto& b : boxes) EXPECT_EQ(sink[b.field].number, b.value) << InfoOf(b.field).objectName;
    // The mark goes between the offset and the universal time, and each pair of boxes is written
    // start first.
    EXPECT_EQ(FieldsInOrder(sink), (std::vector<Field>{Field::edTZName, Field::edTZNameAbb, Field::edTZLocTimeType,
                                                       Field::cbDLSavings, Field::edUT, Field::HrStart, Field::HrEnd,
                                                       Field::MinStart, Field::MinEnd, Field::SecStart,
                                                       Field::SecEnd}));
}

// The zone's name is of now and is written first; the abbreviation of the skipped moment fails.
TEST(ZoneRefreshPass, ASkippedMomentFailsAfterTheZonesName) {
    const TestZone zone(-5 * 3600, 3, 11);
    RecordSink sink;
    // Only the picked moment lies in the skipped hour, 02:30 on 1 March; now is an ordinary winter
    // morning, so the name can be found before the abbreviation throws.
    EXPECT_THROW(ZoneRefresh({ComposeDateTime(2013, 3, 1, 2, 30, 0, 0), ComposeDateTime(2013, 2, 5, 10, 0, 0, 0),
                              kFormat, English(), zone},
                             sink),
                 ConversionError);
    // The pass does not undo what it has written: the new name stays, and the later fields are not
    // touched.
    EXPECT_EQ(FieldsInOrder(sink), std::vector<Field>{Field::edTZName});
    RecordSink mark;
    // The same moment given to the mark alone is written as unchecked and raises nothing.
    DaylightMark(zone, ComposeDateTime(2013, 3, 1, 2, 30, 0, 0), mark);
    EXPECT_FALSE(mark[Field::cbDLSavings].checked) << "the daylight mark never fails";
    EXPECT_TRUE(mark[Field::cbDLSavings].written);
}

TEST(TimeTabPasses, NumberBoxesShowAtLeastTwoDigits) {
    // Leading zeros are dropped first and the number is then filled up to two digits: "005"
    // becomes "05" and "0123" becomes "123". Longer numbers are not cut, and "009" is read as
    // decimal.
    const struct {
        const char16_t* text;
        const char16_t* shown;
    } cases[] = {{u"7", u"07"}, {u"0", u"00"}, {u"15", u"15"}, {u"", u"00"}, {u"005", u"05"},
                 {u"009", u"09"}, {u"0000", u"00"}, {u"0123", u"123"}, {u"123", u"123"}};
    for (const auto& c : cases) EXPECT_EQ(TwoDigitText(c.text), c.shown) << Utf8(c.text);
}

TEST(TimeTabPasses, TheSpanBetweenTwoTimesOfDay) {
    // From 9:59:59 to 10:00:00 is one second, so the parts are borrowed across minutes and hours
    // and not subtracted one by one. Equal times are accepted and give zeros; one second backwards
    // is refused.
    const struct {
        TimeOfDay start, end;
        const char* text;  // nullptr: refused
    } cases[] = {
        {{10, 0, 0}, {12, 5, 7}, "02 hours, 05 minutes, 07 seconds"},
        {{9, 59, 59}, {10, 0, 0}, "00 hours, 00 minutes, 01 seconds"},
        {{0, 0, 0}, {23, 59, 59}, "23 hours, 59 minutes, 59 seconds"},
        {{8, 0, 0}, {8, 0, 0}, "00 hours, 00 minutes, 00 seconds"},
        {{10, 0, 0}, {9, 59, 59}, nullptr},
    };
    for (const auto& c : cases) {
        RecordSink sink;
        TimeDifference(c.start, c.end, English(), sink);
        if (c.text) {
            EXPECT_EQ(Utf8(sink[Field::edTime].text), c.text);
            EXPECT_TRUE(sink.messages().empty());
        } else {
            // A refused span leaves the result field as it was and reports by message only.
            EXPECT_TRUE(sink.writes().empty());
            EXPECT_EQ(sink.messages(), std::vector<std::u16string>{u"Start Time must be before the End Time"});
        }
    }
}

}  // namespace
