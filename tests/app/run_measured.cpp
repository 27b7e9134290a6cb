// run_measured <report> <program> [arguments...]
// Runs the program and writes its peak resident set in kB (the kernel's high-water mark, VmHWM)
// to <report>; exits as the program did (128 + the signal's number when a signal ended it).
//
// A test cannot ask this of a program it starts itself: at exec the kernel counts the memory of
// the process that started it (the whole test, for a vfork-style spawn) into the program's peak.
// Started from this small process instead, the program's peak is its own.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured <report> <program> [arguments...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 2;
    if (FILE* report = std::fopen(argv[1], "w")) {
        std::fprintf(report, "%ld\n", usage.ru_maxrss);
        std::fclose(report);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
