#pragma once
// Finding a zone as people name it: by its IANA name or a part of it ("tokyo", "new_york",
// "new york", "calcutta" for a link), by the city and country names a locale knows for it (the
// exemplar city and the territory names: ZoneNames, in the user's language and in English), by
// country code ("JP"), and by abbreviation ("JST"; "IST" stands for several zones and finds each).
//
// Texts are compared folded: letters in lower case, Latin letters without their accents
// ("Munchen" finds "München", "Zurich" "Zürich"), "_" and "-" read as spaces. A match is exact, at
// the start of a name, at the start of one of its words, or anywhere in it, ranked in that order;
// country codes and abbreviations match only whole. Each zone is found once, by its best match;
// among equals the zones the tables list first (most populous first within a country) come
// first. The abbreviations are those in force at the given instant and half a year later, read
// from the zones' files when a query first could be one. A search over every zone costs a few
// microseconds per zone.
//
// ResolveZone turns what a person wrote into one zone, or raises ZoneError (zone_time.h):
//   "Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?"  (without a close name, no
//                                                                     question)
//   "'IST' may mean several time zones: Asia/Kolkata (+05:30), Europe/Dublin (+00:00), ..."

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

enum class ZoneMatchKind { Name, City, Country, CountryCode, Abbreviation };

struct ZoneMatch {
    const CatalogZone* zone = nullptr;
    ZoneMatchKind kind = ZoneMatchKind::Name;
    std::u16string matched;  // the name that matched, as written ("Zürich", "Germany", "IST")
    int rank = 0;            // 0 exact, 1 start, 2 start of a word, 3 anywhere
};

// Lower case, Latin accents off, "_" and "-" as spaces, runs of spaces as one, trimmed.
std::u16string FoldForSearch(std::u16string_view text);

class ZoneSearch {
public:
    // The catalog and the names outlive the search; names may hold nulls (no names of a locale).
    ZoneSearch(const ZoneCatalog& catalog, std::vector<const ZoneNames*> names, std::string folder,
               std::int64_t nowSeconds);
    ~ZoneSearch();

    // The best matches first, at most `limit`.
    std::vector<ZoneMatch> Find(std::u16string_view query, std::size_t limit = 50) const;

    // The zone's reading at the search's instant (its file read once), or none when it does
    // not read.
    std::optional<ZoneReading> ReadingNow(const CatalogZone& zone) const;

private:
    struct Key;
    void loadAbbreviations() const;

    const ZoneCatalog& catalog_;
    std::string folder_;
    std::int64_t now_;
    std::vector<Key> keys_;
    mutable std::vector<Key> abbreviations_;
    mutable bool abbreviationsLoaded_ = false;
    mutable std::vector<std::optional<std::optional<ZoneReading>>> readings_;  // per zone, once read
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
