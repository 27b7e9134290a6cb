// What the program tells of its command line stays what it takes: every subcommand and option of
// the table stands in the manual page and the bash completion completes it, and the README shows
// an example of every subcommand.
#include "cli/subcommands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace quillory::cli {
namespace {

std::string Source(const char* file) {
    std::ifstream in(std::string(QUILLORY_SOURCE_DIR) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A hyphen in roff is "\-".
std::string Roff(std::string_view text) {
    std::string escaped;
    for (char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

// What the completion offers for the words typed so far (the last one being completed).
std::string Completions(const std::string& words) {
    const std::string command = "bash -c 'source \"" + std::string(QUILLORY_SOURCE_DIR) +
                                "/dist/quillory.bash\"; COMP_WORDS=(" + words +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quillory; echo \"${COMPREPLY[*]}\"'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

TEST(Documentation, TheManualPageAndTheCompletionKnowEverySubcommandAndOption) {
    const std::string manual = Source("dist/quillory.1");
    const std::string readme = Source("README.md");
    ASSERT_FALSE(manual.empty());
    const std::string commandLine = readme.substr(readme.find("## Command line"));
    EXPECT_NE(Completions("quillory \"\"").find("time-diff"), std::string::npos);
    for (const Subcommand& s : Subcommands()) {
        const std::string name(s.name);
        EXPECT_NE(manual.find(".B quillory " + Roff(name)), std::string::npos) << name;
        EXPECT_NE(commandLine.find("quillory " + name + " "), std::string::npos) << "no README example of " << name;
        EXPECT_NE(Completions("quillory " + name.substr(0, 3)).find(name), std::string::npos) << name;
        std::vector<OptionRow> options(s.options.begin(), s.options.end());
        for (const OptionRow& o : CommonOptions()) {
            if (s.rows || o.name != "json-lines") options.push_back(o);
        }
        for (const OptionRow& o : options) {
            const std::string option = "--" + std::string(o.name);
            EXPECT_NE(manual.find(Roff(option)), std::string::npos) << option;
            EXPECT_NE(Completions("quillory " + name + " " + option).find(option), std::string::npos)
                << name << " " << option;
        }
    }
}

}  // namespace
}  // namespace quillory::cli
