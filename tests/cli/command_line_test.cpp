// The real program on a terminal without a display: each subcommand prints and exits 0 with
// nothing on the standard error stream, its JSON parses, a date the window refuses gets the
// window's message and status 1, a usage error one line and status 2; and the program loads
// neither Qt nor ICU.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/cli/run_program.h"

namespace quillory {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

// The build passes the path in, so the tests run the binary just built and not one found on the
// PATH.
const std::string kProgram = QUILLORY_EXECUTABLE;

// Settings are NAME=value entries for the program's environment, such as a TZ that fixes the local
// zone. The tests that read the loader's report call RunProgram directly instead, since they
// expect output on the standard error stream.
ProgramRun Quillory(const std::vector<std::string>& arguments, const std::vector<std::string>& settings = {}) {
    // Qt's own diagnostics all switched on: none may reach the standard error stream.
    std::vector<std::string> all = {"QT_LOGGING_RULES=*=true"};
    all.insert(all.end(), settings.begin(), settings.end());
    return RunProgram(kProgram, arguments, all);
}

// Counts newlines, so a last line without one does not count. A result of 1 therefore means a
// single line that is also terminated, or text after it that is not.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Leaves the judgement to Python's json.tool, which accepts exactly one JSON document; a stream of
// JSON lines has to be passed in line by line. The process id in the file's name keeps test
// processes running side by side from overwriting each other's text.
bool ParsesAsJson(const std::string& text) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("quillory-json-check-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Python opens it. A named stream would need an explicit close here.
    std::ofstream(file, std::ios::binary) << text;
    const std::string command = "python3 -m json.tool '" + file.string() + "' >/dev/null 2>&1";
    const bool parsed = std::system(command.c_str()) == 0;
    std::filesystem::remove(file);
    return parsed;
}

// One run of each subcommand, in each form that it takes.
const std::vector<std::vector<std::string>> kEverySubcommand = {
    {"facts"},
    {"facts", "2013-02-05"},
    {"facts", "next", "friday"},
    {"facts", "1500-06-01"},
    {"facts", "--from", "2012-12-30", "--to", "2013-01-02"},
    {"facts", "--from", "2012-12-30", "--to", "2013-01-02", "--fields", "date,weekday,iso_week,quarters"},
    {"between", "2013-01-01", "2014-01-01T12:30"},
    {"between", "2013-12-01", "2013-12-31", "--working-days", "--include-end-date", "--preset", "england-wales"},
    {"add", "2013-01-31", "--months", "1", "--hours=-15"},
    {"add", "2013-12-23", "--working-days", "-3", "--preset", "germany"},
    {"weekdays", "2013", "last", "friday"},
    {"holidays", "2013", "--preset", "france"},
    {"zone"},
    {"zone", "2013-07-01"},
    {"time-diff", "09:59:59", "10:00:00"},
    {"convert", "2026-12-16 09:00 America/New_York", "--to", "Asia/Tokyo", "Europe/Berlin"},
    {"zone", "Asia/Kolkata", "2026-12-16 09:00"},
    {"zone", "Europe/Berlin", "--changes", "2027"},
};

TEST(CommandLine, EverySubcommandPrintsItsFactsWithoutADisplayAndTheJsonParses) {
    // ParsesAsJson returns false for a missing interpreter just as for bad JSON, so this check
    // comes first and stops the test with the real cause.
    ASSERT_EQ(std::system("python3 -c 'import json.tool' >/dev/null 2>&1"), 0) << "python3 is needed (setup.sh)";
    for (const auto& arguments : kEverySubcommand) {
        const std::string what = arguments[0] + (arguments.size() > 1 ? " " + arguments[1] : "");
        for (const char* form : {"--text", "--csv", "--json"}) {
            std::vector<std::string> args = arguments;
            // The form goes last, after arguments and other options, so each row also runs with an
            // option behind its arguments. The row itself is copied because it serves all three
            // forms.
            args.push_back(form);
            const ProgramRun run = Quillory(args);
            EXPECT_EQ(run.status, 0) << what << " " << form << ": " << run.err;
            EXPECT_EQ(run.err, "") << what << " " << form;
            EXPECT_GT(Lines(run.out), 0) << what << " " << form;
            if (std::string(form) == "--json") {
                EXPECT_TRUE(ParsesAsJson(run.out)) << what << ":\n" << run.out;
            }
        }
    }
}

// Both ends of the range count: 30 and 31 December and 1, 2 and 3 January make five lines. The
// first set of fields can be written from the stepped day alone, while leap_year in the second
// needs the passes, so both ways of writing a row are covered.
TEST(CommandLine, RowsAsJsonLinesAreOneObjectPerDay) {
    for (const char* fields : {"date,weekday,iso_week,day_of_year", "date,quarters,dates_next_year,leap_year"}) {
        const ProgramRun run =
            Quillory({"facts", "--from", "2012-12-30", "--to", "2013-01-03", "--fields", fields, "--json-lines"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Lines(run.out), 5) << fields;
        std::size_t start = 0;
        for (int day = 0; day < 5; ++day) {
            const std::size_t end = run.out.find('\n', start);
            // Each line is parsed by itself, because the whole output is several documents and
            // json.tool would refuse it.
            EXPECT_TRUE(ParsesAsJson(run.out.substr(start, end - start))) << run.out.substr(start, end - start);
            start = end + 1;
        }
    }
}

// Status 1 is for input that is well formed as a command but has no valid result. One month after
// 9999-12-01 falls in the year 10000, and 02:30 on 10 March 2013 does not exist in New York, where
// clocks go from 2:00 to 3:00; that row sets TZ because in another zone the time may exist.
// Columns in the messages count from 1: in 2013-02-30 the day begins at column 9.
TEST(CommandLine, ADateTheWindowRefusesGetsTheWindowsMessageAndStatusOne) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> settings;
        const char* message;
    } cases[] = {
        {{"time-diff", "10:00:00", "09:59:59"}, {}, "Start Time must be before the End Time\n"},
        {{"add", "9999-12-01", "--months", "1"}, {}, "Invalid argument to date encode.\n"},
        {{"add", "9999-12-31T00:00", "--days", "1"}, {}, "Invalid argument to date encode.\n"},
        {{"weekdays", "0", "1st", "monday"}, {}, "Invalid argument to date encode.\n"},
        {{"zone", "2013-03-10T02:30"},
         {"TZ=America/New_York"},
         "The given \"3/10/13 2:30:00 AM\" local time is invalid (situated within the missing period prior to "
         "DST).\n"},
        {{"facts", "2013-02-30"}, {}, "'2013-02-30': Day 30 out of range at column 9: February 2013 has 28 days.\n"},
        {{"facts", "--from", "2013-01-01", "--to", "+3q"},
         {},
         "'+3q': Unknown unit 'q' at column 3: use y, m, w, d, wd, h, min or s.\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Quillory(c.arguments, c.settings);
        EXPECT_EQ(run.status, 1) << c.arguments[0] << " " << c.arguments[1];
        // The whole stream is compared, so the message must stand alone, without the "quillory: "
        // that begins a usage error.
        EXPECT_EQ(run.err, c.message) << c.arguments[0] << " " << c.arguments[1];
        EXPECT_EQ(run.out, "") << c.arguments[0] << " " << c.arguments[1];
    }
}

// Status 2 is for a command that cannot be carried out as written, and some rows lie close to
// those of status 1. An offset of 10000 years is refused as an option's value, whereas one month
// too many in 9999 is a refused date; the year 10000 is a usage error for weekdays, whereas the
// year 0 gets the window's message. Moving a check from one place to another can change the status
// a script sees.
TEST(CommandLine, AUsageErrorGetsAOneLineHintAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"fatcs"},
        {"--json"},
        {"facts", "--nonsense"},
        {"facts", "--from", "2013-01-01"},
        {"facts", "--from", "2013-01-02", "--to", "2013-01-01"},
        {"facts", "--from", "2013-01-01", "--to", "2013-01-02", "--fields", "date,colour"},
        {"facts", "2013-01-01", "--json-lines"},
        {"facts", "2013-01-01", "--json", "--csv"},
        {"facts", "--format", "11"},
        {"facts", "--locale", "xx_NOWHERE"},
        {"between", "2013-01-01"},
        {"add"},
        {"add", "2013-01-01", "--days", "ten"},
        {"add", "2013-01-01", "--days", "1.5"},
        {"add", "2013-01-01", "--dayz", "1"},
        {"facts", "-3d"},
        {"facts", "--list-fields", "2013-01-01"},
        {"between", "-", "--fields", "colour"},
        {"add", "2013-01-01", "--years", "10000"},
        {"weekdays", "2013", "6th", "friday"},
        {"weekdays", "2013", "last", "fryday"},
        {"weekdays", "10000", "last", "friday"},
        {"time-diff", "24:00:00", "10:00:00"},
        {"time-diff", "10:00"},
        {"zone", "--json-lines"},
        {"between", "2013-01-01", "2013-02-01", "--include-end-date"},
        {"between", "2013-01-01", "2013-02-01", "--working-days", "--preset", "mars"},
        {"between", "2013-01-01", "2013-02-01", "--working-days", "--preset", "us", "--holidays", "x.ics"},
        {"add", "2013-01-01", "--working-days", "2", "--days", "1"},
        {"holidays", "0"},
        {"holidays", "2013", "--json-lines"},
    };
    for (const auto& arguments : cases) {
        const ProgramRun run = Quillory(arguments);
        std::string what;
        for (const std::string& a : arguments) what += a + " ";
        EXPECT_EQ(run.status, 2) << what << run.err;
        EXPECT_EQ(Lines(run.err), 1) << what << run.err;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix without scanning the rest of the text.
        EXPECT_EQ(run.err.rfind("quillory: ", 0), 0u) << what << run.err;
        EXPECT_EQ(run.out, "") << what;
    }
}

