/*
 * Keeps a day grid, a month menu, a year box and step buttons in line with one value, whose whole
 * part is the day and whose fraction is the time of day. Signals of the child widgets are turned
 * into a new value and passed to change(), which stores it, has showValue() refresh the children
 * and emits valueChanged. While showValue() writes to the children, showing_ makes the handlers
 * ignore the signals this sets off. The setters and the day picks also call services::Propagate()
 * after a change; the month, year and page controls do not.
 */
#include "controls/month_calendar.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/calendar_look.h"
#include "datetime/clock.h"
#include "services/event_relay.h"
#include "services/user_locale.h"

namespace quillory::controls {
namespace {

QDate qdate(DateTime value) {
    const DateParts p = SplitDate(value);
    return QDate(p.year, p.month, p.day);
}

DateTime midnightOf(const QDate& date) { return ComposeDate(date.year(), date.month(), date.day()); }

// The arrows' tests in showValue() look for month 1 and month 12, so this range has to begin in a
// January and end in a December.
const QDate kFirstDay(1, 1, 1);
const QDate kLastDay(9999, 12, 31);

}  // namespace

// The grid with each day's note, when there is one, in small type in its cell's lower corner.
class NotedGrid final : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;
    MonthCalendar::DayNote note;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
        QCalendarWidget::paintCell(painter, rect, date);
        // Runs for each painted cell on each repaint, so the callback should be quick; the note is
        // drawn last to lie over the day's number.
        if (note) PaintNote(*painter, rect, note(date));
    }

private:
    void PaintNote(QPainter& painter, const QRect& rect, const QString& text) const {
        if (text.isEmpty()) return;
        // The same painter goes on to other cells, so the small font and the pen must not outlast
        // this note.
        painter.save();
        QFont small = painter.font();
        // A 10 point font gives 6; an 8 point one would give 4.8 and is held at 5. A font sized in
        // pixels reports -1 and gets 5 as well.
        small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.6));
        painter.setFont(small);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect.adjusted(1, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom, text);
        painter.restore();
    }
};

MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent), value_(NowValue()) {
    // Has to be a NotedGrid: setDayNote() and dayNote() cast grid_ to it without a check.
    grid_ = new NotedGrid(this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setNavigationBarVisible(false);
    grid_->setMinimumDate(kFirstDay);
    grid_->setMaximumDate(kLastDay);
    grid_->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    grid_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);

    auto toolButton = [this](const QString& name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    prevMonth_ = toolButton(QStringLiteral("prevMonth"));
    prevMonth_->setArrowType(Qt::LeftArrow);
    nextMonth_ = toolButton(QStringLiteral("nextMonth"));
    nextMonth_->setArrowType(Qt::RightArrow);
    monthButton_ = toolButton(QStringLiteral("monthButton"));
    monthButton_->setPopupMode(QToolButton::InstantPopup);
    monthMenu_ = new QMenu(monthButton_);
    monthMenu_->setObjectName(QStringLiteral("monthMenu"));
    for (int m = 1; m <= 12; ++m) {
        QAction* action = monthMenu_->addAction(QLocale().standaloneMonthName(m));
        connect(action, &QAction::triggered, this, [this, m] { pickMonth(m); });
    }
    monthButton_->setMenu(monthMenu_);
    yearEdit_ = new QSpinBox(this);
    yearEdit_->setObjectName(QStringLiteral("yearEdit"));
    yearEdit_->setRange(kFirstDay.year(), kLastDay.year());
    yearEdit_->setKeyboardTracking(false);  // a typed year counts once it is entered
    yearEdit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    yearEdit_->setFrame(false);
    today_ = toolButton(QStringLiteral("todayButton"));
    today_->setText(tr("Today"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(prevMonth_);
    bar->addWidget(monthButton_, 1);
    bar->addWidget(yearEdit_);
    bar->addWidget(nextMonth_);
    bar->addWidget(today_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(grid_, 1);

    InstallCalendarLook(grid_);
    const struct {
        QWidget* part;
        const char* tip;
    } tips[] = {
        {prevMonth_, "Previous month"}, {nextMonth_, "Next month"}, {monthButton_, "Choose the month"},
        {yearEdit_, "Type the year and press Enter"}, {today_, "Go to today"},
    };
    for (const auto& t : tips) t.part->setToolTip(tr(t.tip));

    // A press or a key in the day grid begins a new pick.
    if (auto* view = grid_->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        // Key events reach the view and mouse presses its viewport, so both are watched.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

    grid_->installEventFilter(this);
    connect(grid_, &QCalendarWidget::selectionChanged, this, &MonthCalendar::onSelectionChanged);
    connect(grid_, &QCalendarWidget::clicked, this, &MonthCalendar::onClicked);
    connect(grid_, &QCalendarWidget::currentPageChanged, this, &MonthCalendar::onPageChanged);
    connect(prevMonth_, &QToolButton::clicked, this, [this] { stepMonth(-1); });
    connect(nextMonth_, &QToolButton::clicked, this, [this] { stepMonth(1); });
    // Connected after setRange(), which lifts the box from 0 to 1: pickYear() would take that for
    // a typed year and move the value to year 1.
    connect(yearEdit_, &QSpinBox::valueChanged, this, &MonthCalendar::pickYear);
    connect(today_, &QToolButton::clicked, this, &MonthCalendar::pickToday);
    showValue();
}

void MonthCalendar::setValue(DateTime value) {
    if (change(value)) services::Propagate();
}

void MonthCalendar::setDate(DateTime date) {
    // Only the day of the argument counts: with 45000.25 held, 45010.75 gives 45010.25.
    if (change(keepingTimeOfDay(std::trunc(date)))) services::Propagate();
}

void MonthCalendar::setWeekNumbersShown(bool shown) {
    grid_->setVerticalHeaderFormat(shown ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    FitDayNames(*grid_);  // the days share the width with the week column or not
}

bool MonthCalendar::weekNumbersShown() const {
    return grid_->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers;
}

void MonthCalendar::setFirstDayOfWeek(std::optional<Qt::DayOfWeek> day) {
    const Qt::DayOfWeek first = day.value_or(services::LocaleFirstDayOfWeek());
    if (first != grid_->firstDayOfWeek()) grid_->setFirstDayOfWeek(first);
}

Qt::DayOfWeek MonthCalendar::firstDayOfWeek() const { return grid_->firstDayOfWeek(); }

// Returns whether the value differed; an equal one emits nothing, which also ends loops between
// connected widgets. The value and the children are updated before the signal, so slots see the
// new state.
bool MonthCalendar::change(DateTime value) {
    if (value == value_) return false;
    qdate(value);  // a value outside the range raises here, before anything changes
    value_ = value;
    showValue();
    Q_EMIT valueChanged();
    return true;
}

DateTime MonthCalendar::keepingTimeOfDay(DateTime date) const {
    const double timeOfDay = std::fabs(value_ - std::trunc(value_));
    // The fraction counts away from zero on both sides: day -5 with 0.25 is -5.25, while adding
    // would give -4.75, whose whole part is another day.
    return date >= 0 ? date + timeOfDay : date - timeOfDay;
}

std::optional<DateTime> MonthCalendar::sameDayIn(int year, int month) const {
    if (year < kFirstDay.year() || year > kLastDay.year()) return std::nullopt;
    const QDate first(year, month, 1);
    // The day is cut to the month's length: from 31 January, February 2023 gives the 28th. The
    // result is midnight; callers that keep the time add it themselves.
    return midnightOf(first.addDays(std::min(qdate(value_).day(), first.daysInMonth()) - 1));
}

void MonthCalendar::showValue() {
    const QDate date = qdate(value_);
    // Without the flag, selecting the date would run onSelectionChanged(), which sets midnight and
    // so loses the time of day.
    showing_ = true;
    grid_->setSelectedDate(date);
    grid_->setCurrentPage(date.year(), date.month());
    monthButton_->setText(locale().standaloneMonthName(date.month()));
    yearEdit_->setValue(date.year());
    prevMonth_->setEnabled(date.year() > kFirstDay.year() || date.month() > 1);
    nextMonth_->setEnabled(date.year() < kLastDay.year() || date.month() < 12);
    showing_ = false;
    markDays(false);
}

void MonthCalendar::setDayMarker(DayMarker marker) {
    marker_ = std::move(marker);
    // Forced, since the month shown is the same and markDays() would otherwise skip it.
    markDays(true);
}

void MonthCalendar::refreshDayMarks() { markDays(true); }

void MonthCalendar::setDayNote(DayNote note) {
    static_cast<NotedGrid*>(grid_)->note = std::move(note);
    grid_->update();
    if (auto* view = grid_->findChild<QAbstractItemView*>()) view->viewport()->update();
}

QString MonthCalendar::dayNote(const QDate& date) const {
    const DayNote& note = static_cast<const NotedGrid*>(grid_)->note;
    return note ? note(date) : QString();
}

// The grid shows six weeks around the month: a week before it and two after it cover them.
void MonthCalendar::markDays(bool again) {
    const QDate month(grid_->yearShown(), grid_->monthShown(), 1);
    if (!again && month == markedMonth_) return;
    markedMonth_ = month;
    // For March 2024 the marker is asked for 23 February to 14 April. The clamps keep the first
    // and last months within the range.
    const QDate first = std::max(month.addDays(-7), kFirstDay);
    const QDate last = std::min(month.addMonths(1).addDays(13), kLastDay);
    // Without a marker the empty list still clears the old marks; marked_ keeps the days to clear
    // next time.
    MarkDays(*grid_, marker_ ? marker_(first, last) : DayMarks(), marked_);
}


// A day chosen in the grid by keyboard or mouse (a click on a greyed day of the neighbouring
// month also lands here): midnight of that day.
// A mouse press selects the day and the release clicks it: two events of Qt, one pick.
void MonthCalendar::onSelectionChanged() {
    if (showing_) return;
    const DateTime day = midnightOf(grid_->selectedDate());
    const bool picked = services::RunHandler([&] {
        if (change(day)) {
            // Kept for the release: onClicked() then finds the value already equal, yet must
            // report that this pick changed it.
            changedByPress_ = day;
            services::Propagate();
        }
    });
    if (!picked) failedPick_ = day;
}

void MonthCalendar::onClicked(const QDate& date) {
    if (showing_ || date < kFirstDay || date > kLastDay) return;
    const DateTime day = midnightOf(date);
    // The exchange empties the record whatever it held, so a failed press silences one click at
    // most.
    if (std::exchange(failedPick_, std::nullopt) == day) return;  // its error has been shown
    services::RunHandler([&] {
        const bool changed = change(day);
        if (changed) services::Propagate();
        // Raised for a click on the day already held too, then with false.
        raiseDayPicked(changed || changedByPress_ == day);
    });
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_) {
        if (event->type() == QEvent::PaletteChange) markDays(true);  // the marks' colour follows the base
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        // What an earlier pick left behind must not be matched with this one's click.
        failedPick_.reset();
        changedByPress_.reset();
    }
    return false;
}

// The grid turned its page by itself (mouse wheel): the value follows, keeping its time of
// day. A page turned because the selection moved is followed by onSelectionChanged instead.
void MonthCalendar::onPageChanged(int year, int month) {
    if (showing_) return;
    const QDate selected = grid_->selectedDate();
    // The selection is already in the new month, so its own handler sets the value.
    if (selected.year() == year && selected.month() == month) return;
    if (const auto day = sameDayIn(year, month)) {
        change(keepingTimeOfDay(*day));
    } else {
        // The year is out of range: the grid is turned back to the value's month.
        showValue();
    }
}

void MonthCalendar::stepMonth(int months) {
    const QDate date = qdate(value_);
    // Months counted from year 0 carry over the year: January 2024 less one is 24287, which splits
    // into 2023 and month 12.
    const int index = date.year() * 12 + (date.month() - 1) + months;
    if (const auto day = sameDayIn(index / 12, index % 12 + 1)) change(keepingTimeOfDay(*day));
}

void MonthCalendar::pickMonth(int month) {
    // Sets midnight, where the arrows keep the time of day.
    if (const auto day = sameDayIn(qdate(value_).year(), month)) change(*day);
}

void MonthCalendar::pickYear(int year) {
    if (showing_) return;
    // From 29 February 2024, the year 2023 gives 28 February, at midnight.
    if (const auto day = sameDayIn(year, qdate(value_).month())) change(*day);
}

void MonthCalendar::pickToday() {
    services::RunHandler([this] {
        const bool changed = change(keepingTimeOfDay(TodayValue()));
        if (changed) services::Propagate();
        // Raised even if today was already the value.
        raiseDayPicked(changed);
    });
}

void MonthCalendar::raiseDayPicked(bool changedValue) {
    // Holds only while the slots of dayPicked run, so they must read it during the signal.
    pickChangedValue_ = changedValue;
    Q_EMIT dayPicked();
    pickChangedValue_ = false;
}

}  // namespace quillory::controls
