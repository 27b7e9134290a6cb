#pragma once
// The year refresh: the year box's year into every field that depends on the year (the leap
// mark, the Roman numeral, the first and last day, the "Dates" tab, the example date, the
// zodiac sign, the weeks and days in the year).
//
// A function of values: the year box's text, the main calendar's value (already moved into the
// box's year), the display format, today and the locale. The window's handler reads them, keeps
// the guard, sets the leap mark, moves the calendar, runs this pass and then the day refresh.
// Raises the toolkit's errors: "Invalid argument to date encode" when next year's date of a
// passed holiday lies beyond 9999, and the conversion errors of the date lists; the fields
// written before the failure stay written.

#include <optional>
#include <string_view>

#include "datetime/date_time.h"
#include "views/locale.h"
#include "views/sink.h"

namespace quillory::views {

// Texts that are not four characters long, and years before 1629, are refused.
bool YearAccepted(std::u16string_view yearText, double yearValue);

inline constexpr std::u16string_view kRefusedYearNotice = u"Years before 1629 are not shown.";

// Why a whole year was refused, for the status bar: empty for a year accepted and for a text that
// is not yet four characters long (a year being typed).
std::u16string_view RefusedYearNotice(std::u16string_view yearText, double yearValue);

// The leap mark of the year box's text (cbLeapYearChange); raises ConversionError
// "''%s'' is not a valid integer value" when the text is no integer.
void LeapMark(std::u16string_view yearText, Sink& sink);

// Where the main calendar moves when its year differs from the box's: the same month and day in
// the box's year (the calendar keeps its time of day), 29 February of a common year taken as the
// 28th; nothing when the years agree.
std::optional<DateTime> DateInBoxYear(DateTime picked, double yearValue);

struct YearInputs {
    std::u16string_view yearText;  // the year box's text, accepted by YearAccepted
    DateTime picked;               // the main calendar's value, in the box's year
    std::u16string_view displayFormat;
    DateTime today;
    Locale locale;
    // The command line's reading of a day of 9999 past a holiday: the holiday's next date, in
    // 10000, left out (no memNxt line, days until it not written) instead of raised as the
    // window raises it.
    bool leaveOutYear10000 = false;
};

// The dates of the year, the Roman numeral, the holidays with memNxt, mem13, memQuarters,
// edFirst, edLast, edExample, edZodiac, edWeeksinYear and edDaysinYear, in that order.
void YearRefresh(const YearInputs& in, Sink& sink);

}  // namespace quillory::views
