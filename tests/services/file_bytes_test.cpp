/*
 * Saves and reads files in a real temporary directory and checks what is on disk afterwards:
 * bytes, inodes, links and the names left in a folder. The fixture supplies the directory and two
 * helpers; Read turns a failed read into a marker text, so one comparison covers status and
 * contents, and Inode tells a new file renamed into place from an old one written into. Where a
 * write has to fail, folder permissions or the process's file-size limit see to it.
 */
#include "services/file_bytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/services/locked_path.h"

using quillory::services::ReadFileBytes;
using quillory::services::ReadStatus;
using quillory::services::SaveFileBytes;
using quillory::tests::LockedPath;

namespace fs = std::filesystem;

namespace {

// The order of the two members matters: root is computed from dir.path(), so dir has to be
// constructed first.
struct FileBytesTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path root = QFile::encodeName(dir.path()).toStdString();

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // QTemporaryDir would miss names that are not UTF-8.
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root, error);
    }

    // Missing and Unreadable both come back as the marker; a test that needs the exact status
    // calls ReadFileBytes itself.
    static std::string Read(const fs::path& file) {
        std::string bytes;
        return ReadFileBytes(file, 1024, &bytes) == ReadStatus::Read ? bytes : std::string("<not read>");
    }
    // A rename puts another inode at the path, while writing into the existing file keeps the
    // number. stat follows links, and 0 stands for a path it cannot reach.
    static ino_t Inode(const fs::path& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    }
};

}  // namespace

// A name that is not UTF-8 would become U+FFFD in a Qt file name: another file altogether.
TEST_F(FileBytesTest, AFolderNamedInBytesIsUsedAsItIsSpelt) {
    const fs::path folder = root / "caf\xE9";
    ASSERT_TRUE(fs::create_directory(folder));
    const fs::path file = folder / "quillory.ini";
    ASSERT_TRUE(SaveFileBytes(file, "[Settings]\n"));
    EXPECT_EQ(Read(file), std::string("[Settings]\n"));
    ASSERT_TRUE(SaveFileBytes(file, "[Settings]\nTop=1\n"));
    EXPECT_EQ(Read(file), std::string("[Settings]\nTop=1\n"));
    std::vector<std::string> names;
    // The whole tree is listed, so a second folder under a converted spelling or a left-over
    // temporary would show as an extra name. The walk gives a folder before its contents, which
    // fixes the order.
    for (const auto& entry : fs::recursive_directory_iterator(root)) names.push_back(entry.path().lexically_relative(root).native());
    EXPECT_EQ(names, (std::vector<std::string>{"caf\xE9", "caf\xE9/quillory.ini"}));
}

// The save goes through a temporary file beside the old one; only a folder that forbids it, with
// a file that may be written, has the file written in place.
TEST_F(FileBytesTest, OnlyAReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    const struct {
        bool folderLocked;
        bool fileExists;
        bool fileLocked;
        bool saved;
        bool inPlace;
        const char* why;
    } cases[] = {
        {false, true, false, true, false, "a writable folder: a new file renamed over the old"},
        {false, false, false, true, false, "a writable folder without the file: it is made"},
        {true, true, false, true, true, "a read-only folder with a writable file: written in place"},
        {true, true, true, false, false, "both read-only: refused, the old file kept"},
        {true, false, false, false, false, "a read-only folder without the file: nothing to write into"},
    };
    // 125 bytes against 17 in the new text: an in-place write that did not cut the file would
    // leave 108 old bytes behind the new ones.
    const std::string before = "[Settings]\nCustomFormat=" + std::string(100, 'd') + '\n';
    const std::string after = "[Settings]\nTop=1\n";  // shorter: the rest must go
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir place;
        const fs::path folder = QFile::encodeName(place.path()).toStdString();
        const fs::path file = folder / "quillory.ini";
        if (c.fileExists) {
            ASSERT_TRUE(SaveFileBytes(file, before));
        }
        const ino_t inode = Inode(file);
        {
            // Both lock objects end with this block, the folder's first, before the file is read
            // back and the folder removed.
            std::optional<LockedPath> lockedFile;
            std::optional<LockedPath> lockedFolder;
            if (c.fileLocked) lockedFile.emplace(QFile::decodeName(file.c_str()));
            if (c.folderLocked) lockedFolder.emplace(place.path());
            // Permission bits do not hold back root, so a lock is confirmed before a refusal is
            // expected. The skip leaves the whole test; the two rows without locks have run by
            // then.
            if ((lockedFile && !lockedFile->locked()) || (lockedFolder && !lockedFolder->locked())) {
                GTEST_SKIP() << "no way here to make a path read-only for this user";
            }
            EXPECT_EQ(SaveFileBytes(file, after), c.saved);
        }
        EXPECT_EQ(Read(file), c.saved ? after : c.fileExists ? before : std::string("<not read>"));
        if (c.saved) {
            // The old file still exists while its replacement is made, so the two cannot share an
            // inode number, and equal numbers do mean the same file.
            EXPECT_EQ(Inode(file) == inode, c.inPlace);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), c.saved || c.fileExists ? 1 : 0)
            << "no temporary file left";
    }
}

