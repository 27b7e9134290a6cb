#pragma once
// The table of the calendars of the world (toolkit/world_calendars.h): their keys, ICU's names
// for them, the days each expresses. Shared by the calendars' front and the ICU module behind it.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/serial_days.h"
#include "toolkit/world_calendars.h"

namespace quillory {

struct CalendarInfo {
    WorldCalendar id;
    std::string_view key;
    const char* icuType;     // ICU's calendar keyword
    const char16_t* name;    // English, for messages
    std::int32_t firstDay;   // the first serial day the calendar expresses (its epoch)
    std::int32_t lastDay;    // and the last
    int commonYearDays;      // a year longer than this is a leap year
    int shortestMonth;       // days of the shortest month but the epagomenal days
};

inline constexpr std::int32_t kNoEpoch = kFirstSerialDay;  // no epoch within the range
inline constexpr std::int32_t kNoEnd = kLastSerialDay;
// Past the year 2600 ICU's astronomy gives months that do not read back (Dangi 2615, Chinese 4743).
inline constexpr std::int32_t kLunisolarEnd = SerialDayOf(2600, 12, 31);

// The epochs, in proleptic Gregorian days: 16 and 15 July 622 Julian (Islamic civil and
// astronomical), 18 March 622 Julian (the first Nowruz of ICU's arithmetic Persian rule), 1 Chaitra
// of Saka 1 in 79, ICU's start of Taika (its first Japanese era); Umm al-Qura from ICU's table,
// 1 Muharram 1300 to the last day of 1600 AH.
inline constexpr CalendarInfo kCalendarInfo[kWorldCalendarCount] = {
    {WorldCalendar::Julian, "julian", "gregorian", u"Julian", kNoEpoch, kNoEnd, 365, 28},
    {WorldCalendar::Hebrew, "hebrew", "hebrew", u"Hebrew", kNoEpoch, kNoEnd, 355, 29},
    {WorldCalendar::IslamicCivil, "islamic-civil", "islamic-civil", u"Islamic (civil)", SerialDayOf(622, 7, 19), kNoEnd, 354, 29},
    {WorldCalendar::IslamicUmmAlQura, "islamic-umalqura", "islamic-umalqura", u"Islamic (Umm al-Qura)", SerialDayOf(1882, 11, 12), SerialDayOf(2174, 11, 25), 354, 29},
    {WorldCalendar::IslamicTabular, "islamic-tbla", "islamic-tbla", u"Islamic (tabular)", SerialDayOf(622, 7, 18), kNoEnd, 354, 29},
    {WorldCalendar::Persian, "persian", "persian", u"Persian", SerialDayOf(622, 3, 21), kNoEnd, 365, 29},
    {WorldCalendar::Chinese, "chinese", "chinese", u"Chinese", kNoEpoch, kLunisolarEnd, 360, 29},
    {WorldCalendar::Dangi, "dangi", "dangi", u"Dangi", kNoEpoch, kLunisolarEnd, 360, 29},
    {WorldCalendar::Coptic, "coptic", "coptic", u"Coptic", kNoEpoch, kNoEnd, 365, 30},
    {WorldCalendar::Ethiopic, "ethiopic", "ethiopic", u"Ethiopic", kNoEpoch, kNoEnd, 365, 30},
    {WorldCalendar::Indian, "indian", "indian", u"Indian", SerialDayOf(79, 3, 22), kNoEnd, 365, 30},
    {WorldCalendar::Buddhist, "buddhist", "buddhist", u"Buddhist", kNoEpoch, kNoEnd, 365, 28},
    {WorldCalendar::Japanese, "japanese", "japanese", u"Japanese", SerialDayOf(645, 6, 19), kNoEnd, 365, 28},
    {WorldCalendar::Roc, "roc", "roc", u"Minguo", kNoEpoch, kNoEnd, 365, 28},
};

constexpr const CalendarInfo& InfoOf(WorldCalendar calendar) { return kCalendarInfo[static_cast<std::size_t>(calendar)]; }

// A month's name as the date reader compares them: lower case for ASCII, without the apostrophes
// and the ʻayn mark ICU's English Islamic names carry ("Dhuʻl-Hijjah" reads as "dhul-hijjah").
inline std::u16string FoldedMonthName(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text) {
        if (c == u'\'' || c == u'\u02BB' || c == u'\u02BC' || c == u'\u2019') continue;
        out += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    }
    return out;
}

}  // namespace quillory
