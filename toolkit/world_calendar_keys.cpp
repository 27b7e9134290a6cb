/*
 * Translates calendars to and from their text keys and picks the likely ones for a locale, working
 * from the constant tables alone, so none of it needs ICU. Lists are read into a set of flags and
 * written by walking kWorldCalendars, which makes both directions give the same fixed order
 * whatever the order of the input.
 */
#include <algorithm>
#include <array>

#include "toolkit/world_calendar_info.h"
#include "toolkit/world_calendars.h"

namespace quillory {


// InfoOf indexes the table by the enum's value, so the rows of kCalendarInfo must stay in the
// order of WorldCalendar.
std::string_view CalendarKey(WorldCalendar calendar) { return InfoOf(calendar).key; }

std::optional<WorldCalendar> CalendarOfKey(std::string_view key) {
    for (const CalendarInfo& info : kCalendarInfo)
        if (info.key == key) return info.id;
    return std::nullopt;
}

bool HasEras(WorldCalendar calendar) {
    return calendar == WorldCalendar::Japanese || calendar == WorldCalendar::Roc || calendar == WorldCalendar::Coptic ||
           calendar == WorldCalendar::Ethiopic;
}

std::vector<WorldCalendar> CalendarsOfList(std::string_view list) {
    // One flag per calendar: a key named twice counts once, and the input's order is forgotten.
    std::array<bool, kWorldCalendarCount> chosen{};
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view key = list.substr(0, comma);
        // After the last key the rest becomes empty, which ends the loop. In "julian,,hebrew" the
        // middle key is empty, matches no row and is passed over.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        if (const std::optional<WorldCalendar> calendar = CalendarOfKey(key)) chosen[static_cast<std::size_t>(*calendar)] = true;
    }
    std::vector<WorldCalendar> calendars;
    for (WorldCalendar calendar : kWorldCalendars)
        if (chosen[static_cast<std::size_t>(calendar)]) calendars.push_back(calendar);
    return calendars;
}

std::string CalendarListOf(const std::vector<WorldCalendar>& calendars) {
    std::string list;
    for (WorldCalendar calendar : kWorldCalendars) {
        // Walking the fixed order rather than the argument also drops duplicates.
        if (std::find(calendars.begin(), calendars.end(), calendar) == calendars.end()) continue;
        if (!list.empty()) list += ',';
        list += CalendarKey(calendar);
    }
    return list;
}

std::vector<WorldCalendar> LocaleCalendars(std::string_view locale) {
    using C = WorldCalendar;
    // The language, and the region: the last part of two capitals or three digits before any
    // encoding or modifier ("zh_Hant_TW.UTF-8" is zh and TW).
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    const std::string_view language = locale.substr(0, std::min(locale.find('_'), locale.find('-')));
    std::string_view region;
    // In "zh_Hant_TW" the parts are "zh" (start 0, the language, not tested), "Hant" (four
    // letters, passed over) and "TW", which becomes the region. A later match replaces an earlier
    // one.
    for (std::size_t start = 0; start < locale.size();) {
        const std::size_t end = std::min(locale.find('_', start), locale.find('-', start));
        const std::string_view part = locale.substr(start, end == std::string_view::npos ? locale.size() - start : end - start);
        if (start > 0 && part.size() == 2 && part[0] >= 'A' && part[0] <= 'Z') region = part;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const struct {
        std::string_view region;
        std::vector<C> calendars;
    } kRegions[] = {
        {"IR", {C::Persian}},         {"AF", {C::Persian}},   {"IL", {C::Hebrew}},
        {"SA", {C::IslamicUmmAlQura}}, {"TW", {C::Chinese, C::Roc}}, {"KR", {C::Dangi}},
        {"JP", {C::Japanese}},        {"TH", {C::Buddhist}},  {"ET", {C::Ethiopic}},
        {"IN", {C::Indian}},          {"EG", {C::IslamicCivil, C::Coptic}},
    };
    for (const auto& r : kRegions)
        if (r.region == region) return r.calendars;
    // Reached only when the region has no row, so "zh_TW" has already returned Chinese and Minguo,
    // while "zh_CN" gets Chinese alone.
    if (language == "zh") return {C::Chinese};
    return {C::Julian, C::Hebrew, C::IslamicCivil};
}

}  // namespace quillory
