/*
 * Builds a word-prefix index over the city list's text and answers queries from it. The first
 * query or accessor call runs index(), which reads the text once and fills the zones, the cities,
 * one folded text holding the kept names end to end, and buckets of word starts grouped by their
 * first UTF-16 unit. ForEachStartingWith picks the bucket of the query's first unit, sorts it if
 * no earlier query did, and walks the run of entries that begin with the query. Entries hold
 * offsets into the folded text and the list's text, so neither may change once the index stands.
 */
#include "toolkit/world_cities.h"

#include <algorithm>
#include <charconv>

#include "datetime/utf8.h"
#include "toolkit/zone_search.h"

namespace quillory {
namespace {

struct City {
    std::size_t zone;
    std::string_view country;
};

// One start of a word in a folded name.
struct Entry {
    std::uint64_t key;         // its first four UTF-16 units, for a quick first comparison
    std::uint32_t begin, end;  // the word's start and the name's end in the folded text
    std::uint32_t city;
    std::uint32_t nameAt;      // the name in the list's text
    std::uint16_t nameLength;
    bool atStart;
};

// The first unit takes the highest bits and missing units are 0, so comparing two keys as numbers
// orders them as their texts: "ab" gives 0x0061006200000000, below the key of "abc". Equal keys
// settle nothing past the fourth unit.
std::uint64_t keyOf(std::u16string_view s) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 4; ++i) key = key << 16 | (i < s.size() ? s[i] : 0);
    return key;
}

// Empty parts are kept: "a||b" by '|' gives "a", "" and "b", and an empty text gives one empty
// part, so the result has a first element to read. The parts are views into the text.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(by, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

}  // namespace

// The entries whose words start with one UTF-16 unit, sorted at the first query that needs them.
struct Bucket {
    char16_t first;
    bool sorted = false;
    std::vector<Entry> entries;
};

struct WorldCities::Index {
    std::vector<std::string_view> zones;
    std::vector<City> cities;
    std::u16string folded;
    std::vector<Bucket> buckets;  // by first unit

    // Runs from the word to the end of the name, not of the word, so a query may span words: "san
    // jo" finds "san jose".
    std::u16string_view textOf(const Entry& e) const { return std::u16string_view(folded).substr(e.begin, e.end - e.begin); }
};

WorldCities::WorldCities(std::string_view text) : text_(text) {}
WorldCities::~WorldCities() = default;

