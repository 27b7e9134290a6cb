// The zone search over the system's list, with ICU's names in German and English, and the
// resolution of what a person writes to one zone.
#include <gtest/gtest.h>

#include <set>

#include "datetime/errors.h"
#include "datetime/named_zone.h"
#include "tests/datetime/zone_test_support.h"
#include "toolkit/icu_zone_names.h"
#include "toolkit/world_cities.h"
#include "toolkit/zone_search.h"
#include "datetime/utf8.h"

using namespace quillory;
using namespace quillory::testing;

namespace {

// The catalog, the names and the search are built once for all tests of the suite and shared
// through static members, so a test must leave them unchanged for the next.
class ZoneSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        catalog = new ZoneCatalog(ZoneCatalog::Read(kZoneFolder));
        german = new IcuZoneNames("de_DE.UTF-8");
        english = new IcuZoneNames("en");
        // 16 December 2026: standard time in the north.
        search = new ZoneSearch(*catalog, {german, english}, kZoneFolder, Utc(2026, 12, 16, 12));
    }
    // The search was given the other three objects, so it is deleted before them.
    static void TearDownTestSuite() {
        delete search;
        delete english;
        delete german;
        delete catalog;
    }
    // Looks only at the first match, so the tests that use it check the order of the results as
    // well as what is found.
    static std::string first(const char* query) {
        const std::vector<ZoneMatch> found = search->Find(FromUtf8(query));
        return found.empty() ? "(none)" : found.front().zone->name;
    }
    // Gives an error as text, so that one table can hold zones and messages side by side.
    // Exceptions other than ConversionError pass through and fail the test.
    static std::string resolve(const char* text) {
        try {
            // The return type has to be written out: without it the lambda would return a copy of
            // the search instead of a reference to the shared one.
            return ResolveZone(text, *catalog, kZoneFolder, []() -> const ZoneSearch& { return *search; });
        } catch (const ConversionError& e) {
            return std::string("error: ") + e.what();
        }
    }
    static inline ZoneCatalog* catalog;
    static inline IcuZoneNames *german, *english;
    static inline ZoneSearch* search;
};

}  // namespace

// The cases show that underscores and hyphens become spaces, blanks at the ends go, and letters
// lose case and accents. The text can grow, as "ß" becomes "ss", so positions in the folded text
// need not fit the original.
TEST(FoldForSearch, CaseAccentsAndSeparators) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Zürich", "zurich"},     {"MÜNCHEN", "munchen"},       {"New_York", "new york"},
        {"  Port-au-Prince ", "port au prince"}, {"São Paulo", "sao paulo"}, {"Łódź", "lodz"},
        {"Straße", "strasse"},    {"東京", "東京"},
    };
    for (const auto& k : cases) EXPECT_EQ(ToUtf8(FoldForSearch(FromUtf8(k.text))), k.folded) << k.text;
}

TEST_F(ZoneSearchTest, FindsByNameCityCountryAndCode) {
    const struct {
        const char* query;
        const char* zone;
        const char* why;
    } cases[] = {
        {"tokyo", "Asia/Tokyo", "a part of the name"},
        {"new_york", "America/New_York", "as written in the name"},
        {"new york", "America/New_York", "with a space"},
        {"Asia/Tok", "Asia/Tokyo", "the start of the whole name"},
        {"calcutta", "Asia/Kolkata", "a link's name"},
        {"Zurich", "Europe/Zurich", "the city without its accent"},
        {"Zürich", "Europe/Zurich", "and with it"},
        {"Wien", "Europe/Vienna", "the German city name"},
        {"Moskau", "Europe/Moscow", "another German name"},
        {"Deutschland", "Europe/Berlin", "the German country name, the tables' first zone"},
        {"Germany", "Europe/Berlin", "the English one"},
        {"Japan", "Asia/Tokyo", "a country with one zone"},
        {"JP", "Asia/Tokyo", "a country code"},
        {"jp", "Asia/Tokyo", "in any case"},
        {"JST", "Asia/Tokyo", "an abbreviation"},
        {"buenos", "America/Argentina/Buenos_Aires", "the start of a deeper part"},
        {"qwxyz", "(none)", "nothing"},
    };
    for (const auto& k : cases) EXPECT_EQ(first(k.query), k.zone) << k.query << ": " << k.why;
}

