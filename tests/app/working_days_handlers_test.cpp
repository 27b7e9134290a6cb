// Working days through the real window: the working week's check boxes from the locale, saved in
// a section of their own and restored; the working days and holidays of a "Range Calcs" span with
// the end date left out and included; "Add working days" on "Calculations".
#include "app/handlers/working_days_handlers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>

#include "app/handlers/work_calendar.h"
#include "services/settings_path.h"
#include "tests/app/fixed_clock_window.h"
#include "toolkit/holiday_presets.h"
#include "toolkit/holiday_rule_text.h"

using namespace quillory;
using app::Form;

namespace {

// Christmas 2012 falls on a Tuesday, Boxing Day on the Wednesday, New Year's Day 2013 on a Tuesday.
HolidaySet Christmas() {
    return {ParseRuleText(u"Christmas Day: 12-25, observed next working day"),
            ParseRuleText(u"Boxing Day: 12-26, observed next working day"),
            ParseRuleText(u"New Year's Day: 01-01, observed next working day")};
}

struct WorkingDaysTest : FixedClockWindowTest {
    QTemporaryDir dir;
    void SetUp() override {
        services::SetSettingsFileOverride(QFile::encodeName(dir.filePath(QStringLiteral("quillory.ini"))).toStdString());
        FixedClockWindowTest::SetUp();
        f().cbAnimate->setChecked(false);  // tab changes without the fly-in
    }
    void clickTab(const QString& caption) {
        QTabBar* bar = f().TabControl1->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == caption) f().TabControl1->setCurrentIndex(i);
        }
    }
    void go(const views::DateTimeBoxes& start, const views::DateTimeBoxes& end) {
        const controls::SpinBox* boxes[] = {f().sbStartYr, f().sbStartMth, f().sbStartDay, f().sbEndYr, f().sbEndMth,
                                            f().sbEndDay};
        const double values[] = {start.year, start.month, start.day, end.year, end.month, end.day};
        for (int i = 0; i < 6; ++i) const_cast<controls::SpinBox*>(boxes[i])->setValue(values[i]);
        f().Button1->click();
    }
    QString text(QLineEdit* Form::*edit) { return (f().*edit)->text(); }
};

TEST_F(WorkingDaysTest, TheEndDateStartsIncludedSoThatTheCountAgreesWithWeekDays) {
    EXPECT_TRUE(f().cbIncludeEndDate->isChecked());
    EXPECT_FALSE(f().edDaysInclusive->isHidden());
    go({2026, 1, 1, 0, 0, 0}, {2026, 12, 16, 0, 0, 0});
    EXPECT_EQ(text(&Form::edWeekDays), QStringLiteral("250"));
    EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("250")) << "no holidays: the two counts agree";
    EXPECT_TRUE(f().edWorkingDays->toolTip().contains(QStringLiteral("both counted")));
    f().cbIncludeEndDate->click();
    EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("249"));
    EXPECT_TRUE(f().edWorkingDays->toolTip().contains(QStringLiteral("WeekDays counts the end date too")))
        << "the tooltip says why the two differ";
}

// A list longer than the memo scrolls by whole lines: its three rows show whole, none cut by a
// scroll bar, and a line wider than the memo shows in its tooltip instead.
TEST_F(WorkingDaysTest, TheHolidaysOfALongSpanShowTheirRowsWhole) {
    app::SetHolidays(f(), HolidaySetOf(*FindHolidayPreset(u"us")));
    go({2026, 1, 1, 0, 0, 0}, {2027, 12, 31, 0, 0, 0});
    QApplication::processEvents();
    controls::Memo* memo = f().memHolidays;
    ASSERT_GT(Lines(memo).size(), 3);
    const QTextBlock third = memo->document()->findBlockByNumber(2);
    const QRectF row = memo->document()->documentLayout()->blockBoundingRect(third);
    EXPECT_LE(row.bottom(), memo->viewport()->height()) << "the third row shows whole";
}

