/*
 * Reads a typed date, with optional time and offsets, into a date-time value. ReadDate tries the
 * plain ISO forms, then the context's other calendars, then the Reader, which reads an optional
 * point (a date, a word or a time) and applies the offset groups after it from left to right. All
 * Reader methods share one Scanner position: those ending in Ahead look and leave it where it was,
 * while the reading ones move it past what they took. Inside the Reader, moments are millisecond
 * counts based on day numbers and become a DateTime at the end. Problems are thrown as
 * DateReadError with the column they concern.
 */
#include "toolkit/date_reader.h"

#include <optional>
#include <vector>

#include "toolkit/calendar_facts.h"
#include "toolkit/date_reader_text.h"
#include "toolkit/date_reader_words.h"
#include "toolkit/plain_iso.h"

namespace quillory {

// The column is kept beside the message, so a caller can point into the text without taking the
// message apart.
DateReadError::DateReadError(std::u16string message, int column)
    : ConversionError(std::move(message)), column_(column) {}

// Puts into words the order that a reading reports. Whatever is neither day first nor year first
// falls to month, day, year.
std::u16string ShortDateOrderNote(DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear:
            return u"Read in the locale's order: day, month, year";
        case DateOrder::YearMonthDay:
            return u"Read in the locale's order: year, month, day";
        default:
            return u"Read in the locale's order: month, day, year";
    }
}

namespace {

using reader_text::Decimal;
using reader_text::ForMessage;
using reader_text::Number;
using reader_text::Scanner;
using reader_words::Unit;

constexpr std::int64_t kFirstDay = 1;         // 1 January 0001, as a day number
constexpr std::int64_t kLastDay = 3'652'059;  // 31 December 9999
// A count is the day number times kMsPerDay plus the milliseconds of the day, so the first valid
// count is one whole day, not 0.
constexpr std::int64_t kFirstCount = kFirstDay * kMsPerDay;
// The last millisecond of 31 December 9999: the start of the day after it, less one.
constexpr std::int64_t kLastCount = (kLastDay + 1) * kMsPerDay - 1;
// Ties the day numbers to the serial days of DateTime: 3,652,059 - 2,958,465 makes kDayZeroOffset
// 693,594. Adding it turns a serial day into a day number.
static_assert(kLastDay - kDayZeroOffset == 2'958'465, "31 December 9999 is day 2958465");

constexpr std::u16string_view kRangeHint = u"years 1 to 9999 only";
constexpr std::u16string_view kPointHint =
    u"expected a date, a word such as today or next friday, or an offset such as +3d";

// Builds "problem at column N: hint", leaving out the colon when there is no hint. Since it does
// not return, callers may end on it without a return value.
[[noreturn]] void Fail(int column, std::u16string_view problem, std::u16string_view hint = {}) {
    std::u16string message(problem);
    message += u" at column ";
    message += Decimal(column);
    if (!hint.empty()) {
        message += u": ";
        message += hint;
    }
    throw DateReadError(std::move(message), column);
}

[[noreturn]] void OutOfRange(int column) { Fail(column, u"Date out of range", kRangeHint); }

std::u16string Quote(std::u16string_view text) { return u"'" + ForMessage(text) + u"'"; }

// The reader counts days by day number (1 January 0001 is 1), as its millisecond counts do, and
// weekdays 1 = Monday .. 7 = Sunday, as its names and the context's first day do.
Weekday WeekdayOf(std::int64_t dayNumber) { return Day::FromDayNumber(dayNumber).weekday(); }
Weekday MondayOne(int weekday) { return Weekday::FromMondayOne(weekday); }

// A valid date of the years 1 to 9999.
std::int64_t DayNumberOf(std::int64_t year, std::int64_t month, std::int64_t day) {
    // The casts narrow without checking, so the parts must be checked before, as checkedDate and
    // validDate do, or come from a date already known.
    return DayOf(year, static_cast<int>(month), static_cast<int>(day)).dayNumber();
}

// The millisecond count of a value of the years 1 to 9999; none for anything else.
std::optional<std::int64_t> CountInRange(DateTime value) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too. It also
    // keeps huge values away from the conversion. The lower bound is one day looser than 1 January
    // 0001, and the exact test on the count follows.
    if (!(value > -static_cast<double>(kDayZeroOffset) && value < static_cast<double>(kLastDay - kDayZeroOffset + 1)))
        return std::nullopt;
    const std::int64_t count = MillisecondCount(value);
    if (count < kFirstCount || count > kLastCount) return std::nullopt;
    return count;
}

// What a text names before its offsets: a millisecond count and whether it holds a time.
struct Point {
    // Day number times kMsPerDay plus the milliseconds of the day.
    std::int64_t count;
    // Whether a time was written, not whether it differs from midnight: "today 00:00" sets it.
    bool hasTime;
};

// The terms of one offset group, each kind summed; magnitudes, the sign apart.
struct Offset {
    // Where the group begins in the text; a result outside the years 1 to 9999 is reported here.
    int column = 0;
    // One sign for the whole group: "-1y 2m" goes back 14 months.
    int sign = 1;
    std::int64_t months = 0;
    std::int64_t days = 0;
    // Kept apart from days because the context's function moves them, not plain addition.
    std::int64_t workingDays = 0;
    // Column of the group's last working-day term, for an error that the context's function
    // raises.
    int workingDaysColumn = 0;
    std::int64_t milliseconds = 0;
    // Set by any term of hours, minutes or seconds, even a zero one, so "+0h" starts from now
    // rather than from midnight today.
    bool hasTime = false;
};

// How a unit adds to an offset. A sum beyond its limit cannot stay within the years 1 to 9999.
struct UnitRule {
    // The field of Offset that the unit adds to. Units that share a field are summed together: "1w
    // 2d" makes 9 days.
    std::int64_t Offset::*sum;
    std::int64_t factor;
    // Counted in the field's own measure, after the factor: for years it is 120,000 months, so
    // 10,000 years is the largest count let through.
    std::int64_t limit;
};

