// The zone list from tzdata texts and from the system's folder, zone names as paths, and the
// changes the rules name, against the C library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "datetime/named_zone.h"
#include "datetime/tzif_reader.h"
#include "datetime/zone_catalog.h"
#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;

namespace {

// The compact tzdata form: R is a rule, Z starts a zone, a line without a letter continues the
// zone above it, and L gives a link with the target first and the new name second. Four zones are
// defined, and the last link points to a name that is not among them.
const char* kZi =
    "# version test\n"
    "R d 1916 o - Jun 14 23s 1 S\n"
    "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n"
    "1 c CE%sT 1945 May 24 2\n"
    "Z Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\n"
    "Z Europe/Busingen 0:34:8 - LMT 1853 Jul 16\n"
    "Z Etc/UTC 0 - UTC\n"
    "L Asia/Kolkata Asia/Calcutta\n"
    "L Etc/UTC UTC\n"
    "L Nowhere/Else Broken\n";
// A row here may list several countries for one zone, as DE,DK does for Berlin.
const char* k1970 = "#codes\tcoordinates\tTZ\tcomments\nDE,DK\t+5230+01322\tEurope/Berlin\tmost of Germany\nIN\t+2232+08822\tAsia/Kolkata\n";
// Here each row has one country. Busingen appears only in this table, so finding it under DE shows
// that both tables are used.
const char* kTab = "#code\nDE\t+5230+01322\tEurope/Berlin\nDE\t+4742+00841\tEurope/Busingen\tBusingen\nIN\t+2232+08822\tAsia/Kolkata\n";

}  // namespace

TEST(ZoneCatalog, ZonesLinksAndCountriesFromTheTexts) {
    const ZoneCatalog c = ZoneCatalog::FromTexts(kZi, k1970, kTab);
    // Only the Z entries count; links are found by name but do not appear in the list.
    ASSERT_EQ(c.Zones().size(), 4u);
    EXPECT_EQ(c.Zones().front().name, "Asia/Kolkata");  // sorted
    const CatalogZone* berlin = c.Find("europe/BERLIN");
    ASSERT_NE(berlin, nullptr);
    EXPECT_EQ(berlin->name, "Europe/Berlin");
    EXPECT_EQ(berlin->countries, (std::vector<std::string>{"DE", "DK"}));
    // Both names must lead to the same entry, so the pointers are compared.
    EXPECT_EQ(c.Find("Asia/Calcutta"), c.Find("Asia/Kolkata"));  // a link
    // Spelling corrects the case but does not follow the link: the answer is "UTC" and not
    // "Etc/UTC".
    EXPECT_EQ(c.Spelling("utc"), "UTC");
    EXPECT_EQ(c.Find("Broken"), nullptr);  // a link to nothing
    EXPECT_EQ(c.Find("Europe/Berln"), nullptr);
    const std::vector<const CatalogZone*> de = c.OfCountry("de");
    // Berlin is listed under DE in both tables and must still come out once.
    ASSERT_EQ(de.size(), 2u);
    EXPECT_EQ(de[0]->name, "Europe/Berlin");  // the tables' order
    EXPECT_EQ(de[1]->name, "Europe/Busingen");
    EXPECT_TRUE(c.Find("Etc/UTC")->countries.empty());
}

TEST(ZoneCatalog, SuggestsTheClosestName) {
    // The suggestions are drawn from the system's full list, so a wrong near match has hundreds of
    // names to come from.
    const ZoneCatalog c = ZoneCatalog::Read(kZoneFolder);
    // "Berln" is far from "Europe/Berlin" as a whole but one letter away from its last part, so
    // that part has to be compared by itself too.
    const struct {
        const char* typed;
        std::optional<std::string> meant;
        const char* why;
    } cases[] = {
        {"Europe/Berln", "Europe/Berlin", "a letter left out"},
        {"europe/berlim", "Europe/Berlin", "case and a wrong letter"},
        {"America/New_Yrok", "America/New_York", "two letters swapped"},
        {"Berln", "Europe/Berlin", "the city alone"},
        {"Asia/Tokio", "Asia/Tokyo", "another spelling"},
        {"Qwertyuiop/Asdf", std::nullopt, "nothing near"},
    };
    for (const auto& k : cases) EXPECT_EQ(c.Suggestion(k.typed), k.meant) << k.why;
}

