/*
 * Checks how a TZ value is turned into zone rules and how the current zone follows changes around
 * it. FindSystemZone is given the value directly, and its readings are compared with localtime_r
 * under the same TZ. CurrentSystemZone takes the value from the environment, keeps its answer
 * while nothing changes, and notices a new TZ at once but a rewritten file only after about a
 * second. TZ and TZDIR belong to the whole process, so scoped objects set them, and these tests
 * cannot run side by side in threads.
 */
#include "datetime/system_zone.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "datetime/tzif_reader.h"
#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;
using Source = quillory::SystemZone::Source;
namespace fs = std::filesystem;

namespace {

// A folder of its own under the temporary folder, removed at the end.
class TempFolder {
public:
    // The process id keeps test programs running at the same time apart. Within one process the
    // path is the same each time, so only one TempFolder may live at once: the first to go would
    // delete the other's files.
    TempFolder() : path_(fs::temp_directory_path() / ("quillory-zone-" + std::to_string(getpid()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Missing parent folders are made, so a nested target works. Overwriting must be allowed, since
// tests put a second zone over the first and copy_file otherwise reports an error for an existing
// target.
void copyZone(const char* name, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(fs::path(kZoneFolder) / name, to, fs::copy_options::overwrite_existing);
}

// TZDIR set until the end of the scope.
struct ScopedTzdir {
    explicit ScopedTzdir(const std::string& value) { setenv("TZDIR", value.c_str(), 1); }
    // TZDIR is unset here whatever it held before the scope began.
    ~ScopedTzdir() { unsetenv("TZDIR"); }
};

// Winter and summer of one year show both halves of a daylight rule. The instants of 2038 used
// here and that of 2100 lie beyond 2^31 seconds, where 32-bit times no longer reach.
const std::int64_t kInstants[] = {Utc(1970, 1, 1),     Utc(2023, 1, 15, 12), Utc(2023, 7, 15, 12),
                                  Utc(2038, 3, 14, 12), Utc(2038, 7, 1),      Utc(2100, 7, 1)};

}  // namespace

TEST(SystemZone, FindsTheZoneOfATzValueAsTheCLibraryDoes) {
    // POSIX offsets count westwards, so "<+0330>-3:30" is +12600 seconds and "UTC+99", held to 24
    // hours, is -86400. In "IST-1GMT0" the standard time is the summer one: the January reading is
    // GMT at offset 0 with the daylight flag set. The expected name is the rule itself for a rule,
    // the path below the database folder for a database file, and empty for the rest.
    const struct {
        const char* tz;
        Source source;
        const char* name;
        const char* why;
    } cases[] = {
        {"Nowhere/Else", Source::Fallback, "", "no such zone: universal time named Nowhere"},
        {"UTC+99", Source::Rule, "UTC+99", "hours above 24 read as 24: 24 hours behind"},
        {"", Source::DatabaseFile, "Universal", "empty: universal time"},
        {":", Source::Fallback, "", "a colon alone: universal time"},
        {"EST5EDT,M3.2.0,M11.1.0", Source::Rule, "EST5EDT,M3.2.0,M11.1.0", "a POSIX rule"},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", Source::Rule, "IST-1GMT0,M10.5.0,M3.5.0/1", "a rule with negative DST"},
        {"<+0330>-3:30", Source::Rule, "<+0330>-3:30", "a quoted name"},
        {":Europe/Berlin", Source::DatabaseFile, "Europe/Berlin", "a database name after a colon"},
        {"Australia/Lord_Howe", Source::DatabaseFile, "Australia/Lord_Howe", "a database name"},
        {"/usr/share/zoneinfo/Asia/Kathmandu", Source::DatabaseFile, "Asia/Kathmandu", "a path into the database"},
        {":/usr/share/zoneinfo/America/St_Johns", Source::DatabaseFile, "America/St_Johns", "the same after a colon"},
        {"/etc/localtime", Source::LocalFile, "", "the local file by its path"},
        {"Europe/Nowhere", Source::Fallback, "", "named Europe"},
        {"America", Source::Fallback, "", "a folder of the database is no zone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.why) + " (TZ=" + c.tz + ")");
        // TZ has to be in place before localtime_r is asked, or the two sides would describe
        // different zones.
        const ScopedTz tz(c.tz);
        const SystemZone zone = FindSystemZone(c.tz);
        EXPECT_EQ(zone.source, c.source);
        EXPECT_EQ(zone.name, c.name);
        for (const std::int64_t instant : kInstants) {
            const std::time_t t = instant;
            std::tm tm{};
            localtime_r(&t, &tm);
            const ZoneRules::Reading r = zone.rules.AtInstant(instant);
            EXPECT_EQ(r.utcOffset, tm.tm_gmtoff) << instant;
            // tm_isdst is negative when the C library does not know, so only a positive value
            // counts as daylight time.
            EXPECT_EQ(r.isDaylight, tm.tm_isdst > 0) << instant;
            EXPECT_EQ(r.abbreviation, tm.tm_zone) << instant;
        }
    }
}

// Elsewhere the fallback takes its abbreviation from the start of the value, as "Nowhere/Else"
// gives Nowhere. A POSIX abbreviation needs at least three characters, so "X" offers none.
TEST(SystemZone, AValueWithoutANameIsUniversalTimeNamedUtc) {
    // The C library leaves the name empty here; a name says more.
    for (const char* tz : {"X", "/no/such/file", ":"}) {
        SCOPED_TRACE(tz);
        const SystemZone zone = FindSystemZone(tz);
        EXPECT_EQ(zone.source, Source::Fallback);
        const ZoneRules::Reading r = zone.rules.AtInstant(Utc(2023, 7, 1));
        EXPECT_EQ(r.utcOffset, 0);
        EXPECT_FALSE(r.isDaylight);
        EXPECT_EQ(r.abbreviation, "UTC");
    }
}

TEST(SystemZone, WithoutTzTheLocalFile) {
    const ScopedTz tz(nullptr);
    const std::shared_ptr<const SystemZone> zone = CurrentSystemZone();
    EXPECT_EQ(zone->source, Source::LocalFile);
    const std::time_t t = Utc(2023, 7, 1);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The machine's own zone can be anything, so the expected offset comes from the C library and
    // not from a constant.
    EXPECT_EQ(zone->rules.AtInstant(t).utcOffset, tm.tm_gmtoff);
}

TEST(SystemZone, AChangeOfTzShowsAtTheNextQuestion) {
    const ScopedTz tz("Asia/Kathmandu");
    const std::shared_ptr<const SystemZone> kathmandu = CurrentSystemZone();
    // Kathmandu is 5 h 45 min ahead: 5 * 3600 + 45 * 60 = 20700.
    EXPECT_EQ(kathmandu->rules.AtInstant(Utc(2023, 7, 1)).utcOffset, 20700);
    // This compares pointers: the very same object must come back, not an equal one read anew.
    EXPECT_EQ(CurrentSystemZone(), kathmandu) << "kept while nothing changes";
    ScopedTz::Set("America/St_Johns");
    // January is standard time in St. John's, 3 h 30 min behind, which makes -12600. There is no
    // wait before the question, as a new TZ value must show without the delay that file changes
    // have.
    EXPECT_EQ(CurrentSystemZone()->rules.AtInstant(Utc(2023, 1, 1)).utcOffset, -12600);
    ScopedTz::Set(nullptr);
    EXPECT_EQ(CurrentSystemZone()->source, Source::LocalFile);
    ScopedTz::Set("Asia/Kathmandu");
    EXPECT_EQ(CurrentSystemZone()->rules.AtInstant(Utc(2023, 7, 1)).utcOffset, 20700);
}

TEST(SystemZone, AFileRewrittenIsReadAgain) {
    const TempFolder folder;
    const fs::path file = folder.path() / "zone";
    copyZone("Asia/Tokyo", file);
    const ScopedTz tz(file.c_str());
    const std::shared_ptr<const SystemZone> tokyo = CurrentSystemZone();
    EXPECT_EQ(tokyo->source, Source::OtherFile);
    // The file lies outside the database folder, so no zone name can be drawn from its path.
    EXPECT_EQ(tokyo->name, "");
    EXPECT_EQ(tokyo->rules.AtInstant(Utc(2023, 7, 1)).abbreviation, "JST");

    // The file is looked at again once a second.
    copyZone("Europe/Berlin", file);
    // The wait must be longer than the one second between looks at the file; with a shorter one
    // the old Tokyo rules could still be returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(CurrentSystemZone()->rules.AtInstant(Utc(2023, 7, 1)).abbreviation, "CEST");
    fs::remove(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // Once the file is gone, the rules read from it earlier must not live on.
    EXPECT_EQ(CurrentSystemZone()->source, Source::Fallback);
}

TEST(SystemZone, TzdirNamesTheDatabase) {
    const TempFolder folder;
    // No zone is called My/Zone in the system's database, so finding it proves that TZDIR was
    // used.
    copyZone("Asia/Kathmandu", folder.path() / "My" / "Zone");
    const ScopedTzdir tzdir(folder.path().string());
    const ScopedTz tz("My/Zone");
    const std::shared_ptr<const SystemZone> zone = CurrentSystemZone();
    EXPECT_EQ(zone->source, Source::DatabaseFile);
    EXPECT_EQ(zone->name, "My/Zone");
    EXPECT_EQ(zone->rules.AtInstant(Utc(2023, 7, 1)).utcOffset, 20700);
    // A full path below the TZDIR folder is cut down to the zone name, just as one below
    // /usr/share/zoneinfo is.
    EXPECT_EQ(FindSystemZone((folder.path() / "My" / "Zone").c_str()).name, "My/Zone");
}

TEST(SystemZone, OnlyRegularFilesAreRead) {
    const TempFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    // This has to stop the test on failure: a FIFO that was never made would give Fallback as
    // well, and the check would show nothing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening the FIFO would wait for a writer for ever.
    EXPECT_EQ(FindSystemZone(fifo.c_str()).source, Source::Fallback);
    // /dev/zero never reaches an end, so reading it to the end would not finish.
    EXPECT_EQ(FindSystemZone("/dev/zero").source, Source::Fallback);
}

TEST(SystemZone, AFileLargerThanAnyZoneIsNotRead) {
    // A file beginning as a zone and made large with a hole: once read whole into memory.
    const TempFolder folder;
    // The sizes sit on both sides of the limit. The last is 2^32, which turns into 0 when narrowed
    // to 32 bits and would then slip under the limit.
    const struct {
        std::uintmax_t size;
        Source source;
        const char* why;
    } cases[] = {
        {kMaxTzifBytes, Source::OtherFile, "at the limit"},
        {kMaxTzifBytes + 1, Source::Fallback, "a byte above it"},
        {std::uintmax_t{1} << 32, Source::Fallback, "4 GiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path file = folder.path() / "zone";
        copyZone("Asia/Tokyo", file);
        // Growing the file adds zeros behind the Tokyo data, which stays intact, so size alone
        // decides between the rows.
        fs::resize_file(file, c.size);
        EXPECT_EQ(FindSystemZone(file.c_str()).source, c.source);
    }
}
