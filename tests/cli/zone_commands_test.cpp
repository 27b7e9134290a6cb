// convert, zone ZONE and between with zones, run as a user runs them: the exact JSON of a
// conversion, the skipped and repeated hours, the changes of a year, unknown and ambiguous zone
// names, a stream of moments on the standard input, and spans across zones.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/run_program.h"

namespace quillory {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

// Kept as a string because two tests start the program without RunProgram: one builds a shell
// command from it, the other passes it to posix_spawn.
const std::string kProgram = QUILLORY_EXECUTABLE;

// Berlin is the local zone that the expected texts rely on wherever a moment names none. LC_ALL is
// given empty because a value there would override LANG.
ProgramRun Quillory(const std::vector<std::string>& arguments) {
    return RunProgram(kProgram, arguments, {"TZ=Europe/Berlin", "LANG=en_US.UTF-8", "LC_ALL="});
}

TEST(ZoneCommands, ConvertGivesTheZonesOfTheMoment) {
    // 09:00 at -18000 seconds is 14:00 UTC, which is 23:00 at +32400 and 15:00 at +3600, all on 16
    // December, so both day differences are 0.
    const ProgramRun run =
        Quillory({"convert", "2026-12-16 09:00 America/New_York", "--to", "Asia/Tokyo", "Europe/Berlin", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The output is compared byte for byte, so the order of the keys, the spacing and the final
    // newline are fixed too; a program that reads this JSON may depend on them.
    EXPECT_EQ(run.out,
              "{\"instant_utc\": \"2026-12-16T14:00:00Z\", \"from\": {\"zone\": \"America/New_York\", \"local\": "
              "\"2026-12-16T09:00:00\", \"offset_seconds\": -18000, \"abbreviation\": \"EST\", \"daylight_saving\": "
              "false, \"ambiguous\": false}, \"to\": [{\"zone\": \"Asia/Tokyo\", \"local\": \"2026-12-16T23:00:00\", "
              "\"offset_seconds\": 32400, \"abbreviation\": \"JST\", \"daylight_saving\": false, \"ambiguous\": false, "
              "\"day_difference\": 0}, {\"zone\": \"Europe/Berlin\", \"local\": \"2026-12-16T15:00:00\", "
              "\"offset_seconds\": 3600, \"abbreviation\": \"CET\", \"daylight_saving\": false, \"ambiguous\": false, "
              "\"day_difference\": 0}]}\n");
    // 20:00 EST is 01:00 UTC on the 17th and 10:00 in Tokyo on the 17th. "next day" is counted
    // from the date in the source zone, the 16th; counted from the UTC date there would be no
    // difference to report.
    const ProgramRun text = Quillory({"convert", "2026-12-16 20:00", "--from", "New York", "--to", "Tokyo"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "From America/New_York: 2026-12-16 20:00:00 EST (UTC-05:00)\n"
              "UTC: 2026-12-17 01:00:00\n"
              "Asia/Tokyo: 2026-12-17 10:00:00 JST (UTC+09:00), next day\n");
}

TEST(ZoneCommands, TheZoneAfterTheTimeInEveryForm) {
    // Apart from the quarter second in one row, all the moments are the same instant, so a misread
    // zone shows at once. Kathmandu is 19:45 less 5:45, and Chatham 03:45 on the 17th less 13:45,
    // both 14:00 on the 16th. The last column shows how the zone is named back: US/Eastern stays
    // as typed, a city becomes its zone, and -0800 becomes -08:00.
    const struct {
        const char* moment;
        const char* instant;  // "instant_utc" of the JSON
        const char* fromZone;
    } cases[] = {
        {"2026-12-16 09:00 America/New_York", "2026-12-16T14:00:00Z", "America/New_York"},
        {"2026-12-16 09:00 US/Eastern", "2026-12-16T14:00:00Z", "US/Eastern"},
        {"2026-12-16 09:00 New York", "2026-12-16T14:00:00Z", "America/New_York"},
        {"2026-12-16 23:00 Tokyo", "2026-12-16T14:00:00Z", "Asia/Tokyo"},
        {"2026-12-16T14:00:00Z", "2026-12-16T14:00:00Z", "UTC"},
        {"2026-12-16 14:00 UTC", "2026-12-16T14:00:00Z", "UTC"},
        {"2026-12-16T19:30+05:30", "2026-12-16T14:00:00Z", "+05:30"},
        {"2026-12-16 06:00 -0800", "2026-12-16T14:00:00Z", "-08:00"},
        {"2026-12-16 15:00", "2026-12-16T14:00:00Z", "Europe/Berlin"},  // the local zone
        {"2026-12-16 14:00:00.250 UTC", "2026-12-16T14:00:00.250Z", "UTC"},
        {"2026-12-16 19:45 Kathmandu", "2026-12-16T14:00:00Z", "Asia/Kathmandu"},
        {"2026-12-17 03:45 Chatham", "2026-12-16T14:00:00Z", "Pacific/Chatham"},
    };
    for (const auto& c : cases) {
        // convert demands a --to, so UTC is given, but the checks below look at the source's side
        // alone.
        const ProgramRun run = Quillory({"convert", c.moment, "--to", "UTC", "--json"});
        ASSERT_EQ(run.status, 0) << c.moment << ": " << run.err;
        // The opening brace ties the match to the start of the object, and the closing quote keeps
        // a time with a fraction from passing for one without.
        EXPECT_NE(run.out.find(std::string("{\"instant_utc\": \"") + c.instant + "\""), std::string::npos)
            << c.moment << ": " << run.out;
        EXPECT_NE(run.out.find(std::string("\"from\": {\"zone\": \"") + c.fromZone + "\""), std::string::npos)
            << c.moment << ": " << run.out;
    }
}

TEST(ZoneCommands, SkippedAndRepeatedHours) {
    // Clocks jump from 02:00 to 03:00 that night, so 02:30 has no instant. The program must refuse
    // it with status 1 and leave the standard output empty, rather than shift the time quietly.
    const ProgramRun skipped = Quillory({"convert", "2027-03-28 02:30 Europe/Berlin", "--to", "UTC"});
    EXPECT_EQ(skipped.status, 1);
    EXPECT_EQ(skipped.out, "");
    EXPECT_EQ(skipped.err, "02:30 does not exist in Europe/Berlin on 28 March 2027: clocks go from 02:00 to 03:00\n");

    // 02:30 comes first as CEST, at 00:30 UTC, and an hour later as CET, at 01:30 UTC. Without
    // --later the first is taken and a note says so.
    const ProgramRun earlier = Quillory({"convert", "2027-10-31 02:30", "--from", "Europe/Berlin", "--to", "UTC"});
    ASSERT_EQ(earlier.status, 0) << earlier.err;
    // UTC appears twice on purpose: the first line is the instant that each conversion reports,
    // the second is the zone asked for with --to.
    EXPECT_EQ(earlier.out,
              "From Europe/Berlin: 2027-10-31 02:30:00 CEST (UTC+02:00, daylight saving)\n"
              "UTC: 2027-10-31 00:30:00\n"
              "UTC: 2027-10-31 00:30:00 UTC (UTC+00:00)\n"
              "Note: 02:30 occurs twice in Europe/Berlin on 31 October 2027; the earlier is taken (--later for the "
              "later one)\n");
    // Choosing the later hour changes the instant and the abbreviation, but "ambiguous" stays
    // true: it describes the local time, not whether the choice has been settled.
    const ProgramRun later = Quillory({"convert", "2027-10-31 02:30 Europe/Berlin", "--to", "UTC", "--later", "--json"});
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_NE(later.out.find("\"instant_utc\": \"2027-10-31T01:30:00Z\""), std::string::npos) << later.out;
    EXPECT_NE(later.out.find("\"abbreviation\": \"CET\", \"daylight_saving\": false, \"ambiguous\": true"),
              std::string::npos)
        << later.out;
}

TEST(ZoneCommands, UnknownAndAmbiguousZones) {
    // A near miss brings a suggestion, whether it was typed as a zone or as a city and whether it
    // came with the moment, --to or zone. The name shaped like a path resembles no zone, so its
    // message ends without one.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"convert", "2026-12-16 09:00", "--to", "Europe/Berln"},
         "Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?\n"},
        // ("Tokio", the German name, is one of Tokyo's in the list of cities.)
        {{"convert", "2026-12-16 09:00 Tokyp", "--to", "UTC"}, "Unknown time zone 'Tokyp'; did you mean Asia/Tokyo?\n"},
        {{"zone", "Europe/Berln"}, "Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?\n"},
        {{"convert", "2026-12-16 09:00", "--to", "../../../etc/passwd"}, "Unknown time zone '../../../etc/passwd'\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Quillory(c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments[1];
        EXPECT_EQ(run.err, c.error) << c.arguments[1];
    }
    // Three zones use this abbreviation, so the program lists them instead of picking one. The
    // offsets are those of the given December date, which is why Dublin stands at +00:00 although
    // its IST is summer time. The zones are searched for one by one, so their order is left free.
    const ProgramRun ist = Quillory({"convert", "2026-12-16 09:00 IST", "--to", "UTC"});
    EXPECT_EQ(ist.status, 1);
    for (const char* zone : {"Asia/Kolkata (+05:30)", "Europe/Dublin (+00:00)", "Asia/Jerusalem (+02:00)"})
        EXPECT_NE(ist.err.find(zone), std::string::npos) << ist.err;
    // Status 2 is for a command line that is itself wrong, such as a missing option; status 1 is
    // for a well-formed one whose zone or moment cannot be resolved.
    EXPECT_EQ(Quillory({"convert", "2026-12-16 09:00"}).status, 2);  // no --to
}

TEST(ZoneCommands, TheChangesOfAYearAndAZoneAtAMoment) {
    const ProgramRun json = Quillory({"zone", "Europe/Berlin", "--changes", "2027", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // local_before and local_after are the same instant read with the old and the new offset:
    // 01:00 UTC on 28 March is 02:00 at 3600 and 03:00 at 7200. In October the order turns round,
    // 03:00 and then 02:00.
    EXPECT_EQ(json.out,
              "{\"zone\": \"Europe/Berlin\", \"year\": 2027, \"changes\": [{\"instant_utc\": \"2027-03-28T01:00:00Z\", "
              "\"local_before\": \"2027-03-28T02:00:00\", \"local_after\": \"2027-03-28T03:00:00\", \"offset_before\": "
              "3600, \"offset_after\": 7200, \"abbreviation_before\": \"CET\", \"abbreviation_after\": \"CEST\", "
              "\"daylight_saving_before\": false, \"daylight_saving_after\": true}, {\"instant_utc\": "
              "\"2027-10-31T01:00:00Z\", \"local_before\": \"2027-10-31T03:00:00\", \"local_after\": "
              "\"2027-10-31T02:00:00\", \"offset_before\": 7200, \"offset_after\": 3600, \"abbreviation_before\": "
              "\"CEST\", \"abbreviation_after\": \"CET\", \"daylight_saving_before\": true, \"daylight_saving_after\": "
              "false}]}\n");
    // Without a zone, the local one.
    const ProgramRun local = Quillory({"zone", "--changes", "2027"});
    // The heading alone is compared, since the point here is which zone was chosen; it comes from
    // the TZ that Quillory sets.
    EXPECT_EQ(local.out.substr(0, local.out.find('\n')), "Changes of Europe/Berlin in 2027:");
    const ProgramRun none = Quillory({"zone", "Asia/Tokyo", "--changes", "2027"});
    EXPECT_EQ(none.out, "Changes of Asia/Tokyo in 2027: none\n");

    // The time is read in the zone named before it, not in the local one: 09:00 at +11:00 is 22:00
    // UTC on the 15th. Sydney's summer time spans the new year, so the previous change is its
    // start and the next one its end. Each UTC time uses the offset before the change: 02:00 less
    // 10 hours, and 03:00 less 11.
    const ProgramRun at = Quillory({"zone", "Sydney", "2026-12-16 09:00"});
    ASSERT_EQ(at.status, 0) << at.err;
    EXPECT_EQ(at.out,
              "Australia/Sydney: 2026-12-16 09:00:00 AEDT (UTC+11:00, daylight saving)\n"
              "UTC: 2026-12-15 22:00:00\n"
              "Previous change: 4 October 2026 02:00 -> 03:00 (AEST UTC+10:00 -> AEDT UTC+11:00), daylight saving "
              "starts; at 2026-10-03 16:00:00 UTC\n"
              "Next change: 4 April 2027 03:00 -> 02:00 (AEDT UTC+11:00 -> AEST UTC+10:00), daylight saving ends; at "
              "2027-04-03 16:00:00 UTC\n");
    // A date first is the local zone's facts, as before.
    const ProgramRun tab = Quillory({"zone", "2013-07-01"});
    EXPECT_EQ(tab.out.substr(0, 5), "Time\n");
    // The years end at 9999, so 10000 is refused as a wrong command line.
    EXPECT_EQ(Quillory({"zone", "--changes", "10000"}).status, 2);
}

TEST(ZoneCommands, AStreamOfMomentsGivesALineEach) {
    // 2>&1 puts the messages and the rows into one stream, so the test also holds their order.
    // After a pipeline $? is the status of its last command, here convert. The path is in single
    // quotes so that a space in it does not split it.
    const std::string command = "printf '2026-12-16 09:00\\nnot a date\\n2026-06-01T12:00Z\\n\\n2026-12-16 09:00 Tokyo\\n' | "
                                "TZ=Europe/Berlin '" + kProgram + "' convert - --to Asia/Tokyo America/New_York 2>&1; echo \"status $?\"";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    // A bad line is reported with its number and the stream goes on; the status becomes 1 at the
    // end. The empty fourth line gives no row. 09:00 in Berlin is 08:00 UTC, hence 17:00 and
    // 03:00; the last line names Tokyo itself, and its 09:00 is still the evening before in New
    // York.
    EXPECT_EQ(out,
              "2026-12-16T17:00:00 JST\t2026-12-16T03:00:00 EST\n"
              "line 2: 'not a date': Unknown word 'not' at column 1: expected a date, a word such as today or next "
              "friday, or an offset such as +3d\n"
              "2026-06-01T21:00:00 JST\t2026-06-01T08:00:00 EDT\n"
              "2026-12-16T09:00:00 JST\t2026-12-15T19:00:00 EST\n"
              "status 1\n");
}

// On a terminal each row is written before the next line is read: one line in, its row out,
// while the input stays open.
TEST(ZoneCommands, AStreamOnATerminalAnswersEachLineAtOnce) {
    int terminal = -1, side = -1, in[2] = {-1, -1};
    // A pseudo-terminal gives the child a real terminal for its output and errors, while its input
    // stays an ordinary pipe that the test can feed one line at a time.
    ASSERT_EQ(::openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(::pipe(in), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], 0);
    posix_spawn_file_actions_adddup2(&files, side, 1);
    posix_spawn_file_actions_adddup2(&files, side, 2);
    // The child must not keep a copy of the pipe's writing end. If it did, closing in[1] here
    // would not end its input, and waitpid would wait for good.
    posix_spawn_file_actions_addclose(&files, in[1]);
    posix_spawn_file_actions_addclose(&files, terminal);
    const char* argv[] = {kProgram.c_str(), "convert", "-", "--from", "UTC", "--to", "Asia/Tokyo", nullptr};
    const char* envp[] = {"TZ=UTC", "LANG=C.UTF-8", nullptr};
    pid_t pid = 0;
    // The child gets envp as its whole environment and inherits nothing from the test's own. The
    // casts are there because the C signature asks for char* without const.
    ASSERT_EQ(posix_spawn(&pid, kProgram.c_str(), &files, nullptr, const_cast<char**>(argv), const_cast<char**>(envp)), 0);
    posix_spawn_file_actions_destroy(&files);
    ::close(side);
    ::close(in[0]);
    // What the terminal shows until `expected` appears, or 10 seconds pass.
    std::string shown;
    // shown is kept between calls, so a row that arrives in pieces is still found, and a failure
    // prints everything received so far.
    const auto waitFor = [&](const std::string& expected) {
        for (int waited = 0; shown.find(expected) == std::string::npos && waited < 100; ++waited) {
            pollfd ready{terminal, POLLIN, 0};
            // A quiet turn takes 100 ms, and 100 turns make the 10 seconds. When the child has
            // gone, poll reports the terminal at once and the read then gives nothing, which ends
            // the loop early.
            if (::poll(&ready, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t n = ::read(terminal, buffer, sizeof buffer);
            if (n <= 0) break;
            shown.append(buffer, static_cast<std::size_t>(n));
        }
        return shown.find(expected) != std::string::npos;
    };
    // The second line is sent after the first row has been awaited, with the pipe still open; a
    // program that held its rows back until the end of input would fail here. The expected text
    // leaves out the line end, which a terminal may write as \r\n.
    ASSERT_EQ(::write(in[1], "2026-12-16 09:00\n", 17), 17);
    EXPECT_TRUE(waitFor("2026-12-16T18:00:00 JST")) << shown;
    ASSERT_EQ(::write(in[1], "2026-12-16 9:30 pm\n", 19), 19);  // through the date reader
    EXPECT_TRUE(waitFor("2026-12-17T06:30:00 JST")) << shown;
    ::close(in[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    // The exit status means something only after a normal exit, so WIFEXITED is asked first; a
    // child ended by a signal fails the test.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(ZoneCommands, BetweenMomentsOfZonesIsTheElapsedTime) {
    // 09:00 in New York is 14:00 UTC, and 08:00 in Tokyo the next day is 23:00 UTC on the same
    // date: 9 hours. Subtracting the two clock readings would give 23.
    const ProgramRun zoned = Quillory({"between", "2026-12-16 09:00 America/New_York", "2026-12-17 08:00 Asia/Tokyo", "--json"});
    ASSERT_EQ(zoned.status, 0) << zoned.err;
    EXPECT_NE(zoned.out.find("\"hours\": 9,"), std::string::npos) << zoned.out;
    // Local moments measure as they always have, with a note of the change.
    const ProgramRun local = Quillory({"between", "2026-03-28 12:00", "2026-03-30 12:00"});
    ASSERT_EQ(local.status, 0) << local.err;
    // Noon to noon over two days counts as 48 hours by the clock, although 47 pass, because 29
    // March has 23. The note carries that difference and the figure stays as it is.
    EXPECT_NE(local.out.find("  Hours:          48\n"), std::string::npos) << local.out;
    EXPECT_NE(local.out.find("\nNote: includes a daylight-saving change: 23 hours on 29 March\n"), std::string::npos)
        << local.out;
    const ProgramRun autumn = Quillory({"between", "2026-10-20", "2026-10-30"});
    EXPECT_NE(autumn.out.find("Note: includes a daylight-saving change: 25 hours on 25 October\n"), std::string::npos)
        << autumn.out;
    // No clock change falls in May, so the note must be absent altogether.
    const ProgramRun none = Quillory({"between", "2026-05-01", "2026-05-30"});
    EXPECT_EQ(none.out.find("Note:"), std::string::npos) << none.out;
}

}  // namespace
}  // namespace quillory
