#pragma once
// The long names of the system's local zone ("Central European Summer Time"), as Qt gives them
// (from ICU's CLDR data, in the user's language), from the module quillory_zone_long_names.so,
// which is loaded at the first question: a run that asks none maps neither Qt nor ICU.
//
// The module is looked for beside the object that calls (the window's module, or the program in
// its build folder), then through that object's run path (the installed program).

#include <optional>
#include <string>
#include <string_view>

#include "datetime/system_zone.h"

namespace quillory::services {

// Nothing when Qt knows no zone of that name (a zone file outside the database, universal time
// taken for an unusable TZ), or when the module cannot be loaded.
std::optional<std::u16string> ZoneLongName(const SystemZone& zone, bool daylight);

// The table the module hands out; the same build makes both sides.
struct ZoneLongNameFunctions {
    // False when Qt knows no such zone.
    bool (*longName)(SystemZone::Source source, std::string_view name, bool daylight, std::u16string* out);
};

inline constexpr char kZoneLongNamesModule[] = "quillory_zone_long_names.so";
inline constexpr char kZoneLongNamesEntry[] = "quillory_zone_long_name_functions";

}  // namespace quillory::services