// Working days and holidays under a preset, in the ISO display format so that the saved one does
// not matter: 2026 has the United States' Christmas on Friday 25 December.
TEST(CommandLine, WorkingDaysAndHolidaysCountWithAPresetOrAnICalendarFile) {
    // December 2026 starts on a Tuesday. From the 1st to the 30th there are 22 days from Monday to
    // Friday; less Christmas that is 21 working days, and the end date, a Thursday, makes it 22.
    // The 23 weekdays in the first case include the 31st.
    const std::string iso = "--format=yyyy-mm-dd";
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> expected;  // pieces of the standard output
    } cases[] = {
        {{"between", "2026-12-01", "2026-12-31", "--working-days", "--preset", "us", "--json", iso},
         {"\"weekdays\": 23,", "\"working_days\": 21,", "\"holidays_on_working_days\": 1,",
          "\"holiday_list\": [{\"date\": \"2026-12-25\", \"name\": \"Christmas Day\"}]"}},
        {{"between", "2026-12-01", "2026-12-31", "--working-days", "--include-end-date", "--preset", "us", "--json", iso},
         {"\"working_days\": 22,", "\"days_inclusive\": 31"}},
        {{"add", "2026-12-23", "--working-days", "3", "--preset", "us", iso},
         {"Add working days: 2026-12-29", "Holidays skipped: 2026-12-25  Christmas Day"}},
        {{"add", "2026-12-23 +3wd", "--preset", "us", iso}, {"Date: 2026-12-29"}},
        {{"holidays", "2026", "--preset", "us", "--csv"},
         {"date,name,working_day\r\n2026-01-01,New Year's Day,true\r\n", "2026-07-03,Independence Day,true\r\n",
          "2026-12-25,Christmas Day,true\r\n"}},
        {{"holidays", "2026", "--preset", "us", "--ics"},
         {"BEGIN:VCALENDAR", "DTSTART;VALUE=DATE:20261225", "SUMMARY:Christmas Day"}},
    };
    // Three working days from Wednesday 23 December are the 24th, then Monday 28th and Tuesday
    // 29th, since Christmas and the weekend are passed over; the option and the +3wd in the
    // expression must agree on this. Independence Day appears on 3 July because 4 July 2026 is a
    // Saturday, and the observed Friday is a working day lost.
    for (const auto& c : cases) {
        const ProgramRun run = Quillory(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[0] << ": " << run.err;
        EXPECT_EQ(run.err, "");
        // Only pieces are looked for, so other facts can join the output without breaking the
        // test, but the spacing and punctuation inside a piece are fixed.
        for (const std::string& piece : c.expected) EXPECT_NE(run.out.find(piece), std::string::npos) << piece << " in\n" << run.out;
    }

    // The same calendar read back from the file it was written to.
    const std::filesystem::path ics = std::filesystem::temp_directory_path() / ("quillory-cli-us-2026-" + std::to_string(::getpid()) + ".ics");
    // The file is complete once this statement ends and its unnamed stream closes; the run that
    // reads it must come after.
    std::ofstream(ics, std::ios::binary) << Quillory({"holidays", "2026", "--preset", "us", "--ics"}).out;
    const ProgramRun fromPreset = Quillory({"holidays", "2026", "--preset", "us"});
    const ProgramRun fromFile = Quillory({"holidays", "2026", "--holidays", ics.string()});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    // Neither run sets a format, so both use the same saved one and their texts can be compared
    // whatever it is. Equality shows that names and dates survive the way through the file.
    EXPECT_EQ(fromFile.out, fromPreset.out);
    std::filesystem::remove(ics);

    // A file that cannot be read counts as refused input, with status 1 and a bare message, not as
    // a usage error.
    const ProgramRun missing = Quillory({"holidays", "2026", "--holidays", "/nonexistent/calendar.ics"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Unable to read /nonexistent/calendar.ics.\n");
}

// Asking for help is a success: status 0, and the text goes where a pipe can take it. The last two
// checks tell the levels apart: the general help shows how each argument of time-diff is written,
// and a subcommand's own help shows its options with the names of their values.
TEST(CommandLine, HelpAndVersionGoToTheStandardOutput) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"facts", "--help"}, {"add", "-h"}, {"--version"}}) {
        const ProgramRun run = Quillory(arguments);
        EXPECT_EQ(run.status, 0) << arguments[0];
        EXPECT_EQ(run.err, "") << arguments[0];
        EXPECT_NE(run.out.find("quillory"), std::string::npos) << arguments[0];
    }
    EXPECT_NE(Quillory({"--help"}).out.find("time-diff HH:MM:SS HH:MM:SS"), std::string::npos);
    EXPECT_NE(Quillory({"add", "--help"}).out.find("--months <N>"), std::string::npos);
}

