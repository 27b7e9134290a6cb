// ReadTzif with arbitrary bytes: a system zone file, one that TZ names, or anything in their place.
//
// Checked besides the sanitizers: bytes that do not start like a TZif file are refused; a zone
// that is read answers at every instant and wall-clock moment within its bounds and consistently
// (fuzz/zone_checks.h), its footer rule included.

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
    return 0;
}
