#pragma once
// The local time zone, found from TZ the way the C library finds it:
//
//   TZ unset              the file /etc/localtime
//   TZ "" or ":"          universal time ("" reads as the database's "Universal", as in glibc)
//   TZ "name" or ":name"  the TZif file name below $TZDIR (default /usr/share/zoneinfo), or the
//                         file name itself when it starts with "/"; failing that, name read as a
//                         POSIX rule (posix_zone_rule.h): "EST5EDT,M3.2.0,M11.1.0", "UTC0"
//   nothing usable        universal time without daylight time, named after the name the value
//                         begins with (TZ=Nowhere/Else: "Nowhere"), else "UTC"
//
// Only regular files of at most kMaxTzifBytes are read (a FIFO or a device named by TZ would
// block or never end, a huge file would be read whole), and they are opened without waiting. The
// zone found is kept per thread and looked for again when TZ or TZDIR changes, which shows at
// the next question, or when the file it came from changes identity (another file, or the same
// one rewritten), which is looked at no more than once a second. Nothing raises.

#include <memory>
#include <string>

#include "datetime/zone_rules.h"

namespace quillory {

struct SystemZone {
    enum class Source {
        LocalFile,     // /etc/localtime
        DatabaseFile,  // a file of the time-zone database
        OtherFile,     // a file elsewhere, named by its path
        Rule,          // a POSIX rule
        Fallback,      // nothing usable: universal time
    };

    ZoneRules rules;
    Source source;
    // The zone's name in the database ("Europe/Berlin", "Universal" for an empty TZ, the part
    // below the database's folder for a path into it) or the rule's text; else "".
    std::string name;
};

std::shared_ptr<const SystemZone> CurrentSystemZone();

// The zone a TZ value names, found afresh (nullptr: TZ unset); what CurrentSystemZone keeps.
SystemZone FindSystemZone(const char* tz);

}  // namespace quillory
