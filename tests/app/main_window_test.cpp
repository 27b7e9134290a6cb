// The main window: every control with its name, kind and fixed texts; the values, ranges and
// entries the controls start with; the wiring of the events; start-up.
#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QToolButton>

#include "datetime/clock.h"
#include "services/event_relay.h"
#include "services/text.h"

using namespace quillory;
using app::Form;

namespace {

// 5 February 2013, 10:30:15.250.

struct MainWindowTest : ::testing::Test {
    // Collects the texts that the window passes to its message callback. The lambda in SetUp
    // writes here through this, so the vector has to outlive the window. It does so twice over:
    // TearDown resets the window first, and members are destroyed in reverse order of declaration.
    std::vector<std::u16string> shown;
    // Held by pointer so that construction can wait until SetUp has replaced the clock. A plain
    // member would be built with the fixture, before FixedNow is in place.
    std::unique_ptr<MainWindow> window;

    // The clock source has to be set before the window is made, because the constructor's start-up
    // already reads the time. The year 2013, the calendars' creation moment and the 10:30:15 in
    // the Time tab's boxes all come from it. Swapping the two steps would make those expectations
    // depend on the day the test runs.
    void SetUp() override {
        SetClockSource(FixedNow);
        window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
    }
    // Undoes SetUp in reverse. The window goes first, so it lives its whole life under the fixed
    // clock, and the source is then cleared so that it does not carry over into the next test.
    void TearDown() override {
        window.reset();
        SetClockSource(nullptr);
    }
    // The reference belongs to the window and is valid only between SetUp and TearDown.
    Form& f() { return window->form(); }

    // The control of that name, in the window or in the scaled tab area.
    QObject* find(const QString& name) {
        // Two searches are needed because ControlRoot is embedded through a graphics proxy and is
        // therefore not a QObject descendant of the window. findChild also never returns the
        // object it is called on, so ControlRoot's own name is compared separately. An unknown
        // name ends in nullptr from the last search.
        if (QObject* o = window->findChild<QObject*>(name)) return o;
        if (f().ControlRoot->objectName() == name) return f().ControlRoot;
        return f().ControlRoot->findChild<QObject*>(name);
    }
};

// Reads the visible caption by trying each kind in turn, since QObject has no common text
// accessor. QAbstractButton covers push buttons, check boxes and radio buttons at once. A kind not
// listed gives an empty string, which compares equal to u"", so a table row with an empty text
// proves something only for the kinds handled here.
QString shownText(const QObject* o) {
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(o)) return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return g->title();
    return QString();
}

