// The command line's parser on what the transcripts do not show: values that begin with "-" or
// hold "=", "--" and "-" as arguments, options after arguments, repeated options, one-letter
// options run together, each way a parse fails, and the help's wrapping of a description
// without blanks, with a word longer than the line, or with a newline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments.h"

namespace quillory::cli {
namespace {

// The three options cover the kinds the cases need: a switch with two names, an option that takes
// a value, and a switch with one name. What makes --from take a value is its second field, the
// value's name, which is empty for the switches. Change one of these and both tables of cases
// below change meaning.
Arguments Parser() {
    Arguments parser;
    parser.addOption({{"h", "help"}, "", "Displays help."});
    parser.addOption({{"from"}, "DATE", "The first day."});
    parser.addOption({{"json"}, "", "JSON."});
    parser.addPositional("DATE", "The day.", "[DATE]");
    return parser;
}

// The brackets keep an empty list apart from a list holding one empty string: no values give "",
// while --from= gives "[]".
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& p : parts) joined += "[" + p + "]";
    return joined;
}

TEST(Arguments, ReadsOptionsValuesAndArguments) {
    const struct {
        std::vector<std::string> arguments;
        std::string given, from, positional;
        const char* why;
    } cases[] = {
        {{"--from", "-3d"}, "[from]", "[-3d]", "", "the next argument is the value even when it begins with -"},
        {{"--from=a=b", "x"}, "[from]", "[a=b]", "[x]", "the value after the first ="},
        {{"--from="}, "[from]", "[]", "", "an empty value"},
        {{"x", "--json", "y"}, "[json]", "", "[x][y]", "options after arguments"},
        {{"--", "--json", "-h", "-"}, "", "", "[--json][-h][-]", "-- ends the options"},
        {{"-", "--from", "--"}, "[from]", "[--]", "[-]", "- is an argument; -- as a value is a value"},
        {{"--from", "a", "--from", "b"}, "[from][from]", "[a][b]", "", "a repeated option keeps each value"},
        {{"-h", "--help"}, "[h][help]", "", "", "both names, as typed"},
        {{"", "--json"}, "[json]", "", "[]", "an empty argument"},
    };
    for (const auto& c : cases) {
        Arguments parser = Parser();
        // The first element stands for the program's name, as in argv. The parser passes over it,
        // so it appears in none of the expected arguments.
        std::vector<std::string> all = {"quillory"};
        all.insert(all.end(), c.arguments.begin(), c.arguments.end());
        ASSERT_TRUE(parser.parse(all)) << c.why << ": " << parser.errorText();
        // Names come back as typed and once for each use, so -h --help gives [h][help] although
        // both name one option.
        EXPECT_EQ(Joined(parser.optionNames()), c.given) << c.why;
        EXPECT_EQ(Joined(parser.values("from")), c.from) << c.why;
        EXPECT_EQ(Joined(parser.positionalArguments()), c.positional) << c.why;
    }
    Arguments parser = Parser();
    ASSERT_TRUE(parser.parse(std::vector<std::string>{"quillory", "--from", "a", "--from", "b", "-h"}));
    // Where values() keeps each value in order, value() gives the last one: a, then b, reads as b.
    EXPECT_EQ(parser.value("from"), "b");
    EXPECT_TRUE(parser.isSet("help"));  // by its other name
    EXPECT_FALSE(parser.isSet("json"));
    EXPECT_FALSE(parser.isSet("preset"));  // an option it does not take
    // Asking for a name the parser was never given yields an empty string and no failure, so
    // shared code may ask about an option that only some subcommands take.
    EXPECT_EQ(parser.value("preset"), "");
}

// The wording depends on the number of unknown names: one is quoted after "Unknown option",
// several are listed without quotes. For -3d --x the parser goes on past the first unknown name
// and gathers 3, d and x from both arguments.
TEST(Arguments, SaysWhyAParseFails) {
    const struct {
        std::vector<std::string> arguments;
        std::string error, unknown;
        const char* why;
    } cases[] = {
        {{"--from"}, "Missing value after '--from'.", "", "a value missing at the end"},
        {{"--json=1"}, "Unexpected value after '--json'.", "", "a switch with a value"},
        {{"-h=1"}, "Unexpected value after '-h'.", "", "a one-letter switch with a value"},
        {{"--dayz"}, "Unknown option 'dayz'.", "[dayz]", "an unknown long option"},
        {{"--dayz=3"}, "Unknown option 'dayz'.", "[dayz]", "its value left out of the name"},
        {{"-3d", "--x"}, "Unknown options: 3, d, x.", "[3][d][x]", "a run of letters is letter options"},
        {{"-hé"}, "Unknown option 'é'.", "[é]", "a letter is a character, not a byte"},
        {{"-\U0001F600"}, "Unknown options: ?, ?.", "[?][?]", "a letter is a UTF-16 unit: a lone half is written ?"},
    };
    for (const auto& c : cases) {
        Arguments parser = Parser();
        std::vector<std::string> all = {"quillory"};
        all.insert(all.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_FALSE(parser.parse(all)) << c.why;
        EXPECT_EQ(parser.errorText(), c.error) << c.why;
        // The list stays empty when the fault is a missing or unexpected value, which lets a
        // caller tell a mistyped name from a misused one.
        EXPECT_EQ(Joined(parser.unknownOptionNames()), c.unknown) << c.why;
    }
}

// The longest name, "--long <X>" or "-h, --help", is 10 columns; with two blanks on each side the
// descriptions start at column 14, counted from 0. The 70 letters without a blank are cut after
// 65, at 14 + 65 = 79 columns, and the other 5 follow below. After "word " the break falls at the
// blank instead, and the 66 letters stay whole on a line of 80 columns.
TEST(Arguments, HelpWrapsDescriptionsBesideTheNames) {
    Arguments parser;
    parser.setDescription("What it does.");
    parser.addOption({{"h", "help"}, "", "Displays help."});
    parser.addOption({{"long"}, "X", std::string(70, 'a')});
    parser.addOption({{"lines"}, "", "One\nTwo"});
    parser.addOption({{"mixed"}, "", "word " + std::string(66, 'b') + " end of a description that goes on past the edge of the line"});
    // With no description the argument's line ends right after its name, without trailing blanks.
    // The usage line takes the third text, [DATE], and the list takes the first.
    parser.addPositional("DATE", "", "[DATE]");
    EXPECT_EQ(parser.helpText("quillory facts"),
              "Usage: quillory facts [options] [DATE]\n"
              "What it does.\n"
              "\n"
              "Options:\n"
              "  -h, --help  Displays help.\n"
              "  --long <X>  " + std::string(65, 'a') + "\n"
              "              " + std::string(5, 'a') + "\n"
              "  --lines     One\n"
              "              Two\n"
              "  --mixed     word\n"
              "              " + std::string(66, 'b') + "\n"
              "              end of a description that goes on past the edge of the line\n"
              "\n"
              "Arguments:\n"
              "  DATE\n");
}

}  // namespace
}  // namespace quillory::cli
