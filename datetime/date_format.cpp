#include "datetime/date_format.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "datetime/clock.h"
#include "datetime/errors.h"

namespace quillory {
namespace {

constexpr char16_t fold(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
constexpr bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
constexpr bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }
constexpr bool isQuote(char16_t c) { return c == u'\'' || c == u'"'; }
constexpr bool isAsciiLetter(char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; }

// Characters without a meaning of their own in a pattern: copied as they stand.
constexpr auto kPlainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0; c < 0x80; ++c) plain[c] = !isAsciiLetter(c) && !isQuote(c) && c != u'/' && c != u':';
    return plain;
}();
constexpr bool isPlain(char16_t c) { return c < 0x80 ? kPlainAscii[c] : !isHighSurrogate(c); }

// Whether `text` at `at` begins with the ASCII word `word` (capitals), in any case.
bool startsWithFolded(std::u16string_view text, size_t at, std::u16string_view word) {
    if (text.size() - at < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (fold(text[at + k]) != word[k]) return false;
    return true;
}

// Collects the output on the stack and makes one string of it at the end, so that a call
// allocates nothing but its result.
class Sink {
public:
    [[gnu::always_inline]] void put(char16_t c) {
        if (used_ == kSize) spill();
        buffer_[used_++] = c;
    }
    [[gnu::always_inline]] void put(std::u16string_view text) {
        if (text.size() > kSize - used_) {
            spill();
            if (text.size() > kSize) {
                overflow_.append(text);
                return;
            }
        }
        char16_t* at = buffer_ + used_;
        if (text.size() <= 8) {  // most texts are a separator, a blank or a short name
            for (const char16_t c : text) *at++ = c;
        } else {
            std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
        }
        used_ += text.size();
    }
    // `value` with at least `width` digits, filled with "0" on the left.
    [[gnu::always_inline]] void putNumber(int value, int width) {
        if (kSize - used_ < 16) spill();
        if (value >= 0 && value < 100 && width <= 2) {  // the common case: day, month, time fields
            if (value >= 10 || width == 2) buffer_[used_++] = static_cast<char16_t>(u'0' + value / 10);
            buffer_[used_++] = static_cast<char16_t>(u'0' + value % 10);
            return;
        }
        putLongNumber(value, width);
    }
    std::u16string take() {
        if (overflow_.empty()) return std::u16string(buffer_, used_);
        overflow_.append(buffer_, used_);
        return std::move(overflow_);
    }

private:
    void putLongNumber(int value, int width) {
        char16_t digits[12];
        int n = 0;
        if (value < 0) buffer_[used_++] = u'-';
        unsigned rest = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            digits[n++] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        for (int k = n; k < width; ++k) buffer_[used_++] = u'0';  // width is at most 4
        while (n > 0) buffer_[used_++] = digits[--n];
    }
    void spill() {
        overflow_.append(buffer_, used_);
        used_ = 0;
    }
    static constexpr size_t kSize = 160;
    char16_t buffer_[kSize];
    size_t used_ = 0;
    std::u16string overflow_;
};

class Renderer {
public:
    Renderer(const TFormatSettings& settings, DateTime value, Sink& out) : fs_(settings), out_(out) {
        split(MillisecondCount(value));
    }

    // Level 0 is the caller's pattern; the record's own patterns render at level 1, where the
    // tokens that would nest again write nothing.
    void render(std::u16string_view pattern, int level) {
        char16_t last = 0;         // the last letter seen, folded; 0 for none
        bool markerSeen = false;  // an AM/PM, A/P or AMPM token was rendered
        const size_t n = pattern.size();
        size_t i = 0;
        while (i < n) {
            const char16_t c = pattern[i];
            if (isPlain(c)) {  // a span of characters copied as they stand
                size_t end = i + 1;
                while (end < n && isPlain(pattern[end])) ++end;
                out_.put(pattern.substr(i, end - i));
                i = end;
                continue;
            }
            if (isHighSurrogate(c)) {
                if (i + 1 < n && isLowSurrogate(pattern[i + 1])) {
                    out_.put(pattern.substr(i, 2));
                    last = 0;
                    i += 2;
                } else {  // a lone surrogate is just a character
                    out_.put(c);
                    ++i;
                }
                continue;
            }
            if (isQuote(c)) {
                size_t close = pattern.find(c, i + 1);
                if (close == std::u16string_view::npos) close = n;
                out_.put(pattern.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            if (c == u'/' || c == u':') {
                const char16_t separator = c == u'/' ? fs_.DateSeparator : fs_.TimeSeparator;
                if (separator != u'\0') out_.put(separator);
                ++i;
                continue;
            }
            char16_t letter = fold(c);  // an ASCII letter: everything else is handled above
            if (letter == u'A') {
                i = renderA(pattern, i, markerSeen);
                last = u'A';
                continue;
            }
            size_t end = i + 1;
            while (end < n && pattern[end] == c) ++end;
            const int count = static_cast<int>(end - i);
            if (letter == u'M' && last == u'H') letter = u'N';
            last = letter;
            switch (letter) {
                case u'D':
                    if (count <= 2)
                        out_.putNumber(parts_.day, count);
                    else if (count == 3)
                        out_.put(fs_.ShortDayNames[weekday()]);
                    else if (count == 4)
                        out_.put(fs_.LongDayNames[weekday()]);
                    else if (level == 0)
                        render(count == 5 ? fs_.ShortDateFormat : fs_.LongDateFormat, 1);
                    break;
                case u'M':
                    if (count <= 2)
                        out_.putNumber(parts_.month, count);
                    else if (count == 3)
                        out_.put(fs_.ShortMonthNames[parts_.month]);
                    else
                        out_.put(fs_.LongMonthNames[parts_.month]);
                    break;
                case u'Y':
                    if (count <= 2)
                        out_.putNumber(parts_.year % 100, 2);
                    else
                        out_.putNumber(parts_.year, 4);
                    break;
                case u'E':  // the era year; under the Gregorian calendar the year itself
                    if (count <= 2)
                        out_.putNumber(parts_.year % 100, count);
                    else
                        out_.putNumber(parts_.year, 1);
                    break;
                case u'G':
                    out_.put(fs_.EraName);
                    break;
                case u'H': {
                    int hour = parts_.hour;
                    if (markerSeen || markerAhead(pattern, end)) {
                        hour %= 12;
                        if (hour == 0) hour = 12;
                    }
                    out_.putNumber(hour, count < 2 ? count : 2);
                    break;
                }
                case u'N':
                    out_.putNumber(parts_.minute, count < 2 ? count : 2);
                    break;
                case u'S':
                    out_.putNumber(parts_.second, count < 2 ? count : 2);
                    break;
                case u'Z':
                    out_.putNumber(parts_.millisecond, count < 3 ? count : 3);
                    break;
                case u'T':
                    if (level == 0) render(count == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, 1);
                    break;
                case u'C':
                    if (level == 0) {
                        render(fs_.ShortDateFormat, 1);
                        if (parts_.hour != 0 || parts_.minute != 0 || parts_.second != 0) {
                            out_.put(u' ');
                            render(fs_.LongTimeFormat, 1);
                        }
                    }
                    break;
                default:  // a letter without a meaning: copied, one at a time
                    out_.put(c);
                    end = i + 1;
                    break;
            }
            i = end;
        }
    }

private:
    // The a-forms at `i`, tried longest-marker first; returns the position after the token.
    size_t renderA(std::u16string_view pattern, size_t i, bool& markerSeen) {
        const bool morning = parts_.hour < 12;
        if (startsWithFolded(pattern, i, u"AM/PM")) {
            out_.put(pattern.substr(morning ? i : i + 3, 2));
            markerSeen = true;
            return i + 5;
        }
        if (startsWithFolded(pattern, i, u"A/P")) {
            out_.put(pattern[morning ? i : i + 2]);
            markerSeen = true;
            return i + 3;
        }
        if (startsWithFolded(pattern, i, u"AMPM")) {
            out_.put(morning ? fs_.TimeAMString : fs_.TimePMString);
            markerSeen = true;
            return i + 4;
        }
        if (startsWithFolded(pattern, i, u"AAAA")) {
            out_.put(fs_.LongDayNames[weekday()]);
            return i + 4;
        }
        if (startsWithFolded(pattern, i, u"AAA")) {
            out_.put(fs_.ShortDayNames[weekday()]);
            return i + 3;
        }
        out_.put(pattern[i]);
        return i + 1;
    }

    // Reads on from the end of an h run: the first h (quoted or not) ends the search, and so
    // does the first a outside quotes, which decides by what it begins. Both quote characters
    // toggle the one in-quotes flag.
    static bool markerAhead(std::u16string_view pattern, size_t from) {
        bool quoted = false;
        for (size_t k = from; k < pattern.size(); ++k) {
            const char16_t c = fold(pattern[k]);
            if (isQuote(c)) {
                quoted = !quoted;
            } else if (c == u'H') {
                return false;
            } else if (c == u'A' && !quoted) {
                return startsWithFolded(pattern, k, u"AM/PM") || startsWithFolded(pattern, k, u"A/P") ||
                       startsWithFolded(pattern, k, u"AMPM");
            }
        }
        return false;
    }

    // SplitDateTime and WeekdaySundayFirst of the value from one millisecond count. The date
    // is Hinnant's civil_from_days in unsigned arithmetic (the count's day number is at least
    // 1): the general split costs as much as the rest of a typical rendering.
    void split(std::int64_t count) {
        const auto dayNumber = static_cast<std::uint64_t>(count / kMsPerDay);  // 1 January 0001 is 1
        const auto ms = static_cast<int>(count % kMsPerDay);                    // [0, 86399999]
        weekday_ = static_cast<int>(dayNumber % 7 + 1);
        const std::uint64_t z = dayNumber + 305;                         // days from 1 March 0000
        const std::uint64_t era = z / 146097;
        const std::uint64_t doe = z - era * 146097;                      // [0, 146096]
        const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
        const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365]
        const std::uint64_t mp = (5 * doy + 2) / 153;                     // [0, 11]
        parts_.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);      // [1, 31]
        parts_.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);       // [1, 12]
        parts_.year = static_cast<int>(yoe + era * 400 + (parts_.month <= 2));
        parts_.hour = ms / 3'600'000;
        parts_.minute = ms / 60'000 % 60;
        parts_.second = ms / 1'000 % 60;
        parts_.millisecond = ms % 1'000;
    }

    int weekday() const { return weekday_; }

    const TFormatSettings& fs_;
    DateTimeParts parts_{};
    int weekday_ = 0;
    Sink& out_;
};

