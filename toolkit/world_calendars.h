#pragma once
// A day in the calendars of the world and back: Julian, Hebrew, three Islamic ones, Persian,
// Chinese, Dangi (Korean), Coptic, Ethiopic, Indian national, Buddhist, Japanese and Minguo.
//
// Model: days are serial days (toolkit/serial_days.h: day 0 is 30 December 1899, the years 1 to
// 9999 of the proleptic Gregorian calendar). Each calendar is known by its BCP 47 / CLDR name
// ("hebrew", "islamic-civil", ...). The conversions are ICU's (libicu), checked against
// independent computations over the whole range, except the Hebrew calendar, which is computed
// by its arithmetic rules (toolkit/hebrew_calendar.h) because ICU 72 gets whole years wrong;
// ICU still gives its month names. The Buddhist, Japanese and Minguo calendars count Gregorian
// years all the way back (ICU's switch to Julian dates before 15 October 1582 is moved out of
// the range), and `julian` is the proleptic Julian calendar.
//
// Numbering of a CalendarDate, the same both ways:
//   year   the year as the calendar writes it; in the Japanese, Minguo, Coptic and Ethiopic
//          calendars the year within its era (`era`); in the Chinese and Dangi calendars the
//          related Gregorian year (the one in which the Chinese year begins: 2026 for bing-wu)
//   month  the month's place in its year, counting from 1: the Hebrew year from Tishri (in a
//          leap year Adar I is 6 and Adar II 7, Elul 13; in a common year Adar is 6), the
//          Chinese and Dangi months by their number, a leap month with `leapMonth` set and the
//          number of the month it follows; Coptic and Ethiopic month 13 is the short epagomenal
//          month
//   day    the day of the month from 1
//   era    ICU's era number in the calendars that have eras: Japanese (236 = Reiwa, 235 =
//          Heisei, 232 = Meiji, 0 = Taika), Minguo (1 = Minguo, 0 = before it), Coptic (1, and
//          0 before 284), Ethiopic (1 = Amete Mihret, 0 = Amete Alem before the year 8);
//          kLatestEra when converting to a day means the calendar's latest era; -1 elsewhere
//
// Raises ConversionError with a message that says why, for a day the calendar cannot express
// (before the Islamic, Persian, Indian or first Japanese epoch; outside ICU's table of
// Umm al-Qura months, the years 1300 to 1600 AH; a Chinese or Dangi day after 2600, where ICU's
// astronomy no longer gives months that read back), for a date that does not exist ("Day 30
// out of range: Heshvan 5787 has 29 days.", a month 13 in a common Hebrew year, a Chinese leap
// month where there is none) and for a date that lies outside the years 1 to 9999. The Try
// forms return nothing instead of raising.
//
// Raises ConversionError, too, when ICU's module (toolkit/icu_on_demand.h) cannot be loaded.
//
// Cost: ICU is loaded at the first conversion, text or name a book is asked for (the keys and
// lists below need none); a CalendarBook builds each ICU calendar and formatter the first time it
// is asked for it and keeps them; a conversion then costs one ICU setTime and a few field reads
// (far less for the Hebrew calendar), a text one ICU format. A book is not thread-safe; the free
// functions use one book of their own per thread (texts in English).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class CalendarEngine;

enum class WorldCalendar : std::uint8_t {
    Julian,
    Hebrew,
    IslamicCivil,
    IslamicUmmAlQura,
    IslamicTabular,  // islamic-tbla: the tabular months from the astronomical epoch (a day earlier)
    Persian,
    Chinese,
    Dangi,
    Coptic,
    Ethiopic,
    Indian,
    Buddhist,
    Japanese,
    Roc,
};
inline constexpr std::size_t kWorldCalendarCount = 14;
inline constexpr std::array<WorldCalendar, kWorldCalendarCount> kWorldCalendars = {
    WorldCalendar::Julian,  WorldCalendar::Hebrew,   WorldCalendar::IslamicCivil, WorldCalendar::IslamicUmmAlQura,
    WorldCalendar::IslamicTabular, WorldCalendar::Persian, WorldCalendar::Chinese, WorldCalendar::Dangi,
    WorldCalendar::Coptic,  WorldCalendar::Ethiopic, WorldCalendar::Indian,       WorldCalendar::Buddhist,
    WorldCalendar::Japanese, WorldCalendar::Roc,
};

// "julian", "hebrew", "islamic-civil", "islamic-umalqura", "islamic-tbla", "persian", "chinese",
// "dangi", "coptic", "ethiopic", "indian", "buddhist", "japanese", "roc".
std::string_view CalendarKey(WorldCalendar calendar);
std::optional<WorldCalendar> CalendarOfKey(std::string_view key);
// Whether the calendar counts its years in eras (Japanese, Minguo, Coptic, Ethiopic).
bool HasEras(WorldCalendar calendar);

