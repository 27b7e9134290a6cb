// The table of the three default calendars' texts against ICU's module, for every locale ICU
// has: the same text, or none only where the table says it cannot (Hebrew numerals outside the
// years 5001..5999, a day before the Islamic epoch).
#include "toolkit/calendar_texts.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "datetime/errors.h"
#include "toolkit/icu_on_demand.h"
#include "toolkit/serial_days.h"

namespace quillory {
namespace {

using C = WorldCalendar;

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::vector<std::string> Locales() {
    std::vector<std::string> locales;
    for (std::int32_t i = 0; i < uloc_countAvailable(); ++i) locales.emplace_back(uloc_getAvailable(i));
    return locales;
}

// Days where a text changes its shape: the range's ends, the Islamic epoch, month and year ends,
// Hebrew leap and common years' Adars, the millennia of the Hebrew numerals, one- to four-digit
// days and years.
const std::int32_t kDays[] = {
    kFirstSerialDay,         SerialDayOf(9, 9, 9),       SerialDayOf(622, 7, 18),   SerialDayOf(622, 7, 19),
    SerialDayOf(1240, 9, 1), SerialDayOf(1240, 9, 30),   SerialDayOf(1582, 10, 15), SerialDayOf(1900, 3, 1),
    SerialDayOf(2000, 2, 29), SerialDayOf(2024, 3, 1),   SerialDayOf(2024, 3, 25),  SerialDayOf(2025, 3, 10),
    SerialDayOf(2026, 12, 16), SerialDayOf(2027, 1, 9),  SerialDayOf(2239, 9, 1),   SerialDayOf(2239, 9, 30),
    SerialDayOf(5000, 6, 30), kLastSerialDay,
};

// First, before ICU takes its default locale from the environment: the C locale is the POSIX
// one there, as ICU takes it.
TEST(CalendarTexts, TheCLocaleAsIcuTakesIt) {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    const IcuFunctions& icu = RequireIcuModule();
    for (const char* locale : {"C", "POSIX"}) {
        const std::unique_ptr<CalendarEngine> engine = icu.calendarEngine(locale);
        for (const C calendar : {C::Julian, C::Hebrew, C::IslamicCivil}) {
            const std::int32_t day = SerialDayOf(2026, 12, 16);
            const std::optional<std::u16string> table = TableCalendarText(locale, calendar, day);
            ASSERT_TRUE(table) << locale;
            EXPECT_EQ(*table, engine->text(calendar, day)) << locale << ' ' << Utf8(*table);
        }
    }
    EXPECT_EQ(TableCalendarText("C", C::Julian, SerialDayOf(2026, 12, 16)), u"December 3, 2026");
}

// The sanitizer build, which runs the same code ten times slower, takes every few locales.
#ifndef QUILLORY_CALENDAR_TEXTS_SPARSER
#define QUILLORY_CALENDAR_TEXTS_SPARSER 1
#endif

TEST(CalendarTexts, EveryLocaleAsIcuWritesIt) {
    const IcuFunctions& icu = RequireIcuModule();
    int compared = 0;
    const std::vector<std::string> locales = Locales();
    for (std::size_t i = 0; i < locales.size(); i += QUILLORY_CALENDAR_TEXTS_SPARSER) {
        const std::string& locale = locales[i];
        const std::unique_ptr<CalendarEngine> engine = icu.calendarEngine(locale);
        for (const C calendar : {C::Julian, C::Hebrew, C::IslamicCivil}) {
            for (const std::int32_t day : kDays) {
                const std::optional<std::u16string> table = TableCalendarText(locale, calendar, day);
                std::optional<std::u16string> expected;
                try {
                    expected = engine->text(calendar, day);
                } catch (const ConversionError&) {
                }
                if (!table) {
                    // Only Hebrew numerals the table has no texts for, and days ICU cannot express.
                    const bool numerals = calendar == C::Hebrew && (locale.starts_with("he") || locale.starts_with("yi"));
                    EXPECT_TRUE(numerals || !expected) << locale << ' ' << CalendarKey(calendar) << ' ' << day;
                    continue;
                }
                ASSERT_TRUE(expected) << locale << ' ' << CalendarKey(calendar) << ' ' << day;
                EXPECT_EQ(*table, *expected) << locale << ' ' << CalendarKey(calendar) << ' ' << day << ": " << Utf8(*table)
                                             << " against " << Utf8(*expected);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 800 * 3 * 15 / QUILLORY_CALENDAR_TEXTS_SPARSER);
}

// The arithmetic over the whole range, a few locales' texts with it: each month's first and last
// days read as ICU reads them.
TEST(CalendarTexts, TheJulianAndIslamicArithmeticIsIcus) {
    const IcuFunctions& icu = RequireIcuModule();
    const std::unique_ptr<CalendarEngine> engine = icu.calendarEngine("en");
    for (const C calendar : {C::Julian, C::IslamicCivil}) {
        const auto ours = calendar == C::Julian ? &JulianDateOf : &IslamicCivilDateOf;
        std::int32_t day = calendar == C::Julian ? SerialDayOf(1, 1, 30) : SerialDayOf(622, 7, 19);  // 1 February 1, 1 Muharram 1
        int months = 0;
        while (day <= kLastSerialDay) {
            const CalendarDate first = ours(day);
            ASSERT_EQ(first.day, 1) << CalendarKey(calendar) << ' ' << day;
            // The month's last day: the day before the next one that is a first.
            std::int32_t next = std::min(day + 28, kLastSerialDay + 1);
            while (next <= kLastSerialDay && ours(next).day != 1) ++next;
            for (const std::int32_t d : {day, next - 1}) {
                CalendarDate icuDate = engine->toCalendar(calendar, d);
                icuDate.era = -1;
                ASSERT_EQ(ours(d), icuDate) << CalendarKey(calendar) << ' ' << d;
            }
            day = next;
            ++months;
        }
        EXPECT_GT(months, 115'000);
    }
    for (const char* locale : {"en", "he", "ar", "fa", "ff_Adlm"}) {
        const std::unique_ptr<CalendarEngine> other = icu.calendarEngine(locale);
        for (std::int32_t day = SerialDayOf(1241, 1, 1); day < SerialDayOf(2239, 1, 1); day += 331) {
            for (const C calendar : {C::Julian, C::Hebrew, C::IslamicCivil}) {
                const std::optional<std::u16string> table = TableCalendarText(locale, calendar, day);
                ASSERT_TRUE(table) << locale << ' ' << day;
                EXPECT_EQ(*table, other->text(calendar, day)) << locale << ' ' << CalendarKey(calendar) << ' ' << day;
            }
        }
    }
}

// Every month name a book may read a date by is one the table knows; the Gregorian ones are none.
TEST(CalendarTexts, TheMonthNamesOfTheCalendarsWithNamesOfTheirOwn) {
    const IcuFunctions& icu = RequireIcuModule();
    for (const char* locale : {"en", "de", "he", "ar", "fa", "am", "hi", "ru", "zh", "xx_Unknown"}) {
        const std::unique_ptr<CalendarEngine> engine = icu.calendarEngine(locale);
        for (const C calendar : {C::Hebrew, C::IslamicCivil, C::Persian, C::Coptic, C::Ethiopic, C::Indian}) {
            for (int month = 1; month <= (calendar == C::Hebrew || calendar == C::Coptic || calendar == C::Ethiopic ? 13 : 12); ++month) {
                const std::u16string name = engine->monthName(calendar, {5784, month, 1});
                EXPECT_TRUE(MayBeCalendarMonthName(name)) << locale << ' ' << CalendarKey(calendar) << ' ' << Utf8(name);
                EXPECT_TRUE(engine->monthNamed(name, C::IslamicCivil)) << locale << ' ' << Utf8(name);
            }
        }
    }
    EXPECT_TRUE(MayBeCalendarMonthName(u"DHUL-HIJJAH"));
    for (const char16_t* name : {u"Dec", u"December", u"Mai", u"tomorrow", u""}) EXPECT_FALSE(MayBeCalendarMonthName(name)) << Utf8(name);
}

TEST(CalendarTexts, NoneForWhatTheTableDoesNotHave) {
    const std::int32_t day = SerialDayOf(2026, 12, 16);
    EXPECT_FALSE(TableCalendarText("en", C::Persian, day));
    EXPECT_FALSE(TableCalendarText("xx_Unknown", C::Julian, day));
    EXPECT_FALSE(TableCalendarText("en", C::IslamicCivil, SerialDayOf(622, 7, 18)));
    EXPECT_FALSE(TableCalendarText("en", C::Julian, kLastSerialDay + 1));
    EXPECT_FALSE(TableCalendarText("he", C::Hebrew, SerialDayOf(1200, 1, 1)));  // 4960: numerals past the table's
    EXPECT_EQ(TableCalendarText("en", C::Hebrew, SerialDayOf(1200, 1, 1)), u"5 Tevet 4960");
}

}  // namespace
}  // namespace quillory
