#include "app/handlers/work_calendar.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include "services/event_relay.h"
#include "services/holiday_section.h"
#include "toolkit/working_days.h"

namespace quillory::app {
namespace {

// Monday to Sunday, as the working week numbers its days from 1.
std::array<QCheckBox*, 7> DayBoxes(const Form& f) {
    return {f.cbWorkMon, f.cbWorkTue, f.cbWorkWed, f.cbWorkThu, f.cbWorkFri, f.cbWorkSat, f.cbWorkSun};
}

}  // namespace

WorkingDaysState::WorkingDaysState(QWidget* window) : QObject(window) { window->installEventFilter(this); }

// Never a box before the window stands: the message waits for its first showing, and goes to the
// window's error display (the standard error stream in an unattended run).
bool WorkingDaysState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        const std::u16string message = unreadNotice;
        if (!message.empty()) QTimer::singleShot(0, this, [message] { services::ShowMessage(message); });
    }
    return false;
}

WorkingWeek WorkingWeekOf(const Form& form) {
    WorkingWeek week;
    const auto boxes = DayBoxes(form);
    for (int day = 1; day <= 7; ++day) week = week.with(day, boxes[static_cast<std::size_t>(day - 1)]->isChecked());
    return week;
}

void SetWorkingWeek(Form& form, WorkingWeek week) {
    const auto boxes = DayBoxes(form);
    for (int day = 1; day <= 7; ++day) {
        QCheckBox* box = boxes[static_cast<std::size_t>(day - 1)];
        const QSignalBlocker quiet(box);
        box->setChecked(week.contains(day));
    }
}

std::function<DateTime(DateTime, std::int64_t)> WorkingDaysAdderOf(const Form& form) {
    return WorkingDaysAdder(WorkingWeekOf(form), form.settings.holidays);
}

void NoteUnreadHolidayLines(Form& form) {
    form.workingDaysState->unreadNotice =
        services::UnreadHolidayLinesMessage(form.settings.holidaysRead(), form.settings.path());
}

}  // namespace quillory::app
