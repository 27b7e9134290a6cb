// What the command line reads of the window's settings file, and that it only reads: the display
// format of the saved entry (the custom pattern for the last), the first day of the week, the
// defaults without a file; and finding the file makes no folder and no file.
#include "cli/saved_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "services/settings_path.h"

namespace quillory::cli {
namespace {

namespace fs = std::filesystem;

struct ScratchFolder : ::testing::Test {
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("quillory-saved-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

using SavedSettingsTest = ScratchFolder;

TEST_F(SavedSettingsTest, TheSavedEntryGivesTheDisplayFormatAsTheWindowRestoresIt) {
    const struct {
        const char* file;
        const char16_t* pattern;
        int firstDay;
        const char* why;
    } cases[] = {
        {"", u"dddd d of mmmm yyyy", 1, "no keys: entry 3, Monday"},
        {"[Settings]\nDateFormat=7\nFirstDayOfWeek=7\n", u"y/m/d", 7, "a preset, Sunday"},
        {"[Settings]\nDateFormat=10\nCustomFormat=yyyy \"week\" ww\n", u"yyyy \"week\" ww", 1, "the custom pattern"},
        {"[Settings]\nDateFormat=10\n", u"d/m/y", 1, "the custom entry before one is saved"},
        {"[Settings]\nDateFormat=10\nCustomFormat=\n", u"", 1, "an empty custom pattern stays empty"},
        {"[Settings]\nDateFormat=42\nFirstDayOfWeek=8\n", u"dddd d of mmmm yyyy", 0, "entries the lists lack: the locale's first day"},
        {"[Settings]\nDateFormat=0x1\nFirstDayOfWeek=1\n", u"dd/mm/yy", 1, "hexadecimal, Monday"},
        {"[Other]\nDateFormat=1\n", u"dddd d of mmmm yyyy", 1, "another section"},
    };
    for (const auto& c : cases) {
        const SavedSettings saved = SavedSettingsOf(services::ReadSettingsFile(write(root / "quillory.ini", c.file)));
        EXPECT_EQ(EntryPattern(saved.dateFormat, saved), c.pattern) << c.why;
        EXPECT_EQ(saved.firstDayOfWeek, c.firstDay) << c.why;
    }
    const SavedSettings none = SavedSettingsOf(services::ReadSettingsFile({}));
    EXPECT_EQ(EntryPattern(none.dateFormat, none), u"dddd d of mmmm yyyy");
    EXPECT_EQ(none.firstDayOfWeek, 1) << "a first run's Monday";
}

TEST_F(SavedSettingsTest, FindingTheFileMakesNothing) {
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    // A program in a folder of its own keeps the file beside itself.
    const fs::path loose = root / "loose" / "quillory";
    write(loose, "");
    EXPECT_EQ(services::ExistingSettingsFile(loose), fs::path());
    const fs::path beside = write(root / "loose" / "quillory.ini", "[Settings]\n");
    EXPECT_EQ(services::ExistingSettingsFile(loose), beside);

    // An installed one keeps it with the user's configuration, whose folder is not made.
    const fs::path installed = root / "prefix" / "bin" / "quillory";
    write(installed, "");
    write(root / "prefix" / "share" / "applications" / "com.example.Quillory.desktop", "");
    EXPECT_EQ(services::ExistingSettingsFile(installed), fs::path());
    EXPECT_FALSE(fs::exists(root / "config"));
    const fs::path user = write(root / "config" / "quillory" / "quillory.ini", "[Settings]\n");
    EXPECT_EQ(services::ExistingSettingsFile(installed), user);
    EXPECT_FALSE(fs::exists(root / "prefix" / "bin" / "quillory.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace quillory::cli