// The program itself needs neither Qt nor ICU: the window's module brings Qt, and ICU comes in a
// module of its own when a subcommand needs it.
TEST(CommandLine, TheProgramNeedsNeitherQtNorIcu) {
    // The dynamic section lists only what the executable itself links to. What it loads later, or
    // what its libraries bring in, is for the loader's report in the next tests.
    const ProgramRun run = RunProgram("/usr/bin/readelf", {"-d", kProgram});
    ASSERT_EQ(run.status, 0) << run.err;
    // Without this check, output that lists no libraries at all would pass the search for absent
    // names below.
    EXPECT_NE(run.out.find("(NEEDED)"), std::string::npos) << run.out;
    for (const char* library : {"libQt6", "libicu"}) EXPECT_EQ(run.out.find(library), std::string::npos) << run.out;
}

// ... nor do the subcommands scripts use most load them, a stream of moments in named zones
// included.
TEST(CommandLine, TheCommonSubcommandsLoadNeitherQtNorIcu) {
    // The first moment names no zone and the second names its own, so the run covers both kinds of
    // line.
    const std::filesystem::path moments =
        std::filesystem::temp_directory_path() / ("quillory-moments-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(moments) << "2026-12-16 09:00\n2026-07-01 12:00 Asia/Tokyo\n";
    // The shell is there only to connect the file to standard input, which convert reads for "-".
    // Its exec replaces the shell with the program, so the status and the rest of the report are
    // the program's. The paths travel as $0 and $1 and need no quoting inside the script.
    const std::vector<std::string> commands[] = {
        {kProgram, "facts", "2026-12-16", "--fields", "date"},
        {kProgram, "between", "2026-01-01", "2026-12-31"},
        {kProgram, "add", "2026-01-31", "--months", "1"},
        {"/bin/sh", "-c", "exec \"$0\" convert - --from UTC --to America/New_York Europe/Berlin <\"$1\"", kProgram,
         moments.string()},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[1]);
        // LD_DEBUG=libs makes the loader report its work on the standard error stream, so here
        // that stream is expected to hold text.
        const ProgramRun run = RunProgram(command[0], {command.begin() + 1, command.end()}, {"LD_DEBUG=libs"});
        ASSERT_EQ(run.status, 0) << run.err;
        // An empty report would let the loop below pass without having checked anything.
        EXPECT_NE(run.err.find("calling init: "), std::string::npos) << "no report of the loader";
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);) {
            // The loader writes such a line when it initialises a library it has really loaded, at
            // the start or later through dlopen. Its other lines tell of mere searches and would
            // give false alarms.
            if (line.find("calling init: ") == std::string::npos) continue;
            EXPECT_EQ(line.find("/libQt6"), std::string::npos) << line;
            EXPECT_EQ(line.find("/libicu"), std::string::npos) << line;
        }
    }
    std::filesystem::remove(moments);
}

