// Each user event runs each pass once: a typed year, a day picked in the main calendar's grid
// (in the same or another year), the today button, a day picked in the second calendar, a date
// format chosen. The window's writes are watched through a plain record: the year refresh writes
// edRoman once, the day refresh edCentury once, the zone refresh edTZName once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "tests/app/fixed_clock_window.h"
#include "views/record_sink.h"

using namespace quillory;
using views::Field;
using Op = views::RecordSink::Op;

namespace {

struct PassesPerEventTest : FixedClockWindowTest {
    views::RecordSink writes;

    // A new window for each event, shown, its writes watched from here on.
    void open() {
        openWindow(FixedNow());
        f().cbAnimate->setChecked(false);  // tab changes without the fly-in
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->observeWrites(&writes);
    }
    void TearDown() override {
        window->observeWrites(nullptr);
        FixedClockWindowTest::TearDown();
    }
    int yearPasses() const { return writes.count(Op::Text, Field::edRoman); }
    int dayRefreshes() const { return writes.count(Op::Text, Field::edCentury); }
    int zoneRefreshes() const { return writes.count(Op::Text, Field::edTZName); }
};

TEST_F(PassesPerEventTest, EachEventRunsEachPassOnce) {
    const struct {
        const char* event;
        std::function<void(PassesPerEventTest&)> before;  // not counted
        std::function<void(PassesPerEventTest&)> event_;
        int years, days;
        DateTime shown;  // the main calendar's value afterwards
    } cases[] = {
        {"a year typed into the box", nullptr, [](PassesPerEventTest& t) { Retype(t.f().spYear, "2014"); }, 1, 1,
         ComposeDateTime(2014, 2, 5, 10, 30, 15, 250)},
        {"a day picked in the grid, the same year", nullptr,
         [](PassesPerEventTest& t) { ClickDay(t.f().Calendar1, 20); }, 1, 1, ComposeDate(2013, 2, 20)},
        {"a day picked in the grid, the next year",
         [](PassesPerEventTest& t) { t.f().Calendar1->setValue(ComposeDate(2013, 12, 30)); },
         [](PassesPerEventTest& t) { ClickDay(t.f().Calendar1, 33); }, 1, 1, ComposeDate(2014, 1, 2)},
        {"the day already picked, picked again",
         [](PassesPerEventTest& t) { t.f().Calendar1->setValue(ComposeDate(2013, 2, 5)); },
         [](PassesPerEventTest& t) { ClickDay(t.f().Calendar1, 5); }, 0, 1, ComposeDate(2013, 2, 5)},
        // The year's guard refuses the year: the day-picked event's own day refresh is the one.
        {"a day picked in the grid before 1629",
         [](PassesPerEventTest& t) { t.f().Calendar1->setValue(ComposeDate(1600, 3, 1)); },
         [](PassesPerEventTest& t) { ClickDay(t.f().Calendar1, 2); }, 0, 1, ComposeDate(1600, 3, 2)},
        {"the today button, from another year",
         [](PassesPerEventTest& t) { t.f().Calendar1->setValue(ComposeDate(2012, 6, 1)); },
         [](PassesPerEventTest& t) { QTest::mouseClick(t.f().Calendar1->todayButton(), Qt::LeftButton); }, 1, 1,
         ComposeDate(2013, 2, 5)},
        {"a day picked in the second calendar, the next year",
         [](PassesPerEventTest& t) {
             t.f().TabControl1->setCurrentIndex(4);  // "Calculations"
             t.f().Calendar2->setValue(ComposeDate(2013, 12, 30));
         },
         [](PassesPerEventTest& t) { ClickDay(t.f().Calendar2, 33); }, 1, 1,
         ComposeDateTime(2014, 1, 2, 10, 30, 15, 250)},  // the main calendar keeps its time of day
        {"a date format chosen", nullptr,
         [](PassesPerEventTest& t) { QTest::keyClick(t.f().cbDateFormat, Qt::Key_Home); }, 1, 1,
         ComposeDateTime(2013, 2, 5, 10, 30, 15, 250)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        open();
        if (c.before) c.before(*this);
        QCoreApplication::processEvents();  // the grid laid out as shown
        writes.clear();
        c.event_(*this);
        EXPECT_EQ(yearPasses(), c.years);
        EXPECT_EQ(dayRefreshes(), c.days);
        EXPECT_EQ(zoneRefreshes(), c.days) << "the zone refresh ends each day refresh";
        EXPECT_EQ(f().Calendar1->value(), c.shown);
        EXPECT_TRUE(shown.empty());
    }
}

}  // namespace
