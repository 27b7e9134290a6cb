#pragma once
// Transcripts of the command line: a command as a user types it, what it prints on the standard
// output and the standard error stream, and its exit status. The form (see
// tests/cli/transcripts/README.md):
//
//   # comments, before the first command
//   $ quillory between 2026-05-01 2026-04-01 --fields days
//   <standard output, line by line>
//   2> <a line of the standard error stream>
//   [1]            <- the exit status, when it is not 0
//
// The README's and the manual page's examples are written in the same form, so that the
// documentation test can find each of them among the transcripts.

#include <string>
#include <string_view>
#include <vector>

namespace quillory::testing {

struct TranscriptStep {
    std::string command;  // after "$ "
    std::string out;      // lines, each ending in "\n"
    std::string err;
    int status = 0;
    int line = 0;  // of the command in its file
};

inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The steps of a transcript; lines before the first "$ " are comments.
inline std::vector<TranscriptStep> ParseTranscript(std::string_view text) {
    std::vector<TranscriptStep> steps;
    int number = 0;
    for (std::string_view line : SplitLines(text)) {
        ++number;
        if (line.substr(0, 2) == "$ ") {
            steps.push_back({std::string(line.substr(2)), "", "", 0, number});
            continue;
        }
        if (steps.empty()) continue;
        TranscriptStep& step = steps.back();
        if (line.substr(0, 3) == "2> ") {
            step.err += std::string(line.substr(3)) + "\n";
        } else if (line.size() >= 3 && line.front() == '[' && line.back() == ']' &&
                   line.find_first_not_of("0123456789", 1) == line.size() - 1) {
            step.status = std::stoi(std::string(line.substr(1, line.size() - 2)));
        } else {
            step.out += std::string(line) + "\n";
        }
    }
    return steps;
}

// The text of a step as a transcript writes it: the command, its output, then its status.
inline std::string TranscriptText(const TranscriptStep& step) {
    std::string text = "$ " + step.command + "\n" + step.out;
    for (std::string_view line : SplitLines(step.err)) text += "2> " + std::string(line) + "\n";
    if (step.status != 0) text += "[" + std::to_string(step.status) + "]\n";
    return text;
}

}  // namespace quillory::testing
