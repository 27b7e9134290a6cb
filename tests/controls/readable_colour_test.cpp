// Colours kept readable: the WCAG contrast ratio, and a colour moved along its lightness until it
// reaches the ratio on a background, keeping its hue.
#include "controls/readable_colour.h"

#include <gtest/gtest.h>

using namespace quillory::controls;

TEST(ReadableColour, ContrastRatioOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(255, 0, 0), Qt::white), 4.0, 0.01);  // pure red on white: too faint
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::red, Qt::black), ContrastRatio(Qt::black, Qt::red));
}

TEST(ReadableColour, MovesTowardTheContrastKeepingTheHue) {
    const struct {
        QColor colour, background;
        bool unchanged;
        const char* why;
    } cases[] = {
        {QColor(255, 0, 0), Qt::white, false, "red on white is darkened"},
        {QColor(255, 0, 0), QColor(42, 42, 42), false, "red on the dark base is lightened"},
        {QColor(200, 0, 0), Qt::white, true, "a dark red already reads on white"},
        {QColor(128, 128, 128), QColor(53, 53, 53), false, "grey dimmed text on a dark window"},
        {QColor(127, 127, 127), QColor(239, 239, 239), false, "Fusion's dimmed text on its light base"},
    };
    for (const auto& c : cases) {
        const QColor readable = ReadableOn(c.colour, c.background);
        EXPECT_GE(ContrastRatio(readable, c.background), kReadableContrast) << c.why;
        EXPECT_EQ(readable == c.colour, c.unchanged) << c.why;
        if (c.colour.hslSaturation() > 0) {
            EXPECT_NEAR(readable.hslHue(), c.colour.hslHue(), 1) << c.why;
        }
    }
}
