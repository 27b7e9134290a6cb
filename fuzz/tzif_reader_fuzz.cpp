// ReadTzif with arbitrary bytes: a system zone file, one that TZ names, or anything in their place.
//
// Checked besides the sanitizers: bytes that do not start like a TZif file are refused; a zone
// that is read answers at every instant and wall-clock moment within its bounds and consistently
// (fuzz/zone_checks.h), its footer rule included; its changes from 1900 on are changes, found
// again from either side.

#include <cstdint>
#include <optional>
#include <string_view>

#include "datetime/tzif_reader.h"
#include "fuzz/zone_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace quillory;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<ZoneRules> zone = ReadTzif(bytes);
    if (!zone) return 0;
    fuzz::Require(LooksLikeTzif(bytes));
    fuzz::CheckZone(*zone);
    // The changes the rules name: each is one (the readings either side differ), and the next
    // change after the second before it, and the latest at it, is itself.
    std::int64_t at = -2'208'988'800;  // 1900
    for (int i = 0; i < 40; ++i) {
        const std::optional<std::int64_t> next = zone->NextChange(at);
        if (!next) break;
        fuzz::Require(*next > at);
        fuzz::Require(!fuzz::SameReading(zone->AtInstant(*next - 1), zone->AtInstant(*next)));
        fuzz::Require(zone->NextChange(*next - 1) == next);
        fuzz::Require(zone->PreviousChange(*next) == next);
        at = *next;
    }
    return 0;
}
