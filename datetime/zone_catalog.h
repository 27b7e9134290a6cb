#pragma once
// The list of the zones of the time-zone database, as the system's tzdata gives it, so that it
// follows the system's updates.
//
// Read from a database folder (named_zone.h): tzdata.zi names the zones ("Z name ...") and the
// links ("L target name"); zone.tab and zone1970.tab give the countries (ISO 3166 codes) of
// each zone, in the order they give them (most populous first within a country). Without
// tzdata.zi the folder's tree is walked for TZif files instead (posix/ and right/ left out),
// each then a zone of its own. Nothing raises: a folder without either reads as no zones.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

struct CatalogZone {
    std::string name;                    // "Europe/Berlin"
    std::vector<std::string> countries;  // "DE"; empty for Etc/UTC and its kind
    std::vector<int> countryPlaces;      // the zone's place among each country's zones, from 0
    std::vector<std::string> links;      // the other names of the zone ("Asia/Calcutta")
    int tableOrder = -1;  // the place of its first row in zone1970.tab or zone.tab; -1 without
};

class ZoneCatalog {
public:
    static ZoneCatalog Read(const std::string& folder);
    // From the texts of the files (tests): tzdata.zi, then the tables.
    static ZoneCatalog FromTexts(std::string_view tzdataZi, std::string_view zone1970Tab, std::string_view zoneTab);

    // The zones, sorted by name.
    const std::vector<CatalogZone>& Zones() const { return zones_; }
    // The zone a name or link names, compared without regard to ASCII case ("asia/tokyo"), or
    // none.
    const CatalogZone* Find(std::string_view name) const;
    // The name or link as the database spells it ("UTC" for "utc"), or none.
    std::optional<std::string> Spelling(std::string_view name) const;
    // The zones of a country code (any case), in the tables' order (zone.tab's, then the ones
    // zone1970.tab adds).
    std::vector<const CatalogZone*> OfCountry(std::string_view code) const;
    // The name or link closest to a name that is none ("Europe/Berln": Europe/Berlin), by edit
    // distance without regard to case, when it is close enough to be what was meant.
    std::optional<std::string> Suggestion(std::string_view name) const;

private:
    void addLink(std::string target, std::string name);
    void readTable(std::string_view text, int& order);
    void finish();

    std::vector<CatalogZone> zones_;
    std::vector<std::pair<std::string, std::string>> links_;  // name, target (until finish)
    std::map<std::string, std::vector<std::size_t>> countries_;  // code: zones in order (until finish)
    struct Entry {
        std::string folded;  // lower case
        std::size_t zone;
        std::string name;
    };
    std::vector<Entry> byName_;  // every name and link, sorted by folded name
};

}  // namespace quillory
