#pragma once
// What the window counts working days with. The working week stands in the seven check boxes of
// the "Settings" tab (cbWorkMon .. cbWorkSun); the holiday rules, which no control holds whole,
// in the window's settings record (form.settings.holidays, with what the file held of them, so
// that only a change is written back). WorkingDaysState keeps the span that "Go..." last measured
// on "Range Calcs", which "Include end date" counts again, and names the lines of [Holidays] the
// file could not read once the window shows.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <optional>

#include "app/window/form.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"
#include "views/range_working_days.h"

namespace quillory::app {

class WorkingDaysState : public QObject {
public:
    // Names the unread lines of the settings file once `window` is first shown.
    explicit WorkingDaysState(QWidget* window);

    std::u16string unreadNotice;  // the message naming them; empty when every line was read
    std::optional<views::MeasuredSpan> measuredSpan;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

WorkingWeek WorkingWeekOf(const Form& form);
// Sets the seven check boxes without raising their changes.
void SetWorkingWeek(Form& form, WorkingWeek week);

// The working days of the window's week and holidays as they are now, for the date reader's wd
// unit (DateReaderContext::addWorkingDays).
std::function<DateTime(DateTime, std::int64_t)> WorkingDaysAdderOf(const Form& form);

// After the settings are read: the notice of the lines of [Holidays] they could not read.
void NoteUnreadHolidayLines(Form& form);

}  // namespace quillory::app
