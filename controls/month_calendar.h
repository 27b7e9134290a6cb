#pragma once
// The month calendar: a full date-time value (day and time of day) shown as a month grid with
// its own navigation bar (month arrows, month menu, year field) and a today button.
//
// Events:
//   valueChanged()  every change of the value, by the user or by the program;
//   dayPicked()     after the user picks a day in the grid or presses the today button, also
//                   when the value did not change; never raised by a program setter.
// Time of day: picking a day in the grid, a month in the menu or a year in the year field sets
// midnight; the month arrows, the mouse wheel, the today button and setDate() keep the time of
// day of the current value. Range: 1 January 0001 to 31 December 9999.
// A pick (a click in the grid, the today button) is one event: when the handlers of its value
// change fail, it raises no dayPicked(), so their error is shown once; while it raises
// dayPicked(), pickChangedValue() tells whether the same pick raised valueChanged() first.
//
// Presentation: the grid keeps its day names, week column and weekend colours readable at its
// size and on its palette (controls/calendar_look.h); the bar's buttons have tooltips. Days a
// marker names are marked, with its text as their tooltip (controls/day_marks.h).

#include <QWidget>

#include <functional>
#include <optional>

#include "controls/day_marks.h"

#include "datetime/date_time.h"

class QCalendarWidget;
class QDate;
class QMenu;
class QSpinBox;
class QToolButton;

namespace quillory::controls {

class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    DateTime value() const { return value_; }
    // The full value, time of day included.
    void setValue(DateTime value);
    // Replaces the day and keeps the time of day: day number ± |old fraction|.
    void setDate(DateTime date);

    void setWeekNumbersShown(bool shown);
    bool weekNumbersShown() const;
    // std::nullopt lets the locale decide.
    void setFirstDayOfWeek(std::optional<Qt::DayOfWeek> day);
    Qt::DayOfWeek firstDayOfWeek() const;

    // While dayPicked() is raised: whether this pick changed the value before (by the press in
    // the grid that the click ends, by the click itself or by the today button).
    bool pickChangedValue() const { return pickChangedValue_; }

    QCalendarWidget* grid() const { return grid_; }

    // The days to mark among first..last, each with its tooltip; asked for the days the grid
    // shows whenever it shows another month, and by refreshDayMarks() after a change of what
    // the marker says.
    using DayMarker = std::function<DayMarks(const QDate& first, const QDate& last)>;
    void setDayMarker(DayMarker marker);
    void refreshDayMarks();
    // A second text of a day (another calendar's day number), drawn in small type in the lower
    // corner of its cell; none, or an empty text, draws nothing.
    using DayNote = std::function<QString(const QDate& date)>;
    void setDayNote(DayNote note);
    QString dayNote(const QDate& date) const;
    QToolButton* todayButton() const { return today_; }

Q_SIGNALS:
    void valueChanged();
    void dayPicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the value; emits valueChanged() when it changed. Returns whether it changed.
    bool change(DateTime value);
    DateTime keepingTimeOfDay(DateTime date) const;
    // The same day of the month (cut to the month's length) in another month, or nothing when
    // that month lies outside the range.
    std::optional<DateTime> sameDayIn(int year, int month) const;
    void showValue();
    // Marks the days of the month shown, when it is another than the one marked (or `again`).
    void markDays(bool again);
    // Raises dayPicked() for a pick that changed the value before or not.
    void raiseDayPicked(bool changedValue);

    void onSelectionChanged();
    void onClicked(const QDate& date);
    void onPageChanged(int year, int month);
    void stepMonth(int months);
    void pickMonth(int month);
    void pickYear(int year);
    void pickToday();

    DateTime value_;
    bool showing_ = false;  // the grid is being moved to the value: its signals are ours
    // The day chosen by the latest press or key in the grid, when its value change failed: the
    // click that ends that press picks nothing more.
    std::optional<DateTime> failedPick_;
    // The day to which the latest press or key in the grid changed the value.
    std::optional<DateTime> changedByPress_;
    bool pickChangedValue_ = false;
    QCalendarWidget* grid_;
    QToolButton* prevMonth_;
    QToolButton* nextMonth_;
    QToolButton* monthButton_;
    QMenu* monthMenu_;
    QSpinBox* yearEdit_;
    QToolButton* today_;
    DayMarker marker_;
    QList<QDate> marked_;
    QDate markedMonth_;  // the first day of the month whose page was marked
};

}  // namespace quillory::controls
