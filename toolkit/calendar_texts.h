#pragma once
// The long-date texts of the Julian, Hebrew and civil Islamic calendars, the three a user is
// shown by default, without ICU: from a table that quillory_make_calendar_texts writes at build
// time from ICU's formatters (the pattern, the names and the digits of every locale ICU has), and
// the three calendars' own arithmetic. Equal to the texts of ICU's module (checked for every
// locale by test_calendar_texts); where the table cannot say, none, and the caller asks ICU.
//
// Model: days are serial days (toolkit/serial_days.h). Nothing here raises.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/world_calendars.h"

namespace quillory {

// The text of the day in `calendar` for the ICU locale `locale` ("en_US", "de", "he_IL"), as
// CalendarBook::Text gives it (C and POSIX as ICU takes them: its default locale where that is
// en_US_POSIX); none for another calendar, a locale the table lacks, a day the
// calendar does not express, or a number written in Hebrew numerals beyond the table's.
std::optional<std::u16string> TableCalendarText(std::string_view locale, WorldCalendar calendar, std::int32_t serialDay);

// Whether `name` may be a month's name of a calendar with names of its own (Hebrew, Islamic,
// Persian, Coptic, Ethiopic, Indian) in some locale ICU has, folded as the date reader folds
// names: where not, no book reads it as one, and ICU need not be asked.
bool MayBeCalendarMonthName(std::u16string_view name);

// The proleptic Julian and the civil (arithmetic) Islamic dates of a serial day of the years
// 1..9999; the Islamic one from 1 Muharram 1 (16 July 622 Julian) on.
CalendarDate JulianDateOf(std::int32_t serialDay);
CalendarDate IslamicCivilDateOf(std::int32_t serialDay);

}  // namespace quillory
