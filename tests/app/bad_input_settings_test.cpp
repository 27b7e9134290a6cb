// Bad settings files, end to end: a window started over a file that is garbage, binary, huge,
// read-only, not a file at all or in a place that cannot be written never crashes; unreadable
// values give their defaults; a save that fails is reported once and leaves the old file whole.
// The real program is started too, from a scratch copy whose settings file is its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "services/ini_file.h"
#include "services/settings_path.h"

using namespace quillory;
using services::IniFile;

namespace {

// A literal's bytes, NULs included.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

QByteArray Garbage() {
    return "this is not an INI file\n=== ]]][[[ \n[Settings\nTop==\n\tDateFormat 9\n[]\n=\n";
}

// Every byte value, NULs and invalid UTF-8 among them, in no order that makes lines.
QByteArray Binary() {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + i / 256) % 256);
    return bytes + Bytes("\xC3(\xFF\xFE\x00\x80");
}

// Good values with binary lines between them.
QByteArray BinaryAroundGoodLines() {
    return Bytes("[Settings]\nDateFormat=9\n\x00\x00\xFF\xFE\nAnimate=0\n\xC3(\xE2\x82\nTop=1\x00 2\n\x00");
}

QByteArray Utf16(const char16_t* text) {
    const QString s = QString::fromUtf16(text);
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);  // little-endian here
}

// Comment lines up to `size` bytes, then a section that selects date format 9.
QByteArray Padded(qint64 size) {
    const QByteArray tail = "[Settings]\nDateFormat=9\n";
    const QByteArray line = "; " + QByteArray(97, 'x') + '\n';
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + line.size() < size - tail.size()) bytes += line;
    bytes += QByteArray(size - tail.size() - bytes.size() - 1, ';') + '\n';
    return bytes + tail;
}