// Keeps the index order, so comparing the result with a list checks the number, the order and the
// exact spelling of the entries together.
QStringList entries(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

// One expected control: how to reach it, and what it has to look like. The rows are plain data,
// and EveryControlHasItsNameKindAndText does all the checking.
struct ControlRow {
    const char* name;
    // A function rather than a pointer to member, because the fields have many different types.
    // The conversion to QObject takes place inside each lambda, and a lambda without captures
    // converts to this plain pointer.
    const QObject* (*get)(const Form&);
    // The class name as the meta-object reports it, which includes the namespace for the program's
    // own controls. It is compared as a string at run time, so a misspelt name compiles and fails
    // only in the test.
    const char* kind;
    // An empty string is different from nullptr: with u"" the control must show nothing, as for
    // lblDateTime, while nullptr skips the text check.
    const char16_t* text;  // nullptr: no fixed text
};

// The field is used both as a member access and, through #field, as the expected object name. The
// two therefore cannot drift apart: renaming a field without changing its object name fails the
// test. The macro is undefined after the table because its one-letter name would clash easily.
#define C(field, kind, text) \
    ControlRow { #field, [](const Form& f) -> const QObject* { return f.field; }, kind, text }

// Object names are compared with their case, so SbEndHr keeps its capital S, unlike its
// neighbours. Texts are compared exactly too, including trailing blanks such as the two after
// "Digit :". Captions may repeat, as "Left in the Year" does, because a row is identified by its
// name. edMonthsinYear is the one line edit with a fixed text, "12". A new control needs a row
// here to be checked.
const ControlRow kControls[] = {
        C(Panel1, "QFrame", nullptr),
        C(Calendar1, "quillory::controls::MonthCalendar", nullptr),
        C(spYear, "quillory::controls::SpinBox", nullptr),
        C(edCentury, "QLineEdit", nullptr),
        C(cbLeapYear, "QCheckBox", u"cbLeapYear"),
        C(edRoman, "QLineEdit", nullptr),
        C(Label5, "QLabel", u"First Day of the Year"),
        C(edFirst, "QLineEdit", nullptr),
        C(Label8, "QLabel", u"Last Day of the Year"),
        C(edLast, "QLineEdit", nullptr),
        C(Label24, "QLabel", u"First Monday (Year)"),
        C(ed1stMonYear, "QLineEdit", nullptr),
        C(Label25, "QLabel", u"First Monday (Month)"),
        C(ed1stMonMonth, "QLineEdit", nullptr),
        C(ScaleRoot, "QGraphicsView", nullptr),
        C(ControlRootItem, "QGraphicsProxyWidget", nullptr),
        C(ControlRoot, "QWidget", nullptr),
        C(TabControl1, "QTabWidget", nullptr),
        C(TabItem1, "QWidget", nullptr),
        C(TabItem2, "QWidget", nullptr),
        C(TabItem3, "QWidget", nullptr),
        C(TabItem4, "QWidget", nullptr),
        C(TabItem5, "QWidget", nullptr),
        C(TabItem6, "QWidget", nullptr),
        C(TabItem7, "QWidget", nullptr),
        C(StatusBar1, "QStatusBar", nullptr),
        C(lblDateTime, "QLabel", u""),
        C(Text1, "QLabel", u"Scale:"),
        C(ScaleTrack, "quillory::controls::TrackBar", nullptr),
        C(TextScale, "QLabel", u"100%"),
        C(Timer1, "QTimer", nullptr),
        C(GroupBox2, "QGroupBox", u"Date"),
        C(edDate, "QLineEdit", nullptr),
        C(edDaysAway, "QLineEdit", nullptr),
        C(edShortDate, "QLineEdit", nullptr),
        C(GroupBox1, "QGroupBox", u"Days"),
        C(edDaysinYear, "QLineEdit", nullptr),
        C(Label1, "QLabel", u"Day of the Year"),
        C(edDayofYear, "QLineEdit", nullptr),
        C(Label2, "QLabel", u"Left in Month"),
        C(edLeftDayM, "QLineEdit", nullptr),
        C(Label3, "QLabel", u"Left in the Year"),
        C(edDaysLeft, "QLineEdit", nullptr),
        C(GroupBox3, "QGroupBox", u"Weeks"),
        C(edWeeksinYear, "QLineEdit", nullptr),
        C(Label4, "QLabel", u"Week of the Year"),
        C(edWeekofYear, "QLineEdit", nullptr),
        C(Label6, "QLabel", u"Left in the Year"),
        C(edWeeksLeft, "QLineEdit", nullptr),
        C(GroupBox4, "QGroupBox", u"Months"),
        C(edMonthsinYear, "QLineEdit", u"12"),
        C(Label7, "QLabel", u"Month of the Year"),
        C(edMonthofYear, "QLineEdit", nullptr),
        C(Label9, "QLabel", u"Left in the Year"),
        C(edMonthsLeft, "QLineEdit", nullptr),
        C(GroupBox9, "QGroupBox", u"In Month"),
        C(Label65, "QLabel", u"Weekdays"),
        C(edWeekDaysinMonth, "QLineEdit", nullptr),
        C(Label39, "QLabel", u"Days"),
        C(edDaysinMonth, "QLineEdit", nullptr),
        C(Label46, "QLabel", u"Weekends"),
        C(edweekends, "QLineEdit", nullptr),
        C(Label14, "QLabel", u"Digit :  "),
        C(edDigit, "QLineEdit", nullptr),
        C(International, "QLabel", u"International :  "),
        C(edInt, "QLineEdit", nullptr),
        C(Label11, "QLabel", u"SQL :  "),
        C(edSQL, "QLineEdit", nullptr),
        C(Label16, "QLabel", u"UNIX :  "),
        C(edUnix, "QLineEdit", nullptr),
        C(Label12, "QLabel", u"Delphi:"),
        C(edDelphi, "QLineEdit", nullptr),
        C(Label10, "QLabel", u"ISO 8601 :"),
        C(edISO8601, "QLineEdit", nullptr),
        C(Label15, "QLabel", u"Julian :"),
        C(edJulian, "QLineEdit", nullptr),
        C(Label23, "QLabel", u"New Years :"),
        C(edNewYears, "QLineEdit", nullptr),
        C(edD2NY, "QLineEdit", nullptr),
        C(Label59, "QLabel", u"Good Friday :"),
        C(edGFriday, "QLineEdit", nullptr),
        C(ed2GF, "QLineEdit", nullptr),
        C(Label22, "QLabel", u"Easter Sunday :  "),
        C(edEaster, "QLineEdit", nullptr),
        C(edD2Easter, "QLineEdit", nullptr),
        C(Label56, "QLabel", u"Halloween :"),
        C(edHalloween, "QLineEdit", nullptr),
        C(edD2Halloween, "QLineEdit", nullptr),
        C(Label21, "QLabel", u"Christmas :  "),
        C(edChristmas, "QLineEdit", nullptr),
        C(edD2XMas, "QLineEdit", nullptr),
        C(Label57, "QLabel", u"Days Until Next"),
        C(Label58, "QLabel", u"Friday 13th:"),
        C(mem13, "quillory::controls::Memo", nullptr),
        C(Label20, "QLabel", u"Dates Next Year (if passed) :  "),
        C(memNxt, "quillory::controls::Memo", nullptr),
        C(Label66, "QLabel", u"Quarters:"),
        C(memQuarters, "quillory::controls::Memo", nullptr),
        C(Label33, "QLabel", u"Start Date:"),
        C(lblStartDate, "QLabel", u""),
        C(Label32, "QLabel", u"End Date:"),
        C(lblEndDate, "QLabel", u""),
        C(Label35, "QLabel", u"Days Between:"),
        C(edDaysBetween, "QLineEdit", nullptr),
        C(Label28, "QLabel", u"Weeks Between:"),
        C(edWeeksBetween, "QLineEdit", nullptr),
        C(Label31, "QLabel", u"Months Between:"),
        C(edMonthsBetween, "QLineEdit", nullptr),
        C(Label38, "QLabel", u"Years Between:"),
        C(edYearsBetween, "QLineEdit", nullptr),
        C(Label29, "QLabel", u"Day Span:"),
        C(edDaySpan, "QLineEdit", nullptr),
        C(Label37, "QLabel", u"Week Span:"),
        C(edWeekSpan, "QLineEdit", nullptr),
        C(Label36, "QLabel", u"Month Span:"),
        C(edMonthSpan, "QLineEdit", nullptr),
        C(Label34, "QLabel", u"Year Span:"),
        C(edYearSpan, "QLineEdit", nullptr),
        C(Label53, "QLabel", u"Hours:"),
        C(edHours, "QLineEdit", nullptr),
        C(Label54, "QLabel", u"Minutes:"),
        C(edMinutes, "QLineEdit", nullptr),
        C(Label55, "QLabel", u"Seconds:"),
        C(edSeconds, "QLineEdit", nullptr),
        C(Label30, "QLabel", u"WeekDays:"),
        C(edWeekDays, "QLineEdit", nullptr),
        C(edAge, "QLineEdit", nullptr),
        C(edZodiac, "QLineEdit", nullptr),
        C(GroupBox6, "QGroupBox", u"Start Date and Time"),
        C(Label45, "QLabel", u"Year"),
        C(Label44, "QLabel", u"Month"),
        C(Label43, "QLabel", u"Day"),
        C(Label42, "QLabel", u"Hour"),
        C(Label41, "QLabel", u"Minute"),
        C(Label40, "QLabel", u"Second"),
        C(sbStartYr, "quillory::controls::SpinBox", nullptr),
        C(sbStartMth, "quillory::controls::SpinBox", nullptr),
        C(sbStartDay, "quillory::controls::SpinBox", nullptr),
        C(sbStartHr, "quillory::controls::SpinBox", nullptr),
        C(sbStartMin, "quillory::controls::SpinBox", nullptr),
        C(sbStartSec, "quillory::controls::SpinBox", nullptr),
        C(rbNowStart, "QRadioButton", u"Now"),
        C(GroupBox5, "QGroupBox", u"End Date and Time"),
        C(Label52, "QLabel", u"Year"),
        C(Label51, "QLabel", u"Month"),
        C(Label50, "QLabel", u"Day"),
        C(Label49, "QLabel", u"Hour"),
        C(Label48, "QLabel", u"Minute"),
        C(Label47, "QLabel", u"Second"),
        C(sbEndYr, "quillory::controls::SpinBox", nullptr),
        C(sbEndMth, "quillory::controls::SpinBox", nullptr),
        C(sbEndDay, "quillory::controls::SpinBox", nullptr),
        C(SbEndHr, "quillory::controls::SpinBox", nullptr),
        C(sbEndMin, "quillory::controls::SpinBox", nullptr),
        C(sbEndSec, "quillory::controls::SpinBox", nullptr),
        C(rbNowEnd, "QRadioButton", u"Now"),
        C(Button1, "QPushButton", u"Go..."),
        C(Calendar2, "quillory::controls::MonthCalendar", nullptr),
        C(cbNum, "QComboBox", nullptr),
        C(cbDay, "QComboBox", nullptr),
        C(btnFind, "QPushButton", u"Go..."),
        C(memFind, "quillory::controls::Memo", nullptr),
        C(GroupBox8, "QGroupBox", u"Time"),
        C(Label63, "QLabel", u"Hour / Minute / Second:"),
        C(nbHour, "quillory::controls::NumberBox", nullptr),
        C(Label62, "QLabel", u":"),
        C(nbMin, "quillory::controls::NumberBox", nullptr),
        C(Label64, "QLabel", u":"),
        C(nbSec, "quillory::controls::NumberBox", nullptr),
        C(edAddSub, "QLineEdit", nullptr),
        C(GroupBox7, "QGroupBox", u"'Subtract from' / 'Add to' Date"),
        C(Label61, "QLabel", u"Year"),
        C(Label60, "QLabel", u"Month"),
        C(Label19, "QLabel", u"Day"),
        C(Label18, "QLabel", u"Hour"),
        C(Label17, "QLabel", u"Minute"),
        C(Label13, "QLabel", u"Second"),
        C(sbsaYear, "quillory::controls::SpinBox", nullptr),
        C(sbsaMonth, "quillory::controls::SpinBox", nullptr),
        C(sbsaDay, "quillory::controls::SpinBox", nullptr),
        C(sbsaHour, "quillory::controls::SpinBox", nullptr),
        C(sbsaMinute, "quillory::controls::SpinBox", nullptr),
        C(sbsaSecond, "quillory::controls::SpinBox", nullptr),
        C(Label70, "QLabel", u"Universal Date / Time :"),
        C(edUT, "QLineEdit", nullptr),
        C(Label71, "QLabel", u"TimeZone :"),
        C(edTZName, "QLineEdit", nullptr),
        C(cbDLSavings, "QCheckBox", u"Is Daylight Savings"),
        C(Label72, "QLabel", u"UTC Offset :"),
        C(edTZNameAbb, "QLineEdit", nullptr),
        C(edTZLocTimeType, "QLineEdit", nullptr),
        C(GroupBox10, "QGroupBox", u"Time Start"),
        C(Label74, "QLabel", u"Hour / Min / Sec:"),
        C(HrStart, "quillory::controls::NumberBox", nullptr),
        C(Label73, "QLabel", u":"),
        C(MinStart, "quillory::controls::NumberBox", nullptr),
        C(Label75, "QLabel", u":"),
        C(SecStart, "quillory::controls::NumberBox", nullptr),
        C(GroupBox11, "QGroupBox", u"Time End"),
        C(Label77, "QLabel", u"Hour / Min / Sec:"),
        C(HrEnd, "quillory::controls::NumberBox", nullptr),
        C(Label76, "QLabel", u":"),
        C(MinEnd, "quillory::controls::NumberBox", nullptr),
        C(Label78, "QLabel", u":"),
        C(SecEnd, "quillory::controls::NumberBox", nullptr),
        C(edTime, "QLineEdit", nullptr),
        C(btnTimeGo, "QPushButton", u"Go..."),
        C(Image1, "QLabel", nullptr),
        C(Label67, "QLabel", u"Quillory"),
        C(VP, "QGraphicsView", nullptr),
        C(FloatAnimation1, "QVariantAnimation", nullptr),
        C(FloatAnimation2, "QVariantAnimation", nullptr),
        C(Button2, "QPushButton", u"Home"),
        C(Button3, "QPushButton", u"Email"),
        C(Label26, "QLabel", u"First Day Of Week: "),
        C(ceDayofWeek, "QComboBox", nullptr),
        C(cbweekNumbers, "QCheckBox", u"Show Week Numbers"),
        C(cbAnimate, "QCheckBox", u"Animate On / Off"),
        C(Label27, "QLabel", u"Date Format: "),
        C(cbDateFormat, "QComboBox", nullptr),
        C(edExample, "QLineEdit", nullptr),
        C(Label69, "QLabel", u"Custom Date Format:"),
        C(ceCustomFormat, "quillory::controls::ClearingEdit", nullptr),
        C(edCustomFormat, "QLineEdit", nullptr),
        C(Label68, "QLabel", u"The custom Format will be saved to the Date Format options (bottom).  Only one custom format can be saved."),
        C(Expander1, "quillory::controls::Expander", nullptr),
        C(Memo1, "quillory::controls::Memo", nullptr),
};

#undef C

}  // namespace

TEST_F(MainWindowTest, EveryControlHasItsNameKindAndText) {
    for (const ControlRow& row : kControls) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(row.name);
        const QObject* control = row.get(f());
        // A fatal check, since the lines below dereference the pointer. The first null field ends
        // the whole test, and the rows after it are not examined.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), name);
        // inherits also accepts a subclass, so a row may name a base class of the real control.
        // The streamed class name shows what was actually found when the check fails.
        EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
        // The proxy is an item held by the graphics scene, not a QObject child of the window or of
        // ControlRoot, so find cannot reach it by name.
        if (name != QStringLiteral("ControlRootItem")) {
            // Compares pointers, not just names, so a second object with the same name that is
            // found earlier also fails here.
            EXPECT_EQ(find(name), control);
        }
        if (row.text) {
            EXPECT_EQ(shownText(control), QString::fromUtf16(row.text));
        }
    }
    // These fields have no row in the table and are checked by hand. Form1 must point back to the
    // window that owns the form.
    EXPECT_EQ(f().Form1, window.get());
    EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(f().T3D->text(), QStringLiteral("Brindlewick"));
    EXPECT_NE(f().Image3D1, nullptr);
}

