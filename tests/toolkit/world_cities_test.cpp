// The list of the world's cities: its form, what a query finds in it, and the list built in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "datetime/utf8.h"
#include "toolkit/world_cities.h"

using namespace quillory;

namespace {

// Checks how a list of cities is read from text and how names are searched in it. The small list
// mixes good lines with bad ones; two tests build it and look at its counts, zones, countries and
// hits, with hits() turning what a query finds into strings to compare. The last test puts its
// queries to the built-in list. A city line gives its zone by index from 0, so Springfield's 1
// means the second Z line, America/Chicago.
constexpr std::string_view kList =
    "# a comment\n"
    "Z\tEurope/Berlin\n"
    "Z\tAmerica/Chicago\n"
    "0\tDE\tKöln|Koeln|Cologne|Koln\n"   // "Koln" folds as "Köln" does: one name
    "1\tUS\tSpringfield\n"
    "0\tDE\tFrankfurt am Main|Frankfurt\n"
    "7\tXX\tNowhere\n"                  // no such zone
    "0\tDE\n"                           // no names
    "x\tDE\tBad number\n"
    "Z\tAsia/Tokyo\n"
    "2\tJP\tKofu\n";

// "name (city): whole|start|word" for each hit.
std::set<std::string> hits(const WorldCities& list, std::u16string_view folded) {
    // As a set, the result doesn't depend on the order in which the list visits its hits.
    std::set<std::string> found;
    list.ForEachStartingWith(folded, [&](const WorldCities::Hit& h) {
        // Whole is asked first, so a name equal to the query gets that label whatever atStart
        // says.
        found.insert(std::string(h.name) + " (" + std::to_string(h.city) + "): " +
                     (h.whole ? "whole" : h.atStart ? "start" : "word"));
    });
    return found;
}

}  // namespace

TEST(WorldCities, ReadsItsFormAndLeavesOutWhatIsNot) {
    const WorldCities list(kList);
    // Four of the seven city lines count. Those left out take no number: Kofu, on the last line,
    // is city 3.
    EXPECT_EQ(list.CityCount(), 4u);
    ASSERT_EQ(list.Zones().size(), 3u);
    EXPECT_EQ(list.Zones()[2], "Asia/Tokyo");
    EXPECT_EQ(list.Zones()[list.ZoneOf(1)], "America/Chicago");
    EXPECT_EQ(list.CountryOf(3), "JP");
}

TEST(WorldCities, FindsNamesByTheStartOfAWord) {
    const WorldCities list(kList);
    const struct {
        std::u16string_view query;
        std::set<std::string> found;
        const char* why;
    } cases[] = {
        {u"koln", {"Köln (0): whole"}, "the accent folded, the plain spelling the same name"},
        {u"ko", {"Köln (0): start", "Koeln (0): start", "Kofu (3): start"}, "every name it starts"},
        {u"cologne", {"Cologne (0): whole"}, "another name"},
        {u"main", {"Frankfurt am Main (2): word"}, "a later word"},
        {u"frankfurt", {"Frankfurt am Main (2): start", "Frankfurt (2): whole"}, "two names of a city"},
        {u"ain", {}, "not inside a word"},
        {u"nowhere", {}, "a city without a zone is left out"},
        {u"springfields", {}, "longer than every name"},
    };
    for (const auto& c : cases) EXPECT_EQ(hits(list, c.query), c.found) << c.why;
}

TEST(WorldCities, TheBuiltInListHasTheCitiesTheZonesAreNotNamedAfter) {
    const WorldCities& list = BuiltInWorldCities();
    EXPECT_GT(list.CityCount(), 5000u);
    const struct {
        const char* query;
        const char* zone;
    } cases[] = {
        {"koln", "Europe/Berlin"}, {"munchen", "Europe/Berlin"}, {"munich", "Europe/Berlin"},
        {"zurich", "Europe/Zurich"}, {"osaka", "Asia/Tokyo"}, {"rio de janeiro", "America/Sao_Paulo"},
    };
    for (const auto& c : cases) {
        std::set<std::string> zones;
        list.ForEachStartingWith(FromUtf8(c.query), [&](const WorldCities::Hit& h) {
            // A longer name that merely starts with the query must not supply the zone.
            if (h.whole) zones.insert(std::string(list.Zones()[list.ZoneOf(h.city)]));
        });
        // The zone need only be among those found, as cities elsewhere may share the name.
        EXPECT_TRUE(zones.count(c.zone)) << c.query;
    }
}
