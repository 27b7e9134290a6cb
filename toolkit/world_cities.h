#pragma once
// The cities of the world with their time zones, for a search that finds a zone by a city that
// is not the zone's own ("Köln", "Munich", "Springfield"): the locales name only the cities the
// zones are named after.
//
// The list is a text in the form scripts/cities/make_data.js writes (data/cities/cities.txt):
// "Z<TAB>zone" lines number the zones from 0, then one line per city, most populous first:
// "zone<TAB>country code<TAB>name|name|...", its own name first. Lines of another form, and a
// city whose zone number is out of range, are left out. Nothing raises.
//
// The text is only read when a search first asks, so that holding a list costs nothing: then
// every name is folded (FoldForSearch) and every start of a word in it is put in an index by its
// first letter; the entries of a letter are sorted when a query first starts with it, after
// which a query finds the names with a word that starts with it in O(log n) plus the names
// found. A list is searched from one thread at a time (it changes as it is read).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class WorldCities {
public:
    // The text outlives the list.
    explicit WorldCities(std::string_view text);
    ~WorldCities();
    WorldCities(const WorldCities&) = delete;
    WorldCities& operator=(const WorldCities&) = delete;

    struct Hit {
        std::size_t city;       // the city's place in the list, from 0 (the most populous)
        std::string_view name;  // the name that matched, as the list writes it (UTF-8)
        bool atStart;           // the query starts the name, not a later word of it
        bool whole;             // and is all of it
    };

    // Calls `found` for every word of a name that starts with `folded` (a FoldForSearch text,
    // not empty): a name twice when two of its words do.
    void ForEachStartingWith(std::u16string_view folded, const std::function<void(const Hit&)>& found) const;

    // The zones the list names, in the order of its "Z" lines.
    const std::vector<std::string_view>& Zones() const;
    // A city's zone (its place in Zones()) and country code.
    std::size_t ZoneOf(std::size_t city) const;
    std::string_view CountryOf(std::size_t city) const;
    std::size_t CityCount() const;

private:
    struct Index;
    const Index& index() const;

    std::string_view text_;
    mutable std::unique_ptr<Index> index_;
};

// The list built into the program (data/cities/cities.txt), read at its first search.
const WorldCities& BuiltInWorldCities();

}  // namespace quillory
