// quillory convert DATE-TIME [--from ZONE] --to ZONE [ZONE...] [--later]
// quillory convert - [--from ZONE] --to ZONE...     (one moment a line from the standard input)
// quillory zone ZONE [DATE-TIME] | zone [ZONE] --changes YEAR
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

#include "cli/input_lines.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "cli/zone_commands.h"
#include "datetime/errors.h"
#include "datetime/system_zone.h"
#include "cli/plain_text.h"
#include "toolkit/icu_zone_names.h"
#include "toolkit/world_cities.h"
#include "toolkit/zone_lines.h"
#include "toolkit/zoned_reader.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

// The millisecond count (date_time.h) of 1970-01-01 00:00.
constexpr std::int64_t kEpochCount = 719'163LL * 86'400'000;

// Division that rounds down, for moments before 1970 whose counts are negative. C++ rounds toward
// zero, so one is taken off when there is a remainder and the signs differ: floorDiv(-1, 1000) is
// -1, not 0. The divisor must not be zero; the callers here pass positive constants.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The system clock as milliseconds since 1970-01-01 in UTC, the scale of the instants in this
// file. The nanoseconds are cut to whole milliseconds.
std::int64_t nowMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

// Takes milliseconds since 1970, either of an instant or of a wall clock, and writes them as they
// are. The text carries no zone, so callers add the "Z" where the count is UTC.
std::string IsoText(std::int64_t ms, bool millis, char between = 'T') {
    char text[kIsoDateTimeBytes];
    return std::string(text, WriteIsoDateTime(text, ms, millis, between));
}

// The sign is printed apart from the absolute value, since dividing a negative offset would put a
// minus into several parts: -12600 gives "UTC-03:30". Seconds appear when the offset is not a
// whole number of minutes, so 1172 gives "UTC+00:19:32". Zero takes the plus sign.
std::string OffsetText(std::int32_t offset) {
    const int a = offset < 0 ? -offset : offset;
    char text[24];
    if (a % 60 != 0)
        std::snprintf(text, sizeof text, "UTC%c%02d:%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60, a % 60);
    else std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    return text;
}

// A quoted JSON string. Bytes from 0x80 up pass through as they are, so UTF-8 text stays UTF-8.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            continue;
        }
        out += c;
    }
    return out + '"';
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

// Quotes the field when a comma, a quote or a line feed would break the row, and doubles the
// quotes inside: a"b becomes "a""b". Other text goes out unquoted.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