TEST_F(FileBytesTest, ReadsOnlyRegularFilesWithinTheLimit) {
    const fs::path file = root / "f.ini";
    ASSERT_TRUE(SaveFileBytes(file, std::string(1024, 'x')));
    ASSERT_TRUE(SaveFileBytes(root / "large.ini", std::string(1025, 'x')));
    // The limit is inclusive: 1024 bytes pass, and 1025 are refused, not cut. In the last row the
    // system complains that a part of the path is no directory, a different error from a plain
    // missing name, yet the status is Missing too.
    const struct {
        fs::path path;
        ReadStatus status;
        const char* why;
    } cases[] = {
        {file, ReadStatus::Read, "the largest size"},
        {root / "large.ini", ReadStatus::Unreadable, "one byte more"},
        {root, ReadStatus::Unreadable, "a folder"},
        {root / "missing.ini", ReadStatus::Missing, "nothing there"},
        {file / "below.ini", ReadStatus::Missing, "a file where the folder should be"},
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(ReadFileBytes(c.path, 1024, &bytes), c.status) << c.why;
    }
}

// The destination as the kernel resolves it: the real target saved, beside it, the links left as
// they are; and no success where the target was not written.
TEST_F(FileBytesTest, ALinkAtTheDestinationIsFollowedAsTheKernelFollowsIt) {
    const fs::path other = root / "other";
    fs::create_directories(other);
    const fs::path target = other / "target.ini";
    // Linux gives up on a path after 40 links, so five resolve and 46 do not.
    const struct {
        int links;        // a chain of this many links to the target, the first at root/link0
        bool dangling;    // the target missing
        bool saved;
        const char* why;
    } cases[] = {
        {1, false, true, "one link into another folder"},
        {5, false, true, "a chain of five"},
        {46, false, false, "46 links: more than the kernel follows (link #5 was once replaced by a file)"},
        {1, true, false, "a dangling link (a file was once made at its target)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(other);
        fs::create_directories(other);
        // Removes the links themselves, not what they point to; 50 covers the longest chain. One
        // left from the row before would make create_symlink throw.
        for (int i = 0; i < 50; ++i) fs::remove(root / ("link" + std::to_string(i)));
        if (!c.dangling) {
            QFile out(QString::fromStdString(target.string()));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("old");
        }
        // link0 -> link1 -> ... -> the target, each relative to its folder.
        for (int i = 0; i < c.links; ++i) {
            // With five links, link0 to link3 name the next link and link4 names other/target.ini;
            // with one, link0 names the target at once.
            const fs::path to = i + 1 < c.links ? fs::path("link" + std::to_string(i + 1)) : fs::path("other/target.ini");
            fs::create_symlink(to, root / ("link" + std::to_string(i)));
        }
        EXPECT_EQ(SaveFileBytes(root / "link0", "new"), c.saved);
        for (int i = 0; i < c.links; ++i) EXPECT_TRUE(fs::is_symlink(root / ("link" + std::to_string(i)))) << i;
        if (c.dangling) {
            EXPECT_FALSE(fs::exists(target));
        } else {
            EXPECT_EQ(Read(target), c.saved ? "new" : "old");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), c.dangling ? 0 : 1)
            << "no temporary left";
    }
}

