/*
 * Turns a set of holiday types, held as bits, into comma-separated names and back, and picks a
 * country's default set from a short list of codes. No state is kept between calls.
 */
#include "toolkit/holiday_days_off.h"

#include <algorithm>
#include <array>

namespace quillory {
namespace {

constexpr std::array<std::string_view, 5> kBankDaysOff = {"FI", "JP", "NO", "SE", "SJ"};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

HolidayTypes UsualDaysOff(std::string_view code) {
    const std::string_view country = code.substr(0, std::min(code.find('-'), code.size()));
    for (const std::string_view c : kBankDaysOff) {
        // Only the caller's side is raised to capitals, so the list must stay in capitals; lengths
        // are compared too, so "FIN" does not match "FI".
        if (std::equal(c.begin(), c.end(), country.begin(), country.end(), [](char a, char b) { return a == Upper(b); }))
            return static_cast<HolidayTypes>(kPublicHolidays | TypeBit(HolidayType::Bank));
    }
    return kPublicHolidays;
}

std::string DaysOffNames(HolidayTypes types) {
    std::string names;
    // Names come out in enum order, whatever order they were read in.
    for (int t = 0; t < kHolidayTypeCount; ++t) {
        const auto type = static_cast<HolidayType>(t);
        if (!(types & TypeBit(type))) continue;
        if (!names.empty()) names += ',';
        names += HolidayTypeName(type);
    }
    return names;
}

HolidayTypes DaysOffNamed(std::string_view names) {
    HolidayTypes types = 0;
    while (!names.empty()) {
        const std::size_t comma = std::min(names.find(','), names.size());
        std::string name(names.substr(0, comma));
        // The last name has no comma after it: for "bank" the cut stays at 4, which empties the
        // view and ends the loop.
        names.remove_prefix(std::min(comma + 1, names.size()));
        name.erase(0, name.find_first_not_of(' '));
        // For a name of blanks only, npos + 1 wraps to 0 and nothing is left to erase.
        name.erase(name.find_last_not_of(' ') + 1);
        std::transform(name.begin(), name.end(), name.begin(), Lower);
        if (const auto type = HolidayTypeNamed(name)) types = static_cast<HolidayTypes>(types | TypeBit(*type));
    }
    return types;
}

}  // namespace quillory