TEST_F(WorkingDaysTest, GoCountsTheWorkingDaysOfTheSpanItMeasured) {
    app::SetHolidays(f(), Christmas());
    f().cbIncludeEndDate->click();  // the end date left out
    go({2012, 12, 20, 0, 0, 0}, {2013, 1, 7, 0, 0, 0});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(text(&Form::edDaysBetween), QStringLiteral("18")) << "the span's own fields are there too";
    EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("9")) << "12 weekdays, 3 holidays; 7 January left out";
    EXPECT_EQ(text(&Form::edHolidays), QStringLiteral("3"));
    EXPECT_EQ(Lines(f().memHolidays),
              (QStringList{QStringLiteral("Tuesday 25 of December 2012  Christmas Day"),
                           QStringLiteral("Wednesday 26 of December 2012  Boxing Day"),
                           QStringLiteral("Tuesday 1 of January 2013  New Year's Day")}));
    EXPECT_TRUE(f().edDaysInclusive->isHidden());

    f().cbIncludeEndDate->click();
    EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("10"));
    EXPECT_EQ(text(&Form::edDaysInclusive), QStringLiteral("19"));
    EXPECT_FALSE(f().edDaysInclusive->isHidden());
    EXPECT_EQ(text(&Form::edDaysBetween), QStringLiteral("18")) << "both readings at once";

    // Boxes changed without "Go...": the switch counts the span whose fields are shown.
    f().sbEndMth->setValue(3);
    f().cbIncludeEndDate->click();
    EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("9"));
    EXPECT_TRUE(text(&Form::edDaysInclusive).isEmpty());
    EXPECT_TRUE(f().edDaysInclusive->isHidden());

    // A new working week counts the same span again: Mondays 24 and 31 December are no longer in it.
    f().cbWorkMon->click();
    EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("7"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(WorkingDaysTest, ARefusedSpanLeavesTheCountsOfTheLastOne) {
    f().cbIncludeEndDate->click();  // the end date left out
    go({2012, 12, 20, 0, 0, 0}, {2013, 1, 7, 0, 0, 0});
    ASSERT_EQ(text(&Form::edWorkingDays), QStringLiteral("12"));
    const struct {
        views::DateTimeBoxes start, end;
        const char16_t* message;
    } cases[] = {
        {{2013, 1, 8, 0, 0, 0}, {2013, 1, 7, 0, 0, 0}, u"StartDate must be before the End Date"},
        {{2013, 2, 30, 0, 0, 0}, {2013, 3, 7, 0, 0, 0}, u"'2013/2/30 0:0:0.0' is not a valid date and time."},
    };
    for (const auto& c : cases) {
        shown.clear();
        go(c.start, c.end);
        EXPECT_EQ(shown, std::vector<std::u16string>{c.message});
        EXPECT_EQ(text(&Form::edWorkingDays), QStringLiteral("12"));
        f().cbIncludeEndDate->click();  // still the span measured first
        EXPECT_EQ(text(&Form::edWorkingDays), f().cbIncludeEndDate->isChecked() ? QStringLiteral("13") : QStringLiteral("12"));
        f().cbIncludeEndDate->click();
    }
}

TEST_F(WorkingDaysTest, AddWorkingDaysFollowsItsNumberTheTabAndTheWorkingWeek) {
    app::SetHolidays(f(), {ParseRuleText(u"Test Day: 02-07")});  // Thursday 7 February 2013
    EXPECT_FALSE(f().lblAddWorkingDaysRule->text().isEmpty());
    // Calendar2 holds Tuesday 5 February 2013.
    f().sbAddWorkingDays->setValue(2);
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Friday 8 of February 2013"));
    EXPECT_EQ(Lines(f().memSkippedHolidays), QStringList{QStringLiteral("Thursday 7 of February 2013  Test Day")});
    f().sbAddWorkingDays->setValue(-1);
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Monday 4 of February 2013"));
    EXPECT_TRUE(Lines(f().memSkippedHolidays).isEmpty());

    // Like the offset above it, a new day of the calendar shows when the tab is shown.
    f().Calendar1->setValue(ComposeDate(2013, 2, 11));
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Monday 4 of February 2013"));
    clickTab(QStringLiteral("Calculations"));
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Friday 8 of February 2013"));

    f().sbAddWorkingDays->setValue(1);  // from Monday 11
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Tuesday 12 of February 2013"));
    f().cbWorkTue->click();
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Wednesday 13 of February 2013"));
    f().cbWorkTue->click();

    // The start day is never counted: Saturday + 5 is Friday, Saturday - 1 is Friday.
    f().Calendar2->setValue(ComposeDate(2013, 2, 16));
    f().sbAddWorkingDays->setValue(5);
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Friday 22 of February 2013"));
    f().sbAddWorkingDays->setValue(-1);
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("Friday 15 of February 2013"));
    f().cbWorkTue->click();

    // No working day left: said in the result, not in a box.
    for (QCheckBox* day : {f().cbWorkMon, f().cbWorkWed, f().cbWorkThu, f().cbWorkFri}) {
        day->click();
    }
    EXPECT_EQ(text(&Form::edAddWorkingDays), QStringLiteral("The working week has no working day."));
    EXPECT_TRUE(shown.empty());
}