// Maps each unit to one of four sums, with seconds as the default case. The limits cover the full
// span of valid dates and are small enough that the later sums and products fit 64 bits.
UnitRule RuleOf(Unit unit) {
    constexpr std::int64_t kMonths = 12 * 10'000;
    constexpr std::int64_t kDays = kLastDay;
    constexpr std::int64_t kMilliseconds = kLastCount - kFirstCount;
    switch (unit) {
        case Unit::Years:
            return {&Offset::months, 12, kMonths};
        case Unit::Months:
            return {&Offset::months, 1, kMonths};
        case Unit::Weeks:
            return {&Offset::days, 7, kDays};
        case Unit::Days:
            return {&Offset::days, 1, kDays};
        case Unit::WorkingDays:
            return {&Offset::workingDays, 1, kDays};
        case Unit::Hours:
            return {&Offset::milliseconds, 3'600'000, kMilliseconds};
        case Unit::Minutes:
            return {&Offset::milliseconds, 60'000, kMilliseconds};
        default:
            return {&Offset::milliseconds, 1'000, kMilliseconds};
    }
}

// Reads one text once: read() uses up the Scanner and may set order_, so a second text needs a new
// Reader. It holds references to the context and its settings, which must outlive it.
class Reader {
public:
    // The clock is taken once, so every "today" within a text means the same day. A clock outside
    // the years 1 to 9999 is no error yet: "16 Dec 2026" still reads, and only a text that needs
    // the clock fails.
    Reader(std::u16string_view text, const DateReaderContext& context)
        : context_(context), fs_(context.settings), in_(text), now_(CountInRange(context.now)) {}

    DateReading read() {
        in_.skipBlanks();
        if (in_.atEnd()) Fail(in_.column(), u"Expected a date", u"such as 2026-12-16, 16 Dec 2026, today or +3d");
        const int column = in_.column();
        std::optional<Point> point = this->point();
        // Returns only when the whole text has been used; anything left over raises there.
        const std::vector<Offset> offsets = this->offsets(point.has_value());
        bool timeOffsets = false;
        for (const Offset& offset : offsets) timeOffsets = timeOffsets || offset.hasTime;
        // Without a point, the base depends on the units: "+3d" counts from midnight today and
        // gives a date, while "+3h" or "+1d 2h" counts from this moment and gives a time as well.
        if (!point) point = timeOffsets ? Point{nowCount(column), true} : Point{today(column) * kMsPerDay, false};
        // The order of the groups matters. "31 Jan 2026 +1m -1d" goes to 28 and then 27 February,
        // while "-1d +1m" goes to 30 January and then 28 February.
        for (const Offset& offset : offsets) point->count = apply(point->count, offset);
        return {FromMillisecondCount(point->count), point->hasTime || timeOffsets, order_};
    }

private:
    // ---- The clock reading -------------------------------------------------------------------

    std::int64_t nowCount(int column) const {
        // The column is that of the word or number that needed the clock, so the error points
        // there.
        if (!now_) OutOfRange(column);
        return *now_;
    }
    // The division drops the time of day and leaves the day number.
    std::int64_t today(int column) const { return nowCount(column) / kMsPerDay; }
    int thisYear(int column) const { return DateOfDayNumber(today(column)).year; }

    // A day number moved by `days`, within the years 1 to 9999.
    static std::int64_t Shifted(std::int64_t dayNumber, std::int64_t days, int column) {
        const std::int64_t moved = dayNumber + days;
        if (moved < kFirstDay || moved > kLastDay) OutOfRange(column);
        return moved;
    }

    // ---- Points ------------------------------------------------------------------------------

    std::optional<Point> point() {
        // A sign begins an offset. No point is returned, and read() then picks now or today as the
        // base.
        if (in_.at(u'+') || in_.at(u'-')) return std::nullopt;
        // Dates go before words, so that "March 16" is not taken for a word without a day. A
        // weekday after the date is checked before dated() looks for a time.
        if (const auto day = calendarDate()) return dated(trailingWeekday(*day));
        // A time alone is that time today. It comes after the dates because a record may separate
        // dates and times with the same character.
        if (timeAhead()) {
            const int column = in_.column();
            return Point{today(column) * kMsPerDay + time(), true};
        }
        if (in_.atLetter()) return wordPoint();
        if (in_.atDigit()) return std::nullopt;  // "3 days ago"
        Fail(in_.column(), u"Unexpected " + Quote(in_.itemAhead()), kPointHint);
    }

    // The day number of a date written with numbers or a month name, when one stands here.
    std::optional<std::int64_t> calendarDate() {
        // The order settles texts that fit several forms: "2026-12-16" is ISO even where the
        // record's date separator is a hyphen. When no form fits, the position has not moved, and
        // point() can try the other readings.
        if (isoAhead()) return isoDate();
        if (shortDateAhead()) return shortDate();
        if (yearFirstAhead()) return yearFirstDate();
        if (monthFirstAhead()) return monthFirstDate();
        if (dayFirstAhead()) return dayFirstDate();
        return std::nullopt;
    }

    // A date, then an optional time after a blank or a T.
    Point dated(std::int64_t dayNumber) {
        Point point{dayNumber * kMsPerDay, false};
        // Kept from before the blanks: without a time they are given back, and what follows is
        // read as if dated() had not looked.
        const std::size_t back = in_.pos();
        // A T counts only with a digit behind it. From then on a time is required, so a broken one
        // is an error here and not a stray word later.
        if ((in_.at(u'T') || in_.at(u't')) && reader_text::IsDigit(in_.peek(1))) {
            in_.skip(in_.peek());
            if (!timeAhead()) Fail(in_.column(), u"Expected a time", u"such as 14:30");
        } else {
            in_.skipBlanks();
        }
        if (timeAhead()) {
            point.count += time();
            point.hasTime = true;
        } else {
            in_.seek(back);
        }
        return point;
    }

    // Each branch takes its word and reads on from there. The word and its column are noted first,
    // because later messages name them after the position has moved.
    std::optional<Point> wordPoint() {
        const int column = in_.column();
        const std::u16string_view word = in_.wordAhead();
        // Now already holds a time, so unlike the day words it does not go through dated().
        if (in_.take(u"now")) return Point{nowCount(column), true};
        if (in_.take(u"today")) return dated(today(column));
        if (in_.take(u"tomorrow")) return dated(Shifted(today(column), 1, column));
        if (in_.take(u"yesterday")) return dated(Shifted(today(column), -1, column));
        if (in_.take(u"in")) {
            // Steps back over "in", because offsets() expects to take it itself at the start of a
            // group such as "in 3 days".
            in_.seek(in_.pos() - word.size());
            return std::nullopt;
        }
        if (in_.take(u"next")) {
            // A period word is tried first, then a holiday, then a weekday. weekdayAfter comes
            // last because it raises when no weekday follows, while the first two return none and
            // restore the position.
            if (const auto day = periodStep(+1, column)) return dated(*day);
            if (const auto day = holidayAfter(HolidayPick::Next, column)) return dated(*day);
            return dated(relativeWeekday(weekdayAfter(word), column, +1));
        }
        if (in_.take(u"this")) {
            if (const auto day = holidayAfter(HolidayPick::ThisYear, column)) return dated(*day);
            return dated(comingWeekday(weekdayAfter(word), column));
        }
        if (in_.take(u"start")) return dated(periodEdge(word, column, false));
        if (in_.take(u"end")) return dated(periodEdge(word, column, true));
        // "easter" alone is this year's Easter Sunday; "easter monday" is a holiday's name.
        if (const auto hit = holidayAhead(); hit && hit->length > word.size())
            return dated(holiday(*hit, HolidayPick::Coming, column));
        if (in_.take(u"easter")) return dated(easter(column));
        // The number 0 stands for "last", which has more meanings than the others: "last month",
        // "last" with a holiday's name, "last friday" and "last friday of march".
        for (const auto& ordinal : reader_words::kOrdinals) {
            if (!in_.take(ordinal.name)) continue;
            if (ordinal.number == 0) {
                if (const auto day = periodStep(-1, column)) return dated(*day);
                if (const auto day = holidayAfter(HolidayPick::Last, column)) return dated(*day);
            }
            const int weekday = weekdayAfter(word);
            // Without "of" it is the weekday before today; with it, the last one in the month
            // named.
            if (ordinal.number == 0 && !ofAhead()) return dated(relativeWeekday(weekday, column, -1));
            return dated(weekdayOfMonth(ordinal.number, weekday, word, column));
        }
        // Reached only when no holiday name longer than the first word stands here, so a holiday
        // that begins with a weekday's name is not cut short.
        if (const auto weekday = weekdayName()) return dated(weekdayLedDate(*weekday, word, column));
        if (const auto hit = holidayAhead()) return dated(holiday(*hit, HolidayPick::Coming, column));
        // A month followed by a number was already taken by calendarDate, so here the day is
        // missing. The message points behind the name.
        if (const auto month = monthName()) {
            in_.seek(in_.pos() + month->length);
            Fail(in_.column(), u"Expected a day after " + Quote(word), u"such as " + std::u16string(word) + u" 16");
        }
        Fail(column, u"Unknown word " + Quote(word), kPointHint);
    }

    // ---- ISO 8601 ----------------------------------------------------------------------------

    bool isoAhead() const {
        // Needs four digits or more, a hyphen, then a digit or W. "2026-Dec-16" fails the last
        // test and is left to yearFirstAhead.
        const std::size_t digits = in_.digitsAhead();
        if (digits < 4 || in_.peek(digits) != u'-') return false;
        const char16_t next = in_.peek(digits + 1);
        return reader_text::IsDigit(next) || next == u'W' || next == u'w';
    }

    std::int64_t isoDate() {
        const Number year = in_.number();
        in_.skip(u'-');
        if (in_.skip(u'W') || in_.skip(u'w')) return isoWeekDate(year);
        // Either a month or a day of the year; what follows it decides which.
        const Number first = in_.number();
        if (in_.at(u'-') && reader_text::IsDigit(in_.peek(1))) {
            in_.skip(u'-');
            const Number day = in_.number();
            return checkedDate(year, year.value, first, day);
        }
        // Without a second hyphen and number, exactly three digits are a day of the year.
        // "2026-12" is refused rather than completed with a day.
        if (first.digits != 3)
            Fail(first.column, u"Expected a month and day, a week or a day of the year",
                 u"such as 2026-12-16, 2026-W51-3 or 2026-350");
        checkYear(year, year.value);
        const int length = YearLength(static_cast<int>(year.value));
        if (first.value < 1 || first.value > length)
            Fail(first.column, u"Day " + Decimal(first.value) + u" out of range",
                 Decimal(year.value) + u" has " + Decimal(length) + u" days");
        // Day 1 is 1 January itself, hence the -1: "2026-350" is 349 days on, 16 December 2026.
        return DayNumberOf(year.value, 1, 1) + first.value - 1;
    }

    std::int64_t isoWeekDate(const Number& year) {
        if (!in_.atDigit()) Fail(in_.column(), u"Expected a week number", u"such as 2026-W51");
        const Number week = in_.number();
        // Without a weekday the week stands for its Monday: "2026-W51" is 14 December 2026.
        Number weekday{1, 1, 0, u"1"};
        if (in_.at(u'-') && reader_text::IsDigit(in_.peek(1))) {
            in_.skip(u'-');
            weekday = in_.number();
        }
        checkYear(year, year.value);
        const int y = static_cast<int>(year.value);
        // A year has 52 or 53 ISO weeks, so week 53 is valid in some years only.
        const int weeks = IsoWeeksInYear(y);
        if (week.value < 1 || week.value > weeks)
            Fail(week.column, u"Week " + Decimal(week.value) + u" out of range",
                 Decimal(y) + u" has " + Decimal(weeks) + u" weeks");
        if (weekday.value < 1 || weekday.value > 7)
            Fail(weekday.column, u"Weekday " + Decimal(weekday.value) + u" out of range",
                 u"use 1 (Monday) to 7 (Sunday)");
        // "2026-W51-3" is 50 * 7 + 2 = 352 days after 29 December 2025, the Monday of week one: 16
        // December 2026. ISO weeks cross the year's ends, so the range is tested again: 9999-W52-6
        // would be 1 January 10000.
        return Shifted(IsoWeekOneMonday(y).dayNumber(), (week.value - 1) * 7 + weekday.value - 1, year.column);
    }

    // ---- The record's short date -------------------------------------------------------------

    bool eraNameFirst() const { return !fs_.ShortDateFormat.empty() && fs_.ShortDateFormat.front() == u'g'; }

    // Applies only where the record's pattern begins with g, and even there the name may be left
    // out.
    void skipEraName() {
        if (!eraNameFirst()) return;
        if (const std::size_t n = in_.matchLength(fs_.EraName)) {
            in_.seek(in_.pos() + n);
            // A separator that is itself a blank must not be skipped here, since the caller still
            // has to read it.
            in_.skipBlanksBut(fs_.DateSeparator);
        }
    }

    // Two numbers with the record's separator between them are enough, since the year may be left
    // out. The numbers are read for real to get past them, then the position is put back.
    bool shortDateAhead() {
        const std::size_t back = in_.pos();
        skipEraName();
        bool ahead = in_.atDigit();
        if (ahead) {
            in_.number();
            in_.skipBlanksBut(fs_.DateSeparator);
            ahead = in_.skip(fs_.DateSeparator);
            in_.skipBlanksBut(fs_.DateSeparator);
            ahead = ahead && in_.atDigit();
        }
        in_.seek(back);
        return ahead;
    }

    // Passes over a separator after the last number unless a number follows it.
    void trailingSeparator() {
        // Takes the last dot of "16.12.2026." where the separator is a dot. If a number follows,
        // the position is restored, as that number belongs to a time or an offset.
        const std::size_t back = in_.pos();
        in_.skipBlanksBut(fs_.DateSeparator);
        if (in_.skip(fs_.DateSeparator)) {
            in_.skipBlanksBut(fs_.DateSeparator);
            if (!in_.atDigit()) return;
        }
        in_.seek(back);
    }

    // Reads two or three numbers, assigns them by the record's order and checks them in that order
    // alone: "12/16" under a day-first record fails with month 16 and is not swapped. Other orders
    // are tried only to tell whether the text was ambiguous, which sets order_.
    std::int64_t shortDate() {
        const char16_t separator = fs_.DateSeparator;
        skipEraName();
        const Number first = in_.number();
        in_.skipBlanksBut(separator);
        in_.skip(separator);
        in_.skipBlanksBut(separator);
        const Number second = in_.number();
        std::optional<Number> third;
        const std::size_t back = in_.pos();
        in_.skipBlanksBut(separator);
        // A separator after the second number stays taken even when no third number follows, as in
        // "16.12."; without one the blanks are given back.
        if (in_.skip(separator)) {
            in_.skipBlanksBut(separator);
            if (in_.atDigit()) third = in_.number();
        } else {
            in_.seek(back);
        }
        if (third) trailingSeparator();

        const DateOrder localeOrder = ShortDateOrder(fs_.ShortDateFormat);
        if (!third) {
            const Number year{thisYear(first.column), 4, first.column, u""};
            // Gives month and day. A year-first record puts the month first here too, as a
            // month-first one does.
            const auto read = [&](DateOrder order) {
                return order == DateOrder::DayMonthYear ? std::pair(second, first) : std::pair(first, second);
            };
            const auto [month, day] = read(localeOrder);
            const std::int64_t date = checkedDate(year, year.value, month, day);
            const DateOrder other =
                localeOrder == DateOrder::DayMonthYear ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
            const auto [otherMonth, otherDay] = read(other);
            // "5/6" is ambiguous; "16/12" is not, since there is no month 16, nor is "6/6", which
            // is one date either way.
            if (validDate(year.value, otherMonth.value, otherDay.value) && otherDay.value != day.value)
                order_ = localeOrder;
            return date;
        }
        // A year of four digits or more comes first, whatever the record's order.
        const DateOrder order = first.digits >= 4 ? DateOrder::YearMonthDay : localeOrder;
        const auto [year, month, day] = assigned(order, first, second, *third);
        const std::int64_t date = checkedDate(year, shortDateYear(year), month, day);
        // Ambiguous when another order reads another date; numbers of three digits or more can
        // only be years.
        if (first.digits < 4) {
            // The order actually used is tried too but gives the same date, so it sets nothing.
            // "01/02/2026" is 2 January or 1 February and is marked, while "13/12/2026" has one
            // valid reading. The year-first reading of both drops out because its day would have
            // four digits.
            for (const DateOrder other : {DateOrder::MonthDayYear, DateOrder::DayMonthYear, DateOrder::YearMonthDay}) {
                const auto [y, m, d] = assigned(other, first, second, *third);
                const std::int64_t otherYear = shortDateYear(y);
                // validDate must come before DayNumberOf, which does not check its parts.
                if (m.digits < 3 && d.digits < 3 && validDate(otherYear, m.value, d.value) &&
                    DayNumberOf(otherYear, m.value, d.value) !=
                        date)
                    order_ = localeOrder;
            }
        }
        return date;
    }

    struct YearMonthDay {
        Number year, month, day;
    };
    // Takes the numbers as written and returns them as year, month, day: month first, "12/16/2026"
    // gives c, a, b.
    static YearMonthDay assigned(DateOrder order, const Number& a, const Number& b, const Number& c) {
        switch (order) {
            case DateOrder::DayMonthYear:
                return {c, b, a};
            case DateOrder::YearMonthDay:
                return {a, b, c};
            default:
                return {c, a, b};
        }
    }

    // Era years (a small e in the record's pattern) are taken as written.
    std::int64_t shortDateYear(const Number& year) const {
        if (fs_.ShortDateFormat.find(u'e') != std::u16string::npos) return year.value;
        return windowed(year);
    }

    // One or two digits of a year fall within the 100 years from this year minus the window.
    std::int64_t windowed(const Number& year) const {
        if (year.digits > 2) return year.value;
        // With a window of 50 in 2026 the pivot is 1976 and the base century 1900: 76 stays 1976,
        // 75 falls below the pivot and becomes 2075, and 26 becomes 2026. The digits written
        // decide, not the value, so "026" is the year 26.
        const int pivot = thisYear(year.column) - fs_.TwoDigitYearCenturyWindow;
        std::int64_t full = year.value + pivot / 100 * 100;
        if (full < pivot) full += 100;
        return full;
    }

    // ---- Dates with month names --------------------------------------------------------------

    struct NameMatch {
        int number;
        std::size_t length;
    };

    // The longest of the record's names (index 1 up) and the English ones that stands here.
    template <class RecordNames, class Convert>
    std::optional<NameMatch> longestName(const RecordNames& longNames, const RecordNames& shortNames,
                                         const reader_words::NumberedName* english, std::size_t englishCount,
                                         Convert number) const {
        // The longest match wins, so "Mar" does not cut "March" short. On equal lengths the first
        // one stays: the record's long names, then its short ones, then the English ones.
        std::optional<NameMatch> best;
        const auto consider = [&](std::u16string_view name, int n) {
            const std::size_t length = in_.matchLength(name);
            if (length > 0 && (!best || length > best->length)) best = NameMatch{n, length};
        };
        for (std::size_t k = 1; k < longNames.size(); ++k) consider(longNames[k], number(static_cast<int>(k)));
        for (std::size_t k = 1; k < shortNames.size(); ++k) consider(shortNames[k], number(static_cast<int>(k)));
        for (std::size_t k = 0; k < englishCount; ++k) consider(english[k].name, english[k].number);
        return best;
    }

    std::optional<NameMatch> monthName() const {
        return longestName(fs_.LongMonthNames, fs_.ShortMonthNames, reader_words::kEnglishMonths,
                           std::size(reader_words::kEnglishMonths), [](int k) { return k; });
    }

    // Weekdays 1 = Monday .. 7 = Sunday (the record counts from Sunday).
    std::optional<NameMatch> weekdayName() const {
        // The record's index 1, Sunday, becomes 7, and 2 to 7 become 1 to 6. The English table's
        // numbers are used unconverted, so they must already count from Monday.
        return longestName(fs_.LongDayNames, fs_.ShortDayNames, reader_words::kEnglishWeekdays,
                           std::size(reader_words::kEnglishWeekdays), [](int k) { return k == 1 ? 7 : k - 1; });
    }

    // A month name, or the column where one was expected.
    Number takeMonthName() {
        // Gives the name the form of a written number, so checkedDate handles "Dec" and "12" alike
        // and can point at either.
        const int column = in_.column();
        const auto month = monthName();
        if (!month) Fail(column, u"Expected a month name", u"such as March or Mar");
        const std::u16string_view text = in_.ahead(month->length);
        in_.seek(in_.pos() + month->length);
        return {month->number, 2, column, text};
    }

    // Between the parts of a date: blanks with at most one comma or full stop, or one hyphen or
    // slash with no blank beside it.
    void partSeparator() {
        // Lets "16-Dec-2026" through but leaves the hyphen of "16 Dec -3d", which stands behind a
        // blank, to the offsets. Finding no separator is fine too: nothing is taken and nothing
        // raised.
        if ((in_.at(u'-') || in_.at(u'/')) && !reader_text::IsBlank(in_.peek(1))) {
            in_.skip(in_.peek());
            return;
        }
        in_.skipBlanks();
        if (in_.skip(u',') || in_.skip(u'.')) in_.skipBlanks();
    }

    bool takeSuffix(const std::u16string_view* suffixes, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k)
            if (in_.take(suffixes[k])) return true;
        return false;
    }
    void daySuffix() { takeSuffix(reader_words::kDaySuffixes, std::size(reader_words::kDaySuffixes)); }
    bool yearSuffix() { return takeSuffix(reader_words::kYearSuffixes, std::size(reader_words::kYearSuffixes)); }

    bool ofAhead() {
        const std::size_t back = in_.pos();
        in_.skipBlanks();
        const bool of = in_.take(u"of");
        in_.seek(back);
        return of;
    }

    // Whether a year stands here: digits that no letter, time separator, unit or ago follows
    // (a year marker such as 年 may).
    bool yearAhead() {
        // After "16 Dec", "2026" is a year, but the numbers of "14:30", "3d", "3 days ago" and
        // "+3d" are not. A year marker settles it at once; otherwise the next character and the
        // next word decide.
        const std::size_t digits = in_.digitsAhead();
        if (digits == 0) return false;
        const std::size_t back = in_.pos();
        in_.seek(back + digits);
        bool year = yearSuffix();
        if (!year && !isTimeSeparator(in_.peek()) && !in_.atLetter()) {
            in_.skipBlanks();
            year = !in_.take(u"ago") && !unitAhead();
        }
        in_.seek(back);
        return year;
    }

    // The unit whose name is the word here.
    std::optional<Unit> unitNamed(std::u16string_view word) const {
        // The whole word must be the name, so a one-letter unit does not match the start of a
        // longer word. Empty entries are passed over: with no word here, one of them would match,
        // and yearAhead would take the last number of "16 Dec 2026" for a count.
        for (const auto& unit : reader_words::kUnits)
            for (const std::u16string_view name : unit.names)
                if (!name.empty() && name.size() == word.size() && in_.matchLength(name) == word.size())
                    return unit.unit;
        return std::nullopt;
    }
    bool unitAhead() const { return unitNamed(in_.wordAhead()).has_value(); }

    // An optional year after a date's day and month; this year when there is none.
    Number optionalYear(int column) {
        // Restored from before the separator when no year follows, so that a time or an offset is
        // read from its own start.
        const std::size_t back = in_.pos();
        partSeparator();
        if (yearAhead()) {
            Number year = in_.number();
            yearSuffix();
            return year;
        }
        in_.seek(back);
        // Marked as four digits so that windowed() leaves this year as it is.
        return {thisYear(column), 4, column, u""};
    }

    bool yearFirstAhead() {
        const std::size_t digits = in_.digitsAhead();
        if (digits == 0) return false;
        const std::size_t back = in_.pos();
        in_.seek(back + digits);
        const bool marked = yearSuffix();
        // One or two digits without a year marker are a day: "26 Dec" goes on to dayFirstAhead,
        // "2026 Dec 16" is taken here.
        if (digits < 3 && !marked) {
            in_.seek(back);
            return false;
        }
        if (!marked) partSeparator();
        const bool ahead = monthName().has_value();
        in_.seek(back);
        return ahead;
    }

    // Takes the same steps as yearFirstAhead, which has already seen the month name, so a change
    // to the separators belongs in both.
    std::int64_t yearFirstDate() {
        const Number year = in_.number();
        if (!yearSuffix()) partSeparator();
        const Number month = takeMonthName();
        partSeparator();
        const Number day = dayNumber();
        return checkedDate(year, windowed(year), month, day);
    }

    // A month name counts only with a digit after it. Without one it is left to wordPoint, which
    // asks for the day.
    bool monthFirstAhead() {
        const auto month = monthName();
        if (!month) return false;
        const std::size_t back = in_.pos();
        in_.seek(back + month->length);
        partSeparator();
        const bool ahead = in_.atDigit();
        in_.seek(back);
        return ahead;
    }

    // If the year is missing and the clock cannot supply it, the error points at the month's name.
    std::int64_t monthFirstDate() {
        const Number month = takeMonthName();
        partSeparator();
        const Number day = dayNumber();
        const Number year = optionalYear(month.column);
        return checkedDate(year, windowed(year), month, day);
    }

    // Accepts "16 Dec", "16th of December" and "16-Dec". Numbers of three digits or more before a
    // month name do not get this far, as calendarDate tries the year-first form before.
    bool dayFirstAhead() {
        const std::size_t digits = in_.digitsAhead();
        if (digits == 0) return false;
        const std::size_t back = in_.pos();
        in_.seek(back + digits);
        daySuffix();
        partSeparator();
        if (in_.take(u"of")) in_.skipBlanks();
        const bool ahead = monthName().has_value();
        in_.seek(back);
        return ahead;
    }

    // Goes through the suffix, the separator and "of" just as dayFirstAhead does; the two have to
    // stay alike.
    std::int64_t dayFirstDate() {
        const Number day = dayNumber();
        partSeparator();
        if (in_.take(u"of")) in_.skipBlanks();
        const Number month = takeMonthName();
        const Number year = optionalYear(day.column);
        return checkedDate(year, windowed(year), month, day);
    }

    // Only the form is checked here. Whether the day exists is left to checkedDate, which knows
    // the month and year.
    Number dayNumber() {
        if (!in_.atDigit()) Fail(in_.column(), u"Expected a day", u"such as 16");
        const Number day = in_.number();
        daySuffix();
        return day;
    }

    // ---- Weekdays ----------------------------------------------------------------------------

    // A weekday name before a date: the date must fall on it.
    std::int64_t weekdayLedDate(const NameMatch& weekday, std::u16string_view word, int column) {
        // Passes over a full stop, blanks and a comma, so that "Wed., 16 Dec 2026" reads.
        in_.seek(in_.pos() + weekday.length);
        in_.skip(u'.');
        in_.skipBlanks();
        if (in_.skip(u',')) in_.skipBlanks();
        // A weekday alone is the coming one, as "this" reads it.
        if (in_.atEnd() || in_.at(u'+') || in_.at(u'-')) return comingWeekday(weekday.number, column);
        // Asks calendarDate, not point(), so only a written date may follow and not a word such as
        // today.
        const auto date = calendarDate();
        if (!date)
            Fail(in_.column(), u"Expected a date after " + Quote(word),
                 u"such as " + std::u16string(word) + u" 16 Dec 2026");
        checkWeekday(*date, weekday.number, word, column);
        return *date;
    }

    // A weekday name right after a date must be its weekday; a time there comes first.
    std::int64_t trailingWeekday(std::int64_t date) {
        // Used when no weekday follows, so that dated() still finds the blank or the T before a
        // time.
        const std::size_t back = in_.pos();
        in_.skipBlanks();
        if (in_.skip(u',')) in_.skipBlanks();
        const int column = in_.column();
        const std::u16string_view word = in_.wordAhead();
        if (const auto weekday = timeAhead() ? std::nullopt : weekdayName()) {
            in_.seek(in_.pos() + weekday->length);
            in_.skip(u'.');
            checkWeekday(date, weekday->number, word, column);
        } else {
            in_.seek(back);
        }
        return date;
    }

    // "Friday, 16 Dec 2026" fails because that day is a Wednesday, 3 against 5. The message names
    // the date's real weekday, so the user can see which part is wrong.
    static void checkWeekday(std::int64_t date, int weekday, std::u16string_view word, int column) {
        const int actual = WeekdayOf(date).mondayOne();
        if (actual == weekday) return;
        const DateParts parts = DateOfDayNumber(date);
        Fail(column, u"Weekday " + Quote(word) + u" does not match the date",
             Decimal(parts.day) + u" " + std::u16string(reader_words::kMonthNamesInMessages[parts.month]) + u" " +
                 Decimal(parts.year) + u" is a " + std::u16string(reader_words::kWeekdayNamesInMessages[actual]));
    }

    int weekdayAfter(std::u16string_view word) {
        in_.skipBlanks();
        const auto weekday = weekdayName();
        if (!weekday)
            Fail(in_.column(), u"Expected a weekday after " + Quote(word),
                 u"such as " + std::u16string(word) + u" friday");
        in_.seek(in_.pos() + weekday->length);
        in_.skip(u'.');
        return weekday->number;
    }

    // next (+1): 1 to 7 days after today; last (-1): 1 to 7 days before.
    std::int64_t relativeWeekday(int weekday, int column, int direction) const {
        const std::int64_t day = today(column);
        // Measured forward from today for next and forward to today for last, giving 0 to 6. On a
        // Wednesday "next friday" is 2 days on and "last friday" 5 back.
        int distance = direction > 0 ? WeekdayOf(day).daysUntil(MondayOne(weekday))
                                     : MondayOne(weekday).daysUntil(WeekdayOf(day));
        // The same weekday as today is a full week away, so neither next nor last means today.
        if (distance == 0) distance = 7;
        return Shifted(day, direction * distance, column);
    }

    // The first day of today's week.
    std::int64_t weekStart(int column) const {
        // Brings odd settings into range: 0 becomes 7, 8 becomes 1 and -1 becomes 6, while 1 to 7
        // stay as they are.
        const Weekday first = MondayOne((context_.firstDayOfWeek % 7 + 6) % 7 + 1);  // any number to 1..7
        const std::int64_t day = today(column);
        // Goes back 0 to 6 days: on a Wednesday, a week that starts on Monday began 2 days ago.
        return Shifted(day, -first.daysUntil(WeekdayOf(day)), column);
    }

    // this <weekday>, or the weekday alone: the first such day from today on (today when it is one).
    std::int64_t comingWeekday(int weekday, int column) const {
        const std::int64_t day = today(column);
        return Shifted(day, WeekdayOf(day).daysUntil(MondayOne(weekday)), column);
    }

    // next|last week, month or year: today a week, month or year on or back (a day past the
    // month's end is its last day, as the m unit counts); nothing when no such word follows.
    std::optional<std::int64_t> periodStep(int direction, int column) {
        const std::size_t back = in_.pos();
        in_.skipBlanks();
        int months = 0;
        // A week is a fixed number of days and needs no calendar arithmetic. Months and years go
        // through AddMonths below.
        if (in_.take(u"week")) return Shifted(today(column), 7 * direction, column);
        if (in_.take(u"month")) {
            months = 1;
        } else if (in_.take(u"year")) {
            months = 12;
        } else {
            in_.seek(back);
            return std::nullopt;
        }
        // On 31 January 2026 "next month" is 28 February. A result that AddMonths refuses becomes
        // a range error at the word's column.
        try {
            return MillisecondCount(AddMonths(FromMillisecondCount(today(column) * kMsPerDay), direction * months)) /
                   kMsPerDay;
        } catch (const ConversionError&) {
            OutOfRange(column);
        }
    }

    // start of / end of week, month or year.
    std::int64_t periodEdge(std::u16string_view word, int column, bool end) {
        const std::u16string example = u"such as " + std::u16string(word) + u" of month";
        in_.skipBlanks();
        if (!in_.take(u"of")) Fail(in_.column(), u"Expected 'of' after " + Quote(word), example);
        in_.skipBlanks();
        if (in_.take(u"week")) return Shifted(weekStart(column), end ? 6 : 0, column);
        // The local hides the method of the same name, hence this-> in front of the call.
        const DateParts today = DateOfDayNumber(this->today(column));
        if (in_.take(u"month"))
            return DayNumberOf(today.year, today.month, end ? MonthLength(today.year, today.month) : 1);
        if (in_.take(u"year")) return DayNumberOf(today.year, end ? 12 : 1, end ? 31 : 1);
        Fail(in_.column(), u"Expected week, month or year after 'of'", example);
    }

    // first .. fifth (1..5) or last (0) weekday of a month [and year].
    std::int64_t weekdayOfMonth(int n, int weekday, std::u16string_view word, int column) {
        // "of" and a month are required, the year is not. Both results are counted from an end of
        // the month: last goes back from its last day, first to fifth go forward from its first.
        in_.skipBlanks();
        if (!in_.take(u"of"))
            Fail(in_.column(), u"Expected 'of' and a month", u"such as " + std::u16string(word) + u" monday of march");
        in_.skipBlanks();
        const Number month = takeMonthName();
        const Number year = optionalYear(column);
        const std::int64_t y = windowed(year);
        checkYear(year, y);
        const int length = MonthLength(static_cast<int>(y), static_cast<int>(month.value));
        const std::int64_t first = DayNumberOf(y, month.value, 1);
        if (n == 0) {
            const std::int64_t last = first + length - 1;
            // March 2026 ends on a Tuesday, 4 days after a Friday, so its last Friday is the 27th.
            return last - MondayOne(weekday).daysUntil(WeekdayOf(last));
        }
        // March 2026 begins on a Sunday, so the first Monday is the 2nd and the third is 2 + 14,
        // the 16th.
        const std::int64_t day = first + WeekdayOf(first).daysUntil(MondayOne(weekday)) + 7 * (n - 1);
        // Only a fifth weekday can run past the end: the Fridays of March 2026 start on the 6th,
        // and 6 + 28 is 34. The message looks its word up at n - 1, so kOrdinals must begin with
        // first to fifth in order.
        if (day >= first + length)
            Fail(column, u"No " + std::u16string(reader_words::kOrdinals[n - 1].name) + u" " +
                             std::u16string(reader_words::kWeekdayNamesInMessages[weekday]) + u" in " +
                             std::u16string(reader_words::kMonthNamesInMessages[month.value]) + u" " + Decimal(y));
        return day;
    }

    // ---- Holidays by name ----------------------------------------------------------------------

    enum class HolidayPick { Coming, Next, Last, ThisYear };
    struct HolidayHit {
        // How much of the text the name covers; holiday() moves on by it.
        std::size_t length;
        // Set by the context's holidayName and handed back unread to its holidayDays.
        int key;
    };

    std::optional<HolidayHit> holidayAhead() const {
        // Both functions of the context are needed, one to find the name and one to date it.
        // Without either, holiday names are simply not recognised.
        if (!context_.holidayName || !context_.holidayDays || !in_.atLetter()) return std::nullopt;
        int key = 0;
        // The function gets all the text that is left and answers how much of it is a name; 0
        // means none.
        const std::size_t length = context_.holidayName(in_.ahead(std::u16string_view::npos), key);
        if (length == 0) return std::nullopt;
        return HolidayHit{length, key};
    }

    // After next, last or this: a holiday's name, when one follows and no weekday does (a weekday
    // is never looked up as a name).
    std::optional<std::int64_t> holidayAfter(HolidayPick pick, int column) {
        // Nothing stays taken when no holiday is found, so the caller can go on to read a weekday
        // from the same place.
        const std::size_t back = in_.pos();
        in_.skipBlanks();
        if (!weekdayName())
            if (const auto hit = holidayAhead()) return holiday(*hit, pick, column);
        in_.seek(back);
        return std::nullopt;
    }

    // The day number of the holiday whose name stands here, and a year after it when one follows.
    std::int64_t holiday(const HolidayHit& hit, HolidayPick pick, int column) {
        // The name is copied before the position moves on, for use in the messages below.
        const std::u16string name(in_.ahead(hit.length));
        in_.seek(in_.pos() + hit.length);
        const std::size_t back = in_.pos();
        partSeparator();
        if (yearAhead()) {
            const Number year = in_.number();
            yearSuffix();
            const std::int64_t y = windowed(year);
            checkYear(year, y);
            // A written year overrides the pick: "next", "last" and "this" no longer matter, and
            // the first of the holiday's days in that year is taken.
            const auto days = context_.holidayDays(hit.key, static_cast<int>(y));
            if (days.empty()) Fail(column, u"No " + Quote(name) + u" in " + Decimal(y), u"try another year");
            return Shifted(std::int64_t{days.front()}, kDayZeroOffset, column);
        }
        in_.seek(back);
        // holidayDays gives serial days, so today is brought to the same scale for the
        // comparisons, and a result is shifted back by kDayZeroOffset.
        const std::int64_t today = this->today(column) - kDayZeroOffset;
        const int year = thisYear(column);
        if (pick == HolidayPick::ThisYear) {
            const auto days = context_.holidayDays(hit.key, year);
            if (days.empty()) Fail(column, u"No " + Quote(name) + u" in " + Decimal(year), u"try another year");
            return Shifted(std::int64_t{days.front()}, kDayZeroOffset, column);
        }
        // Some holidays are not kept every year: a few decades are looked through.
        constexpr int kYearsLooked = 40;
        if (pick == HolidayPick::Last) {
            // Walks back from this year, and from the end of each year's list, to the first day
            // before today. That it is the latest one relies on the lists being in ascending
            // order. Today itself does not count.
            for (int y = year; y >= std::max(1, year - kYearsLooked); --y) {
                const auto days = context_.holidayDays(hit.key, y);
                for (auto it = days.rbegin(); it != days.rend(); ++it)
                    if (*it < today) return Shifted(std::int64_t{*it}, kDayZeroOffset, column);
            }
            Fail(column, u"No " + Quote(name) + u" before today", u"give a year, such as " + name + u" " + Decimal(year));
        }
        // Starts a year early, so that a day which last year's list places after that year's end
        // is still found. Years outside 1 to 9999 are not asked for.
        for (int y = std::max(1, year - 1); y <= std::min(9999, year + kYearsLooked); ++y) {
            // On the holiday itself, its name alone means today, while "next" moves on to a later
            // day.
            for (const std::int32_t d : context_.holidayDays(hit.key, y))
                if (d > today || (d == today && pick == HolidayPick::Coming))
                    return Shifted(std::int64_t{d}, kDayZeroOffset, column);
        }
        Fail(column, u"No " + Quote(name) + u" after today", u"give a year, such as " + name + u" " + Decimal(year));
    }

    std::int64_t easter(int column) {
        const Number year = optionalYear(column);
        const std::int64_t y = windowed(year);
        checkYear(year, y);
        // EasterSunday answers in serial days, which the offset turns into a day number. "easter
        // 2027" is 28 March.
        return static_cast<std::int64_t>(EasterSunday(static_cast<std::int32_t>(y))) + kDayZeroOffset;
    }

    // ---- Times -------------------------------------------------------------------------------

    bool isTimeSeparator(char16_t c) const { return c == u':' || (c != u'\0' && c == fs_.TimeSeparator); }

    // A digit must follow the separator, so "14:" is no time here; unit() reports it as one cut
    // short.
    bool timeAhead() const {
        const std::size_t digits = in_.digitsAhead();
        return digits >= 1 && digits <= 2 && isTimeSeparator(in_.peek(digits)) &&
               reader_text::IsDigit(in_.peek(digits + 1));
    }

    // h:mm[:ss[.fff]] [am|pm], as milliseconds of the day.
    std::int64_t time() {
        // Reads all the parts before testing their ranges, because a marker at the end decides
        // which hours are valid: "14:30" is fine, "14:30 pm" is not.
        const Number hour = in_.number();
        in_.skip(in_.peek());
        const Number minute = in_.number();
        if (minute.digits != 2) Fail(minute.column, u"Expected two digits of minutes", u"such as 14:05");
        Number second{0, 2, 0, u""};
        std::int64_t millisecond = 0;
        if (isTimeSeparator(in_.peek()) && reader_text::IsDigit(in_.peek(1))) {
            in_.skip(in_.peek());
            second = in_.number();
            if (second.digits != 2) Fail(second.column, u"Expected two digits of seconds", u"such as 14:05:09");
            // A fraction may follow seconds only, after a full stop or a comma.
            if ((in_.at(u'.') || in_.at(u',')) && reader_text::IsDigit(in_.peek(1))) {
                in_.skip(in_.peek());
                const Number fraction = in_.number();
                // Takes three digits, filling up with zeros and cutting off the rest: ".5" is 500
                // ms and ".1239" is 123 ms, not rounded.
                for (std::size_t k = 0; k < 3; ++k)
                    millisecond = millisecond * 10 + (k < fraction.text.size() ? fraction.text[k] - u'0' : 0);
            }
        }
        const std::optional<bool> afternoon = marker();
        std::int64_t h = hour.value;
        if (afternoon) {
            if (h < 1 || h > 12)
                Fail(hour.column, u"Hour " + Decimal(h) + u" out of range", u"use 1 to 12 with am or pm");
            // The remainder turns 12 into 0 first, so 12 am is hour 0, 12 pm is 12 and 1 pm is 13.
            h = h % 12 + (*afternoon ? 12 : 0);
        } else if (h > 23) {
            Fail(hour.column, u"Hour " + Decimal(h) + u" out of range", u"use 0 to 23");
        }
        if (minute.value > 59)
            Fail(minute.column, u"Minute " + Decimal(minute.value) + u" out of range", u"use 0 to 59");
        // Second 60 is refused, so a leap second cannot be written.
        if (second.value > 59)
            Fail(second.column, u"Second " + Decimal(second.value) + u" out of range", u"use 0 to 59");
        return h * 3'600'000 + minute.value * 60'000 + second.value * 1'000 + millisecond;
    }

    // am or pm (English or the record's markers) after a time: whether it is the afternoon.
    std::optional<bool> marker() {
        // The blanks before a marker are given back when there is none, as they belong to what
        // follows the time.
        const std::size_t back = in_.pos();
        in_.skipBlanks();
        for (const auto& [name, afternoon] : {std::pair<std::u16string_view, bool>{fs_.TimeAMString, false},
                                              {fs_.TimePMString, true},
                                              {u"am", false},
                                              {u"pm", true}}) {
            if (in_.take(name)) return afternoon;
        }
        in_.seek(back);
        return std::nullopt;
    }

    // ---- Checks ------------------------------------------------------------------------------

    static void checkYear(const Number& written, std::int64_t year) {
        // The value tested and shown is the year after windowing; the written number only supplies
        // the column.
        if (year < 1 || year > 9999)
            Fail(written.column, u"Year " + Decimal(year) + u" out of range", u"use 1 to 9999");
    }

    // Tests without raising, for readings that are only being compared. Year and month are tested
    // first, so MonthLength and its narrowing casts see nothing out of range.
    static bool validDate(std::int64_t year, std::int64_t month, std::int64_t day) {
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
               day <= MonthLength(static_cast<int>(year), static_cast<int>(month));
    }

    // The day number of a date whose parts were written at their columns.
    static std::int64_t checkedDate(const Number& yearText, std::int64_t year, const Number& month, const Number& day) {
        // The day comes last because its limit needs a valid month and year: 29 February 2025
        // fails against 28 days.
        if (month.value < 1 || month.value > 12)
            Fail(month.column, u"Month " + Decimal(month.value) + u" out of range", u"use 1 to 12");
        checkYear(yearText, year);
        const int y = static_cast<int>(year);
        const int m = static_cast<int>(month.value);
        const int length = MonthLength(y, m);
        if (day.value < 1 || day.value > length)
            Fail(day.column, u"Day " + Decimal(day.value) + u" out of range",
                 std::u16string(reader_words::kMonthNamesInMessages[m]) + u" " + Decimal(y) + u" has " +
                     Decimal(length) + u" days");
        return DayNumberOf(y, m, static_cast<int>(day.value));
    }

    // ---- Offsets -----------------------------------------------------------------------------

    std::vector<Offset> offsets(bool afterPoint) {
        // Collects groups until the text ends. A sign or "in" opens a group, and a bare number
        // needs "ago" at its end. "-1m +3d" makes two groups, "+1d 2h" one, so the sign covers
        // both of its terms.
        std::vector<Offset> offsets;
        for (;;) {
            in_.skipBlanks();
            if (in_.atEnd()) return offsets;
            Offset offset;
            offset.column = in_.column();
            if (in_.at(u'+') || in_.at(u'-')) {
                offset.sign = in_.at(u'-') ? -1 : 1;
                in_.skip(in_.peek());
                in_.skipBlanks();
                terms(offset, false);
            } else if (in_.take(u"in")) {
                in_.skipBlanks();
                terms(offset, false);
            } else if (in_.atDigit()) {
                // Only the first group of a text without a point may be a mistyped date, as in "16
                // Dex", and gets the message that mentions month names.
                terms(offset, !afterPoint && offsets.empty());
                in_.skipBlanks();
                // A count without a sign or "ago", such as "3 days", is refused, since its
                // direction would be a guess. The sign can be set only now, after the terms have
                // been read.
                if (!in_.take(u"ago"))
                    Fail(offset.column, u"Offset without a sign", u"write +3d, -3d, in 3 days or 3 days ago");
                offset.sign = -1;
            } else {
                Fail(in_.column(), u"Unexpected " + Quote(in_.itemAhead()),
                     afterPoint || !offsets.empty() ? u"expected an offset such as +3d, or the end" : kPointHint);
            }
            offsets.push_back(offset);
        }
    }

    // Offers wd only where the context can move by working days.
    std::u16string_view unitHint() const {
        return context_.addWorkingDays ? u"use y, m, w, d, wd, h, min or s" : u"use y, m, w, d, h, min or s";
    }

    // Counts and units, at least one; `leading`: the text's first word, where a day and a month
    // name could have been meant.
    void terms(Offset& offset, bool leading) {
        if (!in_.atDigit()) Fail(in_.column(), u"Expected a number", u"such as +3d");
        for (;;) {
            const Number count = in_.number();
            in_.skipBlanks();
            const Unit unit = this->unit(count, leading);
            const UnitRule rule = RuleOf(unit);
            // Tested by division before multiplying, so a huge count cannot overflow. For weeks
            // the most is 3,652,059 / 7 = 521,722.
            if (count.value > rule.limit / rule.factor) Fail(count.column, u"Offset out of range", kRangeHint);
            std::int64_t& sum = offset.*rule.sum;
            sum += count.value * rule.factor;
            // Several terms may each pass and still be too much together. Both addends are within
            // the limit, so the sum itself cannot overflow.
            if (sum > rule.limit) Fail(count.column, u"Offset out of range", kRangeHint);
            if (rule.sum == &Offset::milliseconds) offset.hasTime = true;
            if (unit == Unit::WorkingDays) offset.workingDaysColumn = count.column;
            const std::size_t back = in_.pos();
            in_.skipBlanks();
            // A further number continues the group under the same sign. Otherwise the blanks are
            // given back and the group ends.
            if (!in_.atDigit()) {
                in_.seek(back);
                return;
            }
        }
    }

    Unit unit(const Number& count, bool leading) {
        const int column = in_.column();
        const std::u16string_view word = in_.wordAhead();
        // "14:" is a time cut short, not a count without its unit.
        if (word.empty() && count.digits <= 2 && isTimeSeparator(in_.peek()))
            Fail(column + 1, u"Expected two digits of minutes", u"such as 14:05");
        // "3 ago" has a word but no unit, so it gets the same message as a number with nothing
        // after it.
        if (word.empty() || in_.matchLength(u"ago") == word.size())
            Fail(column, u"Expected a unit after " + ForMessage(count.text), unitHint());
        if (const auto unit = unitNamed(word)) {
            // This name needs a second word, "day" or "days"; the others end with the word already
            // matched.
            if (in_.take(u"working")) {
                in_.skipBlanks();
                if (!in_.take(u"days") && !in_.take(u"day")) Fail(in_.column(), u"Expected 'days' after 'working'");
            } else {
                in_.seek(in_.pos() + word.size());
            }
            // Raised once the unit has been read in full, and at the unit's column, not the
            // number's.
            if (*unit == Unit::WorkingDays && !context_.addWorkingDays) Fail(column, u"Working days are not available");
            return *unit;
        }
        if (leading)
            Fail(column, u"Unknown month or unit " + Quote(word), u"use a month name, or y, m, w, d, h, min or s");
        Fail(column, u"Unknown unit " + Quote(word), unitHint());
    }

    // The count moved by an offset group: months, then days, working days, time.
    std::int64_t apply(std::int64_t count, const Offset& offset) const {
        // Months go first because their result depends on the day of the month: 31 January 2026
        // "+1m 1d" is 28 February, then 1 March. The sum is at most 120,000 months, so the cast
        // loses nothing.
        if (offset.months != 0) {
            try {
                const DateTime moved =
                    AddMonths(FromMillisecondCount(count), static_cast<std::int32_t>(offset.sign * offset.months));
                count = MillisecondCount(moved);
            } catch (const ConversionError&) {
                OutOfRange(offset.column);
            }
        }
        count += offset.sign * offset.days * kMsPerDay;
        // Tested here as well as at the end, so the working-day function receives only dates of
        // the years 1 to 9999.
        if (count < kFirstCount || count > kLastCount) OutOfRange(offset.column);
        if (offset.workingDays != 0) {
            // The function moves the date; the time of day stays, as it does for days.
            const std::int64_t timeOfDay = count % kMsPerDay;
            DateTime moved;
            try {
                moved =
                    context_.addWorkingDays(FromMillisecondCount(count - timeOfDay), offset.sign * offset.workingDays);
            } catch (const DateError& e) {
                std::u16string_view message = e.message();
                // The full stop is dropped because Fail continues the sentence with the column.
                if (!message.empty() && message.back() == u'.') message.remove_suffix(1);
                Fail(offset.workingDaysColumn, message);
            }
            // The function's result comes from outside the Reader, so it is range-tested like the
            // clock, which also refuses NaN.
            const auto movedCount = CountInRange(moved);
            if (!movedCount) OutOfRange(offset.column);
            // Any time of day in the function's result is cut off before the original one is put
            // back.
            count = *movedCount / kMsPerDay * kMsPerDay + timeOfDay;
        }
        // Time comes last and may carry into another day, hence the final range test.
        count += offset.sign * offset.milliseconds;
        if (count < kFirstCount || count > kLastCount) OutOfRange(offset.column);
        return count;
    }

    const DateReaderContext& context_;
    const TFormatSettings& fs_;
    Scanner in_;
    // None when the context's clock lies outside the years 1 to 9999; nowCount then raises for a
    // text that needs it.
    std::optional<std::int64_t> now_;
    // Set only when a short date had another valid reading, and then holds the record's order;
    // otherwise none.
    std::optional<DateOrder> order_;
};

}  // namespace

