#pragma once
// Working days: how many lie between two dates, which holidays they skip, and a date a number of
// working days away.
//
// Model: days are the integer parts of date-time values, truncated toward zero as WeekdaysBetween
// takes them, of the years 1 to 9999 (serial days, toolkit/serial_days.h). A working day is a
// day whose weekday is in the working week and that holds no holiday of the set
// (toolkit/holiday_rules.h: observed holidays on their observed days).
//
// Spans. Like the other day counts the order of the two dates does not matter and nothing is
// negative: a span runs from the earlier date to the later one, which is left out unless
// EndDate::Included (the earlier one is always in). So Monday to Friday of one week holds 4
// working days, or 5 with the end date.
//
// Adding, AddWorkingDays(date, n), as the spreadsheets' WORKDAY counts: the start day itself is
// never counted, whatever it is.
//   n > 0  the n-th working day after the date. Friday + 1 is Monday; Saturday + 1 is Monday and
//          Saturday + 5 is Friday. The result r is a working day and the working days of
//          (date, r] number n.
//   n < 0  the mirror image: the |n|-th working day before the date. Monday - 1 is Friday;
//          Saturday - 1 is Friday; Sunday - 1 is Friday.
//   n = 0  the date when it is a working day, else the next working day: the first day on which
//          work can be done, so that the result is a working day for every n.
// The holidays skipped are those on working weekdays of (date, r] or [r, date): never the start day.
//
// Speed: the weeks are counted by multiplication and the holidays by rule and class of year
// (toolkit/holiday_count.h), so the years 1 to 9999 with a dozen rules take microseconds, not the
// 3.65 million steps of a walk; adding takes a few such counts.
//
// A source of days off (toolkit/holiday_days.h, a country's holidays) may stand beside the set:
// its days are no working days either, and a day off of both counts once.
//
// Raises ConversionError "Invalid argument to date encode" for a date outside the years 1..9999
// or a result of AddWorkingDays beyond them; ConversionError "The working week has no working
// day." from AddWorkingDays with an empty week; HolidayRuleError for a rule that is not valid.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "datetime/date_time.h"
#include "toolkit/holiday_days.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

namespace quillory {

enum class EndDate { Excluded, Included };

std::int32_t WorkingDaysBetween(DateTime start, DateTime end, WorkingWeek week, const HolidaySet& set,
                                EndDate endDate = EndDate::Excluded, const HolidayDaySource* days = nullptr);

// Days of the span that hold a holiday and whose weekday is a working one, each day once.
std::int32_t HolidayDaysBetween(DateTime start, DateTime end, WorkingWeek week, const HolidaySet& set,
                                EndDate endDate = EndDate::Excluded, const HolidayDaySource* days = nullptr);

// Those holidays with their names and dates, in date order (two holidays of one day both; the
// set's before the source's).
std::vector<DatedHoliday> HolidaysOnWorkingDays(DateTime start, DateTime end, WorkingWeek week, const HolidaySet& set,
                                                EndDate endDate = EndDate::Excluded,
                                                const HolidayDaySource* days = nullptr);

// Midnight of the working day n working days from the date (the rule above).
DateTime AddWorkingDays(DateTime date, std::int64_t n, WorkingWeek week, const HolidaySet& set,
                        const HolidayDaySource* days = nullptr);

// AddWorkingDays with this week and these holidays, kept by value: the function the date
// reader's wd unit calls (DateReaderContext::addWorkingDays, toolkit/date_reader.h).
std::function<DateTime(DateTime, std::int64_t)> WorkingDaysAdder(WorkingWeek week, HolidaySet set,
                                                                 std::shared_ptr<const HolidayDaySource> days = nullptr);

}  // namespace quillory
