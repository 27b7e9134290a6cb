/*
 * Builds a searchable list of time zones with their links and countries, and answers lookups by
 * name, by country or by likeness. Read gathers the texts from a folder and passes them to
 * FromTexts, which collects zones and links, lets readTable attach countries and order, and ends
 * with finish. That sequence matters: readTable needs the links that finish clears, and finish
 * sorts the zones before byName_ stores their indices. The lookups rely on byName_ being sorted by
 * folded name and on zones_ staying as finish left it.
 */
#include "datetime/zone_catalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "datetime/named_zone.h"

namespace quillory {
namespace {

// Only the letters A to Z change, whatever the locale. Keys in byName_ and names looked up must
// both pass through here to match.
std::string fold(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// A file that cannot be opened gives an empty text, the same as an empty file; Read relies on this
// to notice that tzdata.zi is missing.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whitespace-separated fields of a line.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    // The fields are views into the line, so they are valid only as long as the text behind it.
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
        // Trailing whitespace leaves nothing between start and at, and adds no empty field.
        if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

template <typename F>
void forEachLine(std::string_view text, F&& f) {
    // A last line without a newline is still passed on, while a final newline adds no empty line:
    // "a\nb" gives "a" and "b", "a\n" only "a".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        f(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Levenshtein distance, two rows.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // previous[j] holds the distance from the part of a handled so far to the first j characters
    // of b. The swap after each row means the result ends up in previous, also when a is empty.
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

ZoneCatalog ZoneCatalog::FromTexts(std::string_view tzdataZi, std::string_view zone1970Tab, std::string_view zoneTab) {
    ZoneCatalog catalog;
    forEachLine(tzdataZi, [&](std::string_view line) {
        const std::vector<std::string_view> f = fieldsOf(line);
        // A zone starts with tableOrder -1, which readTable takes as not yet listed.
        if (f.size() >= 2 && f[0] == "Z" && IsZoneNameForm(f[1])) catalog.zones_.push_back({std::string(f[1]), {}, {}, {}, -1});
        else if (f.size() >= 3 && f[0] == "L" && IsZoneNameForm(f[2]))
            catalog.links_.emplace_back(std::string(f[2]), std::string(f[1]));
    });
    int order = 0;
    // Both tables share one counter, so zones of zoneTab come first and those found only in
    // zone1970Tab follow.
    catalog.readTable(zoneTab, order);
    catalog.readTable(zone1970Tab, order);
    catalog.finish();
    return catalog;
}

ZoneCatalog ZoneCatalog::Read(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root(folder);
    std::string zi = fileText(root / "tzdata.zi");
    if (zi.empty()) {
        // No zic input: every TZif file below the folder is a zone.
        std::error_code error;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            const std::string relative = it->path().lexically_relative(root).generic_string();
            if (it->is_directory(error)) {
                // These top-level folders hold further copies of the same zones, so the walk does
                // not go into them.
                if (relative == "posix" || relative == "right") it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file(error) || !IsZoneNameForm(relative) || relative == "localtime" ||
                relative == "posixrules" || relative == "Factory")
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            char magic[4] = {};
            // Each file found is written as a "Z" line, so that FromTexts handles both cases
            // alike. Links cannot be told apart here and count as zones.
            if (in.read(magic, 4) && std::string_view(magic, 4) == "TZif") zi += "Z " + relative + "\n";
        }
    }
    return FromTexts(zi, fileText(root / "zone1970.tab"), fileText(root / "zone.tab"));
}

// A table row: codes (comma-separated in zone1970.tab), coordinates, zone, comments.
void ZoneCatalog::readTable(std::string_view text, int& order) {
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < zones_.size(); ++i) index.emplace(zones_[i].name, i);
    // A link leads to its target's place, so a row naming a link counts for the zone. SIZE_MAX
    // marks a target not in the index at this point.
    for (const auto& [name, target] : links_) index.emplace(name, index.count(target) ? index[target] : SIZE_MAX);
    forEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        const std::vector<std::string_view> f = fieldsOf(line);
        if (f.size() < 3) return;
        const auto found = index.find(std::string(f[2]));
        if (found == index.end() || found->second == SIZE_MAX) return;
        CatalogZone& zone = zones_[found->second];
        // The first row that names a zone fixes its order. The counter also rises for repeated
        // rows, so the numbers may have gaps but still ascend.
        if (zone.tableOrder < 0) zone.tableOrder = order;
        ++order;
        std::string_view codes = f[0];
        while (!codes.empty()) {
            const std::size_t comma = codes.find(',');
            const std::string code(codes.substr(0, comma));
            // The search keeps a country listed in both tables from being added twice to the same
            // zone.
            if (code.size() == 2 && std::find(zone.countries.begin(), zone.countries.end(), code) == zone.countries.end()) {
                std::vector<std::size_t>& ofCountry = countries_[code];
                zone.countries.push_back(code);
                // The place is the length of the country's list before this zone joins it: 0 for
                // its first zone, 1 for the second. countries and countryPlaces grow together, as
                // OfCountry reads them by the same index.
                zone.countryPlaces.push_back(static_cast<int>(ofCountry.size()));
                ofCountry.push_back(found->second);
            }
            if (comma == std::string_view::npos) break;
            codes.remove_prefix(comma + 1);
        }
    });
}

