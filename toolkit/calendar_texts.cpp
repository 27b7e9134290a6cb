#include "toolkit/calendar_texts.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "toolkit/hebrew_calendar.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_calendar_info.h"

namespace quillory {
namespace {

struct TextList {
    std::uint32_t start;
    std::uint32_t length;
};

// A locale's texts of one calendar; the numbers are indices into kTextAt and kTextListAt.
struct TextRecord {
    std::uint16_t pattern;
    std::uint16_t months, shortMonths;  // by ICU's month index
    std::uint16_t era, eraWide;
    std::uint16_t digits[3];    // y, M, d: the ten digits, or 0
    std::uint16_t numerals[3];  // y, M, d: the texts of 0..999 where the field is written in numerals
};

struct LocaleTexts {
    std::uint16_t nameStart;  // in kLocaleNamePool
    std::uint8_t nameLength;
    std::uint16_t records[3];  // Julian, Hebrew, civil Islamic; 0: none
};

#include "toolkit/calendar_texts.inc"

// The fixed day (rata die, day 1 is 1 January 0001) of a serial day.
constexpr std::int64_t FixedOf(std::int32_t serialDay) { return std::int64_t{serialDay} + kDayZeroOffset; }

constexpr bool JulianLeap(std::int64_t year) { return year % 4 == 0; }  // year >= 1

// The fixed day of a Julian date of the years >= 1 (Reingold and Dershowitz, fixed-from-julian).
constexpr std::int64_t FixedOfJulian(std::int64_t year, int month, int day) {
    constexpr std::int64_t kEpoch = -1;  // 1 January 1 Julian is 30 December 0 Gregorian
    return kEpoch - 1 + 365 * (year - 1) + (year - 1) / 4 + (367 * month - 362) / 12 +
           (month <= 2 ? 0 : JulianLeap(year) ? -1 : -2) + day;
}

constexpr std::int64_t kIslamicEpoch = FixedOfJulian(622, 7, 16);

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Thirty-year cycles of 10,631 days with 11 leap years (2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29).
constexpr std::int64_t FixedOfIslamic(std::int64_t year, int month, int day) {
    return day + 29 * (month - 1) + (6 * month - 1) / 11 + (year - 1) * 354 + FloorDiv(3 + 11 * year, 30) + kIslamicEpoch - 1;
}

static_assert(FixedOfJulian(1, 1, 3) == 1 && kIslamicEpoch == 227'015);

// ICU's Hebrew months: 0 Tishri .. 4 Shevat, 5 Adar I, 6 Adar, 7 Nisan .. 12 Elul, 13 Adar II.
int IcuHebrewMonthIndex(std::int64_t year, int month) {
    if (month <= 5) return month - 1;
    if (!hebrew::IsLeapYear(year)) return month;
    return month == 6 ? 5 : month == 7 ? 13 : month - 1;
}

std::u16string_view StringAt(std::size_t index) { return {kTextPool + kTextAt[index].start, kTextAt[index].length}; }

std::string_view NameOf(const LocaleTexts& entry) { return {kLocaleNamePool + entry.nameStart, entry.nameLength}; }

const std::uint16_t* ListAt(std::size_t index, std::size_t& length) {
    const TextList& list = kTextListAt[index];
    length = list.length;
    return kTextLists + list.start;
}

// A number in a record's digits, at least `minimum` of them; false where the field has none.
bool AppendNumber(std::u16string& out, std::int64_t value, int minimum, std::uint16_t digitsList) {
    std::size_t count = 0;
    const std::uint16_t* digits = ListAt(digitsList, count);
    if (count != 10 || value < 0) return false;
    char decimal[24];
    int length = 0;
    do {
        decimal[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (length < minimum && length < 20) decimal[length++] = '0';
    while (length > 0) out += StringAt(digits[decimal[--length] - '0']);
    return true;
}

bool AppendNumeral(std::u16string& out, std::int64_t value, std::uint16_t numeralsList) {
    std::size_t count = 0;
    const std::uint16_t* texts = ListAt(numeralsList, count);
    if (value < 0 || static_cast<std::size_t>(value) >= count) return false;
    out += StringAt(texts[value]);
    return true;
}

bool AppendName(std::u16string& out, std::uint16_t namesList, int index) {
    std::size_t count = 0;
    const std::uint16_t* names = ListAt(namesList, count);
    if (index < 0 || static_cast<std::size_t>(index) >= count) return false;
    out += StringAt(names[index]);
    return true;
}

struct Reading {
    std::int64_t year;
    int month;  // 1-based, the Hebrew one counted from Tishri as hebrew_calendar.h counts
    int day;
};

// The pattern as ICU's date formatter writes it for the Julian and Islamic dates, and as the
// calendars' Hebrew texts are written (world_calendars_icu.cpp): quoted text, G, y, M and d.
std::optional<std::u16string> Render(const TextRecord& record, WorldCalendar calendar, const Reading& date) {
    const std::u16string_view pattern = StringAt(record.pattern);
    const bool hebrew = calendar == WorldCalendar::Hebrew;
    std::u16string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        if (c == u'\'') {  // quoted text; '' is a quote
            std::size_t j = i + 1;
            if (j < pattern.size() && pattern[j] == u'\'') {
                out += u'\'';
                i = j + 1;
                continue;
            }
            for (; j < pattern.size(); ++j) {
                if (pattern[j] != u'\'') out += pattern[j];
                else if (j + 1 < pattern.size() && pattern[j + 1] == u'\'') out += pattern[++j];
                else break;
            }
            i = j + 1;
            continue;
        }
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < pattern.size() && pattern[j] == c) ++j;
        const int count = static_cast<int>(j - i);
        i = j;
        bool written = false;
        switch (c) {
            case u'G':
                if (count > 4) return std::nullopt;
                out += StringAt(count == 4 ? record.eraWide : record.era);
                written = true;
                break;
            case u'y': {
                std::int64_t year = date.year;
                if (record.numerals[0]) {
                    // Hebrew numerals drop the thousands of the current millennium, as ICU writes them.
                    if (!hebrew || count == 2 || year <= 5000 || year >= 6000) return std::nullopt;
                    written = AppendNumeral(out, year - 5000, record.numerals[0]);
                } else if (count == 2) {
                    written = AppendNumber(out, year % 100, 2, record.digits[0]);
                } else {
                    written = AppendNumber(out, year, hebrew ? 1 : count, record.digits[0]);
                }
                break;
            }
            case u'M':
                if (count >= 3) {
                    if (count > 4) return std::nullopt;
                    const int index = hebrew ? IcuHebrewMonthIndex(date.year, date.month) : date.month - 1;
                    written = AppendName(out, count == 3 ? record.shortMonths : record.months, index);
                } else if (record.numerals[1]) {
                    written = hebrew && AppendNumeral(out, date.month, record.numerals[1]);
                } else {
                    written = AppendNumber(out, date.month, count, record.digits[1]);
                }
                break;
            case u'd':
                if (record.numerals[2]) written = hebrew && AppendNumeral(out, date.day, record.numerals[2]);
                else written = AppendNumber(out, date.day, count, record.digits[2]);
                break;
            default: return std::nullopt;  // not in CLDR's long dates of these calendars
        }
        if (!written) return std::nullopt;
    }
    return out;
}

// Whether ICU's default locale, which it takes a name it does not list (C, POSIX) as, is
// en_US_POSIX: ICU reads setlocale(LC_MESSAGES) and, where that is C or POSIX, the variables
// LC_ALL, LC_MESSAGES and LANG, the first that is set, and takes C and POSIX with any codeset as
// en_US_POSIX. Read once, as ICU reads it once.
bool IcuDefaultIsPosix() {
    static const bool posix = [] {
        const auto isPosix = [](std::string_view id) {
            if (id.find('@') != std::string_view::npos) return false;  // a modifier ICU keeps
            id = id.substr(0, id.find('.'));
            return id == "C" || id == "POSIX";
        };
        const char* id = std::setlocale(LC_MESSAGES, nullptr);
        if (!id || std::strcmp(id, "C") == 0 || std::strcmp(id, "POSIX") == 0) {
            id = std::getenv("LC_ALL");
            if (!id) id = std::getenv("LC_MESSAGES");
            if (!id) id = std::getenv("LANG");
        }
        return !id || isPosix(id);
    }();
    return posix;
}

}  // namespace

CalendarDate JulianDateOf(std::int32_t serialDay) {
    const std::int64_t fixed = FixedOf(serialDay);
    const std::int64_t year = FloorDiv(4 * (fixed - FixedOfJulian(1, 1, 1)) + 1464, 1461);  // >= 1 for our days
    const std::int64_t prior = fixed - FixedOfJulian(year, 1, 1);
    const int correction = fixed < FixedOfJulian(year, 3, 1) ? 0 : JulianLeap(year) ? 1 : 2;
    const int month = static_cast<int>((12 * (prior + correction) + 373) / 367);
    const int day = static_cast<int>(fixed - FixedOfJulian(year, month, 1) + 1);
    return {static_cast<std::int32_t>(year), month, day};
}

CalendarDate IslamicCivilDateOf(std::int32_t serialDay) {
    const std::int64_t fixed = FixedOf(serialDay);
    const std::int64_t year = FloorDiv(30 * (fixed - kIslamicEpoch) + 10'646, 10'631);
    const std::int64_t prior = fixed - FixedOfIslamic(year, 1, 1);
    const int month = static_cast<int>(FloorDiv(11 * prior + 330, 325));
    const int day = static_cast<int>(fixed - FixedOfIslamic(year, month, 1) + 1);
    return {static_cast<std::int32_t>(year), month, day};
}

bool MayBeCalendarMonthName(std::u16string_view name) {
    const std::u16string folded = FoldedMonthName(name);
    const auto found = std::lower_bound(std::begin(kCalendarMonthNames), std::end(kCalendarMonthNames), folded,
                                        [](std::uint16_t index, const std::u16string& text) { return StringAt(index) < text; });
    return found != std::end(kCalendarMonthNames) && StringAt(*found) == folded;
}

std::optional<std::u16string> TableCalendarText(std::string_view locale, WorldCalendar calendar, std::int32_t serialDay) {
    int which = 0;
    switch (calendar) {
        case WorldCalendar::Julian: which = 0; break;
        case WorldCalendar::Hebrew: which = 1; break;
        case WorldCalendar::IslamicCivil: which = 2; break;
        default: return std::nullopt;
    }
    if (serialDay < kFirstSerialDay || serialDay > kLastSerialDay) return std::nullopt;
    if (locale == "C" || locale == "POSIX") {
        if (!IcuDefaultIsPosix()) return std::nullopt;  // ICU's texts of the locale it falls back to
        locale = "en_US_POSIX";
    }
    const auto found = std::lower_bound(std::begin(kLocaleTexts), std::end(kLocaleTexts), locale,
                                        [](const LocaleTexts& entry, std::string_view name) { return NameOf(entry) < name; });
    if (found == std::end(kLocaleTexts) || NameOf(*found) != locale || found->records[which] == 0) return std::nullopt;
    const TextRecord& record = kTextRecords[found->records[which]];
    Reading date{};
    if (calendar == WorldCalendar::Julian) {
        const CalendarDate d = JulianDateOf(serialDay);
        date = {d.year, d.month, d.day};
    } else if (calendar == WorldCalendar::Hebrew) {
        const hebrew::Date d = hebrew::DateOfFixed(FixedOf(serialDay));
        date = {d.year, d.month, d.day};
    } else {
        if (FixedOf(serialDay) < kIslamicEpoch) return std::nullopt;
        const CalendarDate d = IslamicCivilDateOf(serialDay);
        date = {d.year, d.month, d.day};
    }
    return Render(record, calendar, date);
}

}  // namespace quillory
