// The settings the window applies whenever the user changes them: the first day of the week
// and the week-number column of both calendars. A combo box's index set by the program runs no
// handler; a check mark set by the program does.
#include "app/window/lifecycle.h"

#include <gtest/gtest.h>

#include <QTest>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"

using namespace quillory;
using app::Form;

namespace {

struct LifecycleTest : ::testing::Test {
    std::unique_ptr<MainWindow> window;
    void SetUp() override {
        SetClockSource(FixedNow);
        window = std::make_unique<MainWindow>([](const std::u16string&) {});
    }
    void TearDown() override {
        window.reset();
        SetClockSource(nullptr);
    }
    Form& f() { return window->form(); }
};

}  // namespace

TEST_F(LifecycleTest, PickingAFirstDayOfTheWeekGivesItToBothCalendars) {
    const struct {
        Qt::Key key;
        int index;
        Qt::DayOfWeek first;
        const char* why;
    } cases[] = {
        {Qt::Key_End, 7, Qt::Sunday, "\"Sunday\" is the last entry"},
        {Qt::Key_Up, 6, Qt::Saturday, "\"Saturday\""},
        {Qt::Key_Home, 0, Qt::Sunday, "\"Local Default\": en_US starts on Sunday"},
        {Qt::Key_Down, 1, Qt::Monday, "\"Monday\""},
        {Qt::Key_Down, 2, Qt::Tuesday, "\"Tuesday\""},
    };
    // Start-up restored the default, Monday; the user steps through the closed list.
    ASSERT_EQ(f().ceDayofWeek->currentIndex(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QTest::keyClick(f().ceDayofWeek, c.key);
        EXPECT_EQ(f().ceDayofWeek->currentIndex(), c.index);
        EXPECT_EQ(f().Calendar1->firstDayOfWeek(), c.first);
        EXPECT_EQ(f().Calendar2->firstDayOfWeek(), c.first);
    }
}

TEST_F(LifecycleTest, AnIndexSetByTheProgramRunsNoHandler) {
    f().ceDayofWeek->setCurrentIndex(5);
    EXPECT_EQ(f().Calendar1->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(f().Calendar2->firstDayOfWeek(), Qt::Monday);
}

TEST_F(LifecycleTest, TheWeekNumberMarkShowsOrHidesTheColumnOnBothCalendars) {
    ASSERT_FALSE(f().Calendar1->weekNumbersShown());
    f().cbweekNumbers->click();
    EXPECT_TRUE(f().Calendar1->weekNumbersShown());
    EXPECT_TRUE(f().Calendar2->weekNumbersShown());
    f().cbweekNumbers->setChecked(false);  // the program's mark raises the change too
    EXPECT_FALSE(f().Calendar1->weekNumbersShown());
    EXPECT_FALSE(f().Calendar2->weekNumbersShown());
}
