/*
 * Converts days to calendar dates and back and writes their texts through ICU, with two sources of
 * its own ahead of it: arithmetic for Hebrew dates and a table for the Chinese years it covers.
 * toCalendar tries these, then the month read last, then ICU; fromCalendar checks a date by
 * placing it and reading it back. A slot per calendar holds its ICU objects, built on first use,
 * and the months seen last. The ICU calendar in a slot is shared working state, so a method must
 * set it anew before reading fields from it.
 */
#include "toolkit/icu_on_demand.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/rbnf.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "toolkit/hebrew_calendar.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_calendar_info.h"
#include "datetime/utf8.h"

namespace quillory {

namespace {


// The Chinese and Dangi extended years count from their legendary epochs.
constexpr std::int32_t kChineseYearOffset = 2637;  // 2026 is the Chinese extended year 4663
// Added to the related Gregorian year on the way into ICU and subtracted on the way out; both
// directions and isLeapYear must use the same offset.
constexpr std::int32_t kDangiYearOffset = 2333;    // and the Dangi one 4359

// Marks a slot in which no month has been read; it lies far below the first serial day, so it
// cannot be mistaken for a month's start.
constexpr std::int32_t kNoDay = INT32_MIN;
constexpr bool IsLunisolar(WorldCalendar id) { return id == WorldCalendar::Chinese || id == WorldCalendar::Dangi; }
constexpr double kMsPerDayD = 86'400'000.0;
constexpr std::int32_t kUnixEpochSerialDay = 25'569;

// Noon, so that no zone or rounding moves the day.
UDate UDateOfDay(std::int32_t serialDay) {
    // Serial day 25569 is 1 January 1970 and gives 43,200,000 ms, its noon in GMT.
    return (static_cast<double>(serialDay) - kUnixEpochSerialDay) * kMsPerDayD + kMsPerDayD / 2;
}
std::int64_t DayOfUDate(UDate time) {
    // Floor and not a cast, which would round towards zero: noon of 31 December 1969 is -0.5 days,
    // which must become -1 and so day 25568, not 25569.
    return static_cast<std::int64_t>(std::floor(time / kMsPerDayD)) + kUnixEpochSerialDay;
}

std::u16string FromIcu(const icu::UnicodeString& text) {
    // The length is passed along because ICU's buffer need not end in a zero.
    return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

std::u16string Number(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string IsoText(std::int32_t serialDay) {
    const DateParts d = DateOfDayNumber(std::int64_t{serialDay} + kDayZeroOffset);
    // Ten characters and the closing zero fit for the four-digit years of the range.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return FromUtf8(buffer);
}

// ICU keeps the lengths of its years behind a protected hook; asking getActualMaximum instead
// clones the calendar on every call.
struct CalendarHooks : icu::Calendar {
    // Naming the hook through the derived struct satisfies the access rule for protected members,
    // yet the pointer's type is still that of a member of icu::Calendar. It can therefore be
    // applied to a calendar of another class, and the virtual call reaches that class's own rule.
    // No CalendarHooks object is ever made.
    static std::int32_t YearLength(const icu::Calendar& calendar, std::int32_t extendedYear) {
        return (calendar.*&CalendarHooks::handleGetYearLength)(extendedYear);
    }
};

[[noreturn]] void Fail(std::u16string message) { throw ConversionError(std::move(message)); }

void CheckSerialDay(std::int32_t serialDay) {
    if (serialDay < kFirstSerialDay || serialDay > kLastSerialDay)
        Fail(u"Day " + Number(serialDay) + u" lies outside the years 1 to 9999.");
}

// ICU's Hebrew months: 0 Tishri .. 4 Shevat, 5 Adar I, 6 Adar, 7 Nisan .. 12 Elul, 13 Adar II.
int IcuHebrewMonthIndex(std::int64_t year, int month) {
    // Tishri to Shevat stand before the leap month, so their index is the month less one in both
    // kinds of year.
    if (month <= 5) return month - 1;
    // A common year skips index 5, Adar I, so from here on month and index are equal: Adar is 6
    // and Elul 12.
    if (!hebrew::IsLeapYear(year)) return month;
    // In a leap year month 6 is Adar I, index 5, and month 7 takes the separate name at index 13.
    // Nisan, month 8, is index 7, and Elul, month 13, is index 12.
    return month == 6 ? 5 : month == 7 ? 13 : month - 1;
}

// A pattern of the locale's long date, compiled once, for the Hebrew dates computed here:
// ICU's own formatter would write ICU's Hebrew date of the instant.
struct HebrewPattern {
    enum class Kind { Literal, Era, Year, MonthName, MonthNumber, Day, Weekday };
    struct Step {
        Kind kind;
        icu::UnicodeString literal;
        // How often the pattern letter was repeated, which chooses between wide, abbreviated and
        // numeric forms in render.
        int count = 0;
        // Set for the numeric kinds only. Being a unique_ptr it makes a Step movable but not
        // copyable.
        std::unique_ptr<icu::NumberFormat> number;
    };
    std::vector<Step> steps;
    bool hebrewNumerals = false;  // years of the current millennium drop their thousands, as ICU writes them

    // Splits the pattern into steps: "d MMMM y" becomes Day, a blank, MonthName with count 4, a
    // blank and Year. Steps are appended without clearing, so this is to be called once per
    // pattern, as format() does when it makes the formatter.
    void compile(const icu::SimpleDateFormat& format) {
        icu::UnicodeString pattern;
        format.toPattern(pattern);
        const int length = pattern.length();
        for (int i = 0; i < length;) {
            const char16_t c = pattern.charAt(i);
            if (c == u'\'') {  // quoted text; '' is a quote
                icu::UnicodeString text;
                int j = i + 1;
                // Two quotes in a row outside quoted text are one literal quote and open nothing.
                if (j < length && pattern.charAt(j) == u'\'') {
                    text.append(u'\'');
                    i = j + 1;
                } else {
                    // Within quotes a doubled quote is a literal one and a single quote closes. A
                    // text left open runs to the pattern's end, where i passes length and the
                    // outer loop stops.
                    for (; j < length; ++j) {
                        if (pattern.charAt(j) != u'\'') text.append(pattern.charAt(j));
                        else if (j + 1 < length && pattern.charAt(j + 1) == u'\'') text.append(pattern.charAt(++j));
                        else break;
                    }
                    i = j + 1;
                }
                steps.push_back({Kind::Literal, text, 0, nullptr});
                continue;
            }
            // Anything but an ASCII letter stands for itself. A character made of two UTF-16 units
            // becomes two steps, which render joins again in order.
            if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
                steps.push_back({Kind::Literal, icu::UnicodeString(c), 0, nullptr});
                ++i;
                continue;
            }
            int j = i;
            while (j < length && pattern.charAt(j) == c) ++j;
            const int count = j - i;
            // Moved on before the switch, so that the continue in its default case drops the
            // unknown field instead of reading it again.
            i = j;
            Step step{Kind::Literal, {}, count, nullptr};
            switch (c) {
                case u'G': step.kind = Kind::Era; break;
                case u'y': case u'Y': case u'u': step.kind = Kind::Year; break;
                case u'M': case u'L': step.kind = count >= 3 ? Kind::MonthName : Kind::MonthNumber; break;
                case u'd': step.kind = Kind::Day; break;
                case u'E': case u'c': case u'e': step.kind = Kind::Weekday; break;
                default: continue;  // not in CLDR's long dates
            }
            if (step.kind == Kind::Year || step.kind == Kind::MonthNumber || step.kind == Kind::Day) {
                // A locale may give a single field its own number format, as the Hebrew one does
                // for Hebrew numerals; without one the formatter's general format serves.
                const icu::NumberFormat* number = format.getNumberFormatForField(c);
                if (!number) number = format.getNumberFormat();
                // Cloned because the formatter keeps its own, and because the settings below must
                // not reach back into it.
                step.number.reset(number->clone());
                // A rule-based format spells numbers by its own rules, so digit settings do not
                // apply to it.
                if (dynamic_cast<const icu::RuleBasedNumberFormat*>(number)) {
                    if (step.kind == Kind::Year) hebrewNumerals = true;
                } else {
                    // Without this the year 5787 could be written with a thousands separator.
                    step.number->setGroupingUsed(false);
                    // "dd" pads day 6 to "06" and "yy" pads to two digits, while "y" and "yyyy"
                    // write the year unpadded.
                    step.number->setMinimumIntegerDigits(count == 2 || step.kind != Kind::Year ? count : 1);
                }
            }
            steps.push_back(std::move(step));
        }
    }

    // `date` and `serialDay` must name the same day: the weekday comes from the serial day and the
    // other fields from the date.
    std::u16string render(const icu::DateFormatSymbols& symbols, const hebrew::Date& date, std::int32_t serialDay) const {
        icu::UnicodeString out;
        std::int32_t count = 0;
        for (const Step& step : steps) {
            switch (step.kind) {
                case Kind::Literal: out.append(step.literal); break;
                case Kind::Era: {
                    const icu::UnicodeString* eras = step.count == 4 ? symbols.getEraNames(count) : symbols.getEras(count);
                    // The Hebrew calendar has a single era, so the first name is the one; the
                    // count guards against symbols without eras.
                    if (count > 0) out.append(eras[0]);
                    break;
                }
                case Kind::Year: {
                    std::int64_t year = date.year;
                    // For 5787 a two-letter year gives 87, and Hebrew numerals otherwise give 787.
                    // The years 5000 and 6000 lie outside the open range and keep their thousands,
                    // as they would have nothing left to write.
                    if (step.count == 2) year %= 100;
                    else if (hebrewNumerals && year > 5000 && year < 6000) year -= 5000;
                    step.number->format(static_cast<std::int32_t>(year), out);
                    break;
                }
                case Kind::MonthName: {
                    const int index = IcuHebrewMonthIndex(date.year, date.month);
                    const auto width = step.count == 3 ? icu::DateFormatSymbols::ABBREVIATED : icu::DateFormatSymbols::WIDE;
                    const icu::UnicodeString* months = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, width);
                    if (index < count) out.append(months[index]);
                    break;
                }
                case Kind::MonthNumber: step.number->format(static_cast<std::int32_t>(date.month), out); break;
                case Kind::Day: step.number->format(static_cast<std::int32_t>(date.day), out); break;
                case Kind::Weekday: {
                    const auto width = step.count == 4 ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED;
                    const icu::UnicodeString* days = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, width);
                    // ISO Monday, 1, becomes 2 and Sunday, 7, becomes 1; entry 0 of ICU's weekday
                    // names is not a day.
                    const int sundayFirst = IsoWeekdayOf(serialDay) % 7 + 1;  // ICU: 1 = Sunday
                    if (sundayFirst < count) out.append(days[sundayFirst]);
                    break;
                }
            }
        }
        return FromIcu(out);
    }
};

// The arithmetic counts fixed days, which differ from serial days by a constant offset;
// fromCalendar subtracts it again.
hebrew::Date HebrewOfDay(std::int32_t serialDay) { return hebrew::DateOfFixed(std::int64_t{serialDay} + kDayZeroOffset); }

// The Chinese years 1900..2099 as the Hong Kong Observatory publishes them. ICU 72 puts some new
// moons that fall just before midnight at Beijing on the next day (the new year of 2027 on
// 7 February instead of 6 February; leap months in 1917, 1922 and 1987 a month off), so these
// years come from the table and ICU gives the others and the names.
struct ChineseYear {
    std::int32_t newYear;  // serial day of 1 First Month
    int leapMonth;         // the leap month follows this month; 0: none
    std::uint16_t thirty;  // bit i: the i-th month of the year, a leap month in its place, has 30 days
};
// The row number is the year less kFirstTableYear, so the rows must be consecutive years in
// ascending order.
constexpr ChineseYear kChineseYears[] = {
#include "toolkit/chinese_months.inc"
};
constexpr int kFirstTableYear = 1900;
// Follows from the number of rows, so that extending the table moves this limit and kTableEnd with
// it.
constexpr int kLastTableYear = kFirstTableYear + static_cast<int>(std::size(kChineseYears)) - 1;

constexpr int MonthsOf(const ChineseYear& y) { return y.leapMonth ? 13 : 12; }
// `index` is the place in the year from 0, with the leap month counted in its place, and not the
// month's number.
constexpr int LengthOf(const ChineseYear& y, int index) { return (y.thirty >> index) & 1 ? 30 : 29; }
constexpr std::int32_t EndOf(const ChineseYear& y) {
    std::int32_t day = y.newYear;
    for (int i = 0; i < MonthsOf(y); ++i) day += LengthOf(y, i);
    return day;
}
constexpr std::int32_t kTableEnd = EndOf(kChineseYears[std::size(kChineseYears) - 1]);  // the first day after
// Checks the table while compiling: it must begin on serial day 32, 31 January 1900, and the month
// lengths of 2026 must add up exactly to the new year of 2027.
static_assert(kChineseYears[0].newYear == 32 && EndOf(kChineseYears[126]) == kChineseYears[127].newYear);

std::optional<CalendarDate> TableChinese(std::int32_t serialDay) {
    // From here on the day is known to lie in a row, so neither loop below can run past the table
    // or the year's last month.
    if (serialDay < kChineseYears[0].newYear || serialDay >= kTableEnd) return std::nullopt;
    std::size_t y = 0;
    while (y + 1 < std::size(kChineseYears) && kChineseYears[y + 1].newYear <= serialDay) ++y;
    const ChineseYear& year = kChineseYears[y];
    // Days since the new year; whole months are taken off until the rest falls within one, leaving
    // a day counted from 0.
    int offset = serialDay - year.newYear;
    int index = 0;
    while (offset >= LengthOf(year, index)) offset -= LengthOf(year, index++);
    CalendarDate date{kFirstTableYear + static_cast<int>(y), index + 1, offset + 1};
    // With leap month 6, place 5 is month 6, place 6 is the leap month 6 and place 7 is month 7:
    // from the leap month on, the place counted from 0 equals the month's number.
    if (year.leapMonth && index >= year.leapMonth) {
        date.month = index;
        date.leapMonth = index == year.leapMonth;
    }
    return date;
}

// The index of a month in a table year, or -1 for a leap month the year does not have.
int TableIndex(const ChineseYear& year, int month, bool leap) {
    // A year without a leap month holds 0 here, so `month` must already be known to be at least 1,
    // or 0 would match.
    if (leap) return year.leapMonth == month ? month : -1;
    // The reverse of the numbering in TableChinese. With leap month 6, month 6 is at place 5 and
    // month 7 at place 7, the leap month lying between them.
    return year.leapMonth && month > year.leapMonth ? month : month - 1;
}




// One book of conversions and texts for a locale. Its caches and ICU objects change even in calls
// that look like plain reads, so a book must not be used by two threads at once.
class IcuCalendarBook final : public CalendarEngine {
public:
    explicit IcuCalendarBook(std::string localeName) : locale(std::move(localeName)) {}

