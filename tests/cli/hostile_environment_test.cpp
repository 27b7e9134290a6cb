// The real program where the world is hostile: TZ naming a FIFO or a huge file, a standard
// output that is full, closed or a pipe nobody reads, results that cannot be.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/run_program.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::RunProgram;

const std::string kProgram = QUILLORY_EXECUTABLE;

// A folder of its own, removed at the end.
struct Scratch {
    fs::path path = fs::temp_directory_path() / ("quillory-hostile-" + std::to_string(getpid()));
    Scratch() { fs::create_directories(path); }
    ~Scratch() { fs::remove_all(path); }
};

TEST(HostileEnvironment, TzNamingAFifoOrAHugeFileIsUniversalTime) {
    const Scratch scratch;
    const fs::path fifo = scratch.path / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = scratch.path / "huge";
    fs::copy_file("/usr/share/zoneinfo/Asia/Tokyo", huge);
    fs::resize_file(huge, std::uintmax_t{1} << 30);  // a hole: no space taken

    for (const fs::path& tz : {fifo, huge}) {
        SCOPED_TRACE(tz);
        // The C library waits in open() for a writer to the FIFO: one that comes after five
        // seconds lets a waiting run go on, and says that it had to.
        std::atomic<bool> done{false}, unblocked{false};
        std::thread writer([&] {
            for (int i = 0; i < 50 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done) return;
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            unblocked = fd >= 0;
            if (fd >= 0) close(fd);
        });
        const ProgramRun run = RunProgram(kProgram, {"zone", "2026-07-01T12:00"}, {"TZ=" + tz.string()});
        done = true;
        writer.join();
        EXPECT_FALSE(unblocked) << "the run waited on the FIFO";
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("UTC Offset:             00:00:00"), std::string::npos) << run.out;
    }
}

// The program copied into a folder of its own, so that a settings file can lie beside it.
struct OwnCopy : Scratch {
    fs::path program = path / "quillory";
    OwnCopy() { fs::copy_file(kProgram, program); }
    void settings(const std::string& text) const { std::ofstream(path / "quillory.ini", std::ios::binary) << text; }
    ProgramRun shell(const std::string& command) const {
        return RunProgram("/bin/sh", {"-c", command}, {"PATH=" + path.string() + ":/usr/bin:/bin", "TZ=UTC", "LC_ALL=C.UTF-8"});
    }
};

TEST(HostileEnvironment, AFailedWriteEndsTheRunWithStatusOne) {
    const OwnCopy copy;
    const struct {
        std::string command;
        std::string err;
        const char* why;
    } cases[] = {
        {"quillory facts 2026-12-16 >/dev/full", "quillory: write error: No space left on device\n", "a sheet, a full disk"},
        {"quillory holidays 2026 --preset us --ics >/dev/full", "quillory: write error: No space left on device\n",
         "a calendar"},
        {"quillory facts --from 2026-01-01 --to 2026-01-05 --json-lines >/dev/full",
         "quillory: write error: No space left on device\n", "rows, left in the buffer at the end"},
        {"quillory facts 2026-12-16 >&-", "quillory: write error: Bad file descriptor\n", "a closed output"},
        // The rows of 10,000 years once went on into the broken pipe for 53 s and ended with 0.
        {"trap '' PIPE; { quillory facts --from 0001-01-01 --to 9998-12-31; echo \"status $?\" >&2; } | head -c 10 >/dev/null",
         "quillory: write error: Broken pipe\nstatus 1\n", "a pipe whose reader has gone, SIGPIPE ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ProgramRun run = copy.shell(c.command);
        EXPECT_EQ(run.err, c.err);
        if (c.command.find("trap") == std::string::npos) {
            EXPECT_EQ(run.status, 1);
        }
    }
}

TEST(HostileEnvironment, AResultThatCannotBeIsAnErrorAndUnreadSettingsAreNamed) {
    const OwnCopy copy;
    const struct {
        std::string settings;  // beside the program; none when empty
        std::string command;
        int status;
        std::string out;  // its first line
        std::string err;
        const char* why;
    } cases[] = {
        {"", "quillory add 2026-01-01 --working-days 3652059", 1, "", "Invalid argument to date encode.\n",
         "beyond the last day"},
        {"[WorkingDays]\nMonday=0\nTuesday=0\nWednesday=0\nThursday=0\nFriday=0\nSaturday=0\nSunday=0\n",
         "quillory add 2026-01-01 --working-days 5", 1, "", "The working week has no working day.\n", "no working day"},
        {"[Holidays]\nHoliday1=Day: 12-25\nHoliday2=Nonsense\n", "quillory holidays 2026", 0,
         "Friday 25 of December 2026  Day",
         "quillory: warning: 1 line(s) of [Holidays] in " + (copy.path / "quillory.ini").string() +
             " cannot be read and are left out: Holiday2=Nonsense (",
         "a rule that does not read"},
        {std::string(17 << 20, '\n'), "quillory holidays 2026", 0, "",
         "quillory: warning: " + (copy.path / "quillory.ini").string() + " cannot be read; its settings are not used\n",
         "a settings file larger than any"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(copy.path / "quillory.ini");
        if (!c.settings.empty()) copy.settings(c.settings);
        const ProgramRun run = copy.shell(c.command);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.out);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// The country the window chose counts on the command line too, beside the saved rules, with its
// usual days off and its weekend, unless an option gives other holidays.
TEST(SavedCountry, TheWindowsCountryCountsOnTheCommandLine) {
    const OwnCopy copy;
    const std::string span = "quillory between 2027-01-04 2027-01-08 --working-days --include-end-date "
                             "--fields working_days --json";
    const std::string christmas = "quillory between 2027-12-23 2027-12-28 --working-days --fields working_days --json";
    const struct {
        std::string settings;
        std::string command;
        std::string out;  // its line of the count
        const char* why;
    } cases[] = {
        {"", span, "  \"working_days\": 5", "no country"},
        {"[WorldHolidays]\nCountry=DE-BY\n", span, "  \"working_days\": 4", "Epiphany in Bavaria"},
        {"[WorldHolidays]\nCountry=de-by\n[Holidays]\nH1=Founders Day: 01-05\n", span, "  \"working_days\": 3",
         "beside the saved rules, any case"},
        {"[WorldHolidays]\nCountry=DE-BE\n", span, "  \"working_days\": 5", "Berlin works on Epiphany"},
        {"[WorldHolidays]\nCountry=DE-BY\n", span + " --preset us", "  \"working_days\": 5", "an option's holidays instead"},
        {"[WorldHolidays]\nCountry=SE\n", christmas, "  \"working_days\": 2", "Christmas Eve off: bank holidays are"},
        {"[WorldHolidays]\nCountry=SE\nDaysOff=public\n", christmas, "  \"working_days\": 3", "the user's choice"},
        {"[WorldHolidays]\nCountry=XX\n", span, "  \"working_days\": 5", "a code the data lacks: no country"},
        {"[WorldHolidays]\nCountry=SA\n", "quillory add 2027-01-07 --working-days 1", "  Add working days: Sunday 10 of January 2027",
         "Saudi Arabia's Friday and Saturday off"},
        {"[WorldHolidays]\nCountry=SA\n[WorkingDays]\nSaturday=0\nSunday=0\n", "quillory add 2027-01-07 --working-days 1",
         "  Add working days: Friday 8 of January 2027", "a week set by hand stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(copy.path / "quillory.ini");
        if (!c.settings.empty()) copy.settings(c.settings);
        const ProgramRun run = copy.shell(c.command);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.out + "\n"), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace quillory
