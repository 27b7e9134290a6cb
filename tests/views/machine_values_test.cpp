// The window's shown texts as machine values: numbers without the locale's grouping, dates in
// the display format (and the other patterns the passes show dates in) as ISO 8601, and the
// texts that are not read as either left as they are.
#include "views/machine_values.h"

#include <gtest/gtest.h>

#include "tests/views/pass_test_support.h"

namespace quillory::views {
namespace {

// Text that cannot be read in full as a number or a date must come back unchanged. 1 January 2013
// was a Tuesday, so the same date with Monday before it is left alone rather than corrected.
TEST(ShownAsMachineValues, NumbersAndDatesBecomeValuesAndOtherTextsStay) {
    // Only the two number marks differ from the English record. They decide what a dot means: with
    // them 8.760 is 8760 and 52,1429 is 52.1429.
    TFormatSettings german = English();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const struct {
        // The field matters as well as the format: ed1stMonYear is read as "7 January 2013"
        // although the display format is yyyy/mm/dd, and edAddSub may carry a 12-hour time, where
        // 01:30:15 PM becomes 13:30:15 and 12:00:00 AM becomes 00:00:00.
        Field field;
        const char16_t* shown;
        const char16_t* displayFormat;
        const TFormatSettings& locale;
        const char16_t* value;
        const char* why;
    } cases[] = {
        {Field::edFirst, u"Tuesday 1 of January 2013", u"dddd d of mmmm yyyy", English(), u"2013-01-01", "names"},
        {Field::edFirst, u"2013/01/01", u"yyyy/mm/dd", English(), u"2013-01-01", "the date separator"},
        {Field::edFirst, u"Monday 1 of January 2013", u"dddd d of mmmm yyyy", English(), u"Monday 1 of January 2013",
         "a day name the date does not have"},
        {Field::edFirst, u"1/1/13", u"m/d/y", English(), u"1/1/13", "a two-digit year says no century"},
        {Field::edFirst, u"31/2/2013", u"d/m/yyyy", English(), u"31/2/2013", "no such day"},
        {Field::ed1stMonYear, u"7 January 2013", u"yyyy/mm/dd", English(), u"2013-01-07", "the first Mondays' own"},
        {Field::edAddSub, u"2013/02/05   01:30:15  PM", u"yyyy/mm/dd", English(), u"2013-02-05T13:30:15", "PM"},
        {Field::edAddSub, u"2013/02/05   12:00:00  AM", u"yyyy/mm/dd", English(), u"2013-02-05T00:00:00", "midnight"},
        {Field::edHours, u"8,760", u"yyyy/mm/dd", English(), u"8760", "grouping"},
        {Field::edHours, u"8.760", u"yyyy/mm/dd", german, u"8760", "German grouping"},
        {Field::edWeekSpan, u"52,1429", u"yyyy/mm/dd", german, u"52.1429", "German decimal mark"},
        {Field::edCentury, u"21st Century", u"yyyy/mm/dd", English(), u"21st Century", "neither"},
        {Field::edZodiac, u"2013", u"yyyy", English(), u"2013", "no day or month: not a date"},
    };
    for (const auto& c : cases) {
        RecordSink shown;
        // The text goes straight into the sink, so no pass has to run to produce it.
        shown.Text(c.field, c.shown);
        const Field facts[] = {c.field};
        EXPECT_EQ(ShownAsMachineValues(shown, facts, c.displayFormat, c.locale)[c.field].text, c.value) << c.why;
    }
}

// In list fields a date is replaced where it stands within its line. Labels, spacing and the dash
// between two dates stay, and both dates of a range are converted.
TEST(ShownAsMachineValues, AListsDatesBecomeIsoPieceByPiece) {
    RecordSink shown;
    // The first line holds no date and must survive whole, its "1st" included; the second has a
    // leading number that is not part of a date.
    shown.SetLines(Field::memQuarters, {u"Current Quarter: 1st", u"1:   2013/01/01 - 2013/03/31"});
    shown.SetLines(Field::memNxt, {u"New Years:  2014/01/01"});
    const Field facts[] = {Field::memQuarters, Field::memNxt};
    const RecordSink values = ShownAsMachineValues(shown, facts, u"yyyy/mm/dd", English());
    EXPECT_EQ(values[Field::memQuarters].lines,
              (std::vector<std::u16string>{u"Current Quarter: 1st", u"1:   2013-01-01 - 2013-03-31"}));
    EXPECT_EQ(values[Field::memNxt].lines, std::vector<std::u16string>{u"New Years:  2014-01-01"});
}

}  // namespace
}  // namespace quillory::views