QByteArray Fingerprint(const QByteArray& bytes) {
    return QByteArray::number(bytes.size()) + ':' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Load(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

bool Store(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// What stands at the settings file's path: its bytes, or what kind of thing it is.
QByteArray WhatIsAt(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return "<nothing>";
    if (info.isDir()) return "<directory>";
    if (!info.isFile()) return "<not a file>";
    return Fingerprint(Load(path));
}

// Every line of the old file that held no value of ours is in the saved one, byte for byte and
// in its order.
void ExpectOtherLinesKept(const QByteArray& before, const QByteArray& saved) {
    qsizetype at = 0;
    for (const QByteArray& line : before.split('\n')) {
        if (line.startsWith("DateFormat=") || line.startsWith("Animate=") || line.startsWith("Top=")) continue;
        const qsizetype found = saved.indexOf(line, at);
        ASSERT_GE(found, 0) << "lost: " << line.left(40).toHex().toStdString();
        at = found + line.size();
    }
}

enum class Save { Written, Refused, Skipped };

struct BadSettingsTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quillory.ini"));
    std::vector<std::u16string> shown;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetClockSource(FixedNow);
    }
    void TearDown() override { SetClockSource(nullptr); }
    std::u16string WriteError() const { return u"Unable to write to " + path.toStdU16String() + u"."; }

    // Starts a window over the settings file at `path`, changes one setting, closes the window
    // (which saves) and destroys it.
    void Run(const std::function<void(views::Form&)>& check = {}) {
        services::SetSettingsFileOverride(path);
        shown.clear();
        auto window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
        if (check) check(window->form());
        window->form().cbweekNumbers->setChecked(true);
        window->close();
        window.reset();
    }
};

TEST_F(BadSettingsTest, OddFilesGiveDefaultsAndTheirOtherBytesSurviveTheSave) {
    const struct {
        QByteArray bytes;
        int dateFormat;  // what the window restores
        bool animate;
        Save save;
        const char* why;
    } cases[] = {
        {Garbage(), 3, true, Save::Written, "garbage text"},
        {Binary(), 3, true, Save::Written, "binary: NULs and invalid UTF-8"},
        {BinaryAroundGoodLines(), 9, false, Save::Written, "good lines between binary ones are read"},
        {Utf16(u"\uFEFF[Settings]\r\nDateFormat=9\r\n"), 3, true, Save::Written,
         "UTF-16, as some editors save: not read, but kept"},
        // Saving adds a few keys, so the file stays below the largest size that is read.
        {Padded(IniFile::kMaxFileSize - 1024), 9, true, Save::Written, "a file just under the largest size"},
        {Padded(IniFile::kMaxFileSize + 1), 3, true, Save::Refused, "one byte larger: neither read nor replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(Store(path, c.bytes));
        Run([&](views::Form& f) {
            EXPECT_EQ(f.cbDateFormat->currentIndex(), c.dateFormat);
            EXPECT_EQ(f.cbAnimate->isChecked(), c.animate);
            EXPECT_EQ(f.ceDayofWeek->currentIndex(), 1);
            EXPECT_EQ(f.cbDateFormat->itemText(views::kCustomFormatIndex), QStringLiteral("d/m/y"));
            EXPECT_EQ(f.spYear->value(), 2013);  // the views were filled
        });
        const QByteArray saved = Load(path);
        if (c.save == Save::Refused) {
            EXPECT_EQ(shown, std::vector<std::u16string>{WriteError()});
            EXPECT_EQ(Fingerprint(saved), Fingerprint(c.bytes));
            continue;
        }
        EXPECT_TRUE(shown.empty());
        ExpectOtherLinesKept(c.bytes, saved);
        EXPECT_TRUE(saved.contains("WeekNumbers=1"));
        services::SetSettingsFileOverride(path);
        EXPECT_EQ(IniFile(path).ReadInteger(QStringLiteral("Settings"), QStringLiteral("DateFormat"), -1),
                  c.dateFormat);
    }
}

// Places where no save can succeed, not even for root.
TEST_F(BadSettingsTest, ASaveThatCannotBeMadeIsReportedOnceAndLosesNothing) {
    const QByteArray good = "[Settings]\nTop=5\nLeft=6\nWeekNumbers=0\nFirstDayOfWeek=7\nDateFormat=9\nAnimate=0\n"
                            "CustomFormat=dd mm\n";
    const struct {
        const char* why;
        // Prepares the place; returns the settings file's path.
        QString (*prepare)(const QTemporaryDir&, const QByteArray& good);
        int dateFormat;
        Save save;
    } cases[] = {
        {"a directory where the file should be",
         [](const QTemporaryDir& d, const QByteArray&) {
             QDir().mkpath(d.filePath(QStringLiteral("quillory.ini")));
             return d.filePath(QStringLiteral("quillory.ini"));
         },
         3, Save::Refused},
        {"a pipe where the file should be: never read, so never waited on",
         [](const QTemporaryDir& d, const QByteArray&) {
             const QString p = d.filePath(QStringLiteral("quillory.ini"));
             EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0644), 0);
             return p;
         },
         3, Save::Refused},
        {"a regular file where the directory should be: no file is read or written",
         [](const QTemporaryDir& d, const QByteArray& g) {
             Store(d.filePath(QStringLiteral("blocker")), g);
             return d.filePath(QStringLiteral("blocker/quillory.ini"));
         },
         -1, Save::Skipped},
        {"a good file whose name leaves no room for the name of a temporary file beside it",
         [](const QTemporaryDir& d, const QByteArray& g) {
             const QString p = d.filePath(QString(250, u'q') + QStringLiteral(".ini"));
             Store(p, g);
             return p;
         },
         9, Save::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir place;
        ASSERT_TRUE(place.isValid());
        path = c.prepare(place, good);
        const QByteArray before = WhatIsAt(path);
        const QByteArray blockerBefore = WhatIsAt(place.filePath(QStringLiteral("blocker")));
        Run([&](views::Form& f) {
            if (c.dateFormat >= 0) {
                EXPECT_EQ(f.cbDateFormat->currentIndex(), c.dateFormat);
            }
            EXPECT_EQ(f.spYear->value(), 2013);
        });
        if (c.save == Save::Refused) {
            EXPECT_EQ(shown, std::vector<std::u16string>{WriteError()});
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(WhatIsAt(path), before);
        EXPECT_EQ(WhatIsAt(place.filePath(QStringLiteral("blocker"))), blockerBefore);
    }
}

// A file size limit stops a save short, as a full disk would; it binds root as well.
TEST_F(BadSettingsTest, ASaveStoppedShortKeepsTheOldFile) {
    const QByteArray good = "[Settings]\nDateFormat=9\nCustomFormat=" + QByteArray(200, 'd') + '\n';
    ASSERT_TRUE(Store(path, good));
    services::SetSettingsFileOverride(path);
    shown.clear();
    auto window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
    EXPECT_EQ(window->form().cbDateFormat->currentIndex(), 9);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 64;  // smaller than the settings
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    window->close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(shown, std::vector<std::u16string>{WriteError()});
    EXPECT_EQ(Load(path), good);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("quillory.ini")});  // no leftovers
}

// Quitting from the keyboard closes the window from inside a shortcut's handler. A failed save
// is still shown once, and while the window stands: a box shown after the last window has gone
// holds off the program's quit, and nothing asks for it again once the box is closed.
TEST_F(BadSettingsTest, AFailedSaveOnQuittingFromTheKeyboardIsShownWhileTheWindowStands) {
    ASSERT_TRUE(QDir().mkpath(path));  // a directory where the file should be
    services::SetSettingsFileOverride(path);
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    std::vector<bool> windowStood;
    std::unique_ptr<MainWindow> window;
    window = std::make_unique<MainWindow>([&](const std::u16string& m) {
        shown.push_back(m);
        windowStood.push_back(window->isVisible());
    });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shown, std::vector<std::u16string>{WriteError()});
    EXPECT_EQ(windowStood, std::vector<bool>{true});
    window.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
}

