#pragma once
// The holidays of the world's countries and their subdivisions, from the data built into the
// program (data/holidays/holidays.txt, made from the npm package date-holidays, CC BY-SA 3.0).
//
// Model: a country (ISO 3166-1 code, "DE") has rules (toolkit/world_holiday_rule.h), each with
// a type, the years it is in force, days on which it does not hold or holds instead, and its names
// in the languages the data has. A subdivision (ISO 3166-2 code, "DE-BY"; a region below it
// "DE-BY-A") has its parent's rules, some replaced, some added and some dropped. A holiday may
// last several days (Eid al-Fitr for four); it belongs to the year its first day lies in.
// Substitute days of rules so marked are named "Name (substitute day)" in the name's language.
//
// Loading a division reads the one country it belongs to (an index gives its place); the rules
// are read once then. Codes are case-insensitive. Nothing raises: an unknown code gives no
// country; a rule whose text this build cannot date gives no days (UndatedRules lists them).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/holiday_days.h"
#include "toolkit/working_week.h"
#include "toolkit/world_holiday_rule.h"

namespace quillory {

enum class HolidayType : std::uint8_t { Public, Bank, School, Optional, Observance };
inline constexpr int kHolidayTypeCount = 5;

// A set of holiday types as bits, bit 0 = public.
using HolidayTypes = std::uint8_t;
inline constexpr HolidayTypes kPublicHolidays = 1;
constexpr HolidayTypes TypeBit(HolidayType t) { return static_cast<HolidayTypes>(1u << static_cast<int>(t)); }

// "public", "bank", "school", "optional", "observance".
std::string_view HolidayTypeName(HolidayType type);
std::optional<HolidayType> HolidayTypeNamed(std::string_view name);

// Names as the data keeps them: "de:Neujahr|en:New Year's Day"; the language "xx" is the
// division's own. PickName takes the first of the languages that the names have, then English,
// then the first name; empty for no names.
std::string_view PickName(std::string_view names, std::span<const std::string_view> languages);

struct WorldHolidayRule {
    std::string_view text;  // as in the data, with a "#1" that tells two rules of one text apart
    std::optional<WorldRuleForm> form;
    HolidayType type = HolidayType::Public;
    bool substitute = false;  // its moved days are named as substitute days
    std::vector<std::pair<std::int32_t, std::int32_t>> inForce;  // serial days, both included
    std::vector<std::int32_t> off;  // days on which it gives no holiday
    std::vector<std::int32_t> on;   // days on which it gives one instead
    std::string_view names;
    int lengthDays = 1;
};

struct WorldHoliday {
    std::int32_t day;     // serial day of its first day
    std::int16_t days;    // how many days, at least 1
    HolidayType type;
    bool substitute;      // a substitute day of a rule so marked
    std::uint16_t rule;   // index into the division's rules
};

struct HolidayDivisionEntry {
    std::string code;         // "DE-BY", "DE-BY-A"
    std::string_view names;   // see PickName
    int level;                // 1 for a subdivision of the country, 2 for one below that
};

class HolidayDivision {
public:
    static std::optional<HolidayDivision> Load(std::string_view code);

    const std::string& code() const { return code_; }
    std::string_view names() const { return names_; }
    std::string_view countryNames() const { return countryNames_; }
    // The division's languages, its first the one its names default to ("de", "en").
    const std::vector<std::string_view>& languages() const { return languages_; }
    // The working days of the country's weekend (CLDR's weekend days of the territory).
    WorkingWeek workingWeek() const { return week_; }
    const std::vector<WorldHolidayRule>& rules() const { return rules_; }
    // The subdivisions of the division's country, in the data's order.
    const std::vector<HolidayDivisionEntry>& subdivisions() const { return subdivisions_; }
    std::vector<std::string_view> UndatedRules() const;

    // The holidays whose first day lies in the year (1..9999), by day and then the rules' order.
    // zoneOffset: see WorldRuleDaysOf.
    std::vector<WorldHoliday> HolidaysOfYear(int year, ZoneOffsetAt zoneOffset = nullptr) const;

    // The holiday's name in the first of `languages` the data has (then the division's own, then
    // English), with the substitute-day mark of that language.
    std::u16string NameOf(const WorldHoliday& holiday, std::span<const std::string_view> languages = {}) const;
    std::string NameUtf8(const WorldHoliday& holiday, std::span<const std::string_view> languages = {}) const;

private:
    std::string code_;
    std::string_view names_, countryNames_;
    std::vector<std::string_view> languages_;
    WorkingWeek week_ = WorkingWeek::MondayToFriday();
    std::vector<WorldHolidayRule> rules_;
    std::vector<HolidayDivisionEntry> subdivisions_;
    std::string_view substituteNames_;
};

// A division's holidays of some types as days off, for the working-day counts
// (toolkit/holiday_days.h): every day of a holiday of several days (one that starts on 31
// December reaches into January). The years 1..9999 are all there; each is evaluated when a span
// first asks for it and kept.
class CountryDaysOff final : public HolidayDaySource {
public:
    CountryDaysOff(HolidayDivision division, HolidayTypes daysOff, std::vector<std::string> languages = {});

    std::vector<std::int32_t> DaysOff(std::int32_t first, std::int32_t last) const override;
    std::vector<DatedHoliday> HolidaysOff(std::int32_t first, std::int32_t last) const override;

    const HolidayDivision& division() const { return division_; }
    HolidayTypes daysOffTypes() const { return daysOff_; }

private:
    struct Year {
        bool evaluated = false;
        std::vector<WorldHoliday> holidays;  // those of the types off that start in the year
        std::vector<std::int32_t> days;      // their days, sorted, each once
    };
    const Year& year(int year) const;

    HolidayDivision division_;
    HolidayTypes daysOff_;
    std::vector<std::string> languages_;
    mutable std::map<int, Year> years_;  // a few at a time: a table of 9999 would cost more to map than to fill
};

struct HolidayCountryEntry {
    std::string_view code;   // "DE"
    std::string_view names;  // see PickName
};

// Every country of the data, by code. Reads one line of each.
std::vector<HolidayCountryEntry> HolidayCountries();

// The data as built in (for the tests and the tools).
std::string_view WorldHolidayData();

}  // namespace quillory
