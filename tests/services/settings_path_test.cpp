/*
 * Checks where the program keeps its settings file for a given executable path, and how the text
 * of a /proc link becomes that path. The fixture points HOME and XDG_CONFIG_HOME into a fresh
 * scratch folder; the tests then lay out trees below it, ask SettingsFilePath through For and
 * compare native path strings byte for byte, since some names are not UTF-8. The answer is a file
 * beside the executable, a file in the user's config directory, or an empty path. A lookup also
 * makes directories, so several tests look at the disk afterwards as well.
 */
#include "services/settings_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/services/locked_path.h"

using quillory::services::SettingsFilePath;
using quillory::services::ExecutableFromProcLink;
using quillory::tests::LockedPath;

namespace fs = std::filesystem;

namespace {

// Each test gets its own home and config directories, and the environment back afterwards.
struct SettingsPathTest : ::testing::Test {
    QTemporaryDir dir;
    // gtest constructs the fixture before it calls SetUp, so these members hold the values from
    // before the test changes them.
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // An unset variable and one set to nothing both read as an empty array, so TearDown needs this
    // flag to tell them apart.
    bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    void SetUp() override {
        // A fatal failure here leaves the environment untouched and keeps the test body from
        // running.
        ASSERT_TRUE(dir.isValid());
        // Only the variables are set. The folders are not made, so a test can tell what a lookup
        // created.
        qputenv("HOME", Path("home").c_str());
        qputenv("XDG_CONFIG_HOME", Path("config").c_str());
    }
    void TearDown() override {
        // With an error_code remove_all reports a file system failure instead of throwing it, so
        // the environment is still restored below.
        std::error_code error;
        fs::remove_all(Path(""), error);  // QTemporaryDir would miss names that are not UTF-8
        qputenv("HOME", savedHome);
        if (hadConfig) {
            qputenv("XDG_CONFIG_HOME", savedConfig);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }
    // A path below the scratch folder, as the file system spells it.
    fs::path Path(const std::string& relative) const { return fs::path(QFile::encodeName(dir.path()).toStdString()) / relative; }
    // The settings file's path as text, for readable failures.
    static std::string For(const fs::path& executable) { return SettingsFilePath(executable).native(); }
    // A regular file: no directory can be made below it, not even by root.
    fs::path Blocker() const {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before its path is returned.
        std::ofstream(Path("blocker")) << "x";
        return Path("blocker");
    }
    // Makes an empty file and its missing parent folders. A file already there would be emptied,
    // because ofstream truncates on opening.
    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "";
    }
};

}  // namespace

// None of these executables exists on disk: the name comes from the path alone. \xE9 is a lone
// Latin-1 byte, which is not valid UTF-8. A hex escape swallows every hex digit after it, so the
// character that follows it must not be one.
TEST_F(SettingsPathTest, NamesTheFileAfterTheExecutable) {
    const struct {
        const char* executable;
        const char* expected;
        const char* why;
    } cases[] = {
        {"bin/quillory", "bin/quillory.ini", "no extension: appended"},
        {"bin/Calc.exe", "bin/Calc.ini", "the extension replaced"},
        {"bin/quillory.v2.bin", "bin/quillory.v2.ini", "only from the last dot"},
        {"my.tools/quillory", "my.tools/quillory.ini", "a dot in the directory is not an extension"},
        {"caf\xE9/quillory", "caf\xE9/quillory.ini", "a folder whose name is not UTF-8, as it is spelt"},
        {"tools/caf\xE9", "tools/caf\xE9.ini", "an executable whose name is not UTF-8"},
    };
    for (const auto& c : cases) EXPECT_EQ(For(Path(c.executable)), Path(c.expected).native()) << c.why;
}

