#include "app/accessibility.h"

#include <QCalendarWidget>

#include "app/tab_order.h"

namespace quillory::app {
namespace {

struct AccessibleName {
    const char16_t* control;
    const char16_t* name;
    const char16_t* caption;  // the label that captions it, or nullptr
};

// The words of each control's caption, without the colon and the trailing blanks. Where the
// same caption stands over several controls ("Left in the Year", "Year", "Go..."), its group
// or column completes it, so that each name says on its own what the control holds. The
// caption label also becomes the control's buddy: screen readers announce a combo box by its
// entry and find its caption through that link.
const AccessibleName kNames[] = {
    // The year panel.
    {u"Calendar1", u"Date", nullptr},
    {u"spYear", u"Year", nullptr},
    {u"edCentury", u"Century", nullptr},
    {u"cbLeapYear", u"Leap Year", nullptr},  // its caption is the literal "cbLeapYear"
    {u"edRoman", u"Year in Roman Numerals", nullptr},
    {u"edFirst", u"First Day of the Year", u"Label5"},
    {u"ed1stMonYear", u"First Monday (Year)", u"Label24"},
    {u"edLast", u"Last Day of the Year", u"Label8"},
    {u"ed1stMonMonth", u"First Monday (Month)", u"Label25"},
    // Tab "Date".
    {u"edDate", u"Date", nullptr},
    {u"edDaysAway", u"Days Away", nullptr},
    {u"edShortDate", u"Short Date", nullptr},
    {u"edDaysinYear", u"Days in the Year", nullptr},
    {u"edDayofYear", u"Day of the Year", u"Label1"},
    {u"edLeftDayM", u"Days Left in Month", u"Label2"},
    {u"edDaysLeft", u"Days Left in the Year", u"Label3"},
    {u"edWeeksinYear", u"Weeks in the Year", nullptr},
    {u"edWeekofYear", u"Week of the Year", u"Label4"},
    {u"edWeeksLeft", u"Weeks Left in the Year", u"Label6"},
    {u"edMonthsinYear", u"Months in the Year", nullptr},
    {u"edMonthofYear", u"Month of the Year", u"Label7"},
    {u"edMonthsLeft", u"Months Left in the Year", u"Label9"},
    {u"edWeekDaysinMonth", u"Weekdays in Month", u"Label65"},
    {u"edDaysinMonth", u"Days in Month", u"Label39"},
    {u"edweekends", u"Weekends in Month", u"Label46"},
    // Tab " Standards".
    {u"edDigit", u"Digit", u"Label14"},
    {u"edInt", u"International", u"International"},
    {u"edSQL", u"SQL", u"Label11"},
    {u"edUnix", u"UNIX", u"Label16"},
    {u"edDelphi", u"Delphi", u"Label12"},
    {u"edISO8601", u"ISO 8601", u"Label10"},
    {u"edJulian", u"Julian", u"Label15"},
    // Tab "Dates".
    {u"edNewYears", u"New Years", u"Label23"},
    {u"edD2NY", u"Days Until Next New Years", nullptr},
    {u"edGFriday", u"Good Friday", u"Label59"},
    {u"ed2GF", u"Days Until Next Good Friday", nullptr},
    {u"edEaster", u"Easter Sunday", u"Label22"},
    {u"edD2Easter", u"Days Until Next Easter Sunday", nullptr},
    {u"edHalloween", u"Halloween", u"Label56"},
    {u"edD2Halloween", u"Days Until Next Halloween", nullptr},
    {u"edChristmas", u"Christmas", u"Label21"},
    {u"edD2XMas", u"Days Until Next Christmas", nullptr},
    {u"mem13", u"Friday 13th", u"Label58"},
    {u"memNxt", u"Dates Next Year (if passed)", u"Label20"},
    {u"memQuarters", u"Quarters", u"Label66"},
    // Tab "Range Calcs".
    {u"edDaysBetween", u"Days Between", u"Label35"},
    {u"edWeeksBetween", u"Weeks Between", u"Label28"},
    {u"edMonthsBetween", u"Months Between", u"Label31"},
    {u"edYearsBetween", u"Years Between", u"Label38"},
    {u"edDaySpan", u"Day Span", u"Label29"},
    {u"edWeekSpan", u"Week Span", u"Label37"},
    {u"edMonthSpan", u"Month Span", u"Label36"},
    {u"edYearSpan", u"Year Span", u"Label34"},
    {u"edHours", u"Hours", u"Label53"},
    {u"edMinutes", u"Minutes", u"Label54"},
    {u"edSeconds", u"Seconds", u"Label55"},
    {u"edWeekDays", u"Weekdays", u"Label30"},
    {u"edAge", u"Age", nullptr},
    {u"edZodiac", u"Zodiac Sign", nullptr},
    {u"sbStartYr", u"Start Year", u"Label45"},
    {u"sbStartMth", u"Start Month", u"Label44"},
    {u"sbStartDay", u"Start Day", u"Label43"},
    {u"sbStartHr", u"Start Hour", u"Label42"},
    {u"sbStartMin", u"Start Minute", u"Label41"},
    {u"sbStartSec", u"Start Second", u"Label40"},
    {u"rbNowStart", u"Start Now", nullptr},
    {u"sbEndYr", u"End Year", u"Label52"},
    {u"sbEndMth", u"End Month", u"Label51"},
    {u"sbEndDay", u"End Day", u"Label50"},
    {u"SbEndHr", u"End Hour", u"Label49"},
    {u"sbEndMin", u"End Minute", u"Label48"},
    {u"sbEndSec", u"End Second", u"Label47"},
    {u"rbNowEnd", u"End Now", nullptr},
    {u"Button1", u"Go... (Range Calcs)", nullptr},
    // Tab "Calculations".
    {u"Calendar2", u"Calculations Date", nullptr},
    {u"cbNum", u"Which Weekday of the Month", nullptr},
    {u"cbDay", u"Weekday", nullptr},
    {u"btnFind", u"Go... (Find Weekdays)", nullptr},
    {u"memFind", u"Weekdays Found", nullptr},
    {u"nbHour", u"Hour", u"Label63"},
    {u"nbMin", u"Minute", nullptr},
    {u"nbSec", u"Second", nullptr},
    {u"edAddSub", u"'Subtract from' / 'Add to' Date", nullptr},
    {u"sbsaYear", u"Years to Add or Subtract", u"Label61"},
    {u"sbsaMonth", u"Months to Add or Subtract", u"Label60"},
    {u"sbsaDay", u"Days to Add or Subtract", u"Label19"},
    {u"sbsaHour", u"Hours to Add or Subtract", u"Label18"},
    {u"sbsaMinute", u"Minutes to Add or Subtract", u"Label17"},
    {u"sbsaSecond", u"Seconds to Add or Subtract", u"Label13"},
    // Tab "Time".
    {u"edUT", u"Universal Date / Time", u"Label70"},
    {u"edTZName", u"Time Zone", u"Label71"},
    {u"edTZNameAbb", u"Time Zone Abbreviation", u"Label72"},
    {u"edTZLocTimeType", u"UTC Offset", nullptr},
    {u"HrStart", u"Time Start Hour", u"Label74"},
    {u"MinStart", u"Time Start Minute", nullptr},
    {u"SecStart", u"Time Start Second", nullptr},
    {u"HrEnd", u"Time End Hour", u"Label77"},
    {u"MinEnd", u"Time End Minute", nullptr},
    {u"SecEnd", u"Time End Second", nullptr},
    {u"edTime", u"Time Difference", nullptr},
    {u"btnTimeGo", u"Go... (Time Difference)", nullptr},
    // Tab "Settings".
    {u"Image1", u"Quillory", nullptr},
    {u"VP", u"About", nullptr},
    {u"ceDayofWeek", u"First Day Of Week", u"Label26"},
    {u"cbDateFormat", u"Date Format", u"Label27"},
    {u"edExample", u"Date Format Example", nullptr},
    {u"ceCustomFormat", u"Custom Date Format", u"Label69"},
    {u"edCustomFormat", u"Custom Date Format Preview", nullptr},
    {u"Memo1", u"Help - Custom Format", nullptr},
    // The status bar.
    {u"ScaleTrack", u"Scale", u"Text1"},
};

// Labels that are outputs: a label's accessible name is its text, so their caption becomes the
// description instead of hiding the text they show.
const AccessibleName kOutputLabels[] = {
    {u"lblStartDate", u"Start Date", u"Label33"},
    {u"lblEndDate", u"End Date", u"Label32"},
    {u"lblDateTime", u"Date and Time", nullptr},
    {u"TextScale", u"Scale", nullptr},
};

QWidget* Find(views::Form& f, const char16_t* name) {
    const QString objectName = QString::fromUtf16(name);
    if (auto* w = f.Form1->findChild<QWidget*>(objectName)) return w;
    return f.ControlRoot->findChild<QWidget*>(objectName);
}

// The calendar's own bar: its arrows show no text.
void NameCalendarParts(controls::MonthCalendar* calendar, const QString& name) {
    calendar->grid()->setAccessibleName(name);
    const struct {
        const char16_t* part;
        const char16_t* name;
    } parts[] = {
        {u"prevMonth", u"Previous Month"}, {u"nextMonth", u"Next Month"}, {u"monthButton", u"Month"},
        {u"yearEdit", u"Year"},            {u"todayButton", u"Today"},
    };
    for (const auto& p : parts) {
        if (auto* w = calendar->findChild<QWidget*>(QString::fromUtf16(p.part))) {
            w->setAccessibleName(name + QStringLiteral(" ") + QString::fromUtf16(p.name));
        }
    }
}

// Read-only texts can be selected and copied with the keyboard too (the edits already can).
void MakeSelectableByKeyboard(views::Form& f) {
    for (controls::Memo* memo : {f.mem13, f.memNxt, f.memQuarters}) {
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // The two dates of "Range Calcs" are results shown in labels: the Tab key stops at them.
    for (QLabel* label : {f.lblStartDate, f.lblEndDate}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus);
    }
    // The one memo the user can type into would otherwise keep the Tab key for itself.
    f.memFind->setTabChangesFocus(true);
}

void LinkCaption(views::Form& f, QWidget* control, const char16_t* caption) {
    if (!caption) return;
    if (auto* label = qobject_cast<QLabel*>(Find(f, caption))) label->setBuddy(control);
}

}  // namespace

void ApplyAccessibility(views::Form& f) {
    for (const AccessibleName& n : kNames) {
        QWidget* control = Find(f, n.control);
        Q_ASSERT_X(control, "ApplyAccessibility", "a named control is missing");
        if (!control) continue;
        control->setAccessibleName(QString::fromUtf16(n.name));
        LinkCaption(f, control, n.caption);
        if (auto* calendar = qobject_cast<controls::MonthCalendar*>(control)) {
            NameCalendarParts(calendar, QString::fromUtf16(n.name));
        }
    }
    for (const AccessibleName& n : kOutputLabels) {
        QWidget* label = Find(f, n.control);
        if (!label) continue;
        label->setAccessibleDescription(QString::fromUtf16(n.name));
        LinkCaption(f, label, n.caption);
    }
    MakeSelectableByKeyboard(f);
    ApplyTabOrder(f);
}

}  // namespace quillory::app
