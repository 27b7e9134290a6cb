/*
 * Turns the bytes of a TZif file into ZoneRules, checking lengths before it indexes. ReadTzif
 * reads a header, works out from its counts how long the block behind it must be and compares that
 * with the bytes left; only then does readBlock walk the arrays, since it makes no such check
 * itself. From version 2 on, the first block is merely measured to find the second header, whose
 * block is read with 8-byte times and joined with the footer's rule. Refusals travel up as
 * nullopt, and no state outlives a call.
 */
#include "datetime/tzif_reader.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "datetime/posix_zone_rule.h"

namespace quillory {
namespace {

// The counts start at byte 20 and take six times 4 bytes, which ends the header at 44.
constexpr std::size_t kHeaderSize = 44;
constexpr std::int32_t kMaxOffset = 26 * 3600 - 1;

// The six counts of a header, in the order the file gives them.
struct Header {
    char version;
    std::uint64_t isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt;
};

// The caller must know that `at + width` lies within bytes. The cast to unsigned char keeps a byte
// of 0x80 or more from being sign-extended over the bits already gathered.
std::uint64_t bigEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A signed big-endian number of 4 or 8 bytes.
std::int64_t signedBigEndian(std::string_view bytes, std::size_t at, int width) {
    const std::uint64_t value = bigEndian(bytes, at, width);
    // Narrowing to 32 bits first brings the sign back: FF FF F1 F0 becomes -3600, where widening
    // directly would give 4294963696.
    if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

std::optional<Header> readHeader(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + kHeaderSize || bytes.substr(at, 4) != "TZif") return std::nullopt;
    Header h{bytes[at + 4], 0, 0, 0, 0, 0, 0};
    std::uint64_t* counts[] = {&h.isutcnt, &h.isstdcnt, &h.leapcnt, &h.timecnt, &h.typecnt, &h.charcnt};
    for (int i = 0; i < 6; ++i) *counts[i] = bigEndian(bytes, at + 20 + 4 * i, 4);
    return h;
}

// Bytes of the data block after a header; counts are below 2^32, so the sum fits.
std::uint64_t blockSize(const Header& h, int timeWidth) {
    // A transition takes its time plus a one-byte type index, a leap second its time plus a 4-byte
    // correction. With 8-byte times, 2 transitions, 2 types and 8 name bytes make 2*9 + 2*6 + 8 =
    // 38.
    return h.timecnt * (timeWidth + 1) + h.typecnt * 6 + h.charcnt + h.leapcnt * (timeWidth + 4) + h.isstdcnt +
           h.isutcnt;
}

struct Leap {
    std::int64_t at;          // counted with the leap seconds before it
    std::int64_t correction;  // leap seconds in force from then on
};

// The data block of a header at `at`, times of timeWidth bytes.
std::optional<ZoneRules> readBlock(std::string_view bytes, std::size_t at, const Header& h, int timeWidth,
                                   const std::optional<PosixZoneRule>& footer) {
    if (h.typecnt == 0 || h.charcnt == 0) return std::nullopt;
    // The arrays lie back to back, so each start follows from the one before. The indicator bytes
    // behind the leap seconds count in blockSize but are not read.
    const std::size_t timesAt = at;
    const std::size_t indicesAt = timesAt + h.timecnt * timeWidth;
    const std::size_t typesAt = indicesAt + h.timecnt;
    const std::size_t namesAt = typesAt + h.typecnt * 6;
    const std::size_t leapsAt = namesAt + h.charcnt;
    const std::string_view names = bytes.substr(namesAt, h.charcnt);

    std::vector<ZoneRules::TimeType> types;
    types.reserve(h.typecnt);
    for (std::uint64_t i = 0; i < h.typecnt; ++i) {
        const std::size_t r = typesAt + 6 * i;
        const std::int64_t offset = signedBigEndian(bytes, r, 4);
        const auto daylight = static_cast<unsigned char>(bytes[r + 4]);
        const auto nameIndex = static_cast<unsigned char>(bytes[r + 5]);
        if (offset < -kMaxOffset || offset > kMaxOffset || daylight > 1 || nameIndex >= h.charcnt) return std::nullopt;
        const std::string_view name = names.substr(nameIndex);
        // An index may point into the middle of a longer name: in "LMT\0CEST\0", 4 gives "CEST"
        // and 5 gives "EST". Without a closing zero the name runs to the end of the table.
        types.push_back({static_cast<std::int32_t>(offset), daylight == 1, std::string(name.substr(0, name.find('\0')))});
    }

    std::vector<Leap> leaps;
    leaps.reserve(h.leapcnt);
    for (std::uint64_t i = 0; i < h.leapcnt; ++i) {
        const std::size_t r = leapsAt + (timeWidth + 4) * i;
        leaps.push_back({signedBigEndian(bytes, r, timeWidth), signedBigEndian(bytes, r + timeWidth, 4)});
    }

    std::vector<ZoneRules::Transition> transitions;
    transitions.reserve(h.timecnt);
    std::size_t leap = 0;  // leaps before the transition
    for (std::uint64_t i = 0; i < h.timecnt; ++i) {
        std::int64_t time = signedBigEndian(bytes, timesAt + timeWidth * i, timeWidth);
        while (leap < leaps.size() && time >= leaps[leap].at) ++leap;
        // Corrections are running totals, so only the last one passed is subtracted. With leaps at
        // 1000 (correction 1) and 2000 (correction 2), a transition at 2500 becomes 2498 and one
        // at 900 stays.
        if (leap > 0 && __builtin_sub_overflow(time, leaps[leap - 1].correction, &time)) return std::nullopt;
        const auto type = static_cast<unsigned char>(bytes[indicesAt + i]);
        // The order is checked on the corrected times, the ones that are stored.
        if (type >= h.typecnt || (!transitions.empty() && time <= transitions.back().at)) return std::nullopt;
        transitions.push_back({time, type});
    }
    return ZoneRules(std::move(types), std::move(transitions), footer);
}

// The footer of a version 2+ file: a rule between two newlines. None when it is empty or does
// not read, as then the last transition's type stays.
std::optional<PosixZoneRule> readFooter(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size() || bytes[at] != '\n') return std::nullopt;
    const std::size_t end = bytes.find('\n', at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return ParsePosixZoneRule(bytes.substr(at + 1, end - at - 1));
}

}  // namespace

bool LooksLikeTzif(std::string_view bytes) { return bytes.substr(0, 4) == "TZif"; }

std::optional<ZoneRules> ReadTzif(std::string_view bytes) {
    if (bytes.size() > kMaxTzifBytes) return std::nullopt;
    const std::optional<Header> first = readHeader(bytes, 0);
    if (!first) return std::nullopt;
    const std::uint64_t firstSize = blockSize(*first, 4);
    // readHeader has already found 44 bytes, so the subtraction cannot wrap below zero.
    if (bytes.size() - kHeaderSize < firstSize) return std::nullopt;
    if (first->version == '\0') return readBlock(bytes, kHeaderSize, *first, 4, std::nullopt);

    const std::size_t secondAt = kHeaderSize + firstSize;
    const std::optional<Header> second = readHeader(bytes, secondAt);
    if (!second) return std::nullopt;
    const std::uint64_t secondSize = blockSize(*second, 8);
    if (bytes.size() - secondAt - kHeaderSize < secondSize) return std::nullopt;
    const std::size_t blockAt = secondAt + kHeaderSize;
    return readBlock(bytes, blockAt, *second, 8, readFooter(bytes, blockAt + secondSize));
}

}  // namespace quillory
