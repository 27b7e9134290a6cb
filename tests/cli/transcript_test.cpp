// The command line's transcripts (tests/cli/transcripts/*.t): each command runs through the
// shell, as typed, and prints what its transcript says, on each stream, with its status. The
// program is a copy in a scratch folder of the test's own, so that no settings file beside the
// build's program counts; the commands of one transcript share a working folder (a file one
// writes, the next may read), under TZ=UTC and an American English locale.
//
// QUILLORY_UPDATE_TRANSCRIPTS=1 writes what the commands printed back into the files instead
// (their comments kept): for a new transcript, write its commands, run the test so, read the diff.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/run_program.h"
#include "tests/cli/transcript.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using testing::ParseTranscript;
using testing::TranscriptStep;
using testing::TranscriptText;

const fs::path kTranscripts = fs::path(QUILLORY_SOURCE_DIR) / "tests/cli/transcripts";

std::vector<std::string> TranscriptNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(kTranscripts)) {
        if (e.path().extension() == ".t") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string WithoutCarriageReturns(std::string text) {
    std::string::size_type at = 0;
    while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
    return text;
}

class Transcript : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("quillory-transcript-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::remove_all(scratch_);
        for (const char* folder : {"bin", "home", "work"}) fs::create_directories(scratch_ / folder);
        fs::copy_file(QUILLORY_EXECUTABLE, scratch_ / "bin/quillory");
    }
    void TearDown() override { fs::remove_all(scratch_); }

    TranscriptStep run(const TranscriptStep& expected) const {
        const std::string shell = "cd " + Quoted((scratch_ / "work").string()) + " && " + expected.command;
        const testing::ProgramRun run = testing::RunProgram(
            "/bin/sh", {"-c", shell},
            {"PATH=" + (scratch_ / "bin").string() + ":/usr/bin:/bin", "HOME=" + (scratch_ / "home").string(),
             "XDG_CONFIG_HOME=" + (scratch_ / "home/.config").string(), "TZ=UTC", "LANG=en_US.UTF-8", "LC_ALL=",
             "LC_TIME=", "LC_NUMERIC=", "LANGUAGE="});
        return {expected.command, WithoutCarriageReturns(run.out), run.err, run.status, expected.line};
    }

    fs::path scratch_;
};

TEST_P(Transcript, EveryCommandPrintsWhatItsTranscriptSays) {
    const fs::path file = kTranscripts / (GetParam() + ".t");
    const std::string text = testing::ReadWhole(file);
    const std::vector<TranscriptStep> steps = ParseTranscript(text);
    ASSERT_FALSE(steps.empty()) << file << " has no command";
    std::string updated = text.substr(0, text.find("\n$ ") + 1);
    if (text.rfind("$ ", 0) == 0) updated.clear();
    for (const TranscriptStep& step : steps) {
        const TranscriptStep actual = run(step);
        EXPECT_EQ(TranscriptText(actual), TranscriptText(step)) << file.filename().string() << ":" << step.line;
        updated += TranscriptText(actual);
    }
    if (const char* update = std::getenv("QUILLORY_UPDATE_TRANSCRIPTS"); update && std::string(update) == "1") {
        std::ofstream(file, std::ios::binary) << updated;
    }
}

// The examples of the README's command-line section and of the manual page: a block of "$ "
// lines with their output is a piece of a transcript, step for step; a list of commands (the
// README's sh blocks, the manual's other example blocks, each line perhaps with a comment after
// "#") holds commands that a transcript runs, alone or with its output piped on.
struct Examples {
    std::vector<std::string> commands;
    std::vector<TranscriptStep> steps;
};

void AddBlock(Examples& examples, const std::string& block) {
    if (block.rfind("$ ", 0) == 0) {
        for (TranscriptStep& step : ParseTranscript(block)) examples.steps.push_back(std::move(step));
        return;
    }
    for (std::string_view line : testing::SplitLines(block)) {
        std::string command(line.substr(0, line.find(" #")));
        while (!command.empty() && command.back() == ' ') command.pop_back();
        if (!command.empty()) examples.commands.push_back(command);
    }
}

Examples ReadmeExamples() {
    const std::string readme = testing::ReadWhole(fs::path(QUILLORY_SOURCE_DIR) / "README.md");
    const std::size_t start = readme.find("\n## Command line");
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    Examples examples;
    for (std::size_t at = 0; (at = section.find("\n```", at)) != std::string::npos;) {
        const std::size_t body = section.find('\n', at + 1) + 1;
        const std::size_t end = section.find("\n```", body - 1);
        AddBlock(examples, section.substr(body, end + 1 - body));
        at = end + 4;
    }
    return examples;
}

// The roff of the examples: "\-" is a hyphen, "\e" a backslash, "\(aq" an apostrophe.
std::string FromRoff(std::string text) {
    const std::pair<std::string, std::string> escapes[] = {{"\\-", "-"}, {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\e", "\\"}};
    for (const auto& [roff, plain] : escapes) {
        for (std::size_t at = 0; (at = text.find(roff, at)) != std::string::npos; at += plain.size()) {
            text.replace(at, roff.size(), plain);
        }
    }
    return text;
}

Examples ManualExamples() {
    const std::string manual = testing::ReadWhole(fs::path(QUILLORY_SOURCE_DIR) / "dist/quillory.1");
    Examples examples;
    for (std::size_t at = 0; (at = manual.find("\n.EX\n", at)) != std::string::npos;) {
        const std::size_t body = at + 5;
        const std::size_t end = manual.find("\n.EE", body - 1);
        AddBlock(examples, FromRoff(manual.substr(body, end + 1 - body)));
        at = end;
    }
    return examples;
}

TEST(TranscriptExamples, TheReadmesAndTheManualsExamplesComeFromTheTranscripts) {
    std::vector<TranscriptStep> recorded;
    for (const std::string& name : TranscriptNames()) {
        for (TranscriptStep& step : ParseTranscript(testing::ReadWhole(kTranscripts / (name + ".t")))) {
            recorded.push_back(std::move(step));
        }
    }
    const auto stepRecorded = [&](const TranscriptStep& example) {
        return std::any_of(recorded.begin(), recorded.end(),
                           [&](const TranscriptStep& s) { return TranscriptText(s) == TranscriptText(example); });
    };
    const auto commandRun = [&](const std::string& command) {
        return std::any_of(recorded.begin(), recorded.end(), [&](const TranscriptStep& s) {
            return s.command == command || s.command.rfind(command + " | ", 0) == 0;
        });
    };
    for (const auto& [where, examples] : {std::pair{"README.md", ReadmeExamples()}, {"dist/quillory.1", ManualExamples()}}) {
        EXPECT_FALSE(examples.commands.empty() && examples.steps.empty()) << where << " shows no example";
        for (const std::string& command : examples.commands) {
            EXPECT_TRUE(commandRun(command)) << where << ": no transcript runs the example\n  " << command;
        }
        for (const TranscriptStep& step : examples.steps) {
            EXPECT_TRUE(stepRecorded(step)) << where << ": no transcript shows the example as it is\n"
                                            << TranscriptText(step);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Transcripts, Transcript, ::testing::ValuesIn(TranscriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace quillory