TEST_F(ZoneSearchTest, AnAmbiguousAbbreviationFindsEveryZone) {
    std::set<std::string> ist;
    // The kind is checked because a name such as Istanbul starts with the same letters and must
    // not count as an abbreviation.
    for (const ZoneMatch& m : search->Find(u"IST"))
        if (m.kind == ZoneMatchKind::Abbreviation) ist.insert(m.zone->name);
    // Other zones may use the abbreviation too; the test asks only that these three are among
    // them.
    for (const char* z : {"Asia/Kolkata", "Europe/Dublin", "Asia/Jerusalem"}) EXPECT_TRUE(ist.count(z)) << z;
    // A code or abbreviation matches only whole: "ja" is no abbreviation of Japan's zone, but
    // starts a name.
    for (const ZoneMatch& m : search->Find(u"ja"))
        EXPECT_TRUE(m.kind != ZoneMatchKind::CountryCode && m.kind != ZoneMatchKind::Abbreviation) << m.zone->name;
}

// A link such as US/Eastern stays the zone that was asked for and is not replaced by its target,
// while "asia/tokyo" takes the catalog's spelling. A suggestion is made only when something close
// exists, so "Xyzzyq" gets none.
TEST_F(ZoneSearchTest, ResolvesToOneZoneOrSaysWhy) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"Asia/Tokyo", "Asia/Tokyo"},
        {"asia/tokyo", "Asia/Tokyo"},
        {"UTC", "UTC"},
        {"US/Eastern", "US/Eastern"},
        {"Tokyo", "Asia/Tokyo"},
        {"Zurich", "Europe/Zurich"},
        {"JST", "Asia/Tokyo"},
        {"Europe/Berln", "error: Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?"},
        {"Berln", "error: Unknown time zone 'Berln'; did you mean Europe/Berlin?"},
        {"Xyzzyq", "error: Unknown time zone 'Xyzzyq'"},
        {"../../etc/passwd", "error: Unknown time zone '../../etc/passwd'"},
    };
    for (const auto& k : cases) EXPECT_EQ(resolve(k.text), k.result) << k.text;
    // The message is checked in pieces, because the full list depends on the system's zones. The
    // offsets are those of the search's moment in December, which is why Dublin shows +00:00
    // although its IST is the summer hour ahead.
    const std::string ist = resolve("IST");
    EXPECT_EQ(ist.rfind("error: 'IST' may mean several time zones: ", 0), 0u) << ist;
    EXPECT_NE(ist.find("Asia/Kolkata (+05:30)"), std::string::npos) << ist;
    EXPECT_NE(ist.find("Europe/Dublin (+00:00)"), std::string::npos) << ist;
    EXPECT_NE(ist.find("Asia/Jerusalem (+02:00)"), std::string::npos) << ist;
}

namespace {

// A few cities of the world's list, one of them in a zone the system lacks.
constexpr std::string_view kCities =
    "Z\tEurope/Berlin\nZ\tAmerica/Chicago\nZ\tAmerica/New_York\nZ\tEurope/Zurich\nZ\tEurope/Atlantis\n"
    "0\tDE\tKöln|Cologne\n"
    "0\tDE\tMunich|München\n"
    "1\tUS\tParis\n"
    "1\tUS\tSpringfield\n"
    "2\tUS\tSpringfield\n"
    "3\tCH\tBern|Berne\n"
    "4\tXX\tAtlantis City\n";

class ZoneSearchCitiesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        catalog = new ZoneCatalog(ZoneCatalog::Read(kZoneFolder));
        english = new IcuZoneNames("en");
        // In the list the Z lines number the zones from 0 in their order, and a city line starts
        // with such a number: "3", CH, "Bern|Berne" puts Bern in Europe/Zurich. Adding a Z line
        // anywhere but after the others would move the cities to other zones.
        cities = new WorldCities(kCities);
        search = new ZoneSearch(*catalog, {english}, kZoneFolder, Utc(2026, 12, 16, 12), cities);
    }
    // The search holds what it was built from, the cities included, so it goes first here as well.
    static void TearDownTestSuite() {
        delete search;
        delete cities;
        delete english;
        delete catalog;
    }
    // The search is a parameter so that the same lookup can run with the small list above or with
    // the built-in one.
    static std::string resolve(const char* text, const ZoneSearch& s) {
        try {
            return ResolveZone(text, *catalog, kZoneFolder, [&]() -> const ZoneSearch& { return s; });
        } catch (const ConversionError& e) {
            return std::string("error: ") + e.what();
        }
    }
    static inline ZoneCatalog* catalog;
    static inline IcuZoneNames* english;
    static inline WorldCities* cities;
    static inline ZoneSearch* search;
};

}  // namespace

