/*
 * Puts a lazily loaded ICU engine behind CalendarBook and reads dates of other calendars from
 * text. Most methods pass straight to engine(), which loads ICU's module at the first call; the
 * paths that can answer without it do so first. ReadDate splits a text into numbers and a month's
 * name, has the engine find the calendar of the name, renumbers the month and lets FromCalendar
 * decide whether the date exists. The free functions do the same through one book per thread.
 */
#include "toolkit/world_calendars.h"

#include <vector>

#include "datetime/errors.h"
#include "datetime/utf8.h"
#include "toolkit/calendar_texts.h"
#include "toolkit/hebrew_calendar.h"
#include "toolkit/world_calendar_info.h"
#include "toolkit/icu_on_demand.h"

namespace quillory {
namespace {

[[noreturn]] void Fail(std::u16string message) { throw ConversionError(std::move(message)); }

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
    return text;
}

// "5787-04-06" (the year may be negative or zero).
std::optional<CalendarDate> NumericDate(std::u16string_view text) {
    // Year, month and day are filled in turn, each dash after a digit moving on to the next.
    // Ranges are left to FromCalendar, which has the better message.
    int parts[3] = {0, 0, 0};
    int part = 0, digits = 0;
    bool negative = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Only a dash in the first place is a sign; "5787--4-6" fails because no digit stands
        // before its second dash. The limit of six digits keeps a part at 999999 or less, well
        // within an int.
        if (c == u'-' && i == 0) negative = true;
        else if (c == u'-' && digits > 0 && part < 2) ++part, digits = 0;
        else if (c >= u'0' && c <= u'9' && digits < 6) parts[part] = parts[part] * 10 + (c - u'0'), ++digits;
        else return std::nullopt;
    }
    // Both dashes must have been seen and the last part must have a digit, so "5787-04" and
    // "5787-04-" are no dates.
    if (part != 2 || digits == 0) return std::nullopt;
    return CalendarDate{negative ? -parts[0] : parts[0], parts[1], parts[2]};
}

std::u16string CalendarKeyText(WorldCalendar calendar) {
    const std::string_view key = CalendarKey(calendar);
    return std::u16string(key.begin(), key.end());
}

// Our Hebrew month of ICU's month index in a year.
int HebrewMonthOfIcuIndex(std::int64_t year, int index) {
    // ICU gives a month's name one index whatever the year, while our months are counted without
    // gaps. Nisan, index 7, is month 8 in a leap year and 7 in a common one. IcuHebrewMonthIndex
    // in the ICU module goes the other way, and the two must agree.
    if (index <= 4) return index + 1;
    const bool leap = hebrew::IsLeapYear(year);
    if (index == 5) return 6;                 // Adar I
    if (index == 6) return leap ? 7 : 6;      // Adar: Adar II in a leap year
    if (index == 13) return leap ? 7 : 6;     // Adar II
    return leap ? index + 1 : index;          // Nisan .. Elul
}

}  // namespace

CalendarBook::CalendarBook(std::string locale) : locale_(std::move(locale)) {}
// Defined here because the header only declares CalendarEngine, and the unique_ptr needs the
// complete type to delete it.
CalendarBook::~CalendarBook() = default;

CalendarEngine& CalendarBook::engine() {
    // If loading the module raises, engine_ stays empty and the next call tries again.
    if (!engine_) engine_ = RequireIcuModule().calendarEngine(locale_);
    return *engine_;
}

CalendarDate CalendarBook::ToCalendar(WorldCalendar calendar, std::int32_t serialDay) { return engine().toCalendar(calendar, serialDay); }
std::int32_t CalendarBook::FromCalendar(WorldCalendar calendar, const CalendarDate& date) { return engine().fromCalendar(calendar, date); }

