#include "datetime/short_date.h"

#include "datetime/clock.h"
#include "datetime/errors.h"

namespace quillory {
namespace {

constexpr char16_t fold(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

}  // namespace

DateOrder ShortDateOrder(std::u16string_view pattern) {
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

namespace {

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
        const DateOrder order = ShortDateOrder(fs_.ShortDateFormat);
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

DateTime ParseShortDate(const TFormatSettings& settings, std::u16string_view text) {
    return ShortDateReader(settings, text).read();
}

}  // namespace quillory