// The order in which a short date is written, from the first d, m, y or e of the pattern.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

DateOrder shortDateOrder(std::u16string_view pattern) {
    for (const char16_t c : pattern) {
        switch (fold(c)) {
            case u'D':
                return DateOrder::DayMonthYear;
            case u'Y':
            case u'E':
                return DateOrder::YearMonthDay;
            case u'M':
                return DateOrder::MonthDayYear;
            default:
                break;
        }
    }
    return DateOrder::MonthDayYear;
}

// Whether the pattern writes a day name (a run of three or more d), after which a date text
// may carry words.
bool hasDayName(std::u16string_view pattern) {
    size_t run = 0;
    for (size_t k = 0; k < pattern.size(); ++k) {
        run = (k > 0 && pattern[k] == pattern[k - 1]) ? run + 1 : 1;
        if (fold(pattern[k]) == u'D' && run >= 3) return true;
    }
    return false;
}

class ShortDateReader {
public:
    ShortDateReader(const TFormatSettings& settings, std::u16string_view text) : fs_(settings), text_(text) {}

    DateTime read() {
        const DateOrder order = shortDateOrder(fs_.ShortDateFormat);
        const std::u16string_view pattern = fs_.ShortDateFormat;
        skipSpaces();
        if (!pattern.empty() && pattern.front() == u'g') skipEraName();
        Number first = number();
        skipSpaces();
        separator();
        skipSpaces();
        Number second = number();
        Number third{};
        bool three = false;
        skipSpaces();
        if (at(fs_.DateSeparator)) {
            // A separator after the second number must lead to a third.
            ++pos_;
            skipSpaces();
            third = number();
            three = true;
            skipSpaces();
            if (at(fs_.DateSeparator)) ++pos_;
            skipSpaces();
        }
        if (hasDayName(pattern)) skipWords();
        if (pos_ != text_.size()) fail();

        int year, month, day;
        if (three) {
            switch (order) {
                case DateOrder::MonthDayYear:
                    month = first.value, day = second.value, year = third.value;
                    break;
                case DateOrder::DayMonthYear:
                    day = first.value, month = second.value, year = third.value;
                    break;
                default:
                    year = first.value, month = second.value, day = third.value;
                    break;
            }
            const Number& written = order == DateOrder::YearMonthDay ? first : third;
            // Era years (a small e in the pattern) are taken as written: the Gregorian era has no
            // offset, and the two-digit window does not apply to them.
            if (written.digits <= 2 && pattern.find(u'e') == std::u16string_view::npos) year = windowed(year);
        } else {
            year = YearPart(TodayValue());
            if (order == DateOrder::DayMonthYear)
                day = first.value, month = second.value;
            else
                month = first.value, day = second.value;
        }
        if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > MonthLength(year, month)) fail();
        return ComposeDate(year, month, day);
    }

