// Bad settings files, end to end: a window started over a file that is garbage, binary, huge,
// read-only, in another encoding, not a file at all or in a place that cannot be written never
// crashes; unreadable values give their defaults; a save that fails is reported once and leaves
// the old file whole. The real program is started too, from a scratch copy whose settings file is
// its own, and its peak memory over the largest files is measured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/window/main_window.h"
#include "app/handlers/work_calendar.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "services/ini_file.h"
#include "services/settings_path.h"
#include "services/holiday_section.h"
#include "tests/services/file_test_support.h"
#include "tests/services/locked_path.h"

using namespace quillory;
using services::IniFile;
using tests::LockedPath;
namespace fs = std::filesystem;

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

// UTF-16 of that byte order, its byte-order mark first.
QByteArray Utf16WithMark(const QByteArray& utf8, bool bigEndian) {
    QByteArray bytes;
    for (const QChar unit : QChar(QChar::ByteOrderMark) + QString::fromUtf8(utf8)) {
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// The largest file read, in the two shapes that cost most per byte.
QByteArray EmptyLines() { return QByteArray(IniFile::kMaxFileSize, '\n'); }

QByteArray ShortKeys() {
    QByteArray bytes = "[Settings]\n";
    bytes.reserve(IniFile::kMaxFileSize);
    while (bytes.size() + 4 <= IniFile::kMaxFileSize) bytes += "a=b\n";
    return bytes;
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

using tests::Load;
using tests::Store;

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
    void Run(const std::function<void(app::Form&)>& check = {}) {
        services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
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
        {Utf16(u"[Settings]\r\nDateFormat=9\r\n"), 3, true, Save::Written,
         "UTF-16 without a byte-order mark, not told from binary data: not read, but kept"},
        // Saving adds a few keys, so the file stays below the largest size that is read.
        {Padded(IniFile::kMaxFileSize - 1024), 9, true, Save::Written, "a file just under the largest size"},
        {Padded(IniFile::kMaxFileSize + 1), 3, true, Save::Refused, "one byte larger: neither read nor replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(Store(path, c.bytes));
        Run([&](app::Form& f) {
            EXPECT_EQ(f.cbDateFormat->currentIndex(), c.dateFormat);
            EXPECT_EQ(f.cbAnimate->isChecked(), c.animate);
            EXPECT_EQ(f.ceDayofWeek->currentIndex(), 1);
            EXPECT_EQ(f.cbDateFormat->itemText(kCustomFormatIndex), QStringLiteral("d/m/y"));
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
        services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
        EXPECT_EQ(IniFile(QFile::encodeName(path).toStdString()).ReadInteger(u"Settings", u"DateFormat", -1),
                  c.dateFormat);
    }
}

// Holiday sections that hold nothing, lines that are no rule, binary bytes or more than is read:
// the rules that can be read are taken, the keys of "Settings" are read as ever, and the file's
// other lines survive the save byte for byte (unchanged rules are not written back).
QByteArray HugeHolidays() {
    QByteArray bytes = "[Holidays]\n";
    for (int i = 1; i <= services::kMaxHolidayRules + 500; ++i)
        bytes += "Holiday" + QByteArray::number(i) + "=Day " + QByteArray::number(i) + ": 03-01\n";
    bytes += "Long=" + QByteArray(IniFile::kMaxValueLength + 10, 'x') + "\n";
    return bytes + "[Settings]\nDateFormat=9\n";
}

TEST_F(BadSettingsTest, OddHolidaySectionsLoseNothingElse) {
    const struct {
        QByteArray bytes;
        std::size_t rules;
        const char* why;
    } cases[] = {
        {"[Holidays]\n[Settings]\nDateFormat=9\n", 0, "an empty section"},
        {"[Settings]\nDateFormat=9\n[Holidays]", 0, "a section name alone at the end"},
        {Bytes("[Holidays]\nHoliday1=Christmas Day: 12-25\nHoliday2=Xmas: 13-25\n\x00\xFF\xFE junk\n"
               "Holiday3=caf\xE9: 12-26\nHoliday1=Again: 12-24\n=: 01-01\nHoliday4=Boxing Day: 12-26\n"
               "[Settings]\nDateFormat=9\n"),
         2, "malformed lines among good ones"},
        {HugeHolidays(), static_cast<std::size_t>(services::kMaxHolidayRules), "more rules than are read, a line too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(Store(path, c.bytes));
        Run([&](app::Form& f) {
            EXPECT_EQ(f.settings.holidays.size(), c.rules);
            EXPECT_EQ(f.cbDateFormat->currentIndex(), 9);
            EXPECT_TRUE(f.cbWorkMon->isChecked() && !f.cbWorkSun->isChecked()) << "the locale's week";
        });
        EXPECT_TRUE(shown.empty()) << "a window never shown names nothing";
        const QByteArray saved = Load(path);
        ExpectOtherLinesKept(c.bytes, saved);
        EXPECT_TRUE(saved.contains("WeekNumbers=1"));
    }
}

// All seven keys, so that a run's save is known byte for byte: it sets WeekNumbers to 1 and writes
// the others back as they were read.
QByteArray SevenKeys(const QByteArray& lineEnd, const QByteArray& weekNumbers, const QByteArray& customFormat) {
    QByteArray text;
    for (const QByteArray& line : {QByteArray("[Settings]"), QByteArray("Top=10"), QByteArray("Left=20"),
                                   "WeekNumbers=" + weekNumbers, QByteArray("FirstDayOfWeek=1"), QByteArray("DateFormat=9"),
                                   QByteArray("Animate=0"), "CustomFormat=" + customFormat})
        text += line + lineEnd;
    return text;
}

// Line ends and encodings as other editors leave them: the values are read, and the save keeps
// the file's own form.
TEST_F(BadSettingsTest, EncodingsAndLineEndsAreReadAndKept) {
    const struct {
        const char* why;
        QByteArray before;
        QByteArray after;
        QString customFormat;  // as the window shows it
    } cases[] = {
        {"lines ended by CR alone", SevenKeys("\r", "0", "dd mm"), SevenKeys("\r", "1", "dd mm"), QStringLiteral("dd mm")},
        {"UTF-16, little-endian, with its mark", Utf16WithMark(SevenKeys("\r\n", "0", "d \xC3\xA9"), false),
         Utf16WithMark(SevenKeys("\r\n", "1", "d \xC3\xA9"), false), QStringLiteral("d \u00E9")},
        {"UTF-16, big-endian, with its mark", Utf16WithMark(SevenKeys("\n", "0", "d \xC3\xA9"), true),
         Utf16WithMark(SevenKeys("\n", "1", "d \xC3\xA9"), true), QStringLiteral("d \u00E9")},
        {"a Latin-1 byte, not UTF-8, in the custom pattern: kept", SevenKeys("\n", "0", "caf\xE9"),
         SevenKeys("\n", "1", "caf\xE9"), QStringLiteral("caf\uFFFD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(Store(path, c.before));
        Run([&](app::Form& f) {
            EXPECT_EQ(f.cbDateFormat->currentIndex(), 9);
            EXPECT_FALSE(f.cbAnimate->isChecked());
            EXPECT_FALSE(f.cbweekNumbers->isChecked());
            EXPECT_EQ(f.cbDateFormat->itemText(kCustomFormatIndex), c.customFormat);
        });
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(Load(path).toHex(' '), c.after.toHex(' '));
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
        Run([&](app::Form& f) {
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
    services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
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
    services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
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
    Run([](app::Form& f) { EXPECT_EQ(f.cbDateFormat->currentIndex(), 9); });
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    const QByteArray saved = Load(target);
    EXPECT_TRUE(saved.startsWith("; mine\n[Settings]\nDateFormat=9\n")) << saved.data();
    EXPECT_TRUE(saved.contains("WeekNumbers=1\n")) << saved.data();
}

// A read-only file is not replaced; a writable file in a read-only folder, where no temporary file
// can be made beside it, is written in place. Root is bound by the immutable attribute instead of
// file modes (tests/services/locked_path.h).
TEST_F(BadSettingsTest, AReadOnlyFileOrDirectoryIsReadAndNotLost) {
    const QByteArray good = "[Settings]\nDateFormat=9\nAnimate=0\n";
    const struct {
        const char* why;
        bool fileLocked;
        bool folderLocked;
        Save save;
    } cases[] = {
        {"a read-only file", true, false, Save::Refused},
        {"a good file in a read-only folder: written in place", false, true, Save::Written},
        {"a read-only file in a read-only folder", true, true, Save::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir place;
        path = place.filePath(QStringLiteral("quillory.ini"));
        ASSERT_TRUE(Store(path, good));
        {
            std::optional<LockedPath> file;
            std::optional<LockedPath> folder;
            if (c.fileLocked) file.emplace(path);
            if (c.folderLocked) folder.emplace(place.path());
            if ((file && !file->locked()) || (folder && !folder->locked())) {
                GTEST_SKIP() << "no way here to make a path read-only for this user";
            }
            Run([](app::Form& f) {
                EXPECT_EQ(f.cbDateFormat->currentIndex(), 9);
                EXPECT_FALSE(f.cbAnimate->isChecked());
            });
        }
        const QByteArray after = Load(path);
        if (c.save == Save::Refused) {
            EXPECT_EQ(shown, std::vector<std::u16string>{WriteError()});
            EXPECT_EQ(after, good);
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(after.startsWith(good) && after.contains("WeekNumbers=1\n") && after.contains("CustomFormat=d/m/y\n"))
                << after.data();
        }
        EXPECT_EQ(QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{QStringLiteral("quillory.ini")});
    }
}

// What a run of the real program left behind.
struct ProgramRun {
    bool finished = false;
    int status = 0;   // as waitpid gives it
    QString errors;   // its standard error stream
    long peakKb = 0;  // the most it ever had resident, VmHWM (tests/app/run_measured.cpp)
};

// Starts the program at `program` (paths as the file system spells them, so that they may name
// folders that are not UTF-8) in `folder`, on the offscreen platform, quitting once its window is
// shown (and saving, as at any exit; its messages then go to the standard error stream, kept in
// `scratch`). XDG_CONFIG_HOME is `config`, so that the user's own settings are never touched.
ProgramRun RunProgram(const fs::path& program, const fs::path& folder, const fs::path& config, const fs::path& scratch) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view v(*variable);
        if (!v.starts_with("QT_QPA_PLATFORM=") && !v.starts_with("QUILLORY_QUIT_AFTER_SHOW=") &&
            !v.starts_with("XDG_CONFIG_HOME="))
            environment.emplace_back(v);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("QUILLORY_QUIT_AFTER_SHOW=1");
    environment.push_back("XDG_CONFIG_HOME=" + config.native());
    std::vector<char*> envp;
    for (std::string& v : environment) envp.push_back(v.data());
    envp.push_back(nullptr);
    const fs::path errors = scratch / "errors.txt";
    const fs::path report = scratch / "peak.txt";
    std::string launcher = RUN_MEASURED;
    std::string reportName = report.native();
    std::string programName = program.native();
    char* argv[] = {launcher.data(), reportName.data(), programName.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, launcher.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0) return run;
    for (int waited = 0; !run.finished; waited += 10) {
        run.finished = waitpid(pid, &run.status, WNOHANG) == pid;
        if (run.finished) break;
        if (waited >= 120000) {
            kill(pid, SIGKILL);
            waitpid(pid, &run.status, 0);
            break;
        }
        usleep(10000);
    }
    std::ifstream in(errors);
    run.errors = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    std::ifstream(report) >> run.peakKb;
    return run;
}

// A saved file's text in UTF-8, whatever its encoding.
QByteArray AsUtf8(const QByteArray& bytes) {
    for (const auto& [mark, encoding] : {std::pair{"\xFF\xFE", QStringConverter::Utf16LE}, std::pair{"\xFE\xFF", QStringConverter::Utf16BE}}) {
        if (bytes.startsWith(mark)) return QString(QStringDecoder(encoding).decode(bytes.mid(2))).toUtf8();
    }
    return bytes;
}

// The real program, started from a scratch copy with its own settings file beside it.
TEST_F(BadSettingsTest, TheProgramStartsAndEndsOverEveryOddFile) {
    enum Lock { kNone, kFile, kFolder };
    const struct {
        const char* why;
        void (*prepare)(const QString& ini);
        Save save;
        Lock lock = kNone;
        bool largest = false;  // its peak memory is measured, and only appending is checked
    } cases[] = {
        {"no file", [](const QString&) {}, Save::Written},
        {"garbage text", [](const QString& ini) { Store(ini, Garbage()); }, Save::Written},
        {"binary", [](const QString& ini) { Store(ini, Binary()); }, Save::Written},
        {"binary around good lines", [](const QString& ini) { Store(ini, BinaryAroundGoodLines()); }, Save::Written},
        {"lines ended by CR alone", [](const QString& ini) { Store(ini, "[Settings]\rDateFormat=9\rAnimate=0\r"); },
         Save::Written},
        {"UTF-16 little-endian with its mark",
         [](const QString& ini) { Store(ini, Utf16WithMark("[Settings]\r\nDateFormat=9\r\n", false)); }, Save::Written},
        {"UTF-16 big-endian with its mark",
         [](const QString& ini) { Store(ini, Utf16WithMark("[Settings]\nDateFormat=9\n", true)); }, Save::Written},
        {"a holiday line that is no rule: named on the error stream, kept",
         [](const QString& ini) { Store(ini, "[Holidays]\nHoliday1=Xmas: 13-25\n[Settings]\nDateFormat=9\n"); },
         Save::Written},
        {"a Latin-1 byte in the custom pattern",
         [](const QString& ini) { Store(ini, "[Settings]\nCustomFormat=caf\xE9 d\n"); }, Save::Written},
        {"just under the largest size",
         [](const QString& ini) { Store(ini, Padded(IniFile::kMaxFileSize - 1024)); }, Save::Written},
        {"the largest size of line ends alone", [](const QString& ini) { Store(ini, EmptyLines()); }, Save::Written,
         kNone, true},
        {"the largest size of short keys", [](const QString& ini) { Store(ini, ShortKeys()); }, Save::Written, kNone,
         true},
        {"beyond the largest size", [](const QString& ini) { Store(ini, Padded(IniFile::kMaxFileSize + 1)); },
         Save::Refused},
        {"a directory", [](const QString& ini) { QDir().mkpath(ini); }, Save::Refused},
        {"a pipe", [](const QString& ini) { mkfifo(QFile::encodeName(ini).constData(), 0644); }, Save::Refused},
        {"a read-only file", [](const QString& ini) { Store(ini, "[Settings]\nDateFormat=9\n"); }, Save::Refused, kFile},
        {"a writable file in a read-only folder: written in place",
         [](const QString& ini) { Store(ini, "[Settings]\nDateFormat=9\n"); }, Save::Written, kFolder},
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

        ProgramRun run;
        {
            std::optional<LockedPath> locked;
            if (c.lock != kNone) locked.emplace(c.lock == kFile ? ini : home);
            if (locked && !locked->locked()) GTEST_SKIP() << "no way here to make a path read-only for this user";
            run = RunProgram(QFile::encodeName(program).toStdString(), QFile::encodeName(home).toStdString(),
                             QFile::encodeName(home + QStringLiteral("/config")).toStdString(),
                             QFile::encodeName(dir.path()).toStdString());
        }
        ASSERT_TRUE(run.finished) << "still running";
        // Settings that could not be saved end the program with 1, not 0.
        const int status = c.save == Save::Refused ? 1 : 0;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == status) << run.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/config")));  // its own file, not the user's
        EXPECT_GT(run.peakKb, 0);
        if (c.largest) {
            // Reading and keeping a file costs at most about four times its size, beside the
            // program's usual 35 MB.
            constexpr long kUsualKb = 35 * 1024;
            EXPECT_LT(run.peakKb, kUsualKb + 4 * bytesBefore.size() / 1024);
            std::printf("peak resident set over %s: %.1f MB\n", c.why, run.peakKb / 1024.0);
        }

        const QString message = QStringLiteral("Unable to write to ") + ini + QStringLiteral(".\n");
        if (c.save == Save::Refused) {
            EXPECT_EQ(run.errors.count(message), 1) << run.errors.toStdString();
            EXPECT_EQ(WhatIsAt(ini), before);
            continue;
        }
        EXPECT_EQ(run.errors.count(QStringLiteral("Unable to write")), 0) << run.errors.toStdString();
        if (bytesBefore.contains("[Holidays]")) {
            EXPECT_EQ(run.errors.count(QStringLiteral("\nHoliday1=Xmas: 13-25 (There is no month 13.)\n")), 1)
                << run.errors.toStdString();
        }
        const QByteArray saved = Load(ini);
        const QByteArray text = AsUtf8(saved);
        EXPECT_TRUE(text.contains("[Settings]") && text.contains("Animate=") && text.contains("CustomFormat="));
        if (c.largest) {
            EXPECT_TRUE(saved.startsWith(bytesBefore));
        } else {
            ExpectOtherLinesKept(bytesBefore, saved);
        }
    }
}

// Started from a folder whose name is not UTF-8 (E9, a Latin-1 "e" with acute), the program uses
// the settings file beside it and makes nothing elsewhere.
TEST_F(BadSettingsTest, TheProgramKeepsItsSettingsInAFolderNamedInBytes) {
    const fs::path scratch = fs::path(QFile::encodeName(dir.path()).toStdString()) / "scratch";
    const fs::path folder = scratch / "caf\xE9";
    ASSERT_TRUE(fs::create_directories(folder));
    fs::copy_file(QUILLORY_EXECUTABLE, folder / "quillory");
    const QByteArray mine = "; mine\n[Settings]\nDateFormat=9\n";
    std::ofstream(folder / "quillory.ini") << mine.toStdString();

    const ProgramRun run = RunProgram(folder / "quillory", folder, scratch / "config", scratch.parent_path());
    ASSERT_TRUE(run.finished) << "still running";
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(QStringLiteral("Unable to write")), 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("propagateSizeHints"))) << "the platform's notice is no warning of ours";

    std::ifstream in(folder / "quillory.ini");
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(saved.starts_with(mine.toStdString())) << saved;
    EXPECT_NE(saved.find("\nCustomFormat=d/m/y\n"), std::string::npos) << saved;
    std::vector<std::string> made;
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) made.push_back(entry.path().lexically_relative(scratch).native());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{"caf\xE9", "caf\xE9/quillory", "caf\xE9/quillory.ini"}));
    fs::remove_all(scratch);  // QTemporaryDir would miss a name that is not UTF-8
}

}  // namespace
