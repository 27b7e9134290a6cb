#include <gtest/gtest.h>

#include "app/main_window.h"

TEST(MainWindow, HasItsCaption) {
    quillory::MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillory - Brindlewick"));
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
}