private:
    struct Number {
        int value = 0;
        int digits = 0;  // as written, leading zeros included
    };

    [[noreturn]] void fail() const { throw ConversionError(FormatMessage(u"''%s'' is not a valid date", text_)); }

    bool at(char16_t c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipSpaces() {
        while (at(u' ')) ++pos_;
    }

    void separator() {
        if (!at(fs_.DateSeparator)) fail();
        ++pos_;
    }

    // Digits are taken while the number is below 1000; a digit after that is an error.
    Number number() {
        Number result;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
            if (result.value >= 1000) fail();
            result.value = result.value * 10 + (text_[pos_] - u'0');
            ++result.digits;
            ++pos_;
        }
        if (result.digits == 0) fail();
        return result;
    }

    // Two-digit years land within the 100 years that start at the current year minus the window.
    int windowed(int year) const {
        const int pivot = YearPart(TodayValue()) - fs_.TwoDigitYearCenturyWindow;
        year += pivot / 100 * 100;
        if (year < pivot) year += 100;
        return year;
    }

    // The era name may stand before the first number when the pattern begins with it.
    void skipEraName() {
        const std::u16string_view era = fs_.EraName;
        if (era.empty() || text_.size() - pos_ < era.size()) return;
        for (size_t k = 0; k < era.size(); ++k)
            if (fold(text_[pos_ + k]) != fold(era[k])) return;
        pos_ += era.size();
        skipSpaces();
    }

    // Words after the date (a day name, say) are passed over; a word that begins with an
    // AM/PM marker is not, so that a time after the date is refused.
    void skipWords() {
        while (pos_ < text_.size()) {
            if (beginsWithMarker(fs_.TimeAMString) || beginsWithMarker(fs_.TimePMString)) return;
            while (pos_ < text_.size() && text_[pos_] != u' ') ++pos_;
            skipSpaces();
        }
    }

    bool beginsWithMarker(std::u16string_view marker) const {
        if (marker.empty() || text_.size() - pos_ < marker.size()) return false;
        for (size_t k = 0; k < marker.size(); ++k)
            if (fold(text_[pos_ + k]) != fold(marker[k])) return false;
        return true;
    }

    const TFormatSettings& fs_;
    std::u16string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::u16string FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value) {
    Sink out;
    Renderer renderer(settings, value, out);
    renderer.render(pattern.empty() ? std::u16string_view(u"C") : pattern, 0);
    return out.take();
}

std::u16string FormatDateValue(std::u16string_view pattern, DateTime value) {
    return FormatDateValue(FormatSettings(), pattern, value);
}

std::u16string ShortDateText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.ShortDateFormat, value);
}

std::u16string ShortDateText(DateTime value) { return ShortDateText(FormatSettings(), value); }

std::u16string LongTimeText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.LongTimeFormat, value);
}

std::u16string LongTimeText(DateTime value) { return LongTimeText(FormatSettings(), value); }

DateTime ParseShortDate(const TFormatSettings& settings, std::u16string_view text) {
    return ShortDateReader(settings, text).read();
}

DateTime ParseShortDate(std::u16string_view text) { return ParseShortDate(FormatSettings(), text); }

}  // namespace quillory