// The name of the local zone: TZ's, else the file /etc/localtime points to below the database.
std::string LocalZoneName(const SystemZone& zone) {
    if (!zone.name.empty()) return zone.name;
    char target[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    // The result is negative when the path is not a link, for example a plain copy of the zone's
    // file.
    const ssize_t n = readlink("/etc/localtime", target, sizeof target - 1);
    if (n > 0) {
        const std::string path(target, static_cast<std::size_t>(n));
        const std::size_t at = path.find("zoneinfo/");
        // Skips the nine characters of "zoneinfo/": /usr/share/zoneinfo/Europe/Rome gives
        // Europe/Rome. Searching for the folder's name lets relative links and other roots work
        // too.
        if (at != std::string::npos) return path.substr(at + 9);
    }
    // A label for the output when neither source gives a name; the rules come from the system zone
    // all the same.
    return "localtime";
}

// An offset as a zone of its own: "+05:30", abbreviated "+0530" as the database writes them.
NamedZone FixedZone(std::int32_t offset) {
    // As in OffsetText, the sign goes first and the parts come from the absolute value. 19800
    // gives "+05:30" and "+0530"; a whole hour such as 7200 gives "+02:00" and the short "+02".
    const int a = offset < 0 ? -offset : offset;
    char name[16], abbreviation[16];
    std::snprintf(name, sizeof name, "%c%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    if (a % 3600 == 0) std::snprintf(abbreviation, sizeof abbreviation, "%c%02d", offset < 0 ? '-' : '+', a / 3600);
    else std::snprintf(abbreviation, sizeof abbreviation, "%c%02d%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    // One reading, not daylight saving, and no changes, so the same offset holds at whatever
    // instant the zone is asked for.
    return {name, ZoneRules({{offset, false, abbreviation}}, {}, std::nullopt)};
}

}  // namespace

// Turns a ZoneError from the run into a printed message and status 1. Exceptions of unrelated
// types, such as UsageError, pass through to the caller.
int ShowingZoneErrors(const std::function<int()>& run) {
    try {
        return run();
    } catch (const ZoneError& e) {
        PrintError(e.message());
        return 1;
    }
}

// Sets only the folder and the locale. The list of zones, the search, the local zone and the date
// context are built at first use, so a run that names a database zone exactly does not pay for
// them.
Zones::Zones(const Invocation& run) : run_(run), folder_(ZoneFolder()) {
    // --locale as given; else the run's, the user's.
    locale_ = run.parser.isSet("locale") ? run.parser.value("locale") : run.env.localeName;
}

Zones::~Zones() = default;

// Read from the folder at the first call and kept, so later calls return the same object.
const ZoneCatalog& Zones::catalog() {
    if (!catalog_) catalog_ = std::make_unique<ZoneCatalog>(ZoneCatalog::Read(folder_));
    return *catalog_;
}

// Costly to build, so callers hand it on as a function and it is made when a text needs it. The
// two name objects are members because the search receives plain pointers to them: they have to
// live as long as it does.
const ZoneSearch& Zones::search() {
    if (!search_) {
        userNames_ = std::make_unique<IcuZoneNames>(locale_);
        englishNames_ = std::make_unique<IcuZoneNames>("en");
        search_ = std::make_unique<ZoneSearch>(catalog(), std::vector<const ZoneNames*>{userNames_.get(), englishNames_.get()},
                                               folder_, floorDiv(nowMs(), 1000), &BuiltInWorldCities());
    }
    return *search_;
}

// Turns what the user typed into a zone's name, the cheapest way first: a zone already loaded,
// then a file of the database, then the list and the search. A name found in the last way may not
// be loaded yet, which is why Named passes the result through Zone.
std::string Zones::Resolve(std::string_view text) {
    // A file of the database by its name needs neither the list nor the search.
    if (IsZoneNameForm(text) && zones_.count(std::string(text))) return std::string(text);
    if (std::optional<NamedZone> zone = ReadNamedZone(text, folder_)) {
        // Copied before the move below takes the zone's contents. Should the name be in the map
        // already, emplace leaves that entry alone, and pointers to it stay good.
        std::string name = zone->name;
        zones_.emplace(name, std::move(*zone));
        return name;
    }
    return ResolveZone(text, catalog(), folder_, [this]() -> const ZoneSearch& { return search(); });
}

// Expects a resolved name and loads its zone at the first request. Callers keep pointers to the
// result while further zones load, so zones_ has to be a container that leaves its entries in
// place when it grows.
const NamedZone& Zones::Zone(const std::string& name) {
    auto found = zones_.find(name);
    if (found == zones_.end()) {
        std::optional<NamedZone> zone = ReadNamedZone(name, folder_);
        if (!zone) throw ZoneError(FromUtf8("Unknown time zone '" + name + "'"));
        found = zones_.emplace(name, std::move(*zone)).first;
    }
    return found->second;
}

// Taken from the system once and kept, so the moments of one run are read with the same local
// rules.
const NamedZone& Zones::Local() {
    if (!local_) {
        const std::shared_ptr<const SystemZone> system = CurrentSystemZone();
        local_ = std::make_unique<NamedZone>(NamedZone{LocalZoneName(*system), system->rules});
    }
    return *local_;
}

const NamedZone& Zones::Named(std::string_view text) { return Zone(Resolve(text)); }

// Reads a wall-clock time and the zone named with it, without working out the instant. The
// result's zone is null when the text names none; otherwise it points into zones_ or fixed_ and is
// good while this object lives. With quiet set, words that the strict test does not take as a zone
// are not looked up further.
Zones::Reading Zones::ReadWall(std::u16string_view text, bool quiet) {
    const ZoneOfWords zoneOf = [this, quiet](std::string_view words, bool strict) -> std::optional<std::string> {
        if (strict) {
            // A file of the database by its name needs neither the list nor the search.
            if (IsZoneNameForm(words) && words.find('/') != std::string_view::npos) {
                // The answer for a name met before, so a stream of lines with the same zone reads
                // its file once.
                if (zones_.count(std::string(words))) return std::string(words);
                if (std::optional<NamedZone> zone = ReadNamedZone(words, folder_)) {
                    const std::string name = zone->name;
                    zones_.emplace(name, std::move(*zone));
                    return name;
                }
            }
            // Words with a blank and a digit ("09:00 America/New_York") are no zone; the list is
            // not read for them.
            if (words.find(' ') != std::string_view::npos && words.find_first_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            // The search goes in as a function, so it is built only if PlainZone asks for it.
            return PlainZone(words, catalog(), [this]() -> const ZoneSearch& { return search(); });
        }
        // The loose lookup: Resolve also accepts what takes the search to find. A quiet reading
        // gives no zone here instead.
        if (quiet) return std::nullopt;
        return Resolve(words);
    };
    ZonedDateReading read;
    try {
        // Built once and reused, since a conversion from the standard input may come through here
        // for a great many lines.
        if (!context_) context_ = std::make_unique<DateReaderContext>(ReaderContextOf(run_.env));
        read = ReadZonedDate(text, *context_, zoneOf);
    } catch (const DateReadError& e) {
        // Puts the text that failed in front of the message and passes the column on unchanged.
        throw DateReadError(u"'" + std::u16string(text) + u"': " + e.message(), e.column());
    }
    Reading result{read.reading, nullptr};
    // An offset written in the text goes before a zone name. Its zone is kept by offset, so lines
    // that share "+05:30" share one object, and the pointer given out outlives this call.
    if (read.utcOffset) {
        auto fixed = fixed_.find(*read.utcOffset);
        if (fixed == fixed_.end()) fixed = fixed_.emplace(*read.utcOffset, FixedZone(*read.utcOffset)).first;
        result.zone = &fixed->second;
    } else if (!read.zone.empty()) {
        result.zone = &Zone(read.zone);
    }
    return result;
}

// Reads the wall clock and places it in the text's own zone, or in the one passed as otherwise
// when the text has none. The moment keeps a pointer to that zone, so it must outlive the moment.
Zones::Moment Zones::Read(std::u16string_view text, const NamedZone& otherwise, RepeatedTime repeated) {
    const Reading read = ReadWall(text);
    const std::int64_t wallMs = MillisecondCount(read.reading.value) - kEpochCount;
    Moment moment;
    // Holds for negative counts too, whose remainder is negative but still not zero. The outputs
    // show milliseconds only when the moment has them.
    moment.millis = wallMs % 1000 != 0;
    moment.zone = read.zone != nullptr ? read.zone : &otherwise;
    moment.at = AtWallClock(*moment.zone, wallMs, repeated);
    return moment;
}

namespace {

// Indexed by month minus one.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// "23 hours on 29 March" for each change within the span: the length of its local day.
std::vector<std::string> DaylightNotes(const NamedZone& zone, std::int64_t wallStartMs, std::int64_t wallEndMs) {
    std::vector<std::string> notes;
    try {
        // Both ends are wall-clock times of the zone and become instants here, in seconds as the
        // changes are counted.
        const std::int64_t from = AtWallClock(zone, wallStartMs).instantMs / 1000;
        const std::int64_t to = AtWallClock(zone, wallEndMs).instantMs / 1000;
        // Goes from one change to the next until one lies past the end; a change exactly at the
        // end counts. The loop ends only because NextZoneChange gives a change later than the
        // instant it is passed.
        for (std::optional<ZoneChange> c = NextZoneChange(zone.rules, from); c && c->instant <= to;
             c = NextZoneChange(zone.rules, c->instant)) {
            // A change that keeps the daylight-saving state, such as a new standard offset, gets
            // no note.
            if (c->before.isDaylight == c->after.isDaylight) continue;
            // The local midnight that begins the day of the change, by the clock after it. The
            // distance between the instants of this midnight and the next is the day's real
            // length: when clocks go from 02:00 to 03:00 it is 82800 seconds, 23 hours.
            const std::int64_t day = floorDiv(c->localAfter(), 86400) * 86400;
            const std::int64_t length =
                AtWallClock(zone, (day + 86400) * 1000).instantMs / 1000 - AtWallClock(zone, day * 1000).instantMs / 1000;
            char hours[32];
            // A change of half an hour leaves a fraction: 84600 seconds print as "23.5 hours".
            if (length % 3600 == 0) std::snprintf(hours, sizeof hours, "%d hours", int(length / 3600));
            else std::snprintf(hours, sizeof hours, "%.1f hours", double(length) / 3600);
            // The day count starts at 1970, so the days before it are added to get the number
            // DateOfDayNumber takes.
            const DateParts d = DateOfDayNumber(day / 86400 + kEpochCount / 86'400'000);
            notes.push_back(std::string("includes a daylight-saving change: ") + hours + " on " + std::to_string(d.day) +
                            ' ' + kMonthNames[d.month - 1]);
        }
    } catch (const ZoneError&) {
        // A moment the clocks skip measures as it always has; there is nothing to note.
    }
    return notes;
}

// The way back from milliseconds since 1970 to a DateTime, undoing the subtraction of kEpochCount
// made when a text is read.
DateTime WallValue(std::int64_t wallMs) { return FromMillisecondCount(wallMs + kEpochCount); }

}  // namespace

// Uses the first two arguments unchecked: the caller must have made sure that both are there.
BetweenMoments ReadBetweenMoments(const Invocation& run) {
    Zones zones(run);
    return ReadBetweenMoments(zones, run.arguments[0], run.arguments[1]);
}

// Without a zone in either text the values stay as written and only notes may be added. If one
// text names a zone, the other is taken in the local zone, and both values are put on one clock so
// that their plain difference is the time elapsed.
BetweenMoments ReadBetweenMoments(Zones& zones, std::string_view startText, std::string_view endText) {
    const Zones::Reading start = zones.ReadWall(FromUtf8(startText), true);
    const Zones::Reading end = zones.ReadWall(FromUtf8(endText), true);
    BetweenMoments moments{start.reading.value, end.reading.value, false, {}};
    const std::int64_t startWall = MillisecondCount(start.reading.value) - kEpochCount;
    const std::int64_t endWall = MillisecondCount(end.reading.value) - kEpochCount;
    if (start.zone == nullptr && end.zone == nullptr) {
        // A span that is empty or runs backwards gets no notes.
        if (endWall > startWall) moments.notes = DaylightNotes(zones.Local(), startWall, endWall);
        return moments;
    }
    const ZonedInstant from = AtWallClock(start.zone != nullptr ? *start.zone : zones.Local(), startWall);
    const ZonedInstant to = AtWallClock(end.zone != nullptr ? *end.zone : zones.Local(), endWall);
    moments.zoned = true;
    moments.start = WallValue(from.localMs);
    // The end is shown at the start's offset, even if the start's zone has another by then, so a
    // clock change between them does not alter the length. Start 10:00 at UTC+1 and end 12:00 at
    // UTC-5 are 09:00 and 17:00 UTC; the end becomes 18:00, and the difference is 8 hours.
    moments.end = WallValue(to.instantMs + std::int64_t{from.reading.utcOffset} * 1000);
    return moments;
}

namespace {

// One zone of the answer. The pointer is borrowed from the Zones of the run.
struct Target {
    const NamedZone* zone;
    ZonedInstant at;
    std::int64_t dayDifference;  // of its local date from the source's
};

// The day difference is left out where there is nothing to compare with: for the source of a
// conversion and for a zone shown alone.
std::string ZoneObject(const NamedZone& zone, const ZonedInstant& at, bool millis, std::optional<std::int64_t> days) {
    std::string out = "{\"zone\": " + JsonString(zone.name) + ", \"local\": " + JsonString(IsoText(at.localMs, millis)) +
                      ", \"offset_seconds\": " + std::to_string(at.reading.utcOffset) +
                      ", \"abbreviation\": " + JsonString(at.reading.abbreviation) +
                      ", \"daylight_saving\": " + JsonBool(at.reading.isDaylight) +
                      ", \"ambiguous\": " + JsonBool(at.ambiguous);
    if (days) out += ", \"day_difference\": " + std::to_string(*days);
    return out + "}";
}

// to_string brings its own minus but no plus, so the plus is added: 2 gives ", +2 days" and -2
// gives ", -2 days".
std::string DayWords(std::int64_t days) {
    if (days == 0) return "";
    if (days == 1) return ", next day";
    if (days == -1) return ", previous day";
    return ", " + std::string(days > 0 ? "+" : "") + std::to_string(days) + " days";
}

// One line without its line feed, so that ConversionText can put the day words after it. It ends
// like "CEST (UTC+02:00, daylight saving)".
std::string ZoneLine(const NamedZone& zone, const ZonedInstant& at, bool millis) {
    return zone.name + ": " + IsoText(at.localMs, millis, ' ') + ' ' + at.reading.abbreviation + " (" +
           OffsetText(at.reading.utcOffset) + (at.reading.isDaylight ? ", daylight saving" : "") + ")";
}

// A moment and its reading in each target. The choice for repeated times is kept so that the text
// output can say which of the two was taken.
struct Conversion {
    Zones::Moment from;
    std::vector<Target> to;
    RepeatedTime repeated;
};

// A zone in the text itself goes before fromZone. The source's instant is then read in each
// target, in the order given.
Conversion Convert(Zones& zones, std::u16string_view text, const NamedZone& fromZone,
                   const std::vector<const NamedZone*>& targets, RepeatedTime repeated) {
    Conversion c{zones.Read(text, fromZone, repeated), {}, repeated};
    // Days are compared by rounding down, which also holds before 1970: 1969-12-31 23:00 is day
    // -1, where plain division would give 0, the day after. From 23:00 UTC to a zone at UTC+9 the
    // local time is 08:00 and the difference is 1.
    const std::int64_t fromDay = floorDiv(c.from.at.localMs, 86'400'000);
    for (const NamedZone* zone : targets) {
        const ZonedInstant at = AtInstant(zone->rules, c.from.at.instantMs);
        c.to.push_back({zone, at, floorDiv(at.localMs, 86'400'000) - fromDay});
    }
    return c;
}

// Ends without a line feed; the callers add it, which makes the same text usable as one line of a
// stream.
std::string ConversionJson(const Conversion& c) {
    const bool ms = c.from.millis;
    std::string out = "{\"instant_utc\": " + JsonString(IsoText(c.from.at.instantMs, ms) + "Z") +
                      ", \"from\": " + ZoneObject(*c.from.zone, c.from.at, ms, std::nullopt) + ", \"to\": [";
    for (std::size_t i = 0; i < c.to.size(); ++i) {
        if (i > 0) out += ", ";
        out += ZoneObject(*c.to[i].zone, c.to[i].at, ms, c.to[i].dayDifference);
    }
    return out + "]}";
}

std::string ConversionText(const Conversion& c) {
    const bool ms = c.from.millis;
    std::string out = "From " + ZoneLine(*c.from.zone, c.from.at, ms) + "\n";
    out += "UTC: " + IsoText(c.from.at.instantMs, ms, ' ') + "\n";
    for (const Target& t : c.to) out += ZoneLine(*t.zone, t.at, ms) + DayWords(t.dayDifference) + "\n";
    // A wall-clock time that occurs twice stands for two instants, so the output says which one
    // the result rests on.
    if (c.from.at.ambiguous) {
        const std::int64_t local = floorDiv(c.from.at.localMs, 1000);
        out += "Note: " + WallTimeText(local) + " occurs twice in " + c.from.zone->name + " on " + WallDateText(local) +
               (c.repeated == RepeatedTime::Earlier ? "; the earlier is taken (--later for the later one)\n"
                                                    : "; the later is taken\n");
    }
    return out;
}

// The source's row and then one for each target, all with the same instant. Zone names and
// abbreviations go through CsvField; the other fields are numbers, times and true or false, which
// hold no comma or quote.
std::string ConversionCsv(const Conversion& c, bool header) {
    const bool ms = c.from.millis;
    std::string out = header ? "role,zone,local,offset_seconds,abbreviation,daylight_saving,ambiguous,instant_utc\n" : "";
    auto row = [&](const char* role, const NamedZone& zone, const ZonedInstant& at) {
        out += std::string(role) + ',' + CsvField(zone.name) + ',' + IsoText(at.localMs, ms) + ',' +
               std::to_string(at.reading.utcOffset) + ',' + CsvField(at.reading.abbreviation) + ',' +
               JsonBool(at.reading.isDaylight) + ',' + JsonBool(at.ambiguous) + ',' + IsoText(at.instantMs, ms) + "Z\n";
    };
    row("from", *c.from.zone, c.from.at);
    for (const Target& t : c.to) row("to", *t.zone, t.at);
    return out;
}

// Decides between the two instants of a time that clocks show twice when they are set back, such
// as 02:30 when 03:00 becomes 02:00.
RepeatedTime RepeatedOf(const Invocation& run) {
    return run.parser.isSet("later") ? RepeatedTime::Later : RepeatedTime::Earlier;
}

}  // namespace

namespace {

// The zones are resolved before the input is touched, so a name that is not found ends the run
// before a row is written.
int ConvertRun(const Invocation& run) {
    if (run.arguments.empty()) throw UsageError("convert takes a moment (quoted when it has blanks) and --to ZONE");
    Zones zones(run);
    const NamedZone& fromZone = run.parser.isSet("from") ? zones.Named(run.parser.value("from")) : zones.Local();
    // --to takes one value; the zones after it come as further arguments.
    std::vector<std::string> targetNames = run.parser.values("to");
    // For "MOMENT --to A B C" the parser gives A as the option's value and B and C as arguments
    // after the moment. They are joined here, in that order.
    targetNames.insert(targetNames.end(), run.arguments.begin() + 1, run.arguments.end());
    if (!run.parser.isSet("to")) throw UsageError("convert needs --to ZONE");
    std::vector<const NamedZone*> targets;
    for (const std::string& name : targetNames) targets.push_back(&zones.Named(name));
    const RepeatedTime repeated = RepeatedOf(run);

    if (run.arguments.front() == "-") {
        // One moment a line; a line that does not read is named on the standard error stream
        // and the rest go on.
        RowBuffer out;
        // UTC is passed as a function, so it is looked up on demand, and a failure reaches the
        // writer as null instead of an exception.
        ZoneLineWriter lines(fromZone, targets, [&zones]() -> const ZoneRules* {
            try {
                return &zones.Utc().rules;
            } catch (const ZoneError&) {
                return nullptr;  // the reader says so for each such line
            }
        });
        int status = 0;
        bool header = true;
        long number = 0;
        std::u16string wide;
        const auto convertLine = [&](std::string_view line) {
            // Counts blank and failed lines too, so the number in an error message is that of the
            // line in the input.
            ++number;
            // Input with CR LF line ends leaves the CR here, as the reading loop splits at LF.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // The fast way exists for text alone. WritePlain writes straight into the buffer's
            // room; when it returns 0 nothing is committed and the line goes on to the full
            // reader.
            if (run.form == OutputForm::Text) {
                // Most lines are plain ISO moments, converted without the reader.
                if (const std::size_t n = lines.WritePlain(line, out.room(lines.MaxLineBytes()))) {
                    out.commit(n);
                    return;
                }
            }
            // A blank line gives neither a row nor an error.
            if (line.find_first_not_of(" \t") == std::string_view::npos) return;
            try {
                // Most lines are ASCII: those are widened without a conversion.
                if (std::all_of(line.begin(), line.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
                    wide.assign(line.begin(), line.end());
                else
                    wide = FromUtf8(line);
                if (run.form == OutputForm::Text) {
                    // Only the instant is needed here, as the line writer already holds the
                    // targets.
                    const Zones::Moment moment = zones.Read(wide, fromZone, repeated);
                    out.commit(lines.Write(moment.at.instantMs, moment.millis, out.room(lines.MaxLineBytes())));
                    return;
                }
                const Conversion c = Convert(zones, wide, fromZone, targets, repeated);
                switch (run.form) {
                    case OutputForm::Json:
                    case OutputForm::JsonLines: out.append(ConversionJson(c) + '\n'); break;
                    case OutputForm::Csv: out.append(ConversionCsv(c, header)); break;
                    case OutputForm::Text: break;
                }
                // Reached after a conversion that worked, so the CSV header stands before the
                // first row even when earlier lines failed.
                header = false;
            } catch (const DateError& e) {
                out.flush();
                std::fflush(stdout);  // the lines before it come first
                PrintError(FromUtf8("line " + std::to_string(number) + ": ") + e.message());
                status = 1;
            }
        };
        // The input as it comes, a line possibly spanning two reads; on a terminal the rows of
        // what was read are written before reading on.
        const bool terminal = OutputIsTerminal();
        // The beginning of a line whose line feed has not been read yet.
        std::string pending;
        char block[65536];
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
            // A signal interrupted the read before it gave any data, so it is simply tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.flush();
                std::fflush(stdout);  // the rows before it come first
                PrintInputReadError(errno);
                status = 1;
                break;
            }
            if (n == 0) break;
            std::string_view rest(block, static_cast<std::size_t>(n));
            // Lines that lie whole in the block are converted in place, without a copy.
            for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
                if (pending.empty()) {
                    convertLine(rest.substr(0, end));
                } else {
                    // The rest of a line begun in an earlier read: "2027-03-" and then "28 10:00"
                    // become one line. convertLine gets a view of pending, so it is cleared only
                    // afterwards.
                    pending.append(rest.substr(0, end));
                    convertLine(pending);
                    pending.clear();
                }
            }
            pending.append(rest);
            if (terminal) {
                out.flush();
                FinishOut();
            }
        }
        // A last line without a line feed counts as well.
        if (!pending.empty()) convertLine(pending);
        return status;
    }
    if (run.form == OutputForm::JsonLines) throw UsageError("--json-lines goes with - (moments on the standard input)");
    // A moment that does not read is not caught here, unlike in a stream: the exception leaves the
    // function.
    const Conversion c = Convert(zones, FromUtf8(run.arguments.front()), fromZone, targets, repeated);
    switch (run.form) {
        case OutputForm::Json: WriteOut(ConversionJson(c) + '\n'); break;
        case OutputForm::Csv: WriteOut(ConversionCsv(c, true)); break;
        default: WriteOut(ConversionText(c)); break;
    }
    return 0;
}

}  // namespace

int RunConvert(const Invocation& run) {
    return ShowingZoneErrors([&] { return ConvertRun(run); });
}

namespace {

// The changes count in seconds and IsoText in milliseconds, hence the factors. Both local times
// are of the same instant: 01:00 UTC is 02:00 at the old offset of one hour and 03:00 at the new
// one of two.
std::string ChangeJson(const ZoneChange& c) {
    return "{\"instant_utc\": " + JsonString(IsoText(c.instant * 1000, false) + "Z") +
           ", \"local_before\": " + JsonString(IsoText(c.localBefore() * 1000, false)) +
           ", \"local_after\": " + JsonString(IsoText(c.localAfter() * 1000, false)) +
           ", \"offset_before\": " + std::to_string(c.before.utcOffset) +
           ", \"offset_after\": " + std::to_string(c.after.utcOffset) +
           ", \"abbreviation_before\": " + JsonString(c.before.abbreviation) +
           ", \"abbreviation_after\": " + JsonString(c.after.abbreviation) +
           ", \"daylight_saving_before\": " + JsonBool(c.before.isDaylight) +
           ", \"daylight_saving_after\": " + JsonBool(c.after.isDaylight) + "}";
}

// Daylight saving is tested first because such a change normally moves the offset too and would
// otherwise be called an offset change.
std::string ChangeWords(const ZoneChange& c) {
    if (c.after.isDaylight && !c.before.isDaylight) return "daylight saving starts";
    if (!c.after.isDaylight && c.before.isDaylight) return "daylight saving ends";
    return c.after.utcOffset != c.before.utcOffset ? "offset changes" : "abbreviation changes";
}

// "28 March 2027 02:00 → 03:00 (CET UTC+01:00 → CEST UTC+02:00), daylight saving starts; at 01:00 UTC"
std::string ChangeText(const ZoneChange& c) {
    const std::string before = WallDateText(c.localBefore()), after = WallDateText(c.localAfter());
    std::string clocks = before + ' ' + WallTimeText(c.localBefore()) + " -> ";
    // The date is repeated only when the change crosses midnight, as when clocks go back from
    // 00:00 to 23:00 of the day before.
    clocks += (after == before ? "" : after + ' ') + WallTimeText(c.localAfter());
    return clocks + " (" + c.before.abbreviation + ' ' + OffsetText(c.before.utcOffset) + " -> " +
           c.after.abbreviation + ' ' + OffsetText(c.after.utcOffset) + "), " + ChangeWords(c) + "; at " +
           IsoText(c.instant * 1000, false, ' ') + " UTC";
}

// Decides whether the first argument is a zone or the start of a date, with the cheap tests first.
// The list and the search come last, after the date reader has refused the text.
bool NamesAZone(Zones& zones, const std::string& t, const Invocation& run) {
    if (ReadNamedZone(t, ZoneFolder())) return true;
    if (t.find('/') != std::string::npos) return true;  // a name, perhaps mistyped
    // A date comes first; a word that reads as none may be a city.
    try {
        // All the arguments are joined, since a date such as "28 March 2027" may come as three.
        // Just whether it reads matters here; the value is dropped.
        ReadDate(FromUtf8(JoinedArguments(run.arguments)), ReaderContextOf(run.env));
        return false;
    } catch (const DateReadError&) {
    }
    return PlainZone(t, zones.catalog(), [&]() -> const ZoneSearch& { return zones.search(); }).has_value();
}

}  // namespace

// Chooses between the two forms of the subcommand. --changes settles it without looking at the
// arguments; with neither, the answer is the form without a zone.
bool ZoneFormAsked(const Invocation& run) {
    if (run.parser.isSet("changes")) return true;
    if (run.arguments.empty()) return false;
    Zones zones(run);
    return NamesAZone(zones, run.arguments.front(), run);
}

namespace {

int NamedZoneRun(const Invocation& run) {
    Zones zones(run);
    const bool changes = run.parser.isSet("changes");
    // With --changes a single argument is the zone, and without one the local zone is used. More
    // than one is refused below.
    const bool named = !run.arguments.empty() && (!changes || run.arguments.size() == 1);
    const NamedZone& zone = named ? zones.Named(run.arguments.front()) : zones.Local();
    if (changes) {
        if (run.arguments.size() > 1) throw UsageError("zone --changes YEAR takes one zone at most");
        // A text that is no whole number becomes 0, which the range test refuses with the same
        // message as a year out of range.
        const int year = WholeNumber(run.parser.value("changes")).value_or(0);
        if (year < 1 || year > 9999) throw UsageError("--changes takes a year from 1 to 9999");
        const std::vector<ZoneChange> list = ChangesInYear(zone.rules, year);
        if (run.form == OutputForm::Json) {
            std::string out = "{\"zone\": " + JsonString(zone.name) + ", \"year\": " + std::to_string(year) + ", \"changes\": [";
            for (std::size_t i = 0; i < list.size(); ++i) out += (i > 0 ? ", " : "") + ChangeJson(list[i]);
            WriteOut(out + "]}\n");
        } else if (run.form == OutputForm::Csv) {
            std::string out =
                "instant_utc,local_before,local_after,offset_before,offset_after,abbreviation_before,abbreviation_after,"
                "daylight_saving_before,daylight_saving_after\n";
            for (const ZoneChange& c : list)
                out += IsoText(c.instant * 1000, false) + "Z," + IsoText(c.localBefore() * 1000, false) + ',' +
                       IsoText(c.localAfter() * 1000, false) + ',' + std::to_string(c.before.utcOffset) + ',' +
                       std::to_string(c.after.utcOffset) + ',' + CsvField(c.before.abbreviation) + ',' +
                       CsvField(c.after.abbreviation) + ',' + JsonBool(c.before.isDaylight) + ',' +
                       JsonBool(c.after.isDaylight) + '\n';
            WriteOut(out);
        } else {
            std::string out = "Changes of " + zone.name + " in " + std::to_string(year) + ":" +
                              (list.empty() ? " none\n" : "\n");
            for (const ZoneChange& c : list) out += "  " + ChangeText(c) + "\n";
            WriteOut(out);
        }
        return 0;
    }
    // The moment: now, or a wall-clock time there (unless the text names a zone of its own).
    ZonedInstant at = AtInstant(zone.rules, nowMs());
    bool millis = false;
    if (run.arguments.size() > 1) {
        const Zones::Moment moment =
            zones.Read(FromUtf8(JoinedArguments(std::span(run.arguments).subspan(1))), zone, RepeatedOf(run));
        // The text may name another zone, so the instant is read again in the one asked for:
        // "10:00 UTC" asked of a zone at UTC+9 shows 19:00.
        at = AtInstant(zone.rules, moment.at.instantMs);
        millis = moment.millis;
    }
    // Rounded down so that the second does not lie after the moment: -500 milliseconds is second
    // -1, not 0. Both searches for a change start from it.
    const std::int64_t seconds = floorDiv(at.instantMs, 1000);
    const std::optional<ZoneChange> next = NextZoneChange(zone.rules, seconds);
    const std::optional<ZoneChange> previous = PreviousZoneChange(zone.rules, seconds);
    if (run.form == OutputForm::Json) {
        std::string out = "{\"instant_utc\": " + JsonString(IsoText(at.instantMs, millis) + "Z") +
                          ", \"zone\": " + ZoneObject(zone, at, millis, std::nullopt) +
                          ", \"previous_change\": " + (previous ? ChangeJson(*previous) : "null") +
                          ", \"next_change\": " + (next ? ChangeJson(*next) : "null") + "}\n";
        WriteOut(out);
    } else if (run.form == OutputForm::Csv) {
        // A zone without an earlier or later change leaves the field empty, which keeps the number
        // of columns.
        auto changeAt = [](const std::optional<ZoneChange>& c) { return c ? IsoText(c->instant * 1000, false) + "Z" : ""; };
        WriteOut("zone,local,offset_seconds,abbreviation,daylight_saving,instant_utc,previous_change_utc,next_change_utc\n" +
                 CsvField(zone.name) + ',' + IsoText(at.localMs, millis) + ',' + std::to_string(at.reading.utcOffset) +
                 ',' + CsvField(at.reading.abbreviation) + ',' + JsonBool(at.reading.isDaylight) + ',' +
                 IsoText(at.instantMs, millis) + "Z," + changeAt(previous) + ',' + changeAt(next) + '\n');
    } else {
        std::string out = ZoneLine(zone, at, millis) + "\n";
        out += "UTC: " + IsoText(at.instantMs, millis, ' ') + "\n";
        // "none" stands where the zone has no change on that side, as in a zone with a fixed
        // offset.
        out += "Previous change: " + (previous ? ChangeText(*previous) : std::string("none")) + "\n";
        out += "Next change: " + (next ? ChangeText(*next) : std::string("none")) + "\n";
        WriteOut(out);
    }
    return 0;
}

}  // namespace

int RunNamedZone(const Invocation& run) {
    return ShowingZoneErrors([&] { return NamedZoneRun(run); });
}

}  // namespace quillory::cli
