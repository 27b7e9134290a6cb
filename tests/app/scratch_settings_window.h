#pragma once
// A window test with a settings file of its own in a scratch folder: every window the test opens
// reads and saves that file, its messages are collected instead of boxed, and the clock is given
// back to the system at the end.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "datetime/clock.h"
#include "services/settings_path.h"

namespace quillory {

struct ScratchSettingsWindowTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quillory.ini"));
    std::vector<std::u16string> shown;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
    }
    void TearDown() override {
        window.reset();
        SetClockSource(nullptr);
    }
    void openWindow() {
        window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
    }
};

}  // namespace quillory
