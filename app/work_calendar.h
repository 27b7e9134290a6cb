#pragma once
// What the window counts working days with. The working week stands in the seven check boxes of
// the "Settings" tab (cbWorkMon .. cbWorkSun); the holiday rules, which no control holds whole,
// stand in the window's WorkCalendar, with what the settings file held of them (so that only a
// change is written back, and the lines it could not read are named once the window shows) and
// the span that "Go..." last measured on "Range Calcs", which "Include end date" counts again.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/form.h"
#include "services/ini_file.h"
#include "services/work_calendar_file.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"
#include "views/range_working_days.h"

namespace quillory::app {

class WorkCalendar : public QObject {
public:
    // Names the unread lines of the settings file once `window` is first shown.
    explicit WorkCalendar(QWidget* window);

    HolidaySet holidays;
    services::HolidaySection fromFile;  // as read at start-up
    QString filePath;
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

// The sections [WorkingDays] and [Holidays] (services/work_calendar_file.h), read at start-up
// after "Settings" and written at exit after its seven keys.
void ReadWorkCalendar(Form& form, const services::IniFile& file);
void WriteWorkCalendar(const Form& form, services::IniFile& file);

}  // namespace quillory::app
