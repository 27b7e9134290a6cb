#pragma once
// Any zone of the time-zone database by its IANA name ("Asia/Tokyo"), read with the same engine
// as the local zone (tzif_reader.h, zone_rules.h).
//
// The database is a folder passed in (ZoneFolder gives the system's: $TZDIR, else
// /usr/share/zoneinfo). A name is a path below it: one or more parts of ASCII letters, digits,
// "_", "-", "+" and ".", joined by "/", none empty, none starting with ".", at most 255 bytes;
// anything else is no name, so that a name from outside cannot reach files elsewhere. Only
// regular files of at most kMaxTzifBytes (tzif_reader.h) that read as TZif are zones. Nothing
// raises.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "datetime/zone_rules.h"

namespace quillory {

struct NamedZone {
    std::string name;  // as asked for ("US/Eastern" stays so)
    ZoneRules rules;
};

// $TZDIR when set and not empty, else /usr/share/zoneinfo.
std::string ZoneFolder();

// Whether a text has the form of a zone name (above); says nothing of whether the zone exists.
bool IsZoneNameForm(std::string_view name);

// The zone of that name in the folder, or none.
std::optional<NamedZone> ReadNamedZone(std::string_view name, const std::string& folder);

}  // namespace quillory
