#pragma once
// Reading a typed date, date-time or offset into a date-time value, or a precise error.
//
// Model: date-time values (datetime/date_time.h): day 0 is 30 December 1899, the fraction is
// the time of day, proleptic Gregorian calendar. Every value read lies in the years 1 to 9999;
// anything outside is refused, also when an offset carries it there. Nothing is read from the
// clock or the system: now, today (its date), the first day of the week and working days come
// from the context. Letters count in either case (ASCII, Latin, Greek and Cyrillic), blanks
// around the text are ignored, and columns count UTF-16 code units from 1.
//
// A text is a point, then offsets; either may be missing, not both. Points:
//   2026-12-16, 2026-12-16T14:30, 2026-12-16 14:30:05.250   ISO calendar date [and time]
//   2026-W51-3, 2026-W51 (its Monday), 2026-350             ISO week date, ordinal date
//   16/12/2026, 16.12., 12/16 ...   the record's short date as ParseShortDate reads it: its
//       order and DateSeparator, blanks around the separators; two numbers are a day of this
//       year; years of one or two digits fall in the record's century window. Besides, a first
//       number of four digits or more is the year whatever the order (2026/12/16), and a
//       separator may close two numbers (16.12.). When another order would read another valid
//       date (numbers of three digits or more counting as years only), the reading is
//       ambiguous and names the order used.
//   16 Dec 2026, 16. Dezember 2026, December 16, 2026, 16th of Dec, 16-Dec-2026, 2026 Dec 16,
//   2026年12月16日 ...   a day and a month name (the record's long or short names, or English
//       ones), with an optional year after them (this year when there is none) or a year
//       before them. Years of one or two digits fall in the century window here as well.
//   Wed 16 Dec 2026, Mittwoch, 16.12.2026, 2026-12-16 Wed ...   a weekday name (the record's
//       or English) before or after any date above must be that date's weekday.
//   today, tomorrow, yesterday, now
//   this <weekday>, <weekday>   the first such weekday from today on (today when it is one)
//   next <weekday>       the first such weekday after today (1 to 7 days on)
//   last <weekday>       the last such weekday before today (1 to 7 days back)
//   next|last week|month|year   today a week, a month or a year on or back (a month's end clamps)
//   start|end of week|month|year   the first or last day of today's week, month or year; a week
//       is the seven days from the context's first day of the week
//   first|second|third|fourth|fifth|last <weekday> of <month> [year]   (this year by default)
//   easter [year]        Easter Sunday
//   [next|last|this] HOLIDAY [year]   a holiday by its name, as the context's functions know them
//       ("christmas", "thanksgiving 2027", "orthodox easter", "Weihnachten"): with a year that
//       year's first day of it; alone the coming one, today included; next the first after
//       today, last the last before it, this the one of this year
//   14:30                a time alone: today at that time
// A time h:mm[:ss[.fff]] (":" or the record's TimeSeparator; digits after the third of the
// fraction are dropped; am/pm or the record's markers after it) may follow every point but now
// and a time, after blanks, or after a T right behind a date. Points without one are midnights.
//
// Offsets: groups of terms, each group "+" or "-" and terms (+3w 2d, - 1y 6m), "in" and terms
// (in 3 weeks), or terms and "ago" (3 days ago). A term is a count and a unit: y, m or mo, w, d,
// wd (working days), h, min, s, or the unit spelled out (years, month, working days ...).
// Within a group the years and months are added first, together, as AddMonths adds them (the
// day clamped to the month's end), then the weeks and days, the working days (the context's
// function moves the date; the time of day stays) and the time; groups apply from left to right. Without a point,
// offsets count from today, or from now when they hold an h, min or s term.
//
// ReadDate raises DateReadError (a ConversionError) with the column of the fault and a message
// that says what was expected there: "Unknown unit 'q' at column 9: use y, m, w, d, h, min or
// s". An error the working-days function raises is reported with its message (without a final
// full stop) at the column of its term.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "datetime/short_date.h"

namespace quillory {

struct DateReaderContext {
    TFormatSettings settings;  // names, separators, short date order, markers, century window
    DateTime now = 0;          // the clock reading that now and today stand for
    int firstDayOfWeek = 1;    // 1 = Monday .. 7 = Sunday (as ISO 8601 and Qt::DayOfWeek count)
    // The date (a midnight) a number of working days from a date, such as AddWorkingDays
    // (toolkit/working_days.h) with the window's week and holidays; without it, wd is an error.
    std::function<DateTime(DateTime from, std::int64_t workingDays)> addWorkingDays;
    // A date of another calendar as a whole text ("hebrew:5787-04-06", "6 Tevet 5787"), such as
    // CalendarBook::ReadDate (toolkit/world_calendars.h) gives it: its serial day, or none when
    // the text is no such date; it raises ConversionError for one that does not exist. Without
    // it, only Gregorian dates read.
    std::function<std::optional<std::int32_t>(std::u16string_view text)> otherCalendarDate;
    // Holidays by name, such as HolidayNames (toolkit/holiday_names.h) knows them: the length of
    // the longest holiday's name that starts the text (0 for none) and a key for holidayDays,
    // which gives that holiday's days in a year (serial days, sorted). Without them, a holiday's
    // name is an unknown word.
    std::function<std::size_t(std::u16string_view text, int& key)> holidayName;
    std::function<std::vector<std::int32_t>(int key, int year)> holidayDays;
};

struct DateReading {
    DateTime value = 0;
    bool hasTime = false;  // a time, now or an h, min or s term was read; else a midnight
    // Set when an ambiguous numeric date was read in the record's short date order.
    std::optional<DateOrder> shortDateOrder;
};

class DateReadError : public ConversionError {
public:
    DateReadError(std::u16string message, int column);
    int column() const noexcept { return column_; }  // 1-based, in UTF-16 code units

private:
    int column_;
};

DateReading ReadDate(std::u16string_view text, const DateReaderContext& context);

// "Read in the short date order day, month, year" and the like, for a reading's note.
std::u16string ShortDateOrderNote(DateOrder order);

}  // namespace quillory
