#pragma once
// Where a date typed into the window goes: the main calendar, the start or end date-time of
// "Range Calcs" (six boxes each), or the calendar of "Calculations"; which one the focus names;
// and setting one as the user's change of it does.

#include <QRect>

#include "app/window/form.h"
#include "datetime/date_time.h"

namespace quillory::app {

enum class DateTarget { Calendar1, RangeStart, RangeEnd, Calendar2 };

// On "Range Calcs" the group of boxes that holds the focus; on "Calculations" its calendar;
// otherwise, and on "Range Calcs" with the focus outside both groups, the main calendar.
DateTarget FocusedDateTarget(const Form& form);

// The control that shows the target: a calendar or a group of boxes.
QWidget* TargetControl(const Form& form, DateTarget target);

// A control's area on the screen, for one in the scaled tab area as it is shown there.
QRect ScreenArea(const Form& form, const QWidget* control);

// A calendar takes the value and raises its change, so that the handler of a user's change
// runs (the main calendar's chain; the second calendar's, which the main one follows with its
// own time of day). A group's six boxes take its year, month, day, hour, minute and second, the
// millisecond dropped, as its "Now" button fills them; nothing is computed until "Go...".
void SetDateTarget(Form& form, DateTarget target, DateTime value);

}  // namespace quillory::app
