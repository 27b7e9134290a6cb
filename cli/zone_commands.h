#pragma once
// The zones of one run of convert, zone or between: the list and the search, read only when a
// zone is not named by its file; the zones read, each once; the local one.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/invocation.h"
#include "datetime/named_zone.h"
#include "datetime/zone_catalog.h"
#include "toolkit/zone_search.h"
#include "toolkit/zone_time.h"

namespace quillory::cli {

class Zones {
public:
    explicit Zones(const Invocation& run);
    ~Zones();
    Zones(const Zones&) = delete;
    Zones& operator=(const Zones&) = delete;

    // The zone a text names (a name, a link, a city ...); raises ConversionError as ResolveZone.
    const NamedZone& Named(std::string_view text);
    const NamedZone& Local();
    // The zone Z after a time names: the database's UTC; raises ConversionError without one.
    const NamedZone& Utc() { return Zone("UTC"); }

    struct Moment {
        const NamedZone* zone = nullptr;  // the text's own, else `otherwise`
        ZonedInstant at;
        bool millis = false;  // the text had milliseconds
    };
    // A DATE-TIME argument with an optional zone after the time; raises DateReadError naming
    // the argument, and ConversionError for a skipped time or an unknown zone.
    Moment Read(std::u16string_view text, const NamedZone& otherwise, RepeatedTime repeated);

    // The same text read without the instant: the reading and its zone, or nullptr when it names
    // none. With `quiet`, a last word that names no zone leaves the date reader's own error.
    struct Reading {
        DateReading reading;
        const NamedZone* zone = nullptr;
    };
    Reading ReadWall(std::u16string_view text, bool quiet = false);

    const ZoneCatalog& catalog();
    const ZoneSearch& search();

private:
    std::string Resolve(std::string_view text);
    const NamedZone& Zone(const std::string& name);

    const Invocation& run_;
    std::string folder_;
    std::string locale_;
    std::unique_ptr<ZoneCatalog> catalog_;
    std::unique_ptr<DateReaderContext> context_;  // made once: a stream reads many moments
    std::unique_ptr<ZoneNames> userNames_, englishNames_;
    std::unique_ptr<ZoneSearch> search_;
    std::map<std::string, NamedZone> zones_;
    std::unique_ptr<NamedZone> local_;
    std::map<std::int32_t, NamedZone> fixed_;  // by offset, made once: a stream may hold many
};

// Whether `zone` is asked for a named zone or its changes rather than the Time tab's facts of
// the local zone: --changes, or a first argument that names a zone and no date.
bool ZoneFormAsked(const Invocation& run);
int RunNamedZone(const Invocation& run);

// between's moments: when either names a zone, both as wall-clock times at the start's UTC offset,
// so that the window's span between them is the real elapsed time (a moment without a zone being
// in the local zone); when neither does, as they were read, with the daylight-saving changes of
// the local zone within the span ("includes a daylight-saving change: 23 hours on 29 March").
struct BetweenMoments {
    DateTime start = 0, end = 0;
    bool zoned = false;
    std::vector<std::string> notes;
};
BetweenMoments ReadBetweenMoments(const Invocation& run);
// The same for a start and an end read with zones kept from line to line (a stream of pairs).
BetweenMoments ReadBetweenMoments(Zones& zones, std::string_view startText, std::string_view endText);

// A run whose zone errors are shown as they are written (ZoneError), with status 1.
int ShowingZoneErrors(const std::function<int()>& run);

}  // namespace quillory::cli
