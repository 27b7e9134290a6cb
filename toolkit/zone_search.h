#pragma once
// Finding a zone as people name it: by its IANA name or a part of it ("tokyo", "new_york",
// "new york", "calcutta" for a link), by the city and country names a locale knows for it (the
// exemplar city and the territory names: ZoneNames, in the user's language and in English), by
// country code ("JP"), and by abbreviation ("JST"; "IST" stands for several zones and finds each).
//
// Beside the zones' own names, a list of the world's cities (world_cities.h) finds a zone by a
// city that is none of the zones' own: "Köln" and "Munich" Europe/Berlin, "Springfield" each zone
// with a Springfield. The list is read only when a search needs it.
//
// Texts are compared folded: letters in lower case, Latin letters without their accents
// ("Munchen" finds "München", "Zurich" "Zürich"), "_" and "-" read as spaces. A match is exact, at
// the start of a name, at the start of one of its words, or anywhere in it, ranked in that order
// (a listed city's name matches at the start of a word only); country codes and abbreviations
// match only whole. Among matches of one rank, the zones' own names come before the listed
// cities, so that "Paris" is Europe/Paris whatever the list holds, while "Bern", which only
// starts "Berlin", is the listed city of Europe/Zurich. Each zone is found once, by its best
// match; among equals the zones the tables list first (most populous first within a country)
// come first, and among listed cities the most populous. The abbreviations are those in force at
// the given instant and half a year later, read from the zones' files when a query first could
// be one. A search over every zone costs a few microseconds per zone, the list's part a
// microsecond or so per city found.
//
// ResolveZone turns what a person wrote into one zone, or raises ZoneError (zone_time.h):
//   "Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?"  (without a close name, no
//                                                                     question)
//   "'IST' may mean several time zones: Asia/Kolkata (+05:30), Europe/Dublin (+00:00), ..."
//   "'Springfield' may mean several time zones: America/Chicago (-06:00), ..."  (a city of the
//                                                                     list, in several zones)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/zone_catalog.h"
#include "toolkit/zone_time.h"

namespace quillory {

// The names of a locale for zones and countries; "" where it has none.
class ZoneNames {
public:
    virtual ~ZoneNames() = default;
    virtual std::u16string ExemplarCity(const std::string& zone) const = 0;
    virtual std::u16string TerritoryName(const std::string& countryCode) const = 0;
};

class WorldCities;

// City: the zone's own city as a locale names it; ListedCity: a city of the world's list.
enum class ZoneMatchKind { Name, City, Country, CountryCode, Abbreviation, ListedCity };

struct ZoneMatch {
    const CatalogZone* zone = nullptr;
    ZoneMatchKind kind = ZoneMatchKind::Name;
    std::u16string matched;  // the name that matched, as written ("Zürich", "Germany", "IST")
    int rank = 0;            // 0 exact, 1 start, 2 start of a word, 3 anywhere
    std::string country;     // a listed city's country code ("DE"), else ""
};

// Lower case, Latin accents off, "_" and "-" as spaces, runs of spaces as one, trimmed.
std::u16string FoldForSearch(std::u16string_view text);
// The same, added to the end of `folded` (what is there already is left as it is).
void AppendFoldedForSearch(std::u16string& folded, std::u16string_view text);

class ZoneSearch {
public:
    // The catalog, the names and the cities outlive the search; names may hold nulls (no names
    // of a locale), and cities may be null (the zones' own names only).
    ZoneSearch(const ZoneCatalog& catalog, std::vector<const ZoneNames*> names, std::string folder,
               std::int64_t nowSeconds, const WorldCities* cities = nullptr);
    ~ZoneSearch();

    // The best matches first, at most `limit`.
    std::vector<ZoneMatch> Find(std::u16string_view query, std::size_t limit = 50) const;
    // The matches that share the best one's rank (and whether they are the zones' own names or
    // listed cities): what a query names when it names one zone, and what it may mean when it
    // names several. The list of cities is read only when the zones' own names match no zone
    // exactly.
    std::vector<ZoneMatch> FindBest(std::u16string_view query) const;

    // The zone's reading at the search's instant (its file read once), or none when it does
    // not read.
    std::optional<ZoneReading> ReadingNow(const CatalogZone& zone) const;

private:
    struct Key;
    struct Best;
    void loadAbbreviations() const;
    void considerOwn(const std::u16string& q, std::vector<Best>& best) const;
    void considerCities(const std::u16string& q, std::vector<Best>& best) const;
    std::vector<ZoneMatch> ranked(std::vector<Best>& best, std::size_t limit, bool bestOnly) const;

    const ZoneCatalog& catalog_;
    std::string folder_;
    std::int64_t now_;
    std::vector<Key> keys_;
    mutable std::vector<Key> abbreviations_;
    mutable bool abbreviationsLoaded_ = false;
    mutable std::vector<std::optional<std::optional<ZoneReading>>> readings_;  // per zone, once read
    const WorldCities* cities_;
    mutable std::vector<std::size_t> cityZones_;  // per zone of the list, the catalog's; npos: none
    mutable bool cityZonesMapped_ = false;
};

// A zone from a name, a link, a file of the folder, or a search that finds one zone only;
// raises as above. `search` is called for a search only when the text names no zone itself, so
// that the names of the locales are loaded only then.
std::string ResolveZone(std::string_view text, const ZoneCatalog& catalog, const std::string& folder,
                        const std::function<const ZoneSearch&()>& search);

// The zone some words name plainly, or none: a name or link of the list, or (for words without
// "/" or digits) a search whose one exact match is a name, city, country or abbreviation (not a
// country code: "am" and "pm" are country codes too).
std::optional<std::string> PlainZone(std::string_view words, const ZoneCatalog& catalog,
                                     const std::function<const ZoneSearch&()>& search);

}  // namespace quillory
