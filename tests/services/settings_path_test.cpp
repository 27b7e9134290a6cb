#include "services/settings_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using quillory::services::SettingsFilePath;

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Each test gets its own home and config directories, and the environment back afterwards.
struct SettingsPathTest : ::testing::Test {
    QTemporaryDir dir;
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("HOME", Path(QStringLiteral("home")).toUtf8());
        qputenv("XDG_CONFIG_HOME", Path(QStringLiteral("config")).toUtf8());
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        if (hadConfig) {
            qputenv("XDG_CONFIG_HOME", savedConfig);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }
    QString Path(const QString& relative) const { return dir.filePath(relative); }
    // A regular file: no directory can be made below it, not even by root.
    QString Blocker() const {
        QFile file(Path(QStringLiteral("blocker")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
};

}  // namespace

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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsFilePath(Path(QString::fromUtf8(c.executable))), Path(QString::fromUtf8(c.expected))) << c.why;
    }
}

TEST_F(SettingsPathTest, MakesTheDirectoryExist) {
    const QString executable = Path(QStringLiteral("a/b/c/quillory"));
    EXPECT_EQ(SettingsFilePath(executable), Path(QStringLiteral("a/b/c/quillory.ini")));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("a/b/c"))).isDir());
}

TEST_F(SettingsPathTest, FallsBackToTheUserConfigDirectoryWhenItCannotWriteThere) {
    const QString executable = Blocker() + QStringLiteral("/bin/quillory");
    EXPECT_EQ(SettingsFilePath(executable), Path(QStringLiteral("config/quillory/quillory.ini")));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("config/quillory"))).isDir());
}

TEST_F(SettingsPathTest, FallsBackToDotConfigWithoutAnAbsoluteXdgConfigHome) {
    const QString executable = Blocker() + QStringLiteral("/quillory");
    const QString expected = Path(QStringLiteral("home/.config/quillory/quillory.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePath(executable), expected) << "unset";
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(SettingsFilePath(executable), expected) << "relative";
}

TEST_F(SettingsPathTest, EmptyWhenNoDirectoryCanBeMade) {
    const QString blocker = Blocker();
    qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
    EXPECT_EQ(SettingsFilePath(blocker + QStringLiteral("/quillory")), QString());
}

TEST_F(SettingsPathTest, AReadOnlyDirectoryKeepsAFileItAlreadyHolds) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write to any directory";
    const QString bin = Path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(bin, readOnly));
    EXPECT_EQ(SettingsFilePath(bin + QStringLiteral("/quillory")), Path(QStringLiteral("config/quillory/quillory.ini")));
    ASSERT_TRUE(QFile::setPermissions(bin, readOnly | QFileDevice::WriteOwner));
    QFile existing(bin + QStringLiteral("/quillory.ini"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ASSERT_TRUE(QFile::setPermissions(bin, readOnly));
    EXPECT_EQ(SettingsFilePath(bin + QStringLiteral("/quillory")), bin + QStringLiteral("/quillory.ini"));
    QFile::setPermissions(bin, readOnly | QFileDevice::WriteOwner);
}
