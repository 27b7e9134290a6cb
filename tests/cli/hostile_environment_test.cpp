// The real program where the world is hostile: TZ naming a FIFO or a huge file, a standard
// output that is full, closed or a pipe nobody reads, results that cannot be.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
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

}  // namespace
}  // namespace quillory