// What the loader does at a subcommand's start: libical only once an .ics text is read or written,
// and no library looked for by a relative name (an empty entry in a run path searches the current
// folder, the module's too).
TEST(CommandLine, ASubcommandLoadsLibicalOnlyForIcsAndSearchesNoRelativeFolder) {
    const struct {
        std::vector<std::string> arguments;
        bool ical;
    } cases[] = {
        {{"facts", "2026-12-16"}, false},
        {{"between", "2026-01-01", "2026-12-31", "--working-days", "--preset", "us"}, false},
        {{"holidays", "2027", "--preset", "us", "--ics"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const ProgramRun run = RunProgram(kProgram, c.arguments, {"LD_DEBUG=libs"});
        ASSERT_EQ(run.status, 0) << run.err;
        bool ical = false;
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);) {
            // Once seen, the library stays noted for the rest of the report. The slash and the
            // ".so" confine the match to libical itself and leave out libraries whose names only
            // begin that way.
            ical = ical || (line.find("calling init: ") != std::string::npos && line.find("/libical.so") != std::string::npos);
            const std::size_t at = line.find("trying file=");
            if (at != std::string::npos) {
                // "trying file=" is 12 characters long, so this is the first character of the path
                // tried. A path that begins with anything but a slash depends on the current
                // folder.
                EXPECT_EQ(line[at + 12], '/') << line;
            }
        }
        // Compared in both directions: the library must stay out of the first two runs, working
        // days under a preset included, and must appear when an .ics text is written.
        EXPECT_EQ(ical, c.ical);
    }
}

