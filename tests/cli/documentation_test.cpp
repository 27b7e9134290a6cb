// What the program tells of its command line stays what it takes. The bash completion's tables
// (subcommands, their options, which take a value, the fixed values) are written from the
// program's tables and must match them (QUILLORY_UPDATE_DOCS=1 rewrites them in dist/quillory.bash);
// the completion offers what those say and the fact keys the program has; the manual page names
// every subcommand, option and preset key and no option the program lacks, and the fact keys it
// shows are the program's; the README's command-line section names no option the program lacks
// and the preset keys it has. (Its examples come from the transcripts: transcript_test.cpp.)
#include "cli/subcommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/day_rows.h"
#include "cli/work_calendar.h"

namespace quillory::cli {
namespace {

const std::string kSource = QUILLORY_SOURCE_DIR;

std::string Source(const std::string& file) {
    std::ifstream in(kSource + "/" + file, std::ios::binary);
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

std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.insert(word);
    return words;
}

// What the completion offers for the words typed so far (the last one being completed), with
// the program on the PATH for what the completion asks of it.
std::set<std::string> Completions(const std::string& words) {
    const std::string program = std::filesystem::path(QUILLORY_EXECUTABLE).parent_path().string();
    const std::string command = "PATH='" + program + "':$PATH bash -c 'source \"" + kSource +
                                "/dist/quillory.bash\"; COMP_WORDS=(" + words +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quillory; echo \"${COMPREPLY[*]}\"'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return Words(out);
}

// Every option a subcommand takes, in the order of its help.
std::vector<OptionRow> OptionsOf(const Subcommand& s) {
    std::vector<OptionRow> options;
    for (const OptionRow& o : CommonOptions()) {
        if (s.rows || o.name != "json-lines") options.push_back(o);
    }
    options.insert(options.end(), s.options.begin(), s.options.end());
    return options;
}

std::set<std::string> EveryOption() {
    std::set<std::string> options = {"--help", "--version"};
    for (const Subcommand& s : Subcommands()) {
        for (const OptionRow& o : OptionsOf(s)) options.insert("--" + std::string(o.name));
    }
    return options;
}

std::string Lines(const std::vector<std::string>& words) {
    std::string lines;
    for (const std::string& w : words) lines += (lines.empty() ? "" : "\\n") + w;
    return "$'" + lines + "'";
}

// The block of tables of dist/quillory.bash, from the program's tables.
std::string CompletionTables() {
    std::vector<std::string> names;
    std::string options = "declare -gA _quillory_options=(\n";
    std::string valueOptions = "declare -gA _quillory_value_options=(\n";
    std::map<std::string, std::vector<std::string>> values;
    for (const Subcommand& s : Subcommands()) {
        const std::string name(s.name);
        names.push_back(name);
        std::vector<std::string> all, taking;
        for (const OptionRow& o : OptionsOf(s)) {
            const std::string option = "--" + std::string(o.name);
            all.push_back(option);
            if (!o.valueName.empty()) taking.push_back(option);
            if (o.values) values[option] = o.values();
        }
        all.insert(all.end(), {"--help", "--version"});
        options += "    [" + name + "]=" + Lines(all) + "\n";
        valueOptions += "    [" + name + "]=" + Lines(taking) + "\n";
    }
    std::string tables = "# BEGIN tables\n_quillory_subcommands=" + Lines(names) + "\n" + options + ")\n" +
                         valueOptions + ")\ndeclare -gA _quillory_values=(\n";
    for (const auto& [option, list] : values) tables += "    [" + option + "]=" + Lines(list) + "\n";
    return tables + ")\n# END tables\n";
}

TEST(Documentation, TheCompletionsTablesAreTheProgramsTables) {
    const std::string file = "dist/quillory.bash";
    std::string completion = Source(file);
    const std::size_t begin = completion.find("# BEGIN tables\n");
    const std::size_t end = completion.find("# END tables\n");
    ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << file << " has no block of tables";
    const std::string written = completion.substr(begin, end + 13 - begin);
    const std::string tables = CompletionTables();
    if (const char* update = std::getenv("QUILLORY_UPDATE_DOCS"); update && std::string(update) == "1") {
        completion.replace(begin, written.size(), tables);
        std::ofstream(kSource + "/" + file, std::ios::binary) << completion;
        return;
    }
    EXPECT_EQ(written, tables) << "QUILLORY_UPDATE_DOCS=1 ./build/tests/cli/test_cli_documentation writes them";
}

TEST(Documentation, TheCompletionOffersEverySubcommandOptionAndValue) {
    std::set<std::string> first = {"--help", "--version"};
    for (const Subcommand& s : Subcommands()) first.insert(std::string(s.name));
    EXPECT_EQ(Completions("quillory \"\""), first);
    for (const Subcommand& s : Subcommands()) {
        const std::string name(s.name);
        EXPECT_TRUE(Completions("quillory " + name.substr(0, 3)).contains(name)) << name;
        std::set<std::string> options = {"--help", "--version"};
        for (const OptionRow& o : OptionsOf(s)) {
            const std::string option = "--" + std::string(o.name);
            options.insert(option);
            if (o.values) {
                const std::vector<std::string> list = o.values();
                EXPECT_EQ(Completions("quillory " + name + " " + option + " \"\""), std::set(list.begin(), list.end()))
                    << name << " " << option;
            }
        }
        EXPECT_EQ(Completions("quillory " + name + " --"), options) << name;
    }
    // The arguments are counted past the options' values: a year, then which weekday.
    EXPECT_TRUE(Completions("quillory weekdays --format 3 --csv 2027 \"\"").contains("last"));
    EXPECT_TRUE(Completions("quillory weekdays --locale de_DE 2027 last \"\"").contains("friday"));

    std::set<std::string> keys;
    for (const RowColumn& c : DefaultColumns()) keys.insert(std::string(c.key));
    EXPECT_EQ(Completions("quillory facts --from 2026-01-01 --fields \"\""), keys);
    EXPECT_TRUE(Completions("quillory facts --fields date,iso_w").contains("date,iso_week"));
}

TEST(Documentation, TheManualPageNamesWhatTheProgramTakes) {
    const std::string manual = Source("dist/quillory.1");
    ASSERT_FALSE(manual.empty());
    for (const Subcommand& s : Subcommands()) {
        EXPECT_NE(manual.find(".B quillory " + Roff(s.name)), std::string::npos) << s.name;
        for (const OptionRow& o : OptionsOf(s)) {
            EXPECT_NE(manual.find(Roff("--" + std::string(o.name))), std::string::npos) << o.name;
        }
    }
    for (const std::string& key : PresetKeys()) EXPECT_NE(manual.find(".B " + Roff(key) + "\n"), std::string::npos) << key;

    const std::set<std::string> known = EveryOption();
    const std::regex option(R"(\\-\\-([a-z](?:[a-z]|\\-)*))");
    for (std::sregex_iterator m(manual.begin(), manual.end(), option), e; m != e; ++m) {
        std::string name = "--" + (*m)[1].str();
        name.erase(std::remove(name.begin(), name.end(), '\\'), name.end());
        EXPECT_TRUE(known.contains(name)) << "the manual page names " << name << ", which no subcommand takes";
    }
    // The keys shown in bold in OUTPUT: ".B day_of_year", ".BR iso_week_date ,".
    // The facts' keys, the keys of a list's items and of --display's objects, the subcommands.
    std::set<std::string> keys = {"date", "weekday", "name", "quarter", "start", "end", "current", "value", "text"};
    for (const RowColumn& c : DefaultColumns()) keys.insert(std::string(c.key));
    for (const Subcommand& s : Subcommands()) keys.insert(std::string(s.name));
    const std::size_t start = manual.find(".SH OUTPUT"), end = manual.find(".SH", start + 1);
    const std::string output = manual.substr(start, end - start);
    const std::regex bold(R"(\n\.BR? ([a-z0-9_]+))");
    int shown = 0;
    for (std::sregex_iterator m(output.begin(), output.end(), bold), e; m != e; ++m, ++shown) {
        if ((*m)[1].str() == "null" || (*m)[1].str() == "true" || (*m)[1].str() == "false") continue;
        EXPECT_TRUE(keys.contains((*m)[1].str())) << "the manual page shows a key " << (*m)[1] << " that no fact has";
    }
    EXPECT_GT(shown, 0);
}

TEST(Documentation, TheReadmeNamesWhatTheProgramTakes) {
    const std::string readme = Source("README.md");
    const std::size_t start = readme.find("\n## Command line");
    ASSERT_NE(start, std::string::npos);
    std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    // Its transcripts (a mistyped option among them) are the transcripts' test's to check.
    for (std::size_t at; (at = section.find("```text\n")) != std::string::npos;) {
        section.erase(at, section.find("\n```", at + 8) + 4 - at);
    }
    const std::set<std::string> known = EveryOption();
    const std::regex option(R"(--([a-z][a-z\-]*))");
    for (std::sregex_iterator m(section.begin(), section.end(), option), e; m != e; ++m) {
        EXPECT_TRUE(known.contains(m->str())) << "the README names " << m->str() << ", which no subcommand takes";
    }
    std::string presets = "--preset ";
    for (const std::string& key : PresetKeys()) presets += key + "|";
    presets.pop_back();
    EXPECT_NE(section.find("`" + presets + "`"), std::string::npos) << "the README names not the keys " << presets;
}

}  // namespace
}  // namespace quillory::cli
