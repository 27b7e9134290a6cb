// The track bar: 0.5 to 2.0 in steps of 0.1, a change for every new snapped value, by the
// program, the keys, or continuously while the handle is dragged.
#include "controls/track_bar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

using quillory::controls::TrackBar;

namespace {

// The bar is shown at a fixed size so that mouse positions mean the same in each test. The
// handle's centre is asked of the style with the widget's own option, so the point follows the
// current value instead of assuming a pixel layout.
struct Bar : TrackBar {
    Bar() {
        resize(200, 24);
        show();
    }
    QPoint handle() {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
};

}  // namespace

TEST(TrackBar, SnapsToItsStepsWithinItsRange) {
    const struct {
        double set;
        double value;
        int changes;
        const char* why;
    } cases[] = {
        {1.0, 1.0, 0, "the value it starts with"},     {1.5, 1.5, 1, "a step"},
        {1.26, 1.3, 1, "snapped to the nearest step"}, {1.04, 1.0, 0, "snaps back to the value it holds: no change"},
        {0.1, 0.5, 1, "clamped to the minimum"},       {7.0, 2.0, 1, "clamped to the maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh bar per case, so each starts at 1.0 and the spy counts that case's signals
        // alone. 1.04 snaps back to 1.0 and must therefore stay silent.
        Bar bar;
        QSignalSpy changes(&bar, &TrackBar::valueChanged);
        bar.setValue(c.set);
        EXPECT_DOUBLE_EQ(bar.value(), c.value);
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(TrackBar, KeysStepByOneTenth) {
    Bar bar;
    QSignalSpy changes(&bar, &TrackBar::valueChanged);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(bar.value(), 1.1);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(bar.value(), 1.0);
    QTest::keyClick(&bar, Qt::Key_End);
    EXPECT_DOUBLE_EQ(bar.value(), 2.0);
    EXPECT_EQ(changes.count(), 3);
}

TEST(TrackBar, RaisesChangesWhileTheHandleIsDragged) {
    Bar bar;
    QSignalSpy changes(&bar, &TrackBar::valueChanged);
    const QPoint start = bar.handle();
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    for (int dx = 10; dx <= 60; dx += 10) QTest::mouseMove(&bar, start + QPoint(dx, 0));
    // Counted before the release: a bar that signals when the button comes up would have too few
    // here, and the later equality shows that the release adds none.
    const qsizetype whileDown = changes.count();
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(60, 0));
    EXPECT_GE(whileDown, 3);  // about one step per 13 pixels, each raised at once
    EXPECT_EQ(changes.count(), whileDown);
    EXPECT_GT(bar.value(), 1.3);
}