TEST(ZoneCatalog, TheSystemsListHasEveryTabledZone) {
    const ZoneCatalog c = ZoneCatalog::Read(kZoneFolder);
    // The number of zones differs between tzdata releases, so this is a lower bound and not an
    // exact count.
    EXPECT_GT(c.Zones().size(), 300u);
    int tabled = 0;
    for (const CatalogZone& zone : c.Zones()) {
        EXPECT_TRUE(ReadNamedZone(zone.name, kZoneFolder)) << zone.name;
        // Adds one for each zone whose tableOrder is not negative.
        tabled += zone.tableOrder >= 0;
    }
    EXPECT_GT(tabled, 300);
    // front() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_FALSE(c.OfCountry("JP").empty());
    EXPECT_EQ(c.OfCountry("JP").front()->name, "Asia/Tokyo");
    // The tables' order puts New York first; by the alphabet America/Adak would come before it.
    EXPECT_EQ(c.OfCountry("US").front()->name, "America/New_York");
}

TEST(ZoneCatalog, WithoutTzdataZiTheTreeIsWalked) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quillory-zones-" + std::to_string(getpid()));
    // The folder gets no tzdata.zi, which forces the walk. Of the three files put in, one must be
    // listed: the copy under "right" is a valid zone file but must be passed over, and the notes
    // are not TZif.
    fs::create_directories(folder / "Europe");
    fs::create_directories(folder / "right" / "Europe");
    fs::copy_file(fs::path(kZoneFolder) / "Europe/Berlin", folder / "Europe/Berlin");
    fs::copy_file(fs::path(kZoneFolder) / "Europe/Berlin", folder / "right/Europe/Berlin");
    { std::ofstream(folder / "Europe/notes.txt") << "not a zone"; }
    const ZoneCatalog c = ZoneCatalog::Read(folder.string());
    // Removing the folder before the checks keeps a failed assertion from leaving it behind. It
    // also means the catalog has to hold all it needs once Read returns.
    fs::remove_all(folder);
    ASSERT_EQ(c.Zones().size(), 1u);
    EXPECT_EQ(c.Zones()[0].name, "Europe/Berlin");
}

TEST(NamedZone, NamesArePathsBelowTheFolderOnly) {
    const struct {
        const char* name;
        bool form;
    } cases[] = {
        {"Europe/Berlin", true}, {"Etc/GMT+5", true}, {"America/Argentina/Buenos_Aires", true}, {"UTC", true},
        {"", false}, {"/etc/passwd", false}, {"../../etc/passwd", false}, {"Europe/../../etc", false},
        {"Europe//Berlin", false}, {"Europe/", false}, {".hidden", false}, {"Europe/Ber lin", false},
        {"Europe/Berlin\n", false},
    };
    // IsZoneNameForm looks at the text alone, so a name can pass here without any such zone
    // existing.
    for (const auto& k : cases) EXPECT_EQ(IsZoneNameForm(k.name), k.form) << k.name;
    // A good form is not enough: the name must also lead to a file that reads as TZif. "Asia" and
    // "tzdata.zi" have an acceptable look but fail at that second step.
    EXPECT_TRUE(ReadNamedZone("Asia/Tokyo", kZoneFolder));
    EXPECT_FALSE(ReadNamedZone("Asia/Tokio", kZoneFolder));
    EXPECT_FALSE(ReadNamedZone("Asia", kZoneFolder));            // a folder
    EXPECT_FALSE(ReadNamedZone("tzdata.zi", kZoneFolder));       // not TZif
    EXPECT_FALSE(ReadNamedZone("../../../dev/zero", kZoneFolder));  // no name
}

TEST(NamedZone, AFileLargerThanTheReadersLimitIsNoZone) {
    // Europe/Berlin grown with zeros behind its footer: read as it was up to the limit.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quillory-named-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "Grown";
    // The pair puts the limit on its exact byte: a file of kMaxTzifBytes still reads, and one byte
    // more does not.
    for (const auto& [size, reads] : {std::pair{kMaxTzifBytes, true}, {kMaxTzifBytes + 1, false}}) {
        // The second turn finds the file of the first still there, so overwriting must be allowed.
        fs::copy_file(fs::path(kZoneFolder) / "Europe/Berlin", file, fs::copy_options::overwrite_existing);
        fs::resize_file(file, size);
        // A failure here does not stop the test, so the folder is still removed below.
        EXPECT_EQ(ReadNamedZone("Grown", folder.string()).has_value(), reads) << size;
    }
    fs::remove_all(folder);
}