const WorldCities::Index& WorldCities::index() const {
    if (index_) return *index_;
    auto index = std::make_unique<Index>();
    index->folded.reserve(text_.size());
    std::vector<std::uint32_t> bucketOf(0x10000, 0);  // per first unit, its bucket's place + 1
    std::u16string wide;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;  // the folded names of the city being read
    for (const std::string_view line : split(text_, '\n')) {
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() == 2 && fields[0] == "Z") {
            index->zones.push_back(fields[1]);
            continue;
        }
        std::size_t zone = 0;
        const std::string_view number = fields[0];
        // The number has to fill the whole field, so "12x" and "-1" drop the line, and its zone
        // must come from a "Z" line above it.
        if (fields.size() != 3 || number.empty() ||
            std::from_chars(number.data(), number.data() + number.size(), zone).ptr != number.data() + number.size() ||
            zone >= index->zones.size())
            continue;
        const auto city = static_cast<std::uint32_t>(index->cities.size());
        index->cities.push_back({zone, fields[1]});
        seen.clear();
        for (const std::string_view name : split(fields[2], '|')) {
            // The length is stored in 16 bits, so a longer name could not be given back whole.
            if (name.empty() || name.size() > 0xFFFF) continue;
            // Most names are ASCII: those are widened without a conversion.
            if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                wide.assign(name.begin(), name.end());
            else
                wide = FromUtf8(name);
            const auto start = static_cast<std::uint32_t>(index->folded.size());
            AppendFoldedForSearch(index->folded, wide);
            const auto end = static_cast<std::uint32_t>(index->folded.size());
            const std::u16string_view f = std::u16string_view(index->folded).substr(start);
            // Two spellings of one city that fold alike would report it twice for one query; the
            // first spelling is kept.
            const bool again = std::any_of(seen.begin(), seen.end(), [&](const auto& s) {
                return std::u16string_view(index->folded).substr(s.first, s.second - s.first) == f;
            });
            if (f.empty() || again) {
                index->folded.resize(start);
                continue;
            }
            seen.emplace_back(start, end);
            // Works because split() gives views into text_ itself, so the pointer difference is
            // the name's offset there.
            const auto nameAt = static_cast<std::uint32_t>(name.data() - text_.data());
            for (std::size_t i = 0; i < f.size(); ++i) {
                // "new york" gets entries at 0 and 4, and only the first has atStart set.
                if (i > 0 && f[i - 1] != u' ') continue;
                if (bucketOf[f[i]] == 0) {
                    index->buckets.push_back({f[i], false, {}});
                    bucketOf[f[i]] = static_cast<std::uint32_t>(index->buckets.size());
                }
                index->buckets[bucketOf[f[i]] - 1].entries.push_back({keyOf(f.substr(i)), static_cast<std::uint32_t>(start + i),
                                                                      end, city, nameAt,
                                                                      static_cast<std::uint16_t>(name.size()), i == 0});
            }
        }
    }
    // Each bucket is sorted when first asked.
    std::sort(index->buckets.begin(), index->buckets.end(), [](const Bucket& a, const Bucket& b) { return a.first < b.first; });
    // Stored once the buckets are in order of their first unit, which the binary search needs;
    // bucketOf's places no longer hold after that sort.
    index_ = std::move(index);
    return *index_;
}

void WorldCities::ForEachStartingWith(std::u16string_view folded, const std::function<void(const Hit&)>& found) const {
    if (folded.empty()) return;
    // The Index object itself is not const, so the cast is allowed; it is needed to sort a bucket
    // inside a const query.
    Index& ix = const_cast<Index&>(index());
    const auto bucket = std::lower_bound(ix.buckets.begin(), ix.buckets.end(), folded.front(),
                                         [](const Bucket& b, char16_t c) { return b.first < c; });
    if (bucket == ix.buckets.end() || bucket->first != folded.front()) return;
    if (!bucket->sorted) {
        // Equal texts fall back to the city number, so of cities with the same name the one
        // earlier in the list is reported first.
        std::sort(bucket->entries.begin(), bucket->entries.end(), [&ix](const Entry& a, const Entry& b) {
            if (a.key != b.key) return a.key < b.key;
            if (const int c = ix.textOf(a).compare(ix.textOf(b)); c != 0) return c < 0;
            return a.city < b.city;
        });
        bucket->sorted = true;
    }
    const std::uint64_t key = keyOf(folded);
    // The first entry not below the query; those that start with it follow.
    auto at = std::lower_bound(bucket->entries.begin(), bucket->entries.end(), folded, [&](const Entry& e, std::u16string_view q) {
        if (e.key != key) return e.key < key;
        return ix.textOf(e).compare(q) < 0;
    });
    for (; at != bucket->entries.end(); ++at) {
        const std::u16string_view text = ix.textOf(*at);
        // In sorted order the matches stand together, so the first entry without the prefix ends
        // the walk.
        if (text.substr(0, folded.size()) != folded) break;
        found({at->city, text_.substr(at->nameAt, at->nameLength), at->atStart, at->atStart && text.size() == folded.size()});
    }
}

const std::vector<std::string_view>& WorldCities::Zones() const { return index().zones; }
// The city is not checked here or in CountryOf: it must be below CityCount(), as a Hit's city is.
std::size_t WorldCities::ZoneOf(std::size_t city) const { return index().cities[city].zone; }
std::string_view WorldCities::CountryOf(std::size_t city) const { return index().cities[city].country; }
std::size_t WorldCities::CityCount() const { return index().cities.size(); }

}  // namespace quillory
