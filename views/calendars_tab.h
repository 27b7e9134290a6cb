#pragma once
// The "Calendars" tab: the main calendar's day in the calendars of the world the user chose
// (toolkit/world_calendars.h), each calendar's long date in the book's locale in its own field
// (edCalJulian .. edCalRoc, in the order of kWorldCalendars).
//
// A function of values: the day, the calendars and a book that converts and writes them. A day
// a calendar cannot express (before its epoch, beyond its table) leaves that field unwritten; the
// reasons are returned, for the window to show where the date would stand.

#include <span>
#include <string>
#include <vector>

#include "datetime/date_time.h"
#include "toolkit/world_calendars.h"
#include "views/field.h"
#include "views/sink.h"

namespace quillory::views {

// The field of each calendar, and back.
Field CalendarField(WorldCalendar calendar);
std::optional<WorldCalendar> CalendarOfField(Field field);

struct CalendarsInputs {
    DateTime picked;  // the main calendar's value; its day is converted
    std::span<const WorldCalendar> shown;
    CalendarBook& book;
};

struct UnexpressedDay {
    WorldCalendar calendar;
    std::u16string why;  // "0500-01-01 is before the epoch of the Persian calendar."
};

// The field of each shown calendar, in the order of `shown`.
std::vector<UnexpressedDay> CalendarsRefresh(const CalendarsInputs& in, Sink& sink);

}  // namespace quillory::views