// The calendars of a list of keys separated by commas ("julian,hebrew"), in the order of
// kWorldCalendars; blanks around a key are dropped, and a key of no calendar is left out.
std::vector<WorldCalendar> CalendarsOfList(std::string_view list);
// The list of the calendars' keys, in the order of kWorldCalendars ("julian,hebrew").
std::string CalendarListOf(const std::vector<WorldCalendar>& calendars);
// The calendars a user of the locale (an ICU or POSIX name: "fa_IR", "he_IL.UTF-8", "zh_Hant_TW")
// is most likely to ask about, by its country: Persian in IR and AF, Hebrew in IL, Umm al-Qura
// in SA, Chinese and Minguo in TW, Dangi in KR, Japanese in JP, Buddhist in TH, Ethiopic in ET,
// Indian in IN, civil Islamic and Coptic in EG; Chinese for the other Chinese locales; Julian,
// Hebrew and civil Islamic elsewhere.
std::vector<WorldCalendar> LocaleCalendars(std::string_view locale);
// The three Islamic ones, the variants the date reader reads Islamic month names in.
constexpr bool IsIslamic(WorldCalendar calendar) {
    return calendar == WorldCalendar::IslamicCivil || calendar == WorldCalendar::IslamicUmmAlQura ||
           calendar == WorldCalendar::IslamicTabular;
}

inline constexpr int kLatestEra = -2;

struct CalendarDate {
    std::int32_t year = 0;
    int month = 1;
    int day = 1;
    bool leapMonth = false;  // Chinese and Dangi only
    int era = -1;            // see the numbering above
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// A day in one calendar with its texts in the book's locale.
struct CalendarReading {
    CalendarDate date;
    bool leapYear = false;    // a 13-month year (Hebrew, Chinese, Dangi) or a year with a leap day
    std::u16string eraName;   // the era's abbreviated name ("Reiwa", "Minguo"), empty without eras
    std::u16string cyclicYear;  // Chinese and Dangi: the year of the 60-year cycle ("bing-wu")
    std::u16string text;      // CLDR's long date ("6 Tevet 5787", "Rajab 6, 1448 AH")
};

class CalendarBook {
public:
    // `locale` is an ICU locale name ("en_US", "he_IL", "fa"); the texts and names are its.
    explicit CalendarBook(std::string locale = "en");
    ~CalendarBook();
    CalendarBook(const CalendarBook&) = delete;
    CalendarBook& operator=(const CalendarBook&) = delete;

    const std::string& locale() const { return locale_; }

    CalendarDate ToCalendar(WorldCalendar calendar, std::int32_t serialDay);
    std::int32_t FromCalendar(WorldCalendar calendar, const CalendarDate& date);
    std::optional<CalendarDate> TryToCalendar(WorldCalendar calendar, std::int32_t serialDay) noexcept;
    std::optional<std::int32_t> TryFromCalendar(WorldCalendar calendar, const CalendarDate& date) noexcept;

    // The date with its texts; raises as ToCalendar.
    CalendarReading Read(WorldCalendar calendar, std::int32_t serialDay);
    // The long date text alone; raises as ToCalendar.
    std::u16string Text(WorldCalendar calendar, std::int32_t serialDay);
    bool IsLeapYear(WorldCalendar calendar, const CalendarDate& date);

    // A date of another calendar written on its own: "hebrew:5787-04-06" (a calendar's key and
    // Y-M-D, numbered as above), or a day, the name of a month of a calendar with names of its
    // own (Hebrew, Islamic, Persian, Coptic, Ethiopic, Indian) in English or the book's locale,
    // and a year: "6 Tevet 5787", "1 Ramadan 1448", "Farvardin 15, 1405". Islamic month names
    // read in `islamic`. None for a text that is no such date; raises as FromCalendar for one
    // that does not exist.
    std::optional<std::int32_t> ReadDate(std::u16string_view text, WorldCalendar islamic = WorldCalendar::IslamicCivil);

    // The calendar's name in the book's locale ("Hebrew Calendar").
    std::u16string DisplayName(WorldCalendar calendar);
    // The wide name of the date's month in the book's locale ("Adar II" for month 7 of a Hebrew
    // leap year); a Chinese or Dangi leap month is "leap " and the month's name.
    std::u16string MonthName(WorldCalendar calendar, const CalendarDate& date);

private:
    CalendarEngine& engine();  // made at the first call that needs ICU
    std::string locale_;
    std::unique_ptr<CalendarEngine> engine_;
};

// The same as CalendarBook's, through a book of this thread (English names).
CalendarDate ToCalendarDate(WorldCalendar calendar, std::int32_t serialDay);
std::int32_t FromCalendarDate(WorldCalendar calendar, const CalendarDate& date);
std::optional<CalendarDate> TryToCalendarDate(WorldCalendar calendar, std::int32_t serialDay) noexcept;
std::optional<std::int32_t> TryFromCalendarDate(WorldCalendar calendar, const CalendarDate& date) noexcept;

}  // namespace quillory
