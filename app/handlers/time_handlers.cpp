// "Time": the zone refresh, the daylight mark, the two-digit time boxes and the span between
// two times of day.
#include "app/handlers/display_format.h"
#include "app/handlers/handlers.h"
#include "app/window/window_sink.h"
#include "datetime/clock.h"
#include "services/system_time_zone.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "views/time_tab.h"

namespace quillory::app {

void btnTimeZoneClick(Form& form) {
    const std::u16string format = DisplayFormat(form);
    const services::SystemTimeZone zone(services::WindowLocale());
    WindowSink sink(form);
    views::ZoneRefresh({form.Calendar1->value(), NowValue(), format, services::WindowLocale(), zone}, sink);
}

// The check box only displays: a click springs back at once.
void cbDLSavingsChange(Form& form) {
    WindowSink sink(form);
    views::DaylightMark(services::SystemTimeZone(services::WindowLocale()), form.Calendar1->value(), sink);
}

// A text that already has two digits raises nothing when written back.
void TimeChange(Form& /*form*/, controls::NumberBox& sender) {
    sender.setText(services::qs(views::TwoDigitText(services::u16(sender.text()))));
}

void btnTimeGoClick(Form& form) {
    const views::TimeOfDay start{form.HrStart->value(), form.MinStart->value(), form.SecStart->value()};
    const views::TimeOfDay end{form.HrEnd->value(), form.MinEnd->value(), form.SecEnd->value()};
    WindowSink sink(form);
    views::TimeDifference(start, end, services::WindowLocale(), sink);
}

}  // namespace quillory::app
