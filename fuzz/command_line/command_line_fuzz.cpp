// The command line with arbitrary arguments, run in-process as main() runs it: every subcommand,
// option and value as the program takes them from argv (dates, whole numbers, lists of keys,
// zones, locales, years, times of day, files).
//
// The input is the arguments after the program's name, each ended by a NUL byte (at most 24).
// Checked besides the sanitizers: every run ends with status 0, 1 or 2, as documented, and no
// exception escapes. What a run writes goes to a pipe whose reader is gone (SIGPIPE ignored),
// so the first block written fails: a list of millions of rows ends there, after its arguments
// were read and its first rows made. Standard input is empty (a stream `-` reads nothing) and
// no settings file is read.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

constexpr std::size_t kMostArguments = 24;

// A stream whose writes fail: the write end of a pipe without a reader.
FILE* DeadEndStream() {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    close(ends[0]);
    FILE* stream = fdopen(ends[1], "w");
    if (!stream) std::abort();
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    signal(SIGPIPE, SIG_IGN);
    // The settings file of a user is never read: the one beside this program is looked for first,
    // and with none there and its folder writable, no other.
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing < 0 || dup2(nothing, 0) < 0) std::abort();
    setenv("TZ", "UTC", 1);
    // The messages of the runs: the fuzzer's own report and the sanitizers' keep the real stderr.
    stderr = std::fopen("/dev/null", "w");
    if (!stderr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments = {"quillory"};
    std::string argument;
    for (std::size_t i = 0; i < size && arguments.size() <= kMostArguments; ++i) {
        if (data[i] != 0) {
            argument += static_cast<char>(data[i]);
            continue;
        }
        arguments.push_back(argument);
        argument.clear();
    }
    if (!argument.empty() && arguments.size() <= kMostArguments) arguments.push_back(argument);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    FILE* const out = stdout;
    stdout = DeadEndStream();
    const int status = quillory::cli::RunCommandLine(static_cast<int>(arguments.size()), argv.data());
    std::fclose(stdout);
    stdout = out;
    if (status < 0 || status > 2) std::abort();
    return 0;
}