// A save killed half-way leaves its temporary behind; the next save removes it, and nothing that
// is not certainly ours and stale.
TEST_F(FileBytesTest, ASaveRemovesTheStaleTemporariesOfEarlierSaves) {
    const fs::path file = root / "quillory.ini";
    // A temporary of this file is named quillory.ini, a dot and six letters or digits. The rows
    // after the first break one condition apiece, in name or age, and have to survive.
    const struct {
        const char* name;
        bool stale;
        bool removed;
        const char* why;
    } cases[] = {
        {"quillory.ini.Ab3xZ9", true, true, "ours, untouched for hours"},
        {"quillory.ini.Qw7pL2", false, false, "ours, but a save running now may be writing it"},
        {"quillory.ini.Ab3xZ", true, false, "five signs: not our name"},
        {"quillory.ini.Ab3-Z9", true, false, "a sign that is no letter or digit"},
        {"quillory.ini.bak", true, false, "the user's own copy"},
        {"other.ini.Ab3xZ9", true, false, "another file's"},
    };
    const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& c : cases) {
        // These saves clean up as well, but for their own names, so the rows do not remove one
        // another.
        ASSERT_TRUE(SaveFileBytes(root / c.name, "left over"));
        if (c.stale) fs::last_write_time(root / c.name, hoursAgo);
    }
    ASSERT_TRUE(fs::create_directory(root / "quillory.ini.Dir123"));
    fs::last_write_time(root / "quillory.ini.Dir123", hoursAgo);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {  // a file of another user is never ours, whatever its name
        ASSERT_TRUE(SaveFileBytes(root / "quillory.ini.Zz9Zz9", "theirs"));
        ASSERT_EQ(::chown((root / "quillory.ini.Zz9Zz9").c_str(), 65534, 65534), 0);
        fs::last_write_time(root / "quillory.ini.Zz9Zz9", hoursAgo);
    }
    ASSERT_TRUE(SaveFileBytes(file, "[Settings]\n"));
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(root / c.name), !c.removed) << c.why;
    }
    EXPECT_TRUE(fs::exists(root / "quillory.ini.Dir123")) << "a folder is no temporary";
    if (asRoot) {
        EXPECT_TRUE(fs::exists(root / "quillory.ini.Zz9Zz9")) << "another user's";
    }
    EXPECT_EQ(Read(file), std::string("[Settings]\n"));
}

// Written in place (a read-only folder), a save that runs out of space fails before the old
// bytes change: the old file stays whole, not cut after what fitted.
TEST_F(FileBytesTest, AFailedSaveInPlaceLeavesTheOldFileWhole) {
    QTemporaryDir place;
    const fs::path file = fs::path(QFile::encodeName(place.path()).toStdString()) / "quillory.ini";
    const std::string before = "[Holidays]\nHoliday1=A: 01-01\nHoliday2=B: 02-02\nHoliday3=C: 03-03\n";
    // The new text begins with the whole old one, so an exact comparison is needed to show a
    // partial write. The old text has 65 bytes, the new one 275, and the limit below is 85.
    const std::string after = before + "Holiday4=" + std::string(200, 'd') + "\n";
    ASSERT_TRUE(SaveFileBytes(file, before));
    LockedPath folder(place.path());
    if (!folder.locked()) GTEST_SKIP() << "no way here to make a path read-only for this user";
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The hard limit stays as it is: a process without special rights can raise the soft limit
    // back up to it, but could not undo a lowered hard one.
    small.rlim_cur = static_cast<rlim_t>(before.size() + 20);  // a disk that holds a little more
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Stored and checked later, because the limit holds for the whole process and would also hit a
    // report written by the test framework.
    const bool written = SaveFileBytes(file, after);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(file), before);
}