std::optional<CalendarDate> CalendarBook::TryToCalendar(WorldCalendar calendar, std::int32_t serialDay) noexcept {
    // engine() is called within the try, so a failure to load ICU is handled like a day the
    // calendar cannot express.
    try {
        return engine().toCalendar(calendar, serialDay);
    } catch (const DateError&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> CalendarBook::TryFromCalendar(WorldCalendar calendar, const CalendarDate& date) noexcept {
    try {
        return engine().fromCalendar(calendar, date);
    } catch (const DateError&) {
        return std::nullopt;
    }
}

CalendarReading CalendarBook::Read(WorldCalendar calendar, std::int32_t serialDay) { return engine().read(calendar, serialDay); }
std::u16string CalendarBook::Text(WorldCalendar calendar, std::int32_t serialDay) {
    // The three calendars shown by default come from the table, where it has the day, without ICU.
    if (std::optional<std::u16string> text = TableCalendarText(locale_, calendar, serialDay)) return std::move(*text);
    return engine().text(calendar, serialDay);
}
bool CalendarBook::IsLeapYear(WorldCalendar calendar, const CalendarDate& date) { return engine().isLeapYear(calendar, date); }
// A date of another calendar in a text of its own: "hebrew:5787-04-06" or a day, a month's
// name of a calendar that has names of its own and a year ("6 Tevet 5787", "Rajab 6, 1448").
std::optional<std::int32_t> CalendarBook::ReadDate(std::u16string_view text, WorldCalendar islamic) {
    const auto trimmed = Trim(text);
    if (const std::size_t colon = trimmed.find(u':'); colon != std::u16string_view::npos) {
        // An unknown word before the colon gives no date instead of an error, so a text such as
        // "12:30" is simply not ours.
        const std::optional<WorldCalendar> calendar = CalendarOfKey(ToUtf8(trimmed.substr(0, colon)));
        if (!calendar) return std::nullopt;
        // Once the key is known the text is meant for us, so a malformed rest raises with an
        // example. The era stays -1, which the engine takes as the latest era where there are
        // eras.
        const std::optional<CalendarDate> date = NumericDate(trimmed.substr(colon + 1));
        if (!date) Fail(u"'" + std::u16string(trimmed) + u"': a date of the " + InfoOf(*calendar).name +
                        u" calendar is written Y-M-D, such as " + std::u16string(CalendarKeyText(*calendar)) + u":1448-09-01.");
        return FromCalendar(*calendar, *date);
    }
    // Three parts: a number, a name and a number, or a name and two numbers.
    std::vector<std::u16string_view> words;
    // Blanks and commas both separate words, and runs of them leave no empty word: "Rajab 6, 1448"
    // gives "Rajab", "6" and "1448".
    for (std::size_t i = 0; i < trimmed.size();) {
        while (i < trimmed.size() && (trimmed[i] == u' ' || trimmed[i] == u',')) ++i;
        std::size_t j = i;
        while (j < trimmed.size() && trimmed[j] != u' ' && trimmed[j] != u',') ++j;
        if (j > i) words.push_back(trimmed.substr(i, j - i));
        i = j;
    }
    if (words.size() < 3) return std::nullopt;
    const auto number = [](std::u16string_view w) -> std::optional<int> {
        // Six digits at most, so the sum below cannot overflow.
        if (w.empty() || w.size() > 6) return std::nullopt;
        int n = 0;
        for (char16_t c : w) {
            if (c < u'0' || c > u'9') return std::nullopt;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    std::optional<int> day, year;
    std::u16string name;
    // The day first: "6 Adar I 5784" has numbers at both ends, and the words between them are
    // joined again to "Adar I".
    if ((day = number(words.front())) && (year = number(words.back()))) {
        for (std::size_t i = 1; i + 1 < words.size(); ++i) name += (i > 1 ? u" " : u"") + std::u16string(words[i]);
    } else if ((year = number(words.back())) && (day = number(words[words.size() - 2]))) {
        for (std::size_t i = 0; i + 2 < words.size(); ++i) name += (i > 0 ? u" " : u"") + std::u16string(words[i]);
    } else {
        return std::nullopt;
    }
    if (!MayBeCalendarMonthName(name)) return std::nullopt;  // "16 Dec 2026", without ICU
    const std::optional<std::pair<WorldCalendar, int>> month = engine().monthNamed(name, islamic);
    if (!month) return std::nullopt;
    CalendarDate date{*year, month->second, *day};
    // ICU's index counts from 0. Ramadan, index 8, is month 9, but a Hebrew index depends on the
    // year as well and needs the mapping above.
    if (month->first == WorldCalendar::Hebrew) date.month = HebrewMonthOfIcuIndex(*year, month->second);
    else date.month = month->second + 1;
    return FromCalendar(month->first, date);
}
std::u16string CalendarBook::MonthName(WorldCalendar calendar, const CalendarDate& date) { return engine().monthName(calendar, date); }

std::u16string CalendarBook::DisplayName(WorldCalendar calendar) {
    if (calendar == WorldCalendar::Julian) return u"Julian Calendar";  // CLDR has no name for it
    return engine().displayName(calendar);
}

namespace {
CalendarBook& ThreadBook() {
    // Built at a thread's first conversion and kept until the thread ends, so the threads share no
    // cached ICU state and need no lock.
    thread_local CalendarBook book("en");
    return book;
}
}  // namespace

CalendarDate ToCalendarDate(WorldCalendar calendar, std::int32_t serialDay) { return ThreadBook().ToCalendar(calendar, serialDay); }
std::int32_t FromCalendarDate(WorldCalendar calendar, const CalendarDate& date) { return ThreadBook().FromCalendar(calendar, date); }
std::optional<CalendarDate> TryToCalendarDate(WorldCalendar calendar, std::int32_t serialDay) noexcept {
    return ThreadBook().TryToCalendar(calendar, serialDay);
}
std::optional<std::int32_t> TryFromCalendarDate(WorldCalendar calendar, const CalendarDate& date) noexcept {
    return ThreadBook().TryFromCalendar(calendar, date);
}

}  // namespace quillory