namespace {

// The plain ISO forms (plain_iso.h) before the grammar: no other calendar's date is written so
// (theirs begin with a calendar's key or hold a month's name), and a stream of moments spent
// most of its time in the grammar.
std::optional<DateReading> PlainIso(std::u16string_view t) {
    // No match is not an error: the text goes on to the other readings, and the grammar raises if
    // it cannot read it either.
    const std::optional<PlainIsoMoment> moment = ReadPlainIso(t);
    if (!moment) return std::nullopt;
    return DateReading{FromMillisecondCount(moment->count), moment->hasTime, std::nullopt};
}

}  // namespace

// Tries the three readings in turn, and the first that answers decides. Only the last one always
// answers or raises.
DateReading ReadDate(std::u16string_view text, const DateReaderContext& context) {
    if (std::optional<DateReading> iso = PlainIso(text)) return *iso;
    if (context.otherCalendarDate) {
        std::optional<std::int32_t> day;
        // DateReadError is itself a ConversionError, so it has to be caught first to keep its own
        // column. Any other conversion error gets column 1, the start of the text.
        try {
            day = context.otherCalendarDate(text);
        } catch (const DateReadError&) {
            throw;
        } catch (const ConversionError& e) {
            throw DateReadError(e.message(), 1);
        }
        // The function was given the whole text, so its serial day is the full answer: no time, no
        // offsets and no order to report.
        if (day) return DateReading{static_cast<DateTime>(*day), false, std::nullopt};
    }
    return Reader(text, context).read();
}

}  // namespace quillory