// A settings file that is a link to a file kept elsewhere: the save goes to that file, and the
// link stays a link.
TEST_F(BadSettingsTest, ALinkedFileIsUpdatedWhereItLies) {
    const QString target = dir.filePath(QStringLiteral("kept/elsewhere.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    ASSERT_TRUE(Store(target, "; mine\n[Settings]\nDateFormat=9\n"));
    ASSERT_TRUE(QFile::link(target, path));
    Run([](views::Form& f) { EXPECT_EQ(f.cbDateFormat->currentIndex(), 9); });
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    const QByteArray saved = Load(target);
    EXPECT_TRUE(saved.startsWith("; mine\n[Settings]\nDateFormat=9\n")) << saved.data();
    EXPECT_TRUE(saved.contains("WeekNumbers=1\n")) << saved.data();
}

// File modes: root is let through them, so only their reading is checked then.
TEST_F(BadSettingsTest, AReadOnlyFileOrDirectoryIsReadAndNotLost) {
    const QByteArray good = "[Settings]\nDateFormat=9\nAnimate=0\n";
    const struct {
        const char* why;
        const char* file;  // relative to the scratch directory
        const char* lockedDirectory;
        mode_t mode;
    } cases[] = {
        {"a read-only file", "quillory.ini", nullptr, 0444},
        {"a good file in a read-only directory", "locked/quillory.ini", "locked", 0555},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir place;
        path = place.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(Store(path, good));
        const QString locked = c.lockedDirectory ? place.filePath(QString::fromLatin1(c.lockedDirectory)) : path;
        ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), c.mode), 0);
        Run([](views::Form& f) {
            EXPECT_EQ(f.cbDateFormat->currentIndex(), 9);
            EXPECT_FALSE(f.cbAnimate->isChecked());
        });
        const QByteArray after = Load(path);
        chmod(QFile::encodeName(locked).constData(), 0755);
        if (geteuid() == 0) {
            // Root may replace the file: it must then hold the session's settings in full.
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(after.contains("WeekNumbers=1\n") && after.contains("CustomFormat=d/m/y\n")) << after.data();
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::u16string>{WriteError()});
        EXPECT_EQ(after, good);
    }
    if (geteuid() == 0) GTEST_SKIP() << "running as root, which file modes do not deny: only the reading was checked";
}

// The real program, started from a scratch copy with its own settings file beside it, on the
// offscreen platform, quitting once its window is shown (and saving, as at any exit; its
// messages then go to the standard error stream).
TEST_F(BadSettingsTest, TheProgramStartsAndEndsOverEveryOddFile) {
    const struct {
        const char* why;
        void (*prepare)(const QString& ini);
        Save save;
    } cases[] = {
        {"no file", [](const QString&) {}, Save::Written},
        {"garbage text", [](const QString& ini) { Store(ini, Garbage()); }, Save::Written},
        {"binary", [](const QString& ini) { Store(ini, Binary()); }, Save::Written},
        {"binary around good lines", [](const QString& ini) { Store(ini, BinaryAroundGoodLines()); }, Save::Written},
        {"just under the largest size",
         [](const QString& ini) { Store(ini, Padded(IniFile::kMaxFileSize - 1024)); }, Save::Written},
        {"beyond the largest size", [](const QString& ini) { Store(ini, Padded(IniFile::kMaxFileSize + 1)); },
         Save::Refused},
        {"a directory", [](const QString& ini) { QDir().mkpath(ini); }, Save::Refused},
        {"a pipe", [](const QString& ini) { mkfifo(QFile::encodeName(ini).constData(), 0644); }, Save::Refused},
        // Root is let through file modes.
        {"a read-only file",
         [](const QString& ini) {
             Store(ini, "[Settings]\nDateFormat=9\n");
             chmod(QFile::encodeName(ini).constData(), 0444);
         },
         geteuid() == 0 ? Save::Written : Save::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString home = QFileInfo(scratch.path()).canonicalFilePath();
        const QString program = home + QStringLiteral("/quillory");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_EXECUTABLE), program));
        const QString ini = home + QStringLiteral("/quillory.ini");
        c.prepare(ini);
        const QByteArray before = WhatIsAt(ini);
        const QByteArray bytesBefore = QFileInfo(ini).isFile() ? Load(ini) : QByteArray();

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLORY_QUIT_AFTER_SHOW"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(home);
        run.start(program, {});
        ASSERT_TRUE(run.waitForStarted());
        const bool finished = run.waitForFinished(60000);
        if (!finished) run.kill();
        ASSERT_TRUE(finished) << "still running";
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(run.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/config")));  // its own file, not the user's

        const QString message = QStringLiteral("Unable to write to ") + ini + QStringLiteral(".\n");
        if (c.save == Save::Refused) {
            EXPECT_EQ(errors.count(message), 1) << errors.toStdString();
            EXPECT_EQ(WhatIsAt(ini), before);
            continue;
        }
        EXPECT_EQ(errors.count(QStringLiteral("Unable to write")), 0) << errors.toStdString();
        const QByteArray saved = Load(ini);
        EXPECT_TRUE(saved.contains("[Settings]") && saved.contains("\nAnimate=") && saved.contains("\nCustomFormat="));
        ExpectOtherLinesKept(bytesBefore, saved);
    }
}

}  // namespace
