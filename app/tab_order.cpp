#include "app/tab_order.h"

#include <QCalendarWidget>
#include <QSpinBox>

#include <span>
#include <vector>

namespace quillory::app {
namespace {

using Names = std::span<const char16_t* const>;

// The window: the year panel (its fields, then the calendar at its right), the tab area, and
// the scale slider of the status bar.
const char16_t* const kWindow[] = {
    u"spYear", u"edCentury", u"cbLeapYear", u"edRoman", u"edFirst", u"ed1stMonYear", u"edLast", u"ed1stMonMonth",
    u"Calendar1", u"ScaleRoot", u"ScaleTrack",
};

const char16_t* const kDateTab[] = {
    u"edDate", u"edDaysAway", u"edShortDate",                           // "Date"
    u"edDaysinYear", u"edDayofYear", u"edLeftDayM", u"edDaysLeft",      // "Days"
    u"edWeeksinYear", u"edWeekofYear", u"edWeeksLeft",                  // "Weeks"
    u"edMonthsinYear", u"edMonthofYear", u"edMonthsLeft",               // "Months"
    u"edWeekDaysinMonth", u"edDaysinMonth", u"edweekends",              // "In Month"
};

const char16_t* const kStandardsTab[] = {
    u"edDigit", u"edInt", u"edSQL", u"edUnix", u"edDelphi",  // left column
    u"edISO8601", u"edJulian",                               // right column
};

const char16_t* const kDatesTab[] = {
    u"edNewYears", u"edD2NY", u"edGFriday", u"ed2GF", u"edEaster", u"edD2Easter",  // the five rows
    u"edHalloween", u"edD2Halloween", u"edChristmas", u"edD2XMas",
    u"mem13",                                                                    // to their right
    u"memNxt", u"memQuarters",                                                   // below
};

const char16_t* const kRangeCalcsTab[] = {
    u"lblStartDate", u"lblEndDate",
    u"edDaysBetween", u"edWeeksBetween", u"edMonthsBetween", u"edYearsBetween",  // whole units
    u"edDaySpan", u"edWeekSpan", u"edMonthSpan", u"edYearSpan",                  // spans
    u"edHours", u"edMinutes", u"edSeconds", u"edWeekDays",                       // hours, minutes, seconds
    u"edAge", u"edZodiac",
    // Each group's six boxes, then its "Now" button.
    u"sbStartYr", u"sbStartMth", u"sbStartDay", u"sbStartHr", u"sbStartMin", u"sbStartSec", u"rbNowStart",
    u"sbEndYr", u"sbEndMth", u"sbEndDay", u"SbEndHr", u"sbEndMin", u"sbEndSec", u"rbNowEnd",
    u"Button1",
};

const char16_t* const kCalculationsTab[] = {
    u"Calendar2", u"nbHour", u"nbMin", u"nbSec", u"edAddSub",  // left column
    u"cbNum", u"cbDay", u"btnFind", u"memFind",                // right column
    u"sbsaYear", u"sbsaMonth", u"sbsaDay", u"sbsaHour", u"sbsaMinute", u"sbsaSecond",  // below
};

const char16_t* const kTimeTab[] = {
    u"edUT", u"edTZName", u"cbDLSavings", u"edTZNameAbb", u"edTZLocTimeType",  // the zone rows
    u"HrStart", u"MinStart", u"SecStart", u"HrEnd", u"MinEnd", u"SecEnd",      // the two groups
    u"edTime", u"btnTimeGo",
};

const char16_t* const kSettingsTab[] = {
    u"ceDayofWeek", u"cbweekNumbers", u"cbAnimate", u"cbDateFormat", u"edExample", u"ceCustomFormat",  // left
    u"VP", u"Button2", u"Button3", u"Expander1",                                                       // right
};

const Names kTabs[] = {kDateTab, kStandardsTab, kDatesTab, kRangeCalcsTab, kCalculationsTab, kTimeTab, kSettingsTab};

// The parts of a control that take the focus, itself first, in the order of the focus chain.
// Moving all of them keeps a compound control (spin box, calendar grid, expander) in one piece.
void AddStops(QWidget* control, std::vector<QWidget*>& stops) {
    if (auto* calendar = qobject_cast<controls::MonthCalendar*>(control)) {
        // Its navigation bar with the year field stands above its grid.
        AddStops(calendar->findChild<QSpinBox*>(QStringLiteral("yearEdit")), stops);
        AddStops(calendar->grid(), stops);
        return;
    }
    if (control->focusPolicy() != Qt::NoFocus) stops.push_back(control);
    for (QWidget* w = control->nextInFocusChain(); w != control; w = w->nextInFocusChain()) {
        if (control->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) stops.push_back(w);
    }
}

void Chain(QWidget* root, Names names, std::vector<QWidget*>& stops) {
    for (const char16_t* name : names) {
        QWidget* control = root->findChild<QWidget*>(QString::fromUtf16(name));
        Q_ASSERT_X(control, "ApplyTabOrder", "a control of the tab order is missing");
        if (control) AddStops(control, stops);
    }
}

void Apply(const std::vector<QWidget*>& stops) {
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace

void ApplyTabOrder(views::Form& f) {
    std::vector<QWidget*> window;
    Chain(f.Form1, kWindow, window);
    Apply(window);

    std::vector<QWidget*> tabArea{f.TabControl1->tabBar()};
    for (Names tab : kTabs) Chain(f.ControlRoot, tab, tabArea);
    Apply(tabArea);
}

}  // namespace quillory::app