// The date reader's function takes the window's week and holidays as they are when it is made.
TEST_F(WorkingDaysTest, TheReadersFunctionCountsWithTheWindowsWeekAndHolidays) {
    app::SetHolidays(f(), Christmas());
    const auto add = app::WorkingDaysAdderOf(f());
    f().cbWorkThu->click();
    EXPECT_EQ(add(ComposeDate(2012, 12, 24), 1), ComposeDate(2012, 12, 27)) << "over Christmas and Boxing Day";
    EXPECT_EQ(app::WorkingDaysAdderOf(f())(ComposeDate(2012, 12, 24), 1), ComposeDate(2012, 12, 28))
        << "Thursdays no longer worked";
}

// The working week's own file: a settings file in a folder of the test's own.
struct WorkingWeekSettingsTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quillory.ini"));
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
        SetClockSource(FixedNow);
    }
    void TearDown() override {
        window.reset();
        SetClockSource(nullptr);
    }
    Form& open() {
        window = std::make_unique<MainWindow>([](const std::u16string&) {});
        return window->form();
    }
    void close() {
        window->close();
        window.reset();
    }
    QByteArray load() const {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    static QByteArray section(const QByteArray& file, const QByteArray& name) {
        const qsizetype begin = file.indexOf("[" + name + "]");
        if (begin < 0) return {};
        const qsizetype end = file.indexOf("\n[", begin);
        return file.mid(begin, end < 0 ? -1 : end + 1 - begin);
    }
    static std::vector<bool> week(const Form& f) {
        std::vector<bool> days;
        for (QCheckBox* day : {f.cbWorkMon, f.cbWorkTue, f.cbWorkWed, f.cbWorkThu, f.cbWorkFri, f.cbWorkSat, f.cbWorkSun})
            days.push_back(day->isChecked());
        return days;
    }
};

TEST_F(WorkingWeekSettingsTest, TheLocalesWeekUntilSetThenItsOwnSection) {
    EXPECT_EQ(week(open()), (std::vector<bool>{true, true, true, true, true, false, false})) << "en_US";
    close();
    const QByteArray first = load();
    EXPECT_FALSE(first.contains("[WorkingDays]")) << "nothing was set: the locale's week stays the default";

    Form& f = open();
    f.cbWorkFri->click();
    f.cbWorkSat->click();
    close();
    const QByteArray second = load();
    EXPECT_EQ(section(second, "Settings"), section(first, "Settings")) << "its seven keys as they were";
    EXPECT_EQ(section(second, "WorkingDays"),
              QByteArray("[WorkingDays]\nMonday=1\nTuesday=1\nWednesday=1\nThursday=1\nFriday=0\nSaturday=1\nSunday=0\n"));

    EXPECT_EQ(week(open()), (std::vector<bool>{true, true, true, true, false, true, false}));
    close();
    EXPECT_EQ(load(), second);
}

TEST_F(WorkingWeekSettingsTest, AMissingOrOddDayTakesTheLocales) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[WorkingDays]\nSunday=1\nMonday=no\nSaturday=0x1\n");
    out.close();
    EXPECT_EQ(week(open()), (std::vector<bool>{true, true, true, true, true, true, true}));
}

}  // namespace