// Linux appends " (deleted)" to the target of a process's exe link once that file is unlinked. One
// suffix is taken off, so a program whose real name ends that way keeps its name.
TEST(ExecutableFromProcLink, AnExecutableReplacedWhileItRunsKeepsItsPath) {
    const struct {
        const char* link;
        const char* expected;
        const char* why;
    } cases[] = {
        {"/opt/q/quillory", "/opt/q/quillory", "the usual link"},
        {"/opt/q/quillory (deleted)", "/opt/q/quillory", "replaced by a new install while running"},
        {"/opt/q/quillory (deleted) (deleted)", "/opt/q/quillory (deleted)", "only the kernel's own suffix goes"},
        {" (deleted)", " (deleted)", "nothing but the suffix: no path to keep"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExecutableFromProcLink(c.link).native(), std::string(c.expected)) << c.why;
}

TEST_F(SettingsPathTest, MakesTheDirectoryExist) {
    EXPECT_EQ(For(Path("a/b/c/quillory")), Path("a/b/c/quillory.ini").native());
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
    // Made as it is spelt: no folder named with U+FFFD in place of the byte.
    EXPECT_EQ(For(Path("d/caf\xE9/quillory")), Path("d/caf\xE9/quillory.ini").native());
    EXPECT_TRUE(fs::is_directory(Path("d/caf\xE9")));
    // Counts the entries of "d": a second folder with a converted name would show here even though
    // the right one exists too.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("d")), fs::directory_iterator()), 1);
}

// cmake --install puts the program in <prefix>/bin and its launcher in <prefix>/share: such a
// program keeps its settings with the user's, even where the prefix is writable (~/.local).
TEST_F(SettingsPathTest, AnInstalledProgramKeepsItsSettingsInTheUserConfigDirectory) {
    const std::string user = Path("config/quillory/quillory.ini").native();
    const struct {
        // Each case has a prefix of its own, so a launcher or settings file made for one row
        // cannot sway another.
        const char* prefix;
        const char* launcher;    // relative to the prefix, nullptr for none
        const char* existing;    // a settings file already there, nullptr for none
        const char* executable;  // relative to the prefix
        const char* expected;    // relative to the prefix, nullptr for the user's file
        const char* why;
    } cases[] = {
        {"local", "share/applications/com.example.Quillory.desktop", nullptr, "bin/quillory", nullptr,
         "installed under a writable prefix"},
        {"copy", nullptr, nullptr, "bin/quillory", "bin/quillory.ini", "a copy in some bin folder, with no launcher"},
        {"build", "share/applications/com.example.Quillory.desktop", nullptr, "app/quillory", "app/quillory.ini",
         "a launcher, but the program is not in bin"},
        {"other", "share/applications/org.example.Other.desktop", nullptr, "bin/quillory", "bin/quillory.ini",
         "another program's launcher"},
        {"kept", "share/applications/com.example.Quillory.desktop", "bin/quillory.ini", "bin/quillory",
         "bin/quillory.ini", "installed, but a file beside it already: it stays in use"},
    };
    for (const auto& c : cases) {
        const fs::path prefix = Path(c.prefix);
        if (c.launcher) Touch(prefix / c.launcher);
        if (c.existing) Touch(prefix / c.existing);
        const std::string expected = c.expected ? (prefix / c.expected).native() : user;
        EXPECT_EQ(For(prefix / c.executable), expected) << c.why;
        if (!c.expected) {
            // Nothing in the setup of such a row makes "bin", so if it exists the lookup created
            // it before turning to the user's directory.
            EXPECT_FALSE(fs::exists(prefix / "bin")) << c.why << ": nothing made beside the program";
        }
    }
}

TEST_F(SettingsPathTest, FallsBackToTheUserConfigDirectoryWhenItCannotWriteThere) {
    EXPECT_EQ(For(Blocker() / "bin/quillory"), Path("config/quillory/quillory.ini").native());
    EXPECT_TRUE(fs::is_directory(Path("config/quillory")));
}

TEST_F(SettingsPathTest, FallsBackToDotConfigWithoutAnAbsoluteXdgConfigHome) {
    // A folder below a regular file cannot be made, which forces both lookups on to the user's
    // directory.
    const fs::path executable = Blocker() / "quillory";
    const std::string expected = Path("home/.config/quillory/quillory.ini").native();
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(For(executable), expected) << "unset";
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(For(executable), expected) << "relative";
}

// HOME still names a usable place here. The empty result shows that an absolute XDG_CONFIG_HOME
// which fails is not replaced by ~/.config.
TEST_F(SettingsPathTest, EmptyWhenNoDirectoryCanBeMade) {
    const fs::path blocker = Blocker();
    qputenv("XDG_CONFIG_HOME", blocker.c_str());
    EXPECT_EQ(For(blocker / "quillory"), std::string());
}

TEST_F(SettingsPathTest, AReadOnlyDirectoryKeepsAFileItAlreadyHolds) {
    const fs::path bin = Path("bin");
    fs::create_directories(bin);
    {
        // The inner scope ends this lock before Touch has to write into the same folder.
        const LockedPath locked(QFile::decodeName(bin.c_str()));
        if (!locked.locked()) GTEST_SKIP() << "no way here to make a folder read-only for this user";
        EXPECT_EQ(For(bin / "quillory"), Path("config/quillory/quillory.ini").native());
    }
    // With the file in place, the same locked folder now gives the opposite answer: an existing
    // file wins over the need to write there.
    Touch(bin / "quillory.ini");
    const LockedPath locked(QFile::decodeName(bin.c_str()));
    EXPECT_EQ(For(bin / "quillory"), (bin / "quillory.ini").native());
}
