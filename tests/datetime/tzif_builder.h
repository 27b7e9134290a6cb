#pragma once
// Small TZif files made to order (RFC 8536 layout), for the reader's tests.

#include <cstdint>
#include <string>
#include <vector>

namespace quillory::testing {

struct TzifType {
    std::int32_t utcOffset;
    bool isDaylight;
    std::string abbreviation;
};

struct TzifTransition {
    std::int64_t at;
    std::uint8_t type;
};

struct TzifLeap {
    std::int64_t at;
    std::int32_t correction;
};

struct TzifContent {
    char version = '2';  // '\0' for version 1: one 32-bit section, no footer
    std::vector<TzifType> types;
    std::vector<TzifTransition> transitions;
    std::vector<TzifLeap> leaps;
    std::string footer;  // the rule between the final newlines
};

inline void PutBigEndian(std::string& out, std::uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// One header and its data block, times of `width` bytes.
inline std::string TzifSection(char version, int width, const std::vector<TzifType>& types,
                               const std::vector<TzifTransition>& transitions, const std::vector<TzifLeap>& leaps) {
    std::string names;
    std::vector<std::size_t> nameIndex;
    for (const TzifType& type : types) {
        nameIndex.push_back(names.size());
        names += type.abbreviation;
        names += '\0';
    }
    std::string out = "TZif";
    out += version;
    out.append(15, '\0');
    for (const std::size_t count : {std::size_t{0}, std::size_t{0}, leaps.size(), transitions.size(), types.size(),
                                    names.size()})
        PutBigEndian(out, count, 4);
    for (const TzifTransition& t : transitions) PutBigEndian(out, static_cast<std::uint64_t>(t.at), width);
    for (const TzifTransition& t : transitions) out += static_cast<char>(t.type);
    for (std::size_t i = 0; i < types.size(); ++i) {
        PutBigEndian(out, static_cast<std::uint32_t>(types[i].utcOffset), 4);
        out += static_cast<char>(types[i].isDaylight);
        out += static_cast<char>(nameIndex[i]);
    }
    out += names;
    for (const TzifLeap& leap : leaps) {
        PutBigEndian(out, static_cast<std::uint64_t>(leap.at), width);
        PutBigEndian(out, static_cast<std::uint32_t>(leap.correction), 4);
    }
    return out;
}

// A version 2+ file carries a 32-bit section that says something else (one type "V1" at
// +01:00), so that reading it instead of the 64-bit one shows.
inline std::string BuildTzif(const TzifContent& c) {
    if (c.version == '\0') return TzifSection('\0', 4, c.types, c.transitions, c.leaps);
    return TzifSection(c.version, 4, {{3600, false, "V1"}}, {}, {}) +
           TzifSection(c.version, 8, c.types, c.transitions, c.leaps) + '\n' + c.footer + '\n';
}

}  // namespace quillory::testing
