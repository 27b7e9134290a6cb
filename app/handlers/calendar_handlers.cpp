// The chain of the year box and the two calendars: the year refresh, the day refresh and the
// zone refresh it ends in, each run once per event.
#include <cmath>
#include <string>

#include "app/handlers/display_format.h"
#include "app/handlers/handlers.h"
#include "app/handlers/other_calendars.h"
#include "app/handlers/display_format.h"
#include "app/window/quietly.h"
#include "app/window/window_sink.h"
#include "datetime/clock.h"
#include "services/system_time_zone.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "views/day_refresh.h"
#include "views/time_tab.h"
#include "views/year_refresh.h"

namespace quillory::app {
namespace {

// A refused year says why in the status bar for as long as a glance takes.
constexpr int kRefusedYearNoticeMs = 5000;

// What the passes of one event read besides their controls: one reading of the clock, the
// display format, and a locale record filled from the user's locale now.
class EventReading {
public:
    explicit EventReading(const Form& form)
        : now(NowValue()), displayFormat(DisplayFormat(form)), current_(services::CurrentUserLocale()) {}

    const DateTime now;
    const std::u16string displayFormat;
    views::Locale locale() const { return {services::WindowLocale(), current_}; }

private:
    const TFormatSettings current_;
};

bool YearBoxAccepted(const Form& form) {
    return views::YearAccepted(services::u16(form.spYear->text()), form.spYear->value());
}

// The steps of Calendar1Change before its year refresh: the second calendar takes the main
// one's day (keeping its own time of day) and the year box its year. Neither raises its change:
// the second calendar's would set the main one to the day it already shows, which changes
// nothing, and the year box's would run the year refresh that follows anyway.
void FollowMainCalendar(Form& form) {
    const DateTime value = form.Calendar1->value();
    Quietly(form.Calendar2, [value](controls::MonthCalendar& c) { c.setDate(value); });
    Quietly(form.spYear, [value](controls::SpinBox& box) { box.setValue(YearPart(value)); });
    // A pattern's preview shown beside the example follows the picked day, as the example does.
    if (!form.edCustomFormat->text().isEmpty()) ceCustomFormatKeyUp(form);
}

// The day refresh, the day in the other calendars, and the zone refresh it ends in.
void RefreshDay(Form& form, const EventReading& in, DateTime picked, views::Sink& sink) {
    views::DayRefresh({picked, std::trunc(in.now), in.locale()}, sink);
    RefreshOtherCalendars(form, picked, sink);
    const services::SystemTimeZone zone(services::WindowLocale());
    views::ZoneRefresh({picked, in.now, in.displayFormat, services::WindowLocale(), zone}, sink);
}

}  // namespace

void spYearChange(Form& form) {
    const std::u16string yearText = services::u16(form.spYear->text());
    const double yearValue = form.spYear->value();
    // The notice speaks of the text in the box: it goes as soon as that changes to another.
    const std::u16string_view refused = views::RefusedYearNotice(yearText, yearValue);
    if (!refused.empty()) {
        form.lblLinkNotice->showFor(services::qs(refused), kRefusedYearNoticeMs);
    } else if (form.lblLinkNotice->text() == services::qs(views::kRefusedYearNotice)) {
        form.lblLinkNotice->withdraw();
        form.lblLinkNotice->clear();
    }
    if (!views::YearAccepted(yearText, yearValue)) return;
    const EventReading in(form);
    WindowSink sink(form);
    views::LeapMark(yearText, sink);
    // The calendar's move would raise its change and so run this refresh nested, with the same
    // inputs, before going on: it moves quietly, Calendar2 and the year box follow as
    // Calendar1Change has them follow, and the one refresh goes on with the new value. When the
    // nested run failed, so did this one, at the move; here the first failure is that one.
    if (const auto date = views::DateInBoxYear(form.Calendar1->value(), yearValue)) {
        Quietly(form.Calendar1, [date](controls::MonthCalendar& c) { c.setDate(*date); });
        FollowMainCalendar(form);
    }
    const DateTime picked = form.Calendar1->value();
    views::YearRefresh({yearText, picked, in.displayFormat, std::trunc(in.now), in.locale()}, sink);
    RefreshDay(form, in, picked, sink);
}

// When the year box's value changes here, its own change would run the year refresh nested, and
// then this handler runs it again: the two runs are one.
void Calendar1Change(Form& form) {
    FollowMainCalendar(form);
    spYearChange(form);
}

// Also the check box's own handler: a click's toggle is set straight back to the year's state.
void cbLeapYearChange(Form& form) {
    WindowSink sink(form);
    views::LeapMark(services::u16(form.spYear->text()), sink);
}

void Calendar1DayChange(Form& form) {
    // A pick that changed the calendar's value has run Calendar1Change first, and with it the
    // year refresh, which ends in this refresh: the day is shown once per pick. When the year's
    // guard refused the year, this is the pick's only day refresh.
    if (form.Calendar1->pickChangedValue() && YearBoxAccepted(form)) return;
    const EventReading in(form);
    WindowSink sink(form);
    RefreshDay(form, in, form.Calendar1->value(), sink);
}

// The main calendar takes Calendar2's day and keeps its own time of day; a real change runs its
// chain. Calendar1Change would set Calendar2 back to the same day, which changes nothing.
void Calendar2DayChange(Form& form) {
    const DateTime before = form.Calendar1->value();
    Quietly(form.Calendar1, [&form](controls::MonthCalendar& c) { c.setDate(form.Calendar2->value()); });
    if (form.Calendar1->value() != before) Calendar1Change(form);
}

}  // namespace quillory::app
