#include "toolkit/world_calendars.h"

#include "datetime/errors.h"
#include "toolkit/icu_on_demand.h"

namespace quillory {

CalendarBook::CalendarBook(std::string locale) : locale_(std::move(locale)) {}
CalendarBook::~CalendarBook() = default;

CalendarEngine& CalendarBook::engine() {
    if (!engine_) engine_ = RequireIcuModule().calendarEngine(locale_);
    return *engine_;
}

CalendarDate CalendarBook::ToCalendar(WorldCalendar calendar, std::int32_t serialDay) { return engine().toCalendar(calendar, serialDay); }
std::int32_t CalendarBook::FromCalendar(WorldCalendar calendar, const CalendarDate& date) { return engine().fromCalendar(calendar, date); }

std::optional<CalendarDate> CalendarBook::TryToCalendar(WorldCalendar calendar, std::int32_t serialDay) noexcept {
    try {
        return engine().toCalendar(calendar, serialDay);
    } catch (const DateError&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> CalendarBook::TryFromCalendar(WorldCalendar calendar, const CalendarDate& date) noexcept {
    try {
        return engine().fromCalendar(calendar, date);
    } catch (const DateError&) {
        return std::nullopt;
    }
}

CalendarReading CalendarBook::Read(WorldCalendar calendar, std::int32_t serialDay) { return engine().read(calendar, serialDay); }
std::u16string CalendarBook::Text(WorldCalendar calendar, std::int32_t serialDay) { return engine().text(calendar, serialDay); }
bool CalendarBook::IsLeapYear(WorldCalendar calendar, const CalendarDate& date) { return engine().isLeapYear(calendar, date); }
std::optional<std::int32_t> CalendarBook::ReadDate(std::u16string_view text, WorldCalendar islamic) {
    return engine().readDate(text, islamic);
}
std::u16string CalendarBook::MonthName(WorldCalendar calendar, const CalendarDate& date) { return engine().monthName(calendar, date); }

std::u16string CalendarBook::DisplayName(WorldCalendar calendar) {
    if (calendar == WorldCalendar::Julian) return u"Julian Calendar";  // CLDR has no name for it
    return engine().displayName(calendar);
}

namespace {
CalendarBook& ThreadBook() {
    thread_local CalendarBook book("en");
    return book;
}
}  // namespace

CalendarDate ToCalendarDate(WorldCalendar calendar, std::int32_t serialDay) { return ThreadBook().ToCalendar(calendar, serialDay); }
std::int32_t FromCalendarDate(WorldCalendar calendar, const CalendarDate& date) { return ThreadBook().FromCalendar(calendar, date); }
std::optional<CalendarDate> TryToCalendarDate(WorldCalendar calendar, std::int32_t serialDay) noexcept {
    return ThreadBook().TryToCalendar(calendar, serialDay);
}
std::optional<std::int32_t> TryFromCalendarDate(WorldCalendar calendar, const CalendarDate& date) noexcept {
    return ThreadBook().TryFromCalendar(calendar, date);
}

}  // namespace quillory