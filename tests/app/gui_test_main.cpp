// GoogleTest main for widget tests: one QApplication for the whole executable.
#include <QFile>
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "services/settings_path.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Windows read and write their settings here, never beside the test executable, so that
    // no run sees what an earlier one saved.
    const QTemporaryDir settings;
    quillory::services::SetSettingsFileOverride(QFile::encodeName(settings.filePath(QStringLiteral("quillory.ini"))).toStdString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
