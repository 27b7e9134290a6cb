#pragma once
// The inputs of a stream (`-` in place of the date): one input per line of the standard input,
// read as it comes. An empty line (blanks and a CR aside) is skipped. A line whose answer fails
// (a date the reader cannot read, a message the window would show) has its message on the
// standard error stream after its line number, and the run goes on: the status is 1 at the end.

#include <cstdio>
#include <functional>
#include <string_view>

namespace quillory::cli {

// Calls `answer` with each non-empty line, its blanks trimmed; returns 0, or 1 when any line
// failed or the input could not be read to its end. `answer` raises DateError (or UsageError, which ends the run) for a line.
int ForEachInputLine(std::FILE* in, const std::function<void(std::string_view line)>& answer);

// Puts "The standard input cannot be read: <reason>" on the standard error stream: a stream whose
// input fails (a folder in its place, a read error) must not end as if every line were answered.
void PrintInputReadError(int error);

// Whether the standard output is a terminal, where each answer is written before the next line
// is read; to a pipe or a file they go in blocks.
bool OutputIsTerminal();

}  // namespace quillory::cli