// Every change the rules name between 1900 and 2100 is one the C library shows, and none is
// missed: the C library's readings an hour apart, bisected where they differ.
TEST(ZoneRulesChanges, NextAndPreviousAgreeWithTheCLibrary) {
    // The zones cover unusual shifts: Lord Howe moves by half an hour, Chatham sits at a 45-minute
    // offset, and Apia skipped a whole day at the end of 2011. Moscow changed its offset in 2011
    // and again in 2014, both among the years below.
    const char* zones[] = {"Europe/Berlin",     "America/New_York", "Australia/Lord_Howe", "Asia/Kathmandu",
                           "Pacific/Chatham",   "Europe/Moscow",    "Africa/Casablanca",   "America/Sao_Paulo",
                           "Europe/Dublin",     "Antarctica/Troll", "Pacific/Apia",        "Asia/Pyongyang"};
    const int years[] = {1900, 1916, 1970, 2011, 2014, 2026, 2038, 2100};
    for (const char* name : zones) {
        const std::optional<NamedZone> zone = ReadNamedZone(name, kZoneFolder);
        ASSERT_TRUE(zone) << name;
        const ScopedTz tz(name);
        for (const int year : years) {
            std::vector<std::int64_t> libc;
            const std::int64_t from = Utc(year, 1, 1), to = Utc(year + 1, 1, 1);
            // All three parts count, so a change of the abbreviation alone is a change as well.
            auto same = [](const LibcReading& a, const LibcReading& b) {
                return a.utcOffset == b.utcOffset && a.isDaylight == b.isDaylight && a.abbreviation == b.abbreviation;
            };
            // Two changes within one hour that cancel each other would go unseen at this step. The
            // last comparison reaches the start of the next year, so a change exactly there is
            // included.
            for (std::int64_t t = from; t < to; t += 3600) {
                if (same(LibcAt(t), LibcAt(t + 3600))) continue;
                // Throughout the search lo reads like t and hi does not. Halving 3600 seconds
                // takes at most 12 steps and ends with hi as the first second of the new reading.
                // This relies on there being a single change within the hour.
                std::int64_t lo = t, hi = t + 3600;
                while (hi - lo > 1) {
                    const std::int64_t mid = lo + (hi - lo) / 2;
                    (same(LibcAt(mid), LibcAt(t)) ? lo : hi) = mid;
                }
                libc.push_back(hi);
            }
            std::vector<std::int64_t> ours;
            // NextChange must give a time strictly after its argument, or this loop would stay on
            // one change for ever. The bound includes the start of the next year, to match the
            // search above.
            for (std::optional<std::int64_t> at = zone->rules.NextChange(from); at && *at <= to;
                 at = zone->rules.NextChange(*at))
                ours.push_back(*at);
            EXPECT_EQ(ours, libc) << name << " " << year;
            // The two directions treat the instant itself differently: PreviousChange counts a
            // change at the very second asked about, while NextChange finds it only from a second
            // before. Asking 3599 seconds later must still give the same change.
            for (const std::int64_t at : libc) {
                EXPECT_EQ(zone->rules.PreviousChange(at), at) << name;
                EXPECT_EQ(zone->rules.PreviousChange(at + 3599), at) << name;
                EXPECT_EQ(zone->rules.NextChange(at - 1), at) << name;
            }
        }
    }
}

TEST(ZoneRulesChanges, AZoneThatNeverChangesHasNone) {
    const std::optional<NamedZone> utc = ReadNamedZone("Etc/UTC", kZoneFolder);
    ASSERT_TRUE(utc);
    EXPECT_FALSE(utc->rules.NextChange(0));
    EXPECT_FALSE(utc->rules.PreviousChange(0));
    // Daylight time all year by rule: a start and an end each year that change nothing.
    const ZoneRules allYear(*ParsePosixZoneRule("EST5EDT,0/0,J365/25"));
    // The end, 25:00 EDT on 31 December, is 5:00 UTC on 1 January, and so is the next start, 0:00
    // EST. Daylight time therefore never lapses, and such a pair must not be reported as changes.
    EXPECT_FALSE(allYear.NextChange(Utc(2030, 6, 1)));
    const std::optional<NamedZone> tokyo = ReadNamedZone("Asia/Tokyo", kZoneFolder);
    EXPECT_FALSE(tokyo->rules.NextChange(Utc(2026, 1, 1)));
    // Tokyo last changed at midnight local time on 9 September 1951, which at nine hours ahead is
    // 15:00 UTC the day before. The search back has to cross more than seventy years without a
    // change.
    EXPECT_EQ(tokyo->rules.PreviousChange(Utc(2026, 1, 1)), Utc(1951, 9, 8, 15));
}
