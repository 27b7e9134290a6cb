/*
 * Drives the commands that take their inputs from a stream. Each line is read, trimmed and passed
 * to the caller's callback before the next one is read, so answers come out in input order. A
 * DateError costs only its own line, while another exception ends the loop. Failures are reported
 * through PrintError and remembered in the returned status.
 */
#include "cli/input_lines.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/invocation.h"
#include "datetime/errors.h"
#include "services/event_relay.h"
#include "datetime/utf8.h"

namespace quillory::cli {

int ForEachInputLine(std::FILE* in, const std::function<void(std::string_view line)>& answer) {
    int status = 0;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    long number = 0;
    // getline reuses and may move this one buffer, so the view given to answer holds only until
    // that call returns. A negative result means either the end of the input or an error; ferror
    // tells them apart after the loop.
    for (ssize_t n; (n = ::getline(&buffer, &capacity, in)) >= 0;) {
        // Counted before blank lines are skipped, so the number in a message matches the line's
        // place in the input.
        ++number;
        std::string_view line(buffer, static_cast<std::size_t>(n));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.empty()) continue;
        try {
            answer(line);
        } catch (const DateError& e) {
            PrintError(u"line " + FromUtf8(std::to_string(number)) + u": " + services::DisplayedMessage(e.message()));
            status = 1;
        }
    }
    // Saved first, because later library calls may change errno.
    const int error = errno;
    if (std::ferror(in)) {
        PrintInputReadError(error);
        status = 1;
    }
    std::free(buffer);
    return status;
}

void PrintInputReadError(int error) {
    PrintError(u"The standard input cannot be read: " + FromUtf8(std::strerror(error)));
}

bool OutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace quillory::cli