TEST_F(MainWindowTest, EditsAreOutputsAndSomeAreLocked) {
    // findChildren sees only descendants of the object it is called on, so the edits in Panel1 are
    // gathered by a search of their own and appended. The loop picks up new edits by itself: one
    // that is named and not exempted below has to be read-only.
    for (QLineEdit* edit : f().ControlRoot->findChildren<QLineEdit*>() + f().Panel1->findChildren<QLineEdit*>()) {
        // Only the custom pattern box and the world clock's search and moment take text; spin and
        // number boxes have their own kinds.
        const bool typed = edit == f().ceCustomFormat || edit == f().edZoneSearch || edit == f().edConvertMoment;
        if (edit->objectName().isEmpty() || typed || qobject_cast<controls::NumberBox*>(edit)) continue;
        // A spin box's inner editor is a QLineEdit child to which Qt gives an object name, so the
        // test for an empty name does not filter it out. Its parent's type does.
        if (qobject_cast<QAbstractSpinBox*>(edit->parent())) continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_TRUE(edit->isReadOnly());
    }
    EXPECT_FALSE(f().ceCustomFormat->isReadOnly());
    // Disabled and without focus, which goes further than read-only: a read-only edit can still be
    // focused and have its text selected.
    EXPECT_FALSE(f().edCustomFormat->isEnabled());
    EXPECT_EQ(f().edCustomFormat->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(f().ceCustomFormat->text().isEmpty());
    EXPECT_TRUE(f().mem13->isReadOnly());
    EXPECT_TRUE(f().memNxt->isReadOnly());
    EXPECT_TRUE(f().memQuarters->isReadOnly());
    EXPECT_TRUE(f().Memo1->isReadOnly());
    // The exception among the five memos checked here: the text in memFind can be edited by the
    // user.
    EXPECT_FALSE(f().memFind->isReadOnly());
}

// QLineEdit::setText leaves the cursor at the end, which scrolls a long text so that its beginning
// is hidden. A cursor position of 0 shows that these outputs move it back after each new text.
// Three edits stand for the rest.
TEST_F(MainWindowTest, OutputsShowTheBeginningOfANewText) {
    for (QLineEdit* edit : {f().edLast, f().edAddSub, f().edUT}) {
        edit->setText(QStringLiteral("Wednesday 31 of December 2025 and a good deal more text than fits"));
        EXPECT_EQ(edit->cursorPosition(), 0) << edit->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, TabsInOrderWithTheirCaptions) {
    // Compared exactly, so the leading blank in " Standards" is part of the expected caption.
    const QStringList captions = {QStringLiteral("Date"),         QStringLiteral(" Standards"),
                                  QStringLiteral("Dates"),        QStringLiteral("Range Calcs"),
                                  QStringLiteral("Calculations"), QStringLiteral("Time"),
                                  QStringLiteral("Settings")};
    QTabWidget* tabs = f().TabControl1;
    // Fatal, so that the loop below runs only when there is one tab for each of the seven captions
    // and pages. An added tab fails here until both lists are extended.
    ASSERT_EQ(tabs->count(), 7);
    const QWidget* pages[] = {f().TabItem1, f().TabItem2, f().TabItem3, f().TabItem4,
                              f().TabItem5, f().TabItem6, f().TabItem7};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
        // Ties each field to its position: TabItem1 must be page 0 and TabItem7 page 6. Pages
        // swapped under unchanged captions would pass the text check but not this one.
        EXPECT_EQ(tabs->widget(i), pages[i]);
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(MainWindowTest, SpinBoxesStartWithTheirValuesAndRanges) {
    const struct {
        // A pointer to member lets the table name the boxes without a window; f().*c.box then
        // picks the box from the current one.
        controls::SpinBox* Form::*box;
        // Months and days start at 1, the lowest value of their range, and the other boxes at 0.
        // The six sbsa boxes also accept negative amounts, down to -9999.
        double value, minimum, maximum;
        bool fractions;
    } cases[] = {
        {&Form::sbStartYr, 0, 0, 9999, true},  {&Form::sbStartMth, 1, 1, 12, true},
        {&Form::sbStartDay, 1, 1, 31, true},   {&Form::sbStartHr, 0, 0, 23, true},
        {&Form::sbStartMin, 0, 0, 59, true},   {&Form::sbStartSec, 0, 0, 59, true},
        {&Form::sbEndYr, 0, 0, 9999, true},    {&Form::sbEndMth, 1, 1, 12, true},
        {&Form::sbEndDay, 1, 1, 31, true},     {&Form::SbEndHr, 0, 0, 23, true},
        {&Form::sbEndMin, 0, 0, 59, true},     {&Form::sbEndSec, 0, 0, 59, true},
        {&Form::sbsaYear, 0, -9999, 9999, true}, {&Form::sbsaMonth, 0, -9999, 9999, true},
        {&Form::sbsaDay, 0, -9999, 9999, true},  {&Form::sbsaHour, 0, -9999, 9999, true},
        {&Form::sbsaMinute, 0, -9999, 9999, true}, {&Form::sbsaSecond, 0, -9999, 9999, true},
    };
    for (const auto& c : cases) {
        const controls::SpinBox* box = f().*c.box;
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->value(), c.value);
        EXPECT_EQ(box->minimum(), c.minimum);
        EXPECT_EQ(box->maximum(), c.maximum);
        EXPECT_EQ(box->takesFractions(), c.fractions);
        // QString::number writes 0.0 as "0" and 1.0 as "1", so a box that takes fractions must
        // still show a whole value without a decimal point or trailing zeros.
        EXPECT_EQ(box->text(), QString::number(c.value));
    }
    // The year box: whole numbers 0 to 9999 (its layout value 1629 is replaced at start-up).
    EXPECT_FALSE(f().spYear->takesFractions());
    EXPECT_EQ(f().spYear->minimum(), 0);
    EXPECT_EQ(f().spYear->maximum(), 9999);
}

TEST_F(MainWindowTest, NumberBoxesStartWithTheirValuesAndMaximum) {
    // The Time tab's boxes start at 1 too, but the zone refresh at the end of start-up's year
    // refresh puts the clock's time of day (10:30:15) into them.
    const struct {
        // The start and end boxes of the Time tab expect the same time, because both are filled
        // from the one fixed moment. If FixedNow changes, the 10, 30 and 15 below have to change
        // with it.
        controls::NumberBox* Form::*box;
        int value;
        int maximum;
    } cases[] = {
        {&Form::nbHour, 1, 23},    {&Form::nbMin, 1, 59},    {&Form::nbSec, 1, 59},
        {&Form::HrStart, 10, 23},  {&Form::MinStart, 30, 59}, {&Form::SecStart, 15, 59},
        {&Form::HrEnd, 10, 23},    {&Form::MinEnd, 30, 59},   {&Form::SecEnd, 15, 59},
    };
    for (const auto& c : cases) {
        const controls::NumberBox* box = f().*c.box;
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->value(), c.value);
        EXPECT_EQ(box->maximum(), c.maximum);
    }
}

TEST_F(MainWindowTest, ListsHoldTheirEntries) {
    EXPECT_EQ(entries(f().cbNum), QStringList({QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
                                              QStringLiteral("4th"), QStringLiteral("5th"), QStringLiteral("Last")}));
    EXPECT_EQ(f().cbNum->currentIndex(), 0);
    // The two weekday lists are numbered differently. Sunday is index 0 here but 7 in ceDayofWeek,
    // where index 0 is "Local Default"; Monday to Saturday are 1 to 6 in both. An index can
    // therefore not be carried from one list to the other without treating Sunday separately.
    EXPECT_EQ(entries(f().cbDay),
              QStringList({QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                           QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                           QStringLiteral("Saturday")}));
    EXPECT_EQ(f().cbDay->currentIndex(), 0);
    EXPECT_EQ(entries(f().ceDayofWeek),
              QStringList({QStringLiteral("Local Default"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                           QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                           QStringLiteral("Saturday"), QStringLiteral("Sunday")}));
    // The first ten patterns are fixed; the eleventh is the custom entry, restored at start-up.
    const QStringList formats = entries(f().cbDateFormat);
    // The count is all that is checked of the custom entry. mid(0, 10) below leaves it out, so its
    // text may be anything.
    ASSERT_EQ(formats.size(), 11);
    EXPECT_EQ(formats.mid(0, 10),
              QStringList({QStringLiteral("d/m/y"), QStringLiteral("dd/mm/yy"), QStringLiteral("ddd d of mmm yyyy"),
                           QStringLiteral("dddd d of mmmm yyyy"), QStringLiteral("m/d/y"), QStringLiteral("mm/dd/yy"),
                           QStringLiteral("mm/dd/yyyy"), QStringLiteral("y/m/d"), QStringLiteral("yy/mm/dd"),
                           QStringLiteral("yyyy/mm/dd")}));
}

TEST_F(MainWindowTest, HelpTextHasItsThirteenLines) {
    // Trailing blanks count. Twelve of the thirteen lines end in one, and the "dddddd" line does
    // not, so an editor that strips blanks inside the literals would break the comparison.
    EXPECT_EQ(Lines(f().Memo1),
              QStringList({QStringLiteral("d = Day number no-leading 0 "), QStringLiteral("dd = Day number as 2 digits "),
                           QStringLiteral("ddd = Day using ShortDayNames (Sun) "),
                           QStringLiteral("dddd = Day using LongDayNames (Sunday) "),
                           QStringLiteral("ddddd = Day in ShortDateFormat "),
                           QStringLiteral("dddddd = Day in LongDateFormat"),
                           QStringLiteral("m = Month number no-leading 0 "),
                           QStringLiteral("mm = Month number as 2 digits "),
                           QStringLiteral("mmm = Month using ShortDayNames (Jan) "),
                           QStringLiteral("mmmm = Month using LongDayNames (January) "),
                           QStringLiteral("y = Year last 2 digits "), QStringLiteral("yy = Year last 2 digits "),
                           QStringLiteral("yyyy = Year as 4 digits ")}));
    EXPECT_TRUE(f().Expander1->isExpanded());
    // The help text is disabled as well as read-only, while the expander around it starts open so
    // that the text can be seen.
    EXPECT_FALSE(f().Memo1->isEnabled());
    EXPECT_EQ(f().Expander1->bar()->text(), QStringLiteral("Help - Custom Format"));
}

TEST_F(MainWindowTest, FontsAndAlignments) {
    // pointSize returns -1 for a font whose size was set in pixels, so this also requires the size
    // to be given in points.
    EXPECT_EQ(f().edCentury->font().pointSize(), 12);
    EXPECT_EQ(f().edRoman->font().pointSize(), 12);
    // alignment() carries the vertical flag as well, so the horizontal one is masked out before
    // the comparison.
    EXPECT_EQ(f().edCentury->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(f().edDate->font().bold());
    EXPECT_TRUE(f().edAge->font().bold() && f().edAge->font().italic());
    EXPECT_TRUE(f().edTime->font().bold() && f().edTime->font().italic());
    EXPECT_TRUE(f().edAddSub->font().bold());
    EXPECT_TRUE(f().Label33->font().bold());
    EXPECT_EQ(f().Label67->font().pointSize(), 36);
    EXPECT_TRUE(f().Label67->font().bold() && f().Label67->font().italic());
    EXPECT_EQ(f().lblDateTime->font().pointSize(), 11);
    // width() is in the widget's own coordinates. A transform on the view that hosts the tab area
    // does not change it, so the numbers are the layout sizes, whatever the scale.
    EXPECT_EQ(f().edAge->width(), 409);
    EXPECT_EQ(f().edDayofYear->width(), 46);
    EXPECT_EQ(f().edDigit->width(), 169);
    EXPECT_EQ(f().Calendar2->size(), QSize(305, 185));
}

TEST_F(MainWindowTest, TheTabAreaIsHostedInAScalableView) {
    EXPECT_EQ(f().ControlRootItem->widget(), f().ControlRoot);
    // The proxy has to be in the very scene that ScaleRoot displays; in another scene the tab area
    // would exist but not be visible in the view.
    EXPECT_EQ(f().ControlRootItem->scene(), f().ScaleRoot->scene());
    EXPECT_EQ(f().TabControl1->parentWidget(), f().ControlRoot);
    EXPECT_EQ(f().ScaleTrack->value(), 1.0);
    EXPECT_EQ(f().ScaleTrack->minimum(), 5);
    EXPECT_EQ(f().ScaleTrack->maximum(), 20);
    // Only the timer's state is read. The interval is in milliseconds, so 1000 means one tick a
    // second, and none arrives during the test because it does not run the event loop.
    EXPECT_TRUE(f().Timer1->isActive());
    EXPECT_EQ(f().Timer1->interval(), 1000);
}

TEST_F(MainWindowTest, StartUpPutsTheCurrentYearAndTheCreationMomentInPlace) {
    // The year comes from the fixed clock, which shows that start-up has replaced the layout
    // value.
    EXPECT_EQ(f().spYear->value(), 2013);
    EXPECT_EQ(f().spYear->text(), QStringLiteral("2013"));
    // Includes the time of day down to the 250 milliseconds. Both calendars must hold the complete
    // moment, so one that cut its value to midnight would fail although it showed the same day.
    const DateTime created = ComposeDateTime(2013, 2, 5, 10, 30, 15, 250);
    EXPECT_EQ(f().Calendar1->value(), created);
    EXPECT_EQ(f().Calendar2->value(), created);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillory - Brindlewick"));
    // Start-up must finish without sending a message through the callback given in SetUp; a single
    // one would leave an entry here.
    EXPECT_TRUE(shown.empty());
}
