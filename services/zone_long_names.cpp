#include "services/zone_long_names.h"

#include <mutex>
#include <string>

#include "toolkit/own_module.h"

namespace quillory::services {
namespace {

const ZoneLongNameFunctions* Functions() {
    static std::once_flag once;
    static const ZoneLongNameFunctions* functions = nullptr;
    std::call_once(once, [] {
        // Kept loaded to the end; without it a zone is named by its abbreviation.
        std::string failure;
        functions = static_cast<const ZoneLongNameFunctions*>(OwnModuleEntry(kZoneLongNamesModule, kZoneLongNamesEntry, failure));
    });
    return functions;
}

}  // namespace

std::optional<std::u16string> ZoneLongName(const SystemZone& zone, bool daylight) {
    const ZoneLongNameFunctions* functions = Functions();
    std::u16string name;
    if (!functions || !functions->longName(zone.source, zone.name, daylight, &name)) return std::nullopt;
    return name;
}

}  // namespace quillory::services
