#include "cli/work_calendar.h"

#include <algorithm>

#include <string>

#include "cli/invocation.h"
#include "datetime/errors.h"
#include "services/file_bytes.h"
#include "services/unicode_text.h"
#include "toolkit/holiday_days_off.h"
#include "toolkit/holiday_ics_on_demand.h"
#include "toolkit/holiday_presets.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

constexpr std::string_view kPreset = "preset";
constexpr std::string_view kHolidays = "holidays";

// The largest calendar file read, as the window's import takes it.
constexpr std::int64_t kMaxIcsSize = 16 * 1024 * 1024;

HolidaySet PresetHolidays(const std::string& key) {
    if (const HolidayPreset* preset = FindHolidayPreset(services::DecodeUtf8(key))) return HolidaySetOf(*preset);
    std::string keys;
    for (const std::string& k : PresetKeys()) keys += (keys.empty() ? "" : ", ") + k;
    throw UsageError("unknown preset '" + key + "': use one of " + keys);
}

HolidaySet IcsHolidays(const std::string& path) {
    std::string bytes;
    if (services::ReadFileBytes(path, kMaxIcsSize, &bytes) != services::ReadStatus::Read) {
        throw DateError(u"Unable to read " + services::DecodeUtf8(path) + u".");
    }
    IcsImport imported = ics_on_demand::HolidaysFromIcs(bytes);
    // Counting with part of a calendar would give a wrong count without a word: refused events
    // end the run, each named.
    if (!imported.refused.empty()) {
        std::u16string message;
        for (const std::u16string& refused : imported.refused) message += (message.empty() ? u"" : u"\n") + refused;
        throw DateError(message);
    }
    return std::move(imported.rules);
}

}  // namespace

std::vector<std::string> PresetKeys() {
    std::vector<std::string> keys;
    for (const HolidayPreset& preset : HolidayPresets()) keys.push_back(ToUtf8(preset.key));
    return keys;
}

WorkCalendar WorkCalendarFrom(const Arguments& parser, const services::Settings& saved) {
    WorkCalendar work{saved.workingWeek(), saved.holidays, std::nullopt, nullptr};
    bool savedWeek = false;  // a working week set by hand in the window
    for (const services::Setting day : services::kWorkingDayKeys) savedWeek = savedWeek || saved.stored(day);
    // Only options the subcommand defines can have been given.
    const bool preset = parser.isSet(kPreset);
    const bool calendar = parser.isSet(kHolidays);
    work.country = CountryHolidaysFrom(parser);
    if (int(preset) + int(calendar) + int(work.country.has_value()) > 1) {
        throw UsageError("choose one of --preset, --holidays and --country");
    }
    if (!preset && !calendar && !work.country) {
        // The country the window chose ([WorldHolidays]) counts beside the saved rules, as there.
        const std::string code = services::EncodeUtf8(services::Trimmed(saved.text(services::Setting::HolidayCountry)));
        if (auto division = code.empty() ? std::nullopt : HolidayDivision::Load(code)) {
            HolidayTypes daysOff = DaysOffNamed(services::EncodeUtf8(saved.text(services::Setting::HolidayDaysOff)));
            if (daysOff == 0) daysOff = UsualDaysOff(division->code());
            if (!savedWeek) work.week = division->workingWeek();
            work.days = std::make_shared<CountryDaysOff>(std::move(*division), daysOff, LocaleLanguages(parser));
        }
    }
    if (preset) work.holidays = PresetHolidays(parser.value(kPreset));
    if (calendar) work.holidays = IcsHolidays(parser.value(kHolidays));
    if (work.country) {
        // Every year the data's rules give, evaluated as the counts reach it.
        work.holidays.clear();
        work.days = std::make_shared<CountryDaysOff>(work.country->division, work.country->daysOff, work.country->languages);
        // The country's weekend, unless the window saved a working week by hand.
        if (!savedWeek) work.week = work.country->division.workingWeek();
    }
    return work;
}

}  // namespace quillory::cli