// The local zone's universal time is a value in the machine forms: the instant of the run, in UTC.
TEST(CommandLine, TheZonesUniversalTimeIsAnIsoInstantInTheMachineForms) {
    // Text output is left out, since only the machine forms promise this notation.
    for (const char* form : {"--json", "--csv"}) {
        SCOPED_TRACE(form);
        // The clock is read on both sides of the run, so the instant printed must lie between the
        // two readings however slow the run is.
        const std::time_t before = std::time(nullptr);
        // The moment given is in July 2026, yet the instant expected is that of the run. New York
        // is hours away from UTC, so local time passed off as universal would fall outside the
        // bounds.
        const ProgramRun run = RunProgram(kProgram, {"zone", "2026-07-01T12:00", form}, {"TZ=America/New_York"});
        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(run.status, 0) << run.err;
        // The final Z is what singles out the universal time; the moment given may also be
        // printed, but without it.
        const std::regex instant("(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})Z");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.out, m, instant)) << run.out;
        std::tm parts{};
        // std::tm counts years from 1900 and months from 0, so 2026-07 becomes 126 and 6.
        parts.tm_year = std::stoi(m[1]) - 1900;
        parts.tm_mon = std::stoi(m[2]) - 1;
        parts.tm_mday = std::stoi(m[3]);
        parts.tm_hour = std::stoi(m[4]);
        parts.tm_min = std::stoi(m[5]);
        parts.tm_sec = std::stoi(m[6]);
        // timegm reads the fields as UTC. mktime would apply the test process's own zone and shift
        // the result.
        const std::time_t shown = timegm(&parts);
        EXPECT_GE(shown, before - 1);
        EXPECT_LE(shown, after + 1);
        // A twelve-hour clock would show that a text meant for display had slipped into a machine
        // form.
        EXPECT_EQ(run.out.find(" am"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" pm"), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace quillory
