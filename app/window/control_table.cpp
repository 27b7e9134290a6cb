/*
 * Holds the window's controls as one constant table and builds the widgets from it. ROW turns a
 * member of Form into a row: its name as text, and small functions that read it, write it and read
 * its parent, so that one loop serves members of different types. CreateControls walks the rows in
 * order, makes a widget by the row's kind and stores it in the form, where later rows find it as
 * their parent; Custom rows are passed over. While compiling, kinds are checked against member
 * types and data fields against rows, so ControlRowOf needs only an index.
 */
#include "app/window/control_table.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "app/window/build_helpers.h"

namespace quillory::app {
namespace {

// The member is a template argument, so each member gets a function of its own while all of them
// share one signature. That lets a row keep a plain function pointer for a QLabel* as for a
// QComboBox*, and lets the table stay a compile-time constant. ROW uses this twice: for the row's
// own control and for its parent.
template <auto Member>
QWidget* ControlOf(const Form& f) {
    // Reads the member at the time of the call, so the answer is the widget recorded by then; a
    // null member gives null. The conversion to QWidget* is implicit: a member whose class does
    // not derive from QWidget, or is only forward-declared, does not compile here.
    return f.*Member;
}

// The writing side of ControlOf: it takes a plain QWidget* and stores it under the member's own
// type. It replaces whatever the member held and deletes nothing, since a widget made by Create
// belongs to its Qt parent and the form member only points to it.
template <auto Member>
void Record(Form& f, QWidget* control) {
    // f.*Member is an lvalue, so decltype gives a reference, such as QLabel*&; the reference has
    // to go before the type can be the target of a cast from QWidget*. The static_cast checks
    // nothing at run time: using a QLineEdit through a QLabel* member would be undefined
    // behaviour. What rules that out is KindOf, which ties the row's kind, and with it the class
    // Create makes, to the member's type.
    f.*Member = static_cast<std::remove_reference_t<decltype(f.*Member)>>(control);
}

// Like ControlOf, but with QLabel* as its result, since a buddy caption has to be a label: a BY
// that names a member of an unrelated type, say a QLineEdit*, does not compile.
template <auto Member>
QLabel* LabelOf(const Form& f) {
    // Nothing is looked up while the table is built. The row of edFirst holds only this function;
    // called after CreateControls it gives the widget in Label5, called earlier it gives whatever
    // the member held then.
    return f.*Member;
}

// The type of the form member that records a control of each kind.
template <Kind kind>
struct ControlType;
// The template above has no body, so a kind without a line here cannot be used in a row; the
// exception is Custom, for which KindOf does not ask. A new kind needs its line here and its case
// in Create.
template <> struct ControlType<Kind::Label> { using type = QLabel; };
// Edit stands for the read-only QLineEdit that MakeEdit builds. ClearingEdit is a kind of its own,
// with its own class and member type, and does not go through MakeEdit.
template <> struct ControlType<Kind::Edit> { using type = QLineEdit; };
template <> struct ControlType<Kind::CheckBox> { using type = QCheckBox; };
template <> struct ControlType<Kind::RadioButton> { using type = QRadioButton; };
template <> struct ControlType<Kind::Button> { using type = QPushButton; };
// The names without a Q in this list are the program's own controls, which Create makes as
// controls::SpinBox and so on. This list and the switch in Create have to agree: were a pair to
// differ, KindOf would still pass and Record would cast the widget to a class it is not.
template <> struct ControlType<Kind::SpinBox> { using type = SpinBox; };
template <> struct ControlType<Kind::NumberBox> { using type = NumberBox; };
template <> struct ControlType<Kind::ComboBox> { using type = QComboBox; };
template <> struct ControlType<Kind::Memo> { using type = Memo; };
template <> struct ControlType<Kind::ClearingEdit> { using type = ClearingEdit; };
template <> struct ControlType<Kind::GroupBox> { using type = QGroupBox; };
template <> struct ControlType<Kind::Calendar> { using type = MonthCalendar; };
template <> struct ControlType<Kind::TrackBar> { using type = TrackBar; };
template <> struct ControlType<Kind::Expander> { using type = Expander; };
// Kept apart from Label because the comparison in KindOf is exact: a row of kind Label with an
// IsolatingLabel* member, or the other way round, is refused even if one class derives from the
// other.
template <> struct ControlType<Kind::IsolatingLabel> { using type = IsolatingLabel; };
template <> struct ControlType<Kind::Notice> { using type = StatusNotice; };

// The row's kind, when the member records a control of that kind: Create makes the control by
// the kind and Record casts it to the member's type.
template <Kind kind, class Member>
constexpr Kind KindOf() {
    // Custom has no ControlType, so asking for its type would be an error; if constexpr drops the
    // branch for it. The member of a Custom row therefore goes unchecked, and CreateControls never
    // calls that row's record function.
    if constexpr (kind != Kind::Custom) {
        // Member is the declared type with its pointer, hence the * after the looked-up type: for
        // spYear, SpinBox* is compared with SpinBox*. is_same asks for equality, not for
        // convertibility, so a member declared as QWidget* fails too, although it could hold the
        // control.
        static_assert(std::is_same_v<Member, typename ControlType<kind>::type*>, "a row's kind and its member differ");
    }
    // The kind comes back unchanged. The function is there for its check, and returning the kind
    // lets ROW run that check inside the row's initializer.
    return kind;
}

// The last argument, an input's tooltip, may be left out.
#define ROW(member, kind, parent, caption, accessible, label, chain, ...)                                        \
    ControlRow {                                                                                                 \
        u"" #member, KindOf<Kind::kind, decltype(Form::member)>(), &ControlOf<&Form::member>,                    \
            &Record<&Form::member>, &ControlOf<&Form::parent>, caption, accessible, label, TabChain::chain,      \
            __VA_ARGS__                                                                                          \
    }
// Gives a row the function that reads its caption label, not the label itself, because no widget
// exists while the table is compiled. Rows without a buddy pass nullptr instead, so code that uses
// this column has to test for null before calling. The member may have any name as long as it is a
// label, as BY(International) shows.
#define BY(label) &LabelOf<&Form::label>

// Accessible names are the words of each control's caption, without the colon and the trailing
// blanks. Where the same caption stands over several controls ("Left in the Year", "Year",
// "Go..."), its group or column completes it, so that each name says on its own what the
// control holds. An output label's accessible name becomes its description: a label is named by
// the text it shows.
constexpr ControlRow kControls[] = {
    // The year panel: its fields, then the calendar at its right.
    ROW(spYear, SpinBox, Panel1, nullptr, u"Year", nullptr, Window,
        u"The year: type it or step it; the calendar moves to the same day of it"),
    ROW(edCentury, Edit, Panel1, nullptr, u"Century", nullptr, Window),
    ROW(cbLeapYear, CheckBox, Panel1, u"cbLeapYear", u"Leap Year", nullptr, Window,
        u"Checked when the year is a leap year (set by the program)"),
    ROW(edRoman, Edit, Panel1, nullptr, u"Year in Roman Numerals", nullptr, Window),
    ROW(Label5, Label, Panel1, u"First Day of the Year", nullptr, nullptr, None),
    ROW(edFirst, Edit, Panel1, nullptr, u"First Day of the Year", BY(Label5), Window),
    ROW(Label24, Label, Panel1, u"First Monday (Year)", nullptr, nullptr, None),
    ROW(ed1stMonYear, Edit, Panel1, nullptr, u"First Monday (Year)", BY(Label24), Window),
    ROW(Label8, Label, Panel1, u"Last Day of the Year", nullptr, nullptr, None),
    ROW(edLast, Edit, Panel1, nullptr, u"Last Day of the Year", BY(Label8), Window),
    ROW(Label25, Label, Panel1, u"First Monday (Month)", nullptr, nullptr, None),
    ROW(ed1stMonMonth, Edit, Panel1, nullptr, u"First Monday (Month)", BY(Label25), Window),
    ROW(Calendar1, Calendar, Panel1, nullptr, u"Date", nullptr, Window,
        u"Pick a day: the fields show the facts of that day and its year"),
    // The tab area stands in the window's chain as one stop.
    ROW(ScaleRoot, Custom, Form1, nullptr, nullptr, nullptr, Window),

    // Tab "Date".
    ROW(GroupBox2, GroupBox, TabItem1, u"Date", nullptr, nullptr, None),
    ROW(edDate, Edit, GroupBox2, nullptr, u"Date", nullptr, TabArea),
    ROW(edDaysAway, Edit, GroupBox2, nullptr, u"Days Away", nullptr, TabArea),
    ROW(edShortDate, Edit, GroupBox2, nullptr, u"Short Date", nullptr, TabArea),
    ROW(GroupBox1, GroupBox, TabItem1, u"Days", nullptr, nullptr, None),
    ROW(edDaysinYear, Edit, GroupBox1, nullptr, u"Days in the Year", nullptr, TabArea),
    ROW(Label1, Label, GroupBox1, u"Day of the Year", nullptr, nullptr, None),
    ROW(edDayofYear, Edit, GroupBox1, nullptr, u"Day of the Year", BY(Label1), TabArea),
    ROW(Label2, Label, GroupBox1, u"Left in Month", nullptr, nullptr, None),
    ROW(edLeftDayM, Edit, GroupBox1, nullptr, u"Days Left in Month", BY(Label2), TabArea),
    ROW(Label3, Label, GroupBox1, u"Left in the Year", nullptr, nullptr, None),
    ROW(edDaysLeft, Edit, GroupBox1, nullptr, u"Days Left in the Year", BY(Label3), TabArea),
    ROW(GroupBox3, GroupBox, TabItem1, u"Weeks", nullptr, nullptr, None),
    ROW(edWeeksinYear, Edit, GroupBox3, nullptr, u"Weeks in the Year", nullptr, TabArea),
    ROW(Label4, Label, GroupBox3, u"Week of the Year", nullptr, nullptr, None),
    ROW(edWeekofYear, Edit, GroupBox3, nullptr, u"Week of the Year", BY(Label4), TabArea),
    ROW(Label6, Label, GroupBox3, u"Left in the Year", nullptr, nullptr, None),
    ROW(edWeeksLeft, Edit, GroupBox3, nullptr, u"Weeks Left in the Year", BY(Label6), TabArea),
    ROW(GroupBox4, GroupBox, TabItem1, u"Months", nullptr, nullptr, None),
    ROW(edMonthsinYear, Edit, GroupBox4, nullptr, u"Months in the Year", nullptr, TabArea),
    ROW(Label7, Label, GroupBox4, u"Month of the Year", nullptr, nullptr, None),
    ROW(edMonthofYear, Edit, GroupBox4, nullptr, u"Month of the Year", BY(Label7), TabArea),
    ROW(Label9, Label, GroupBox4, u"Left in the Year", nullptr, nullptr, None),
    ROW(edMonthsLeft, Edit, GroupBox4, nullptr, u"Months Left in the Year", BY(Label9), TabArea),
    ROW(GroupBox9, GroupBox, TabItem1, u"In Month", nullptr, nullptr, None),
    ROW(Label65, Label, GroupBox9, u"Weekdays", nullptr, nullptr, None),
    ROW(edWeekDaysinMonth, Edit, GroupBox9, nullptr, u"Weekdays in Month", BY(Label65), TabArea),
    ROW(Label39, Label, GroupBox9, u"Days", nullptr, nullptr, None),
    ROW(edDaysinMonth, Edit, GroupBox9, nullptr, u"Days in Month", BY(Label39), TabArea),
    ROW(Label46, Label, GroupBox9, u"Weekends", nullptr, nullptr, None),
    ROW(edweekends, Edit, GroupBox9, nullptr, u"Weekends in Month", BY(Label46), TabArea),
    // The day in other calendars, in the tab's free space: a caption and a field of each calendar
    // (the chosen ones shown), and the button that chooses them.
    ROW(gbCalendars, GroupBox, TabItem1, u"Other Calendars", nullptr, nullptr, None),
    ROW(lblCalJulian, Label, gbCalendars, u"Julian:", nullptr, nullptr, None),
    ROW(edCalJulian, Edit, gbCalendars, nullptr, u"Julian Calendar", BY(lblCalJulian), TabArea),
    ROW(lblCalHebrew, Label, gbCalendars, u"Hebrew:", nullptr, nullptr, None),
    ROW(edCalHebrew, Edit, gbCalendars, nullptr, u"Hebrew Calendar", BY(lblCalHebrew), TabArea),
    ROW(lblCalIslamicCivil, Label, gbCalendars, u"Islamic (civil):", nullptr, nullptr, None),
    ROW(edCalIslamicCivil, Edit, gbCalendars, nullptr, u"Islamic Calendar (civil)", BY(lblCalIslamicCivil), TabArea),
    ROW(lblCalIslamicUmmAlQura, Label, gbCalendars, u"Islamic (Umm al-Qura):", nullptr, nullptr, None),
    ROW(edCalIslamicUmmAlQura, Edit, gbCalendars, nullptr, u"Islamic Calendar (Umm al-Qura)", BY(lblCalIslamicUmmAlQura),
        TabArea),
    ROW(lblCalIslamicTabular, Label, gbCalendars, u"Islamic (tabular):", nullptr, nullptr, None),
    ROW(edCalIslamicTabular, Edit, gbCalendars, nullptr, u"Islamic Calendar (tabular)", BY(lblCalIslamicTabular), TabArea),
    ROW(lblCalPersian, Label, gbCalendars, u"Persian:", nullptr, nullptr, None),
    ROW(edCalPersian, Edit, gbCalendars, nullptr, u"Persian Calendar", BY(lblCalPersian), TabArea),
    ROW(lblCalChinese, Label, gbCalendars, u"Chinese:", nullptr, nullptr, None),
    ROW(edCalChinese, Edit, gbCalendars, nullptr, u"Chinese Calendar", BY(lblCalChinese), TabArea),
    ROW(lblCalDangi, Label, gbCalendars, u"Dangi:", nullptr, nullptr, None),
    ROW(edCalDangi, Edit, gbCalendars, nullptr, u"Dangi Calendar", BY(lblCalDangi), TabArea),
    ROW(lblCalCoptic, Label, gbCalendars, u"Coptic:", nullptr, nullptr, None),
    ROW(edCalCoptic, Edit, gbCalendars, nullptr, u"Coptic Calendar", BY(lblCalCoptic), TabArea),
    ROW(lblCalEthiopic, Label, gbCalendars, u"Ethiopic:", nullptr, nullptr, None),
    ROW(edCalEthiopic, Edit, gbCalendars, nullptr, u"Ethiopic Calendar", BY(lblCalEthiopic), TabArea),
    ROW(lblCalIndian, Label, gbCalendars, u"Indian:", nullptr, nullptr, None),
    ROW(edCalIndian, Edit, gbCalendars, nullptr, u"Indian National Calendar", BY(lblCalIndian), TabArea),
    ROW(lblCalBuddhist, Label, gbCalendars, u"Buddhist:", nullptr, nullptr, None),
    ROW(edCalBuddhist, Edit, gbCalendars, nullptr, u"Buddhist Calendar", BY(lblCalBuddhist), TabArea),
    ROW(lblCalJapanese, Label, gbCalendars, u"Japanese:", nullptr, nullptr, None),
    ROW(edCalJapanese, Edit, gbCalendars, nullptr, u"Japanese Calendar", BY(lblCalJapanese), TabArea),
    ROW(lblCalRoc, Label, gbCalendars, u"Minguo:", nullptr, nullptr, None),
    ROW(edCalRoc, Edit, gbCalendars, nullptr, u"Minguo Calendar", BY(lblCalRoc), TabArea),
    ROW(btnCalendars, Button, gbCalendars, u"Calendars\u2026", u"Choose Calendars", nullptr, TabArea,
        u"Choose the calendars shown here, in Copy all and in quillory facts, and how Islamic month names read"),

    // Tab " Standards": the left column, then the right one.
    ROW(Label14, Label, TabItem2, u"Digit :  ", nullptr, nullptr, None),
    ROW(edDigit, Edit, TabItem2, nullptr, u"Digit", BY(Label14), TabArea),
    ROW(International, Label, TabItem2, u"International :  ", nullptr, nullptr, None),
    ROW(edInt, Edit, TabItem2, nullptr, u"International", BY(International), TabArea),
    ROW(Label11, Label, TabItem2, u"SQL :  ", nullptr, nullptr, None),
    ROW(edSQL, Edit, TabItem2, nullptr, u"SQL", BY(Label11), TabArea),
    ROW(Label16, Label, TabItem2, u"UNIX :  ", nullptr, nullptr, None),
    ROW(edUnix, Edit, TabItem2, nullptr, u"UNIX", BY(Label16), TabArea),
    ROW(Label12, Label, TabItem2, u"Delphi:", nullptr, nullptr, None),
    ROW(edDelphi, Edit, TabItem2, nullptr, u"Delphi", BY(Label12), TabArea),
    ROW(Label10, Label, TabItem2, u"ISO 8601 :", nullptr, nullptr, None),
    ROW(edISO8601, Edit, TabItem2, nullptr, u"ISO 8601", BY(Label10), TabArea),
    ROW(Label15, Label, TabItem2, u"Julian :", nullptr, nullptr, None),
    ROW(edJulian, Edit, TabItem2, nullptr, u"Julian", BY(Label15), TabArea),

    // Tab "Dates": the five rows, the Friday-the-13ths to their right, the two memos below.
    ROW(Label57, Label, TabItem3, u"Days Until Next", nullptr, nullptr, None),
    ROW(Label23, Label, TabItem3, u"New Years :", nullptr, nullptr, None),
    ROW(edNewYears, Edit, TabItem3, nullptr, u"New Years", BY(Label23), TabArea),
    ROW(edD2NY, Edit, TabItem3, nullptr, u"Days Until Next New Years", nullptr, TabArea),
    ROW(Label59, Label, TabItem3, u"Good Friday :", nullptr, nullptr, None),
    ROW(edGFriday, Edit, TabItem3, nullptr, u"Good Friday", BY(Label59), TabArea),
    ROW(ed2GF, Edit, TabItem3, nullptr, u"Days Until Next Good Friday", nullptr, TabArea),
    ROW(Label22, Label, TabItem3, u"Easter Sunday :  ", nullptr, nullptr, None),
    ROW(edEaster, Edit, TabItem3, nullptr, u"Easter Sunday", BY(Label22), TabArea),
    ROW(edD2Easter, Edit, TabItem3, nullptr, u"Days Until Next Easter Sunday", nullptr, TabArea),
    ROW(Label56, Label, TabItem3, u"Halloween :", nullptr, nullptr, None),
    ROW(edHalloween, Edit, TabItem3, nullptr, u"Halloween", BY(Label56), TabArea),
    ROW(edD2Halloween, Edit, TabItem3, nullptr, u"Days Until Next Halloween", nullptr, TabArea),
    ROW(Label21, Label, TabItem3, u"Christmas :  ", nullptr, nullptr, None),
    ROW(edChristmas, Edit, TabItem3, nullptr, u"Christmas", BY(Label21), TabArea),
    ROW(edD2XMas, Edit, TabItem3, nullptr, u"Days Until Next Christmas", nullptr, TabArea),
    ROW(Label58, Label, TabItem3, u"Friday 13th:", nullptr, nullptr, None),
    ROW(mem13, Memo, TabItem3, nullptr, u"Friday 13th", BY(Label58), TabArea),
    ROW(Label20, Label, TabItem3, u"Dates Next Year (if passed) :  ", nullptr, nullptr, None),
    ROW(memNxt, Memo, TabItem3, nullptr, u"Dates Next Year (if passed)", BY(Label20), TabArea),
    ROW(Label66, Label, TabItem3, u"Quarters:", nullptr, nullptr, None),
    ROW(memQuarters, Memo, TabItem3, nullptr, u"Quarters", BY(Label66), TabArea),

    // Tab "Range Calcs": the two dates, the whole units, the spans, hours, minutes and seconds,
    // the age and the sign, then each group's six boxes and its "Now" button, and "Go...".
    ROW(Label33, Label, TabItem4, u"Start Date:", nullptr, nullptr, None),
    ROW(lblStartDate, Label, TabItem4, u"", u"Start Date", BY(Label33), TabArea),
    ROW(Label32, Label, TabItem4, u"End Date:", nullptr, nullptr, None),
    ROW(lblEndDate, Label, TabItem4, u"", u"End Date", BY(Label32), TabArea),
    ROW(Label35, Label, TabItem4, u"Days Between:", nullptr, nullptr, None),
    ROW(edDaysBetween, Edit, TabItem4, nullptr, u"Days Between", BY(Label35), TabArea),
    ROW(Label28, Label, TabItem4, u"Weeks Between:", nullptr, nullptr, None),
    ROW(edWeeksBetween, Edit, TabItem4, nullptr, u"Weeks Between", BY(Label28), TabArea),
    ROW(Label31, Label, TabItem4, u"Months Between:", nullptr, nullptr, None),
    ROW(edMonthsBetween, Edit, TabItem4, nullptr, u"Months Between", BY(Label31), TabArea),
    ROW(Label38, Label, TabItem4, u"Years Between:", nullptr, nullptr, None),
    ROW(edYearsBetween, Edit, TabItem4, nullptr, u"Years Between", BY(Label38), TabArea),
    ROW(Label29, Label, TabItem4, u"Day Span:", nullptr, nullptr, None),
    ROW(edDaySpan, Edit, TabItem4, nullptr, u"Day Span", BY(Label29), TabArea),
    ROW(Label37, Label, TabItem4, u"Week Span:", nullptr, nullptr, None),
    ROW(edWeekSpan, Edit, TabItem4, nullptr, u"Week Span", BY(Label37), TabArea),
    ROW(Label36, Label, TabItem4, u"Month Span:", nullptr, nullptr, None),
    ROW(edMonthSpan, Edit, TabItem4, nullptr, u"Month Span", BY(Label36), TabArea),
    ROW(Label34, Label, TabItem4, u"Year Span:", nullptr, nullptr, None),
    ROW(edYearSpan, Edit, TabItem4, nullptr, u"Year Span", BY(Label34), TabArea),
    ROW(Label53, Label, TabItem4, u"Hours:", nullptr, nullptr, None),
    ROW(edHours, Edit, TabItem4, nullptr, u"Hours", BY(Label53), TabArea),
    ROW(Label54, Label, TabItem4, u"Minutes:", nullptr, nullptr, None),
    ROW(edMinutes, Edit, TabItem4, nullptr, u"Minutes", BY(Label54), TabArea),
    ROW(Label55, Label, TabItem4, u"Seconds:", nullptr, nullptr, None),
    ROW(edSeconds, Edit, TabItem4, nullptr, u"Seconds", BY(Label55), TabArea),
    ROW(Label30, Label, TabItem4, u"WeekDays:", nullptr, nullptr, None),
    ROW(edWeekDays, Edit, TabItem4, nullptr, u"Weekdays", BY(Label30), TabArea),
    ROW(edAge, Edit, TabItem4, nullptr, u"Age", nullptr, TabArea),
    ROW(lblCalendar, Label, TabItem4, u"Calendar:", nullptr, nullptr, None),
    ROW(edCalendar, Edit, TabItem4, nullptr, u"Calendar", BY(lblCalendar), TabArea),
    ROW(edZodiac, Edit, TabItem4, nullptr, u"Zodiac Sign", nullptr, TabArea),
    ROW(GroupBox6, GroupBox, TabItem4, u"Start Date and Time", nullptr, nullptr, None),
    ROW(Label45, Label, GroupBox6, u"Year", nullptr, nullptr, None),
    ROW(Label44, Label, GroupBox6, u"Month", nullptr, nullptr, None),
    ROW(Label43, Label, GroupBox6, u"Day", nullptr, nullptr, None),
    ROW(Label42, Label, GroupBox6, u"Hour", nullptr, nullptr, None),
    ROW(Label41, Label, GroupBox6, u"Minute", nullptr, nullptr, None),
    ROW(Label40, Label, GroupBox6, u"Second", nullptr, nullptr, None),
    ROW(sbStartYr, SpinBox, GroupBox6, nullptr, u"Start Year", BY(Label45), TabArea, u"Year of the start"),
    ROW(sbStartMth, SpinBox, GroupBox6, nullptr, u"Start Month", BY(Label44), TabArea, u"Month of the start (1 to 12)"),
    ROW(sbStartDay, SpinBox, GroupBox6, nullptr, u"Start Day", BY(Label43), TabArea, u"Day of the month of the start"),
    ROW(sbStartHr, SpinBox, GroupBox6, nullptr, u"Start Hour", BY(Label42), TabArea, u"Hour of the start (0 to 23)"),
    ROW(sbStartMin, SpinBox, GroupBox6, nullptr, u"Start Minute", BY(Label41), TabArea,
        u"Minute of the start (0 to 59)"),
    ROW(sbStartSec, SpinBox, GroupBox6, nullptr, u"Start Second", BY(Label40), TabArea,
        u"Second of the start (0 to 59)"),
    ROW(rbNowStart, RadioButton, GroupBox6, u"Now", u"Start Now", nullptr, TabArea,
        u"Fill the start with the current date and time"),
    ROW(GroupBox5, GroupBox, TabItem4, u"End Date and Time", nullptr, nullptr, None),
    ROW(Label52, Label, GroupBox5, u"Year", nullptr, nullptr, None),
    ROW(Label51, Label, GroupBox5, u"Month", nullptr, nullptr, None),
    ROW(Label50, Label, GroupBox5, u"Day", nullptr, nullptr, None),
    ROW(Label49, Label, GroupBox5, u"Hour", nullptr, nullptr, None),
    ROW(Label48, Label, GroupBox5, u"Minute", nullptr, nullptr, None),
    ROW(Label47, Label, GroupBox5, u"Second", nullptr, nullptr, None),
    ROW(sbEndYr, SpinBox, GroupBox5, nullptr, u"End Year", BY(Label52), TabArea, u"Year of the end"),
    ROW(sbEndMth, SpinBox, GroupBox5, nullptr, u"End Month", BY(Label51), TabArea, u"Month of the end (1 to 12)"),
    ROW(sbEndDay, SpinBox, GroupBox5, nullptr, u"End Day", BY(Label50), TabArea, u"Day of the month of the end"),
    ROW(SbEndHr, SpinBox, GroupBox5, nullptr, u"End Hour", BY(Label49), TabArea, u"Hour of the end (0 to 23)"),
    ROW(sbEndMin, SpinBox, GroupBox5, nullptr, u"End Minute", BY(Label48), TabArea, u"Minute of the end (0 to 59)"),
    ROW(sbEndSec, SpinBox, GroupBox5, nullptr, u"End Second", BY(Label47), TabArea, u"Second of the end (0 to 59)"),
    ROW(rbNowEnd, RadioButton, GroupBox5, u"Now", u"End Now", nullptr, TabArea,
        u"Fill the end with the current date and time"),
    // Below the groups: the span's working days and holidays, the end date's switch, the list of
    // the holidays beside "Go...".
    ROW(lblWorkingDays, Label, TabItem4, u"Working Days:", nullptr, nullptr, None),
    ROW(edWorkingDays, Edit, TabItem4, nullptr, u"Working Days", BY(lblWorkingDays), TabArea),
    ROW(lblHolidays, Label, TabItem4, u"Holidays:", nullptr, nullptr, None),
    ROW(edHolidays, Edit, TabItem4, nullptr, u"Holidays on Working Days", BY(lblHolidays), TabArea),
    ROW(cbIncludeEndDate, CheckBox, TabItem4, u"Include end date", nullptr, nullptr, TabArea,
        u"Count the end date too in the working days and holidays of the span"),
    ROW(lblDaysInclusive, Label, TabItem4, u"Days (inclusive):", nullptr, nullptr, None),
    ROW(edDaysInclusive, Edit, TabItem4, nullptr, u"Days (inclusive)", BY(lblDaysInclusive), TabArea),
    ROW(memHolidays, Memo, TabItem4, nullptr, u"Holidays in the Span", nullptr, TabArea),
    ROW(Button1, Button, TabItem4, u"Go...", u"Go... (Range Calcs)", nullptr, TabArea,
        u"Compute the span from the start to the end"),

    // Tab "Calculations": the left column (the calendar, the time, the result), the weekday
    // finder to its right, the six offsets below.
    ROW(Calendar2, Calendar, TabItem5, nullptr, u"Calculations Date", nullptr, TabArea,
        u"The day to add the offset to; picking one also moves the main calendar"),
    ROW(GroupBox8, GroupBox, TabItem5, u"Time", nullptr, nullptr, None),
    ROW(Label63, Label, GroupBox8, u"Hour / Minute / Second:", nullptr, nullptr, None),
    ROW(nbHour, NumberBox, GroupBox8, nullptr, u"Hour", BY(Label63), TabArea,
        u"Hour of the clock time the offset was added at (shown only)"),
    ROW(Label62, Label, GroupBox8, u":", nullptr, nullptr, None),
    ROW(nbMin, NumberBox, GroupBox8, nullptr, u"Minute", nullptr, TabArea,
        u"Minute of the clock time the offset was added at (shown only)"),
    ROW(Label64, Label, GroupBox8, u":", nullptr, nullptr, None),
    ROW(nbSec, NumberBox, GroupBox8, nullptr, u"Second", nullptr, TabArea,
        u"Second of the clock time the offset was added at (shown only)"),
    ROW(edAddSub, Edit, TabItem5, nullptr, u"'Subtract from' / 'Add to' Date", nullptr, TabArea),
    ROW(cbNum, ComboBox, TabItem5, nullptr, u"Which Weekday of the Month", nullptr, TabArea,
        u"Which occurrence of the weekday in each month"),
    ROW(cbDay, ComboBox, TabItem5, nullptr, u"Weekday", nullptr, TabArea, u"The weekday to list"),
    ROW(btnFind, Button, TabItem5, u"Go...", u"Go... (Find Weekdays)", nullptr, TabArea,
        u"List that weekday in every month of the year"),
    ROW(memFind, Memo, TabItem5, nullptr, u"Weekdays Found", nullptr, TabArea),
    ROW(GroupBox7, GroupBox, TabItem5, u"'Subtract from' / 'Add to' Date", nullptr, nullptr, None),
    ROW(Label61, Label, GroupBox7, u"Year", nullptr, nullptr, None),
    ROW(Label60, Label, GroupBox7, u"Month", nullptr, nullptr, None),
    ROW(Label19, Label, GroupBox7, u"Day", nullptr, nullptr, None),
    ROW(Label18, Label, GroupBox7, u"Hour", nullptr, nullptr, None),
    ROW(Label17, Label, GroupBox7, u"Minute", nullptr, nullptr, None),
    ROW(Label13, Label, GroupBox7, u"Second", nullptr, nullptr, None),
    ROW(sbsaYear, SpinBox, GroupBox7, nullptr, u"Years to Add or Subtract", BY(Label61), TabArea,
        u"Years to add (negative: to subtract)"),
    ROW(sbsaMonth, SpinBox, GroupBox7, nullptr, u"Months to Add or Subtract", BY(Label60), TabArea,
        u"Months to add (negative: to subtract)"),
    ROW(sbsaDay, SpinBox, GroupBox7, nullptr, u"Days to Add or Subtract", BY(Label19), TabArea,
        u"Days to add (negative: to subtract)"),
    ROW(sbsaHour, SpinBox, GroupBox7, nullptr, u"Hours to Add or Subtract", BY(Label18), TabArea,
        u"Hours to add (negative: to subtract)"),
    ROW(sbsaMinute, SpinBox, GroupBox7, nullptr, u"Minutes to Add or Subtract", BY(Label17), TabArea,
        u"Minutes to add (negative: to subtract)"),
    ROW(sbsaSecond, SpinBox, GroupBox7, nullptr, u"Seconds to Add or Subtract", BY(Label13), TabArea,
        u"Seconds to add (negative: to subtract)"),
    ROW(gbAddWorkingDays, GroupBox, TabItem5, u"Add working days", nullptr, nullptr, None),
    ROW(sbAddWorkingDays, SpinBox, gbAddWorkingDays, nullptr, u"Working Days to Add or Subtract", nullptr, TabArea,
        u"Working days to add (negative: to subtract); the start day is never counted"),
    ROW(edAddWorkingDays, Edit, gbAddWorkingDays, nullptr, u"Date After the Working Days", nullptr, TabArea),
    ROW(lblAddWorkingDaysRule, Label, gbAddWorkingDays,
        u"The start day is never counted.", nullptr, nullptr, None),
    ROW(memSkippedHolidays, Memo, gbAddWorkingDays, nullptr, u"Holidays Skipped", nullptr, TabArea),

    // Tab "Time": the zone rows, the two groups, the result and "Go...".
    ROW(Label70, Label, TabItem6, u"Universal Date / Time :", nullptr, nullptr, None),
    ROW(edUT, Edit, TabItem6, nullptr, u"Universal Date / Time", BY(Label70), TabArea),
    ROW(Label71, Label, TabItem6, u"TimeZone :", nullptr, nullptr, None),
    ROW(edTZName, Edit, TabItem6, nullptr, u"Time Zone", BY(Label71), TabArea),
    ROW(cbDLSavings, CheckBox, TabItem6, u"Is Daylight Savings", nullptr, nullptr, TabArea,
        u"Checked while the local time zone observes daylight saving time (set by the program)"),
    ROW(Label72, Label, TabItem6, u"UTC Offset :", nullptr, nullptr, None),
    ROW(edTZNameAbb, Edit, TabItem6, nullptr, u"Time Zone Abbreviation", BY(Label72), TabArea),
    ROW(edTZLocTimeType, Edit, TabItem6, nullptr, u"UTC Offset", nullptr, TabArea),
    ROW(GroupBox10, GroupBox, TabItem6, u"Time Start", nullptr, nullptr, None),
    ROW(Label74, Label, GroupBox10, u"Hour / Min / Sec:", nullptr, nullptr, None),
    ROW(HrStart, NumberBox, GroupBox10, nullptr, u"Time Start Hour", BY(Label74), TabArea,
        u"Hour of the start time (0 to 23)"),
    ROW(Label73, Label, GroupBox10, u":", nullptr, nullptr, None),
    ROW(MinStart, NumberBox, GroupBox10, nullptr, u"Time Start Minute", nullptr, TabArea,
        u"Minute of the start time (0 to 59)"),
    ROW(Label75, Label, GroupBox10, u":", nullptr, nullptr, None),
    ROW(SecStart, NumberBox, GroupBox10, nullptr, u"Time Start Second", nullptr, TabArea,
        u"Second of the start time (0 to 59)"),
    ROW(GroupBox11, GroupBox, TabItem6, u"Time End", nullptr, nullptr, None),
    ROW(Label77, Label, GroupBox11, u"Hour / Min / Sec:", nullptr, nullptr, None),
    ROW(HrEnd, NumberBox, GroupBox11, nullptr, u"Time End Hour", BY(Label77), TabArea,
        u"Hour of the end time (0 to 23)"),
    ROW(Label76, Label, GroupBox11, u":", nullptr, nullptr, None),
    ROW(MinEnd, NumberBox, GroupBox11, nullptr, u"Time End Minute", nullptr, TabArea,
        u"Minute of the end time (0 to 59)"),
    ROW(Label78, Label, GroupBox11, u":", nullptr, nullptr, None),
    ROW(SecEnd, NumberBox, GroupBox11, nullptr, u"Time End Second", nullptr, TabArea,
        u"Second of the end time (0 to 59)"),
    ROW(edTime, Edit, TabItem6, nullptr, u"Time Difference", nullptr, TabArea),
    ROW(btnTimeGo, Button, TabItem6, u"Go...", u"Go... (Time Difference)", nullptr, TabArea,
        u"Compute the time from the start time to the end time"),
    // The world clock in the tab's free space: the search, the pinned zones with their buttons,
    // the converter row.
    ROW(gbWorldClock, GroupBox, TabItem6, u"World clock", nullptr, nullptr, None),
    ROW(lblZoneSearch, Label, gbWorldClock, u"Add a time zone:", nullptr, nullptr, None),
    ROW(edZoneSearch, ClearingEdit, gbWorldClock, nullptr, u"Add a Time Zone", BY(lblZoneSearch), TabArea,
        u"Type a city, country, zone name or abbreviation; pick a zone to pin it"),
    ROW(btnZoneAdd, Button, gbWorldClock, u"Add", u"Add the Time Zone", nullptr, TabArea,
        u"Pin the zone typed or picked to the world clock"),
    ROW(lvWorldClock, Custom, gbWorldClock, nullptr, u"World Clock", nullptr, TabArea),
    ROW(btnZoneUp, Button, gbWorldClock, u"Move Up", nullptr, nullptr, TabArea, u"Move the selected zone up"),
    ROW(btnZoneDown, Button, gbWorldClock, u"Move Down", nullptr, nullptr, TabArea, u"Move the selected zone down"),
    ROW(btnZoneRemove, Button, gbWorldClock, u"Remove", u"Remove the Time Zone", nullptr, TabArea,
        u"Unpin the selected zone"),
    ROW(lblConvertMoment, Label, gbWorldClock, u"Show the moment:", nullptr, nullptr, None),
    ROW(edConvertMoment, ClearingEdit, gbWorldClock, nullptr, u"Moment to Show", BY(lblConvertMoment), TabArea,
        u"A date and time (a zone after the time is taken too); Enter shows it in every zone"),
    ROW(lblConvertZone, Label, gbWorldClock, u"in", nullptr, nullptr, None),
    ROW(cbConvertZone, ComboBox, gbWorldClock, nullptr, u"Zone of the Moment", BY(lblConvertZone), TabArea,
        u"The zone whose clocks show that moment"),
    ROW(btnConvertShow, Button, gbWorldClock, u"Show", u"Show the Moment", nullptr, TabArea,
        u"Show that moment in every pinned zone"),
    ROW(btnConvertNow, Button, gbWorldClock, u"Now", u"Show Now", nullptr, TabArea,
        u"Back to the clock: every pinned zone shows now"),
    ROW(lblWorldClockNote, Label, gbWorldClock, u"", u"World Clock Note", nullptr, None),

    // Tab "Settings": the left column, then the about panel with its buttons and the help.
    ROW(Image1, Custom, TabItem7, nullptr, u"Quillory", nullptr, None),
    ROW(Label67, Label, TabItem7, u"Quillory", nullptr, nullptr, None),
    ROW(Label26, Label, TabItem7, u"First Day Of Week: ", nullptr, nullptr, None),
    ROW(ceDayofWeek, ComboBox, TabItem7, nullptr, u"First Day Of Week", BY(Label26), TabArea,
        u"The day that begins each week in both calendars"),
    ROW(cbweekNumbers, CheckBox, TabItem7, u"Show Week Numbers", nullptr, nullptr, TabArea,
        u"Show the ISO week numbers in both calendars"),
    ROW(cbAnimate, CheckBox, TabItem7, u"Animate On / Off", nullptr, nullptr, TabArea,
        u"Turn the about panel and animate tab changes"),
    ROW(Label27, Label, TabItem7, u"Date Format: ", nullptr, nullptr, None),
    ROW(cbDateFormat, ComboBox, TabItem7, nullptr, u"Date Format", BY(Label27), TabArea,
        u"The pattern that dates are written in throughout the window"),
    ROW(edExample, Edit, TabItem7, nullptr, u"Date Format Example", nullptr, TabArea),
    ROW(Label69, Label, TabItem7, u"Custom Date Format:", nullptr, nullptr, None),
    ROW(ceCustomFormat, ClearingEdit, TabItem7, nullptr, u"Custom Date Format", BY(Label69), TabArea,
        u"Type a date pattern to preview it; Enter saves it as the last date format"),
    ROW(edCustomFormat, Edit, TabItem7, nullptr, u"Custom Date Format Preview", nullptr, None),
    ROW(Label68, Label, TabItem7,
        u"The custom Format will be saved to the Date Format options (bottom).  Only one custom format can be saved.",
        nullptr, nullptr, None),
    ROW(lblTheme, Label, TabItem7, u"Theme:", nullptr, nullptr, None),
    ROW(cbTheme, ComboBox, TabItem7, nullptr, u"Theme", BY(lblTheme), TabArea,
        u"Light or dark colours, or the desktop's choice"),
    ROW(lblWorkingWeek, Label, TabItem7, u"Working days:", nullptr, nullptr, None),
    ROW(cbWorkMon, CheckBox, TabItem7, u"Mon", u"Monday is a Working Day", nullptr, TabArea,
        u"Count Monday as a working day"),
    ROW(cbWorkTue, CheckBox, TabItem7, u"Tue", u"Tuesday is a Working Day", nullptr, TabArea,
        u"Count Tuesday as a working day"),
    ROW(cbWorkWed, CheckBox, TabItem7, u"Wed", u"Wednesday is a Working Day", nullptr, TabArea,
        u"Count Wednesday as a working day"),
    ROW(cbWorkThu, CheckBox, TabItem7, u"Thu", u"Thursday is a Working Day", nullptr, TabArea,
        u"Count Thursday as a working day"),
    ROW(cbWorkFri, CheckBox, TabItem7, u"Fri", u"Friday is a Working Day", nullptr, TabArea,
        u"Count Friday as a working day"),
    ROW(cbWorkSat, CheckBox, TabItem7, u"Sat", u"Saturday is a Working Day", nullptr, TabArea,
        u"Count Saturday as a working day"),
    ROW(cbWorkSun, CheckBox, TabItem7, u"Sun", u"Sunday is a Working Day", nullptr, TabArea,
        u"Count Sunday as a working day"),
    ROW(btnHolidays, Button, TabItem7, u"Holidays\u2026", nullptr, nullptr, TabArea,
        u"Edit the holidays that working days leave out"),
    ROW(VP, Custom, TabItem7, nullptr, u"About", nullptr, TabArea),
    ROW(Button2, Button, TabItem7, u"Home", nullptr, nullptr, TabArea,
        u"Open the maker's home page in the web browser"),
    ROW(Button3, Button, TabItem7, u"Email", nullptr, nullptr, TabArea, u"Write an email to the maker"),
    ROW(btnCredits, Button, TabItem7, u"Credits", nullptr, nullptr, TabArea,
        u"The data Quillory is built with, its makers and its licences"),
    ROW(Expander1, Expander, TabItem7, u"Help - Custom Format", nullptr, nullptr, TabArea,
        u"Show or hide the letters of the date patterns"),
    ROW(Memo1, Memo, Expander1, nullptr, u"Help - Custom Format", nullptr, None),

    // The status bar: the clock at the left, the scale at the right.
    ROW(lblDateTime, IsolatingLabel, StatusBar1, u"", u"Date and Time", nullptr, None),
    ROW(lblLinkNotice, Notice, StatusBar1, u"", u"Notice", nullptr, None),
    ROW(Text1, Label, StatusBar1, u"Scale:", nullptr, nullptr, None),
    ROW(ScaleTrack, TrackBar, StatusBar1, nullptr, u"Scale", BY(Text1), Window, u"Scale the tabs from 50% to 200%"),
    ROW(TextScale, Label, StatusBar1, u"100%", u"Scale", nullptr, None),
};

#undef BY
#undef ROW

// Whether a form member's type takes the writes of a field of that kind (WindowSink).
template <views::FieldKind kind, class Member>
constexpr bool Takes() {
    using views::FieldKind;
    // Text goes into a label or a line edit. The match is exact: IsolatingLabel* and ClearingEdit*
    // do not count, so a text field tied to such a member stops the build. Add a type here only
    // together with the code that writes fields to it, since this test is a promise about that
    // code.
    if constexpr (kind == FieldKind::Text) return std::is_same_v<Member, QLabel*> || std::is_same_v<Member, QLineEdit*>;
    // A Number field fits either number control but not an Edit: a number that is shown in a
    // QLineEdit* has to be declared as a Text field.
    if constexpr (kind == FieldKind::Number) return std::is_same_v<Member, SpinBox*> || std::is_same_v<Member, NumberBox*>;
    if constexpr (kind == FieldKind::Check) return std::is_same_v<Member, QCheckBox*>;
    // Several lines need a Memo; a QLineEdit* passes for Text only, and a Memo* for Lines only.
    if constexpr (kind == FieldKind::Lines) return std::is_same_v<Member, Memo*>;
    // Reached by a kind that has no line above, so a new FieldKind is refused for every member
    // type until its types are stated here.
    return false;
}

// The member the field list declares for a field takes the writes of the field's kind (the
// types of form.h's field_controls against FieldKindOf).
#define QUILLORY_FIELD_TAKES(name, ...)                                                                \
    static_assert(Takes<views::InfoOf(views::Field::name).kind, decltype(Form::name)>(), #name " is a " \
                  "form member of a type that does not take its field's kind");
// Expands to one static_assert for each field it is applied to and to no run-time code. The list
// takes two macros and gets the same check for both, so it does not matter which of them it
// applies to a field. Each field name has to exist both in views::Field and as a member of Form; a
// field without such a member already fails at decltype, before the message is reached.
QUILLORY_FIELDS(QUILLORY_FIELD_TAKES, QUILLORY_FIELD_TAKES)
#undef QUILLORY_FIELD_TAKES

constexpr std::size_t kNoRow = std::size(kControls);

// A row's name is its member's (ROW): the same name is the same member.
constexpr bool SameName(const char16_t* rowName, std::string_view fieldName) {
    // Declared outside the loop because its final value, the length of the row's name, is needed
    // after it.
    std::size_t i = 0;
    // The two names end in different ways: the row's is a zero-terminated char16_t literal, made
    // by ROW from the member's name, and the field's is a string_view that carries its length. So
    // the loop watches for the terminator of the one and asks the size of the other.
    for (; rowName[i] != u'\0'; ++i) {
        // The length test has to come first, as it keeps fieldName[i] inside the view. Row
        // "edDaysinYear" against a field named "edDays" stops at i = 6, before a seventh character
        // is read; row "edDate" against "edDaysAway" stops at i = 4, with 't' against 'y'. The
        // cast widens a char to char16_t, which keeps ASCII letters as they are. Case counts:
        // SbEndHr would not match a field spelled sbEndHr.
        if (i == fieldName.size() || rowName[i] != static_cast<char16_t>(fieldName[i])) return false;
    }
    // Here the row's name has run out with all its characters equal, which is not yet a match: row
    // "edDate" leaves i = 6, and a longer field name that merely begins with "edDate" has to be
    // turned down.
    return i == fieldName.size();
}

// The row of each field's control, found once, when this file is compiled. (The addresses of
// the rows' accessors would say the same, but a sanitizer build does not compare them while
// compiling.)
constexpr std::array<std::size_t, views::kFieldCount> FieldRows() {
    // These zeros are only a start and cannot mean "not found": zero is the index of the first
    // row, spYear.
    std::array<std::size_t, views::kFieldCount> rows{};
    for (std::size_t field = 0; field < views::kFieldCount; ++field) {
        // The marker is the table's size, one past the last index, so no real row can be mistaken
        // for it. It stays in place if the loop below finds no match, and that is what
        // EveryFieldHasARow looks for.
        rows[field] = kNoRow;
        // Each field is compared with each row, but the compiler does this work; the program only
        // carries the finished numbers.
        for (std::size_t row = 0; row < std::size(kControls); ++row) {
            // The search goes on after a match, so of two rows with the same name the later one
            // would win. Such a pair would also make CreateControls build two widgets and keep
            // only the second in the form, with the first still sitting in its parent. A member
            // therefore belongs in one row only; nothing here checks for that.
            if (SameName(kControls[row].name, views::kFields[field].objectName)) rows[field] = row;
        }
    }
    return rows;
}
// Being a constexpr variable, it forces the search to run while compiling. Element n belongs to
// entry n of views::kFields, while ControlRowOf reads it by views::IndexOf, so both have to number
// the fields alike. The row numbers are worked out anew by each build: rows can be added or moved
// without any change here.
constexpr std::array<std::size_t, views::kFieldCount> kFieldRows = FieldRows();

// Tells whether FieldRows found a row for all the fields, by looking for the marker it leaves
// behind. It works in one direction only: a row that belongs to no field is not reported.
constexpr bool EveryFieldHasARow() {
    for (std::size_t row : kFieldRows) {
        // One miss settles it, and the result does not tell which field it was.
        if (row == kNoRow) return false;
    }
    return true;
}
// Keeps ControlRowOf within the table: for a field without a row it would index kControls with
// kNoRow, one past the end. The message cannot name the field, so when it appears after a change,
// compare the spelling of the fields just added or renamed with the members in the rows, letter
// case included.
static_assert(EveryFieldHasARow(), "a field whose control has no row in the control table");

// Makes the widget of one row and gives it its object name; the caller has to record it. The
// parent passed in becomes the Qt parent and so the owner, which deletes the widget along with
// itself; with a null parent, the widget would be a window of its own that nobody owns. Of the
// row, only kind, name and caption are used: the accessible name, buddy label, tab chain and
// tooltip are not applied here. The result is null for Custom.
QWidget* Create(const ControlRow& row, QWidget* parent) {
    // The test keeps a null pointer from being read as text. A null caption and u"" therefore both
    // end up as an empty text on the control: lblStartDate starts out blank this way. For kinds
    // whose case below does not pass the caption on, such as Edit or SpinBox, a caption in the row
    // would have no effect, which is why those rows leave it null.
    const QString caption = row.caption ? QString::fromUtf16(row.caption) : QString();
    const QString name = QString::fromUtf16(row.name);
    // There is no default case on purpose of the check it allows: compilers that warn about
    // unhandled enumerators in a switch can then point out a kind that was added to Kind but not
    // here.
    switch (row.kind) {
        // The label takes MakeLabel's default alignment, left and vertically centred. The table
        // has no column for alignment, so a label that needs another one has to be given it after
        // CreateControls.
        case Kind::Label: return MakeLabel(parent, name, caption);
        // MakeEdit also makes the edit read-only and ties textChanged to moving the cursor to the
        // front, so a plain QLineEdit here would let the user type into outputs and show long
        // dates by their end. With no width passed, the width is left to the layout; ShapeEdit and
        // FitToText can change it later.
        case Kind::Edit: return MakeEdit(parent, name);
        // Named sets the object name and returns the pointer with its own type, so creating and
        // naming fit in one expression. Only the caption comes from the table; the checked state
        // stays at Qt's default, unchecked, until other code sets it.
        case Kind::CheckBox: return Named(new QCheckBox(caption, parent), name);
        // Qt makes radio buttons of the same parent exclusive by default. rbNowStart and rbNowEnd
        // have different parents, GroupBox6 and GroupBox5, so checking one does not uncheck the
        // other; moving both under one parent would change that.
        case Kind::RadioButton: return Named(new QRadioButton(caption, parent), name);
        case Kind::Button: return Named(new QPushButton(caption, parent), name);
        // The table holds no numbers, so the box comes out with its class's own range and value.
        // SetUpSpinBox in build_helpers.h is the helper that gives it both, the range before the
        // value.
        case Kind::SpinBox: return Named(new controls::SpinBox(parent), name);
        // MakeNumberBox names the box itself, sets it to 1 and fixes its width at 44 pixels. The
        // maximum is not set here and has to come from the code that goes on to set up the box.
        case Kind::NumberBox: return MakeNumberBox(parent, name);
        // The box starts empty: its entries are not part of the table and have to be added after
        // CreateControls.
        case Kind::ComboBox: return Named(new QComboBox(parent), name);
        // MakeMemo's defaults apply: read-only and aligned to the left. The height is left open;
        // FitToLines sets it by the memo's font, so it belongs after any change of that font.
        case Kind::Memo: return MakeMemo(parent, name);
        case Kind::ClearingEdit: return Named(new controls::ClearingEdit(parent), name);
        // The group gets its title but no layout. Rows that name it as their parent become its
        // children without being placed, so the layout is still to be made; CompactLayouts skips a
        // group that has none yet and therefore has to run after that.
        case Kind::GroupBox: return Named(new QGroupBox(caption, parent), name);
        case Kind::Calendar: return Named(new controls::MonthCalendar(parent), name);
        case Kind::TrackBar: return Named(new controls::TrackBar(parent), name);
        // The caption is the expander's heading. Its row has to stand before that of Memo1, which
        // names Expander1 as its parent.
        case Kind::Expander: return Named(new controls::Expander(caption, parent), name);
        case Kind::IsolatingLabel: return Named(new controls::IsolatingLabel(caption, parent), name);
        // The constructor is given no caption, so the u"" in the row of lblLinkNotice is not used.
        case Kind::Notice: return Named(new controls::StatusNotice(parent), name);
        // Named for completeness, so that the switch covers this kind as well; a Custom row leads
        // to the null below.
        case Kind::Custom: break;
    }
    // A null result must not be recorded, as it would wipe the form's pointer; CreateControls
    // avoids that by passing over Custom rows before it calls Create.
    return nullptr;
}

}  // namespace

// The span views a constant array that lives as long as the program, so it can be kept and copied
// freely. The rows come in the order they are written above, which also puts groups before their
// contents.
std::span<const ControlRow> ControlTable() { return kControls; }

// Two array lookups and no search, so it is cheap enough to call for each write of a field. The
// static_assert on kFieldRows guarantees a row for each declared field; a Field value made by a
// cast from some other number is not checked. The reference stays valid for the life of the
// program.
const ControlRow& ControlRowOf(views::Field field) { return kControls[kFieldRows[views::IndexOf(field)]]; }

// Fills the form's members from the table. The containers that have no row of their own, Panel1,
// the pages TabItem1 to TabItem7 and StatusBar1, have to be in the form before the call, because
// the rows read them as parents. Call it once for a form: a second call would build a second set
// of widgets in the same parents and point the members at those.
void CreateControls(Form& form) {
    // The order of the rows matters. The row of GroupBox2 stores the new group in the form, and
    // the next row, edDate, reads it back as its parent; with the two swapped, edDate would be
    // given whatever GroupBox2 held before its creation.
    for (const ControlRow& row : kControls) {
        // ScaleRoot, lvWorldClock, Image1 and VP are in the table for their other columns, such as
        // accessible name and tab chain, but are not made here. Skipping them leaves their members
        // untouched, whether already set or not. Since lvWorldClock names gbWorldClock as its
        // parent, code that creates it inside that group has to run after this loop.
        if (row.kind == Kind::Custom) continue;
        // The parent is read from the form at this moment, not when the table was compiled, which
        // is what lets a widget made a few rows earlier serve as a parent. record then stores the
        // result under the member's own type, a cast that is sound because KindOf has tied the
        // kind to that type.
        row.record(form, Create(row, row.parent(form)));
    }
}

}  // namespace quillory::app