void ZoneCatalog::finish() {
    std::sort(zones_.begin(), zones_.end(), [](const CatalogZone& a, const CatalogZone& b) { return a.name < b.name; });
    zones_.erase(std::unique(zones_.begin(), zones_.end(),
                             [](const CatalogZone& a, const CatalogZone& b) { return a.name == b.name; }),
                 zones_.end());
    countries_.clear();  // its indices were of the unsorted list; the zones keep their places
    for (std::size_t i = 0; i < zones_.size(); ++i) byName_.push_back({fold(zones_[i].name), i, zones_[i].name});
    auto byFolded = [](const Entry& a, const Entry& b) { return a.folded < b.folded; };
    std::sort(byName_.begin(), byName_.end(), byFolded);
    for (const auto& [name, target] : links_) {
        // The binary search works because zones_ has just been sorted by exact name. A link whose
        // target is not a zone's own name is left out.
        const auto zone = std::lower_bound(zones_.begin(), zones_.end(), target,
                                           [](const CatalogZone& z, const std::string& n) { return z.name < n; });
        if (zone == zones_.end() || zone->name != target) continue;
        zone->links.push_back(name);
        byName_.push_back({fold(name), static_cast<std::size_t>(zone - zones_.begin()), name});
    }
    // Zones were entered and sorted before the links, and a stable sort keeps them ahead of links
    // with the same folded name, so lookups meet the zone first.
    std::stable_sort(byName_.begin(), byName_.end(), byFolded);
    links_.clear();
}

// A link's name leads to the zone it stands for. The pointer refers into zones_ and must not be
// used after the catalog is gone; an unknown name gives nullptr.
const CatalogZone* ZoneCatalog::Find(std::string_view name) const {
    const std::string folded = fold(name);
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), folded,
                                     [](const Entry& e, const std::string& n) { return e.folded < n; });
    if (it == byName_.end() || it->folded != folded) return nullptr;
    return &zones_[it->zone];
}

std::optional<std::string> ZoneCatalog::Spelling(std::string_view name) const {
    const std::string folded = fold(name);
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), folded,
                                     [](const Entry& e, const std::string& n) { return e.folded < n; });
    if (it == byName_.end() || it->folded != folded) return std::nullopt;
    // For a link this is the link's own spelling, not that of its target.
    return it->name;
}

std::vector<const CatalogZone*> ZoneCatalog::OfCountry(std::string_view code) const {
    std::string upper(code);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::vector<std::pair<int, const CatalogZone*>> found;
    for (const CatalogZone& zone : zones_)
        for (std::size_t i = 0; i < zone.countries.size(); ++i)
            if (zone.countries[i] == upper) found.emplace_back(zone.countryPlaces[i], &zone);
    // Sorting by place restores the order in which the tables listed the country's zones, which
    // the sort by name in finish had lost.
    std::sort(found.begin(), found.end());
    std::vector<const CatalogZone*> zones;
    for (const auto& [place, zone] : found) zones.push_back(zone);
    return zones;
}

// Close enough: a third of the name's length at most, and never more than four edits; among
// equally close ones the name of a zone before a link.
std::optional<std::string> ZoneCatalog::Suggestion(std::string_view name) const {
    const std::string folded = fold(name);
    // Five letters allow 1 edit, nine allow 3, and from twelve on it stays at 4; even a two-letter
    // name is allowed one.
    const std::size_t limit = std::min<std::size_t>(4, std::max<std::size_t>(1, folded.size() / 3));
    // Starting one above the limit lets the test for a smaller distance also enforce the limit.
    std::size_t best = limit + 1;
    const Entry* chosen = nullptr;
    const bool bare = folded.find('/') == std::string::npos;  // "berln": the city alone
    for (const Entry& entry : byName_) {
        const std::string_view against =
            bare ? std::string_view(entry.folded).substr(entry.folded.rfind('/') + 1) : std::string_view(entry.folded);
        // The distance is at least the difference in length, so hopeless entries skip the costly
        // comparison: "berln" with limit 1 is compared only with names of 4 to 6 letters. Adding
        // on both sides avoids an unsigned subtraction that could wrap.
        if (against.size() > folded.size() + limit || against.size() + limit < folded.size()) continue;
        const std::size_t distance = editDistance(folded, against);
        const bool isZone = entry.name == zones_[entry.zone].name;
        // On a tie a zone replaces a link; otherwise the earlier entry in folded order stays.
        if (distance < best || (distance == best && isZone && chosen && chosen->name != zones_[chosen->zone].name)) {
            best = distance;
            chosen = &entry;
        }
    }
    if (chosen == nullptr) return std::nullopt;
    return chosen->name;
}

}  // namespace quillory