    // The working state of one calendar. The seen fields serve toCalendar and the month fields
    // serve icuDayOfUnchecked; the two caches are filled independently and may hold different
    // months.
    struct Slot {
        std::unique_ptr<icu::Calendar> calendar;
        std::unique_ptr<icu::SimpleDateFormat> format;
        HebrewPattern hebrewPattern;
        int latestEra = 0;
        // The month ToCalendar read last (from its first day on) and the one FromCalendar placed.
        std::int32_t seenStart = kNoDay;
        // How many days from seenStart surely belong to that month, which may be fewer than it
        // has.
        int seenMinimumLength = 0;
        CalendarDate seenFirst;
        // Tells whether the fields below are valid; it is cleared before they are changed and set
        // after the last of them.
        bool monthKnown = false;
        // The cache's key: the date with day 1 and the era resolved to a number, or -1 in a
        // calendar without eras.
        CalendarDate month;
        // Kept in 64 bits and not limited to the range, since a month may begin before the first
        // serial day.
        std::int64_t monthStart = 0;
        int monthLength = 0;
        std::u16string monthExpressed;  // why the month's days cannot be told, or empty
    };
    std::string locale;
    std::array<Slot, kWorldCalendarCount> slots;

    icu::Calendar& calendar(WorldCalendar id) {
        Slot& slot = slots[static_cast<std::size_t>(id)];
        if (!slot.calendar) {
            UErrorCode status = U_ZERO_ERROR;
            // The language is left undetermined, so the book's locale affects the texts but not
            // the calendar's fields.
            const std::string name = std::string("und@calendar=") + InfoOf(id).icuType;
            // createInstance takes ownership of the zone, hence the clone of ICU's shared GMT.
            slot.calendar.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(name.c_str()), status));
            if (U_FAILURE(status) || !slot.calendar) {
                // Left empty on failure, so that a later call tries again instead of using a
                // calendar that was not set up.
                slot.calendar.reset();
                Fail(u"The " + std::u16string(InfoOf(id).name) + u" calendar is not available.");
            }
            // The Buddhist, Japanese and Minguo calendars derive from the Gregorian one in ICU, so
            // the cast finds them too and they get the same switch date.
            if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(slot.calendar.get())) {
                // Our days are proleptic Gregorian; Julian counts Julian days throughout.
                gregorian->setGregorianChange(id == WorldCalendar::Julian ? 1e18 : -1e18, status);
            }
            // The highest era number stands for the latest era, the default when a date names
            // none.
            slot.latestEra = slot.calendar->getMaximum(UCAL_ERA);
        }
        return *slot.calendar;
    }

    icu::SimpleDateFormat& format(WorldCalendar id) {
        Slot& slot = slots[static_cast<std::size_t>(id)];
        if (!slot.format) {
            icu::Calendar& cal = calendar(id);
            const std::string name = locale + "@calendar=" + InfoOf(id).icuType;
            std::unique_ptr<icu::DateFormat> made(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale(name.c_str())));
            // createDateInstance returns the base class, but the pattern and the symbols are to be
            // had from SimpleDateFormat only.
            auto* simple = dynamic_cast<icu::SimpleDateFormat*>(made.get());
            if (!simple) Fail(u"The " + std::u16string(InfoOf(id).name) + u" calendar has no date texts.");
            // Given up only after the cast has succeeded; when it fails, `made` still owns the
            // formatter and frees it as the exception passes.
            made.release();
            slot.format.reset(simple);
            // ICU takes a copy, so the formatter gets the GMT zone and the switch date of
            // calendar() while the slot keeps its own object.
            slot.format->setCalendar(cal);
            if (id == WorldCalendar::Hebrew) slot.hebrewPattern.compile(*slot.format);
        }
        return *slot.format;
    }

    // ICU's fields of a day, numbered as the header says, unchecked.
    CalendarDate icuFields(WorldCalendar id, std::int32_t serialDay, std::int32_t& extendedYear) {
        icu::Calendar& cal = calendar(id);
        UErrorCode status = U_ZERO_ERROR;
        cal.setTime(UDateOfDay(serialDay), status);
        CalendarDate date;
        // Handed back besides the date because the Japanese check needs the Gregorian year, which
        // the year of an era does not tell.
        extendedYear = cal.get(UCAL_EXTENDED_YEAR, status);
        date.month = cal.get(UCAL_MONTH, status) + 1;
        date.day = cal.get(UCAL_DATE, status);
        switch (id) {
            case WorldCalendar::Chinese:
                // The extended year 4663 becomes 2026.
                date.year = extendedYear - kChineseYearOffset;
                date.leapMonth = cal.get(UCAL_IS_LEAP_MONTH, status) != 0;
                break;
            case WorldCalendar::Dangi:
                date.year = extendedYear - kDangiYearOffset;
                date.leapMonth = cal.get(UCAL_IS_LEAP_MONTH, status) != 0;
                break;
            case WorldCalendar::Japanese:
            case WorldCalendar::Roc:
            case WorldCalendar::Coptic:
            case WorldCalendar::Ethiopic:
                date.era = cal.get(UCAL_ERA, status);
                date.year = cal.get(UCAL_YEAR, status);
                break;
            // The extended year of this calendar is the Gregorian one, 543 less than the year it
            // writes, so the year field is read instead.
            case WorldCalendar::Buddhist: date.year = cal.get(UCAL_YEAR, status); break;
            default: date.year = extendedYear; break;
        }
        // One check is enough: ICU's functions do nothing once the status holds an error, so the
        // first failure lasts until here.
        if (U_FAILURE(status)) Fail(u"ICU could not convert " + IsoText(serialDay) + u" to the " + InfoOf(id).name + u" calendar.");
        return date;
    }

    // Empty when the calendar expresses the day; else why not.
    static std::u16string unexpressed(WorldCalendar id, std::int32_t serialDay) {
        const CalendarInfo& info = InfoOf(id);
        if (serialDay < info.firstDay) return IsoText(serialDay) + u" is before the epoch of the " + info.name + u" calendar.";
        if (serialDay <= info.lastDay) return {};
        if (IsLunisolar(id))
            return IsoText(serialDay) + u" is after the end of the " + info.name + u" calendar as ICU computes it (2600).";
        return IsoText(serialDay) + u" is after the end of the " + info.name + u" calendar's table of months.";
    }

    CalendarDate toCalendar(WorldCalendar id, std::int32_t serialDay) override {
        CheckSerialDay(serialDay);
        if (id == WorldCalendar::Hebrew) {
            const hebrew::Date h = HebrewOfDay(serialDay);
            return {static_cast<std::int32_t>(h.year), h.month, h.day};
        }
        // Comes before the cached month, so that a month read from ICU can never answer for a day
        // the table covers.
        if (id == WorldCalendar::Chinese)
            if (const std::optional<CalendarDate> date = TableChinese(serialDay)) return *date;
        Slot& slot = slots[static_cast<std::size_t>(id)];
        // A day of the month read last: every month has at least as many days as minimumLength.
        if (slot.seenStart != kNoDay && serialDay >= slot.seenStart && serialDay - slot.seenStart < slot.seenMinimumLength) {
            CalendarDate date = slot.seenFirst;
            // With a month that begins on day 100 and a sure length of 29, days 100 to 128 are
            // answered here and day 105 is the 6th. Day 129 goes to ICU, since it may be a 30th or
            // the next month's first.
            date.day = 1 + (serialDay - slot.seenStart);
            return date;
        }
        if (const std::u16string why = unexpressed(id, serialDay); !why.empty()) Fail(why);
        std::int32_t extendedYear = 0;
        const CalendarDate date = icuFields(id, serialDay, extendedYear);
        // Japanese eras change within a month, so its months are never taken as a whole.
        if (id != WorldCalendar::Japanese) {
            // A 12th on serial day 46000 puts the month's start on 45989, so one reading serves
            // for days before it as well as after it.
            slot.seenStart = serialDay - (date.day - 1);
            slot.seenFirst = date;
            slot.seenFirst.day = 1;
            const bool epagomenal = (id == WorldCalendar::Coptic || id == WorldCalendar::Ethiopic) && date.month == 13;
            // The short month has 5 or 6 days; taking the usual 30 would carry it on into the new
            // year.
            slot.seenMinimumLength = epagomenal ? 5 : InfoOf(id).shortestMonth;
        }
        return date;
    }

    std::u16string monthName(WorldCalendar id, const CalendarDate& date) override {
        if (id == WorldCalendar::Hebrew) {
            // The symbols belong to the formatter in the slot, which is made here if it does not
            // exist yet.
            const icu::DateFormatSymbols* symbols = format(id).getDateFormatSymbols();
            std::int32_t count = 0;
            const icu::UnicodeString* months = symbols->getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
            // The name depends on the year as well: month 7 is Adar II in a leap year and Nisan in
            // a common one.
            const int index = IcuHebrewMonthIndex(date.year, date.month);
            return index >= 0 && index < count ? FromIcu(months[index]) : Number(date.month);
        }
        const icu::DateFormatSymbols* symbols = format(id).getDateFormatSymbols();
        std::int32_t count = 0;
        const icu::UnicodeString* months = symbols->getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
        // A month without a name is written as its number, so a message about it can still be
        // formed.
        std::u16string name = date.month >= 1 && date.month <= count ? FromIcu(months[date.month - 1]) : Number(date.month);
        return date.leapMonth ? u"leap " + name : name;  // for the messages, which are English
    }

    std::u16string monthText(WorldCalendar id, const CalendarDate& date) {
        return monthName(id, date) + u" " + Number(date.year);
    }

    // Checks a date and gives its day. Hebrew dates are checked part by part and computed here,
    // the others by icuDayOf; both arrive at the one range check at the end.
    std::int32_t fromCalendar(WorldCalendar id, const CalendarDate& date) override {
        const CalendarInfo& info = InfoOf(id);
        // Named only when a message needs it: a conversion that succeeds allocates nothing.
        const auto calendarName = [&info] { return std::u16string(info.name); };
        // Comes first, so that the year offsets and the day sums below work on small numbers and
        // cannot overflow.
        if (date.year < -20000 || date.year > 20000)
            Fail(u"Year " + Number(date.year) + u" out of range: the " + calendarName() + u" dates of the years 1 to 9999 end long before it.");
        std::int64_t serial = 0;
        if (id == WorldCalendar::Hebrew) {
            if (date.year < 1) Fail(u"Year " + Number(date.year) + u" out of range: Hebrew years begin with 1.");
            // The month is checked before the day because the number of days is asked for a month
            // that must exist.
            const int months = hebrew::MonthsInYear(date.year);
            if (date.month < 1 || date.month > months)
                Fail(u"Month " + Number(date.month) + u" out of range: the Hebrew year " + Number(date.year) + u" has " +
                     Number(months) + u" months.");
            const int days = hebrew::DaysInMonth(date.year, date.month);
            if (date.day < 1 || date.day > days)
                Fail(u"Day " + Number(date.day) + u" out of range: " + monthText(id, date) + u" has " + Number(days) + u" days.");
            if (date.leapMonth) Fail(u"The Hebrew calendar has no leap month flag: Adar I is month 6 of a leap year.");
            serial = hebrew::FixedOf({date.year, date.month, date.day}) - kDayZeroOffset;
        } else {
            serial = icuDayOf(id, date);
        }
        // Compared in 64 bits, before the cast that follows could cut a far day down to a wrong
        // one.
        if (serial < kFirstSerialDay || serial > kLastSerialDay) Fail(u"The date lies outside the years 1 to 9999.");
        return static_cast<std::int32_t>(serial);
    }

    // The serial day of a date of an ICU calendar, checked; may lie outside the years 1..9999.
    std::int64_t icuDayOf(WorldCalendar id, const CalendarDate& date) {
        const std::int64_t day = icuDayOfUnchecked(id, date);
        // A Chinese date of 1899 or 2100 that ICU places within the table's years is not one.
        const bool tableYear = date.year >= kFirstTableYear && date.year <= kLastTableYear;
        // Such a day already has a date of its own from the table; letting this one pass would
        // give it two, and it would not read back as written.
        if (id == WorldCalendar::Chinese && !tableYear && day >= kChineseYears[0].newYear && day < kTableEnd)
            Fail(u"Day " + Number(date.day) + u" out of range: " + monthText(id, date) + u" ends before it.");
        return day;
    }

    // Places a date and refuses one that does not exist, but leaves days outside the range to
    // fromCalendar. Table years are summed directly, Japanese dates are read back singly, and for
    // the others the whole month is placed, measured and kept in the slot.
    std::int64_t icuDayOfUnchecked(WorldCalendar id, const CalendarDate& date) {
        const auto calendarName = [id] { return std::u16string(InfoOf(id).name); };
        const bool lunisolar = id == WorldCalendar::Chinese || id == WorldCalendar::Dangi;
        // Twelve for the lunisolar calendars too: their thirteenth month repeats a number and is
        // told by the leap flag.
        const int maxMonth = id == WorldCalendar::Coptic || id == WorldCalendar::Ethiopic ? 13 : 12;
        if (date.month < 1 || date.month > maxMonth)
            Fail(u"Month " + Number(date.month) + u" out of range: the " + calendarName() + u" year has " + Number(maxMonth) +
                 u" months.");
        // A first bound only; the real length of the month is tested further down. It also keeps a
        // Japanese day from rolling over by more than one month.
        if (date.day < 1 || date.day > 31)
            Fail(u"Day " + Number(date.day) + u" out of range: no " + calendarName() + u" month has " + Number(date.day) + u" days.");
        if (date.leapMonth && !lunisolar) Fail(u"The " + calendarName() + u" calendar has no leap months.");
        if (id == WorldCalendar::Chinese && date.year >= kFirstTableYear && date.year <= kLastTableYear) {
            const ChineseYear& year = kChineseYears[date.year - kFirstTableYear];
            const int index = TableIndex(year, date.month, date.leapMonth);
            if (index < 0)
                Fail(u"The Chinese year " + Number(date.year) + u" has no leap month " + Number(date.month) + u".");
            // The length is that of the place in the year, so a leap month and the month of the
            // same number may differ.
            if (date.day > LengthOf(year, index))
                Fail(u"Day " + Number(date.day) + u" out of range: " + monthText(id, date) + u" has " +
                     Number(LengthOf(year, index)) + u" days.");
            // With leap month 6 the 1st of month 7 has place 7, so seven months are added to the
            // new year, the leap month among them.
            std::int64_t day = year.newYear + date.day - 1;
            for (int i = 0; i < index; ++i) day += LengthOf(year, i);
            return day;
        }
        icu::Calendar& cal = calendar(id);
        Slot& slot = slots[static_cast<std::size_t>(id)];
        CalendarDate first = date;
        first.day = 1;
        // An era given for a calendar without eras is ignored; -1 is what icuFields reports there,
        // which the comparison of the two dates relies on.
        if (!HasEras(id)) first.era = -1;
        else if (date.era == kLatestEra || date.era == -1) first.era = slot.latestEra;
        if (HasEras(id) && (first.era < 0 || first.era > slot.latestEra))
            Fail(u"Era " + Number(date.era) + u" out of range: the " + calendarName() + u" eras are 0 to " + Number(slot.latestEra) +
                 u".");
        // Further days of the same month need no call to ICU, only the checks and the sum at the
        // end.
        if (!(slot.monthKnown && slot.month == first)) {
            // A refusal below leaves by an exception, and the half-filled cache must not pass for
            // a known month afterwards.
            slot.monthKnown = false;
            // Fields left from an earlier day would mix with those set now, and the time of day
            // must be none.
            cal.clear();
            switch (id) {
                // The counterpart of the reading in icuFields: a field read there for the year
                // must be the one set here.
                case WorldCalendar::Chinese: cal.set(UCAL_EXTENDED_YEAR, date.year + kChineseYearOffset); break;
                case WorldCalendar::Dangi: cal.set(UCAL_EXTENDED_YEAR, date.year + kDangiYearOffset); break;
                case WorldCalendar::Japanese:
                case WorldCalendar::Roc:
                case WorldCalendar::Coptic:
                case WorldCalendar::Ethiopic:
                    // The resolved era and not date.era, which may be kLatestEra and is no era of
                    // ICU's.
                    cal.set(UCAL_ERA, first.era);
                    cal.set(UCAL_YEAR, date.year);
                    break;
                case WorldCalendar::Buddhist: cal.set(UCAL_YEAR, date.year); break;
                default: cal.set(UCAL_EXTENDED_YEAR, date.year); break;
            }
            cal.set(UCAL_MONTH, date.month - 1);
            if (lunisolar) cal.set(UCAL_IS_LEAP_MONTH, date.leapMonth ? 1 : 0);
            // Japanese eras begin within a month: its dates are read back day by day below.
            cal.set(UCAL_DATE, id == WorldCalendar::Japanese ? date.day : 1);
            UErrorCode status = U_ZERO_ERROR;
            // The first day of the month in both cases; for a Japanese date the days before it are
            // taken off again.
            const std::int64_t start = DayOfUDate(cal.getTime(status)) - (id == WorldCalendar::Japanese ? date.day - 1 : 0);
            if (U_FAILURE(status)) Fail(u"ICU could not convert the " + calendarName() + u" date.");
            // This branch leaves by a return or an exception, so the month cache is never filled
            // for the Japanese calendar.
            if (id == WorldCalendar::Japanese) {
                const std::int64_t day = start + date.day - 1;
                // Too far out to be read back as a serial day; the caller refuses it with its own
                // message.
                if (day < kFirstSerialDay || day > kLastSerialDay) return day;
                std::int32_t extendedYear = 0;
                const CalendarDate back = icuFields(id, static_cast<std::int32_t>(day), extendedYear);
                CalendarDate wanted = first;
                wanted.day = date.day;
                // 30 February comes back as a day in March, so the month differs and the day was
                // too large.
                if (back.month != date.month || back.day != date.day) {
                    // A day past the month's end rolls into the next month of the same Gregorian year.
                    const int days = DaysInMonth(date.month, quillory::IsLeapYear(extendedYear));
                    Fail(u"Day " + Number(date.day) + u" out of range: " + monthText(id, first) + u" has " + Number(days) + u" days.");
                }
                // The day exists but belongs to another era or year: 1 May of Heisei 31 is 1 May
                // 2019 and reads back as Reiwa 1, so it is refused.
                if (!(back == wanted))
                    Fail(u"Year " + Number(date.year) + u" out of range: " + Number(date.year) + u"-" + Number(date.month) + u"-" +
                         Number(date.day) + u" is not a day of the era " + Number(first.era) + u" of the Japanese calendar.");
                if (const std::u16string why = unexpressed(id, static_cast<std::int32_t>(day)); !why.empty())
                    Fail(why);
                return day;
            }
            // A month wholly outside the years 1 to 9999 is refused by the caller; one that straddles
            // an end is read back and measured like any other, so that its day 31 is no day of the range.
            if (start + 31 < kFirstSerialDay || start > kLastSerialDay) return start + date.day - 1;
            // ICU rolls a month that does not exist over into the next one: read its first day back.
            std::int32_t extendedYear = 0;
            const CalendarDate atStart = icuFields(id, static_cast<std::int32_t>(start), extendedYear);
            // Every field must come back as set, the era and the leap flag included. What the
            // calendar has tells which part to blame in the message.
            if (!(atStart == first)) {
                if (lunisolar && date.leapMonth)
                    Fail(u"The " + calendarName() + u" year " + Number(date.year) + u" has no leap month " + Number(date.month) + u".");
                if (HasEras(id))
                    Fail(u"Year " + Number(date.year) + u" out of range: it is not a year of the era " + Number(first.era) +
                         u" of the " + calendarName() + u" calendar.");
                Fail(u"Month " + Number(date.month) + u" out of range: the " + calendarName() + u" year " + Number(date.year) +
                     u" has fewer months.");
            }
            // The start is raised to the first serial day because a month may straddle it. January
            // of the Julian year 1 begins two days earlier, yet its 3rd is day one of the range
            // and must convert. The reason is kept and not raised, so that a wrong day number is
            // reported first.
            slot.monthExpressed = unexpressed(id, static_cast<std::int32_t>(std::max<std::int64_t>(start, kFirstSerialDay)));
            // The month's length: from its first day to the next first day.
            const bool epagomenal = (id == WorldCalendar::Coptic || id == WorldCalendar::Ethiopic) && date.month == 13;
            // Counting starts from the length the month surely has. For a month of 30 days, start
            // + 29 still reads as the 30th and start + 30 as a 1st, which ends the loop after two
            // readings.
            int length = epagomenal ? 5 : InfoOf(id).shortestMonth;
            while (length < 31 && icuFields(id, static_cast<std::int32_t>(start + length), extendedYear).day != 1)
                ++length;
            slot.month = first;
            slot.monthStart = start;
            slot.monthLength = length;
            // Set last, once the key, the start, the length and the reason all belong to the same
            // month.
            slot.monthKnown = true;
        }
        if (date.day > slot.monthLength)
            Fail(u"Day " + Number(date.day) + u" out of range: " + monthText(id, first) + u" has " + Number(slot.monthLength) +
                 u" days.");
        // A month the calendar cannot express is cached like the others, so asking again fails
        // without ICU.
        if (!slot.monthExpressed.empty()) Fail(slot.monthExpressed);
        return slot.monthStart + date.day - 1;
    }

    bool isLeapYear(WorldCalendar id, const CalendarDate& date) override {
        if (id == WorldCalendar::Hebrew) return hebrew::IsLeapYear(date.year);
        // Table years are judged by the table, since ICU may disagree with it about the months.
        if (id == WorldCalendar::Chinese && date.year >= kFirstTableYear && date.year <= kLastTableYear)
            return kChineseYears[date.year - kFirstTableYear].leapMonth != 0;
        icu::Calendar& cal = calendar(id);
        std::int32_t extendedYear = date.year;
        switch (id) {
            case WorldCalendar::Chinese: extendedYear += kChineseYearOffset; break;
            case WorldCalendar::Dangi: extendedYear += kDangiYearOffset; break;
            // 2569 becomes 2026, the year whose length ICU is asked for.
            case WorldCalendar::Buddhist: extendedYear -= 543; break;
            case WorldCalendar::Japanese:
            case WorldCalendar::Roc:
            case WorldCalendar::Coptic:
            case WorldCalendar::Ethiopic: {
                // The era's year to ICU's extended year, through ICU.
                UErrorCode status = U_ZERO_ERROR;
                cal.clear();
                // A negative era, whether -1 or kLatestEra, means the latest one, as in the
                // conversion to a day.
                cal.set(UCAL_ERA, date.era < 0 ? slots[static_cast<std::size_t>(id)].latestEra : date.era);
                cal.set(UCAL_YEAR, date.year);
                cal.set(UCAL_MONTH, 0);
                cal.set(UCAL_DATE, 1);
                extendedYear = cal.get(UCAL_EXTENDED_YEAR, status);
                break;
            }
            default: break;
        }
        // One comparison covers both kinds of leap year: a leap day gives 366 against 365, while
        // Chinese years of 353 to 355 or 383 to 385 days fall on either side of 360.
        return CalendarHooks::YearLength(cal, extendedYear) > InfoOf(id).commonYearDays;
    }

    CalendarReading read(WorldCalendar id, std::int32_t serialDay) override {
        CalendarReading reading;
        // Goes first, so that a day the calendar cannot express raises before texts are asked for.
        reading.date = toCalendar(id, serialDay);
        reading.text = text(id, serialDay);
        // Hebrew dates have neither an era name nor a cyclic year to fill in.
        if (id != WorldCalendar::Hebrew) {
            const icu::DateFormatSymbols* symbols = format(id).getDateFormatSymbols();
            icu::Calendar& cal = calendar(id);
            UErrorCode status = U_ZERO_ERROR;
            cal.setTime(UDateOfDay(serialDay), status);
            std::int32_t count = 0;
            if (HasEras(id)) {
                const icu::UnicodeString* eras = symbols->getEras(count);
                if (reading.date.era >= 0 && reading.date.era < count) reading.eraName = FromIcu(eras[reading.date.era]);
            }
            if (id == WorldCalendar::Chinese || id == WorldCalendar::Dangi) {
                const icu::UnicodeString* names =
                    symbols->getYearNames(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
                // For 2026, 2022 modulo 60 is 42, the 43rd name, bing-wu. The added 60 keeps years
                // before 4 from giving a negative index: year 3 gives 59.
                const int cycleYear = ((reading.date.year - 4) % 60 + 60) % 60;  // 1984 is jia-zi, the first
                if (names && cycleYear < count) reading.cyclicYear = FromIcu(names[cycleYear]);
            }
        }
        reading.leapYear = isLeapYear(id, reading.date);
        return reading;
    }

    // Whether ICU's Chinese calendar has the table's month of a date on the same days: its first
    // and last days read the same in ICU. Found once per table year, a bit per month.
    std::array<std::uint16_t, std::size(kChineseYears)> agreeing{};
    // Kept apart from the bits, because a year in which no month agrees has no bit set either.
    std::array<bool, std::size(kChineseYears)> agreeingKnown{};
    bool icuAgrees(const CalendarDate& date) {
        // Meant for dates that TableChinese gave; the year is used as an index without a check.
        const std::size_t y = static_cast<std::size_t>(date.year - kFirstTableYear);
        const ChineseYear& year = kChineseYears[y];
        if (!agreeingKnown[y]) {
            icu::Calendar& cal = calendar(WorldCalendar::Chinese);
            std::int32_t start = year.newYear;
            for (int i = 0; i < MonthsOf(year); ++i) {
                const int length = LengthOf(year, i);
                const auto reads = [&](std::int32_t day, int dayOfMonth) {
                    UErrorCode status = U_ZERO_ERROR;
                    cal.setTime(UDateOfDay(day), status);
                    // The same numbering as in TableChinese: with leap month 6, places 5 and 6 are
                    // both month 6 and place 7 is month 7.
                    const int month = year.leapMonth && i >= year.leapMonth ? i : i + 1;
                    const bool leap = year.leapMonth && i == year.leapMonth;
                    return cal.get(UCAL_EXTENDED_YEAR, status) == date.year + kChineseYearOffset &&
                           cal.get(UCAL_MONTH, status) == month - 1 && (cal.get(UCAL_IS_LEAP_MONTH, status) != 0) == leap &&
                           cal.get(UCAL_DATE, status) == dayOfMonth && U_SUCCESS(status);
                };
                // The days between two matching ends must match as well. Should ICU give the month
                // a further day, the table's days still read the same, so the bit holds for them.
                if (reads(start, 1) && reads(start + length - 1, length)) agreeing[y] |= static_cast<std::uint16_t>(1u << i);
                start += length;
            }
            agreeingKnown[y] = true;
        }
        // A date from the table has a place in its year, so the shift is never by -1.
        return (agreeing[y] >> TableIndex(year, date.month, date.leapMonth)) & 1;
    }

    // Where ICU's own calendar has a Chinese date, the instant of it; none where ICU lacks it.
    std::optional<UDate> icuInstantOf(WorldCalendar id, const CalendarDate& date) {
        icu::Calendar& cal = calendar(id);
        UErrorCode status = U_ZERO_ERROR;
        cal.clear();
        cal.set(UCAL_EXTENDED_YEAR, date.year + kChineseYearOffset);
        cal.set(UCAL_MONTH, date.month - 1);
        cal.set(UCAL_IS_LEAP_MONTH, date.leapMonth ? 1 : 0);
        cal.set(UCAL_DATE, date.day);
        const UDate time = cal.getTime(status);
        // Setting the instant again makes ICU work out the fields from it, so the comparison tests
        // the date it arrived at and not the values just put in.
        cal.setTime(time, status);
        const bool same = cal.get(UCAL_EXTENDED_YEAR, status) == date.year + kChineseYearOffset &&
                          cal.get(UCAL_MONTH, status) == date.month - 1 &&
                          (cal.get(UCAL_IS_LEAP_MONTH, status) != 0) == date.leapMonth && cal.get(UCAL_DATE, status) == date.day;
        // A 30th in a month to which ICU gives 29 days rolls over into the next month and ends
        // here.
        if (U_FAILURE(status) || !same) return std::nullopt;
        return time;
    }


    // The folded names of the months of the calendars with names of their own, in the book's
    // locale and then in English, each with its calendar and ICU's month index: formats' and
    // stand-alone, wide and abbreviated. Gathered from the formatters' symbols the first time a
    // name is looked up, the first calendar and index of a name kept; never changed after.
    std::optional<std::unordered_map<std::u16string, std::pair<WorldCalendar, int>>> monthNames;

    // The calendar and ICU's month index of a month's name, in English or the book's locale.
    std::optional<std::pair<WorldCalendar, int>> monthNamed(std::u16string_view name, WorldCalendar islamic) override {
        if (!monthNames) {
            // The order decides who keeps a name that two calendars share. One Islamic calendar
            // stands for the three, and calendars with Gregorian month names are left out, so that
            // "December" is not taken for theirs.
            static constexpr WorldCalendar kNamed[] = {WorldCalendar::Hebrew, WorldCalendar::IslamicCivil, WorldCalendar::Persian,
                                                       WorldCalendar::Coptic, WorldCalendar::Ethiopic, WorldCalendar::Indian};
            std::unordered_map<std::u16string, std::pair<WorldCalendar, int>> names;
            // The book's own locale goes first, so its meaning of a name wins over the English
            // one.
            for (IcuCalendarBook* book : {this, english()}) {
                for (const WorldCalendar c : kNamed) {
                    const icu::DateFormatSymbols* symbols = book->format(c).getDateFormatSymbols();
                    for (const auto context : {icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::STANDALONE}) {
                        for (const auto width : {icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::ABBREVIATED}) {
                            std::int32_t count = 0;
                            const icu::UnicodeString* months = symbols->getMonths(count, context, width);
                            // The index is kept as ICU has it, for Hebrew including the separate
                            // Adar entries, and ReadDate turns it into our month number.
                            for (std::int32_t i = 0; i < count; ++i)
                                names.try_emplace(FoldedMonthName(FromIcu(months[i])), c, static_cast<int>(i));
                        }
                    }
                }
            }
            // Stored only when complete: if a formatter cannot be made, the member stays empty and
            // the next lookup gathers the names again.
            monthNames = std::move(names);
        }
        // Folded by the same function as the stored names; a change to the folding affects both
        // sides alike.
        const auto found = monthNames->find(FoldedMonthName(name));
        if (found == monthNames->end()) return std::nullopt;
        const auto [c, index] = found->second;
        // The three Islamic calendars number their months alike, so the index found for the civil
        // one holds in the variant asked for.
        return std::pair{c == WorldCalendar::IslamicCivil ? islamic : c, index};
    }

    std::unique_ptr<IcuCalendarBook> englishBook;
    // A second book for its English formatters alone. Only monthNamed asks for it, and it is not
    // asked to look up names itself, so it makes no further book.
    IcuCalendarBook* english() {
        if (!englishBook) englishBook = std::make_unique<IcuCalendarBook>("en");
        return englishBook.get();
    }

    std::u16string text(WorldCalendar id, std::int32_t serialDay) override {
        if (id == WorldCalendar::Hebrew) {
            CheckSerialDay(serialDay);
            // Must come before the next line: making the formatter is what compiles the slot's
            // hebrewPattern.
            icu::SimpleDateFormat& f = format(id);
            return slots[static_cast<std::size_t>(id)].hebrewPattern.render(*f.getDateFormatSymbols(), HebrewOfDay(serialDay), serialDay);
        }
        CheckSerialDay(serialDay);
        if (const std::u16string why = unexpressed(id, serialDay); !why.empty()) Fail(why);
        UDate time = UDateOfDay(serialDay);
        if (id == WorldCalendar::Chinese) {
            const std::optional<CalendarDate> date = TableChinese(serialDay);
            // Where ICU agrees about the month, or the day lies outside the table, the day's own
            // instant gives the right text.
            if (date && !icuAgrees(*date)) {
                // ICU's text of the instant ICU gives this date, where ICU has the date at all.
                const std::optional<UDate> instant = icuInstantOf(id, *date);
                // ICU has no such day, for instance a 30th where its month ends on the 29th, so
                // the text is put together from the month's name and the numbers.
                if (!instant) return monthName(id, *date) + u" " + Number(date->day) + u", " + Number(date->year);
                // The instant of another day, chosen because ICU writes the table's date for it.
                time = *instant;
            }
        }
        icu::UnicodeString out;
        format(id).format(time, out);
        return FromIcu(out);
    }

    std::u16string displayName(WorldCalendar calendar) override {
        if (calendar == WorldCalendar::Julian) return u"Julian Calendar";  // CLDR has no name for it
        const std::string name = std::string("und@calendar=") + InfoOf(calendar).icuType;
        UChar buffer[160];
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length = uloc_getDisplayKeywordValue(name.c_str(), "calendar", locale.c_str(), buffer, 160, &status);
        // On overflow ICU reports the length it would need, which is over 160, so the buffer is
        // not read then. The English name from the table stands in.
        if (U_FAILURE(status) || length <= 0 || length > 160) return std::u16string(InfoOf(calendar).name) + u" Calendar";
        // Built with the length, since a name that fills the buffer exactly has no closing zero.
        return std::u16string(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(length));
    }
};

}  // namespace

// The way in from outside: the class stays private to this module and callers see only the
// CalendarEngine interface. No ICU calendar is made until a method needs one.
std::unique_ptr<CalendarEngine> NewIcuCalendarEngine(const std::string& locale) {
    return std::make_unique<IcuCalendarBook>(locale);
}

}  // namespace quillory
