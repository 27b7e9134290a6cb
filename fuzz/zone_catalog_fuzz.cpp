// The zone list from arbitrary texts in place of tzdata.zi and the zone tables (the input split
// at its first two NUL bytes): what reads is sorted, each name has the form of a zone name (so
// that it can never reach a file outside the database), every name and link finds its zone, and a
// suggestion is a name of the list.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "datetime/named_zone.h"
#include "datetime/zone_catalog.h"
#include "fuzz/zone_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace quillory;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? rest.find('\0') : std::string_view::npos;
        parts[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const ZoneCatalog catalog = ZoneCatalog::FromTexts(parts[0], parts[1], parts[2]);
    const auto& zones = catalog.Zones();
    fuzz::Require(std::is_sorted(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
    for (const CatalogZone& zone : zones) {
        fuzz::Require(IsZoneNameForm(zone.name));
        fuzz::Require(catalog.Find(zone.name) != nullptr);
        for (const std::string& link : zone.links) fuzz::Require(IsZoneNameForm(link) && catalog.Find(link) != nullptr);
        fuzz::Require(zone.countries.size() == zone.countryPlaces.size());
    }
    if (const std::optional<std::string> s = catalog.Suggestion(parts[2].substr(0, 64))) fuzz::Require(catalog.Find(*s));
    return 0;
}