// The small list sets up the clashes on purpose: its Paris lies in the zone of Chicago, yet the
// text must give Europe/Paris, and its Springfield stands in two zones, so neither may be chosen
// silently.
TEST_F(ZoneSearchCitiesTest, AListedCityNamesItsZoneAfterTheZonesOwnNames) {
    const struct {
        const char* text;
        const char* result;
        const char* why;
    } cases[] = {
        {"Köln", "Europe/Berlin", "a city no zone is named after"},
        {"Koln", "Europe/Berlin", "without its accent"},
        {"Cologne", "Europe/Berlin", "by another of its names"},
        {"Munchen", "Europe/Berlin", "a name of the city after its first"},
        {"Paris", "Europe/Paris", "a zone's own city comes before a listed one of the same name"},
        {"Bern", "Europe/Zurich", "a listed city's whole name before a zone name it only starts (Berlin)"},
        {"Tokyo", "Asia/Tokyo", "the zones' own names as before"},
        {"Springfield", "error: 'Springfield' may mean several time zones: America/Chicago (-06:00), America/New_York (-05:00)",
         "a name of cities in several zones lists each"},
        {"Atlantis City", "error: Unknown time zone 'Atlantis City'", "a zone the system lacks finds nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve(c.text, *search), c.result) << c.text << ": " << c.why;
    // PlainZone answers with no value where ResolveZone reports several zones: Springfield, in two
    // zones, gives "(none)" here, while Köln has just one zone and gives it.
    const auto plain = [](const char* words) {
        return PlainZone(words, *catalog, []() -> const ZoneSearch& { return *search; }).value_or("(none)");
    };
    EXPECT_EQ(plain("Köln"), "Europe/Berlin");
    EXPECT_EQ(plain("Springfield"), "(none)");
}

TEST_F(ZoneSearchCitiesTest, TheSearchOffersListedCitiesWithTheirCountry) {
    const std::vector<ZoneMatch> found = search->Find(u"Spring");
    // Two matches, because the name is listed once for Chicago's zone and once for New York's. The
    // assertion ends the test here if there are fewer, before found[0] is read.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].zone->name, "America/Chicago");
    EXPECT_EQ(found[0].kind, ZoneMatchKind::ListedCity);
    EXPECT_EQ(ToUtf8(found[0].matched), "Springfield");
    EXPECT_EQ(found[0].country, "US");
    EXPECT_EQ(found[0].rank, 1);
    // "munchen": the city by its accented name, as the list writes it.
    const std::vector<ZoneMatch> munich = search->Find(u"munchen");
    ASSERT_FALSE(munich.empty());
    // The list names this city "Munich|München"; the match must show the name that fitted the
    // query, with its umlaut, and not the first one.
    EXPECT_EQ(ToUtf8(munich.front().matched), "München");
}

TEST_F(ZoneSearchCitiesTest, TheBuiltInListFindsTheCitiesOfTheWorld) {
    const ZoneSearch builtIn(*catalog, {english}, kZoneFolder, Utc(2026, 12, 16, 12), &BuiltInWorldCities());
    // Only the first pair needs its type written; the braces after it take the same type.
    for (const auto& [text, zone] : {std::pair{"Köln", "Europe/Berlin"}, {"Munchen", "Europe/Berlin"},
                                     {"Zurich", "Europe/Zurich"}, {"Geneve", "Europe/Zurich"}, {"Osaka", "Asia/Tokyo"}})
        EXPECT_EQ(resolve(text, builtIn), zone) << text;
    const std::string springfield = resolve("Springfield", builtIn);
    EXPECT_EQ(springfield.rfind("error: 'Springfield' may mean several time zones: ", 0), 0u) << springfield;
    // Only these two zones are asked for, so the built-in list may hold a Springfield in further
    // zones without failing the test.
    EXPECT_NE(springfield.find("America/Chicago"), std::string::npos) << springfield;
    EXPECT_NE(springfield.find("America/New_York"), std::string::npos) << springfield;
}
