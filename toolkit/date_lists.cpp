/*
 * Works out the dates of one year that fit a rule about weekdays and renders each one with the
 * caller's pattern, month by month. FridayThe13thList builds its dates from text through
 * LocalDateFromParts, which joins the three parts in the user's order and has ParseShortDate read
 * them back. The other two lists turn the year into a number first and walk the days of each month
 * with ComposeDate. Nothing is kept between calls, and an error leaves no partial list, since the
 * lines are returned at the end.
 */
#include "toolkit/date_lists.h"

#include <array>

#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "datetime/number_text.h"
#include "datetime/short_date.h"
#include "toolkit/integer_text.h"
#include "toolkit/text_helpers.h"

namespace quillory {
namespace {

constexpr int kFriday = 6;

// Lowers A to Z alone, so "M" and "m" name the same part. An empty field gives a null character,
// which fits none of the orders tested below.
char16_t firstLetter(std::u16string_view field) {
    if (field.empty()) return u'\0';
    const char16_t c = field.front();
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// True for one or two digits 0 to 9. A blank, a sign or a letter makes it false, and the year text
// is then passed on unpadded.
bool isShortDecimal(std::u16string_view text) {
    if (text.empty() || text.size() > 2) return false;
    for (char16_t c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

std::u16string joined(std::u16string_view a, char16_t separator, std::u16string_view b, std::u16string_view c) {
    std::u16string text(a);
    text += separator;
    text += b;
    text += separator;
    text += c;
    return text;
}

}  // namespace

DateTime LocalDateFromParts(const TFormatSettings& shared, const TFormatSettings& joining, std::u16string_view dayText,
                            std::u16string_view monthText, std::u16string_view yearText) {
    const char16_t sep = joining.DateSeparator;
    // The pattern is cut at '/', whatever sep is: "M/d/yyyy" gives m, d, y.
    const std::array<char16_t, 3> order = {firstLetter(TextField(joining.ShortDateFormat, u'/', 1)),
                                           firstLetter(TextField(joining.ShortDateFormat, u'/', 2)),
                                           firstLetter(TextField(joining.ShortDateFormat, u'/', 3))};
    // ParseShortDate places a year of one or two digits in the current century; three digits
    // are taken as written, so a short year is read with a leading zero ("99" as "099").
    const std::u16string year = isShortDecimal(yearText) ? PadLeft(yearText, 3, u'0') : std::u16string(yearText);

    std::u16string shown;  // the text as the user's parts make it, for the error message
    std::u16string read;
    if (order == std::array<char16_t, 3>{u'd', u'm', u'y'}) {
        shown = joined(dayText, sep, monthText, yearText);
        read = joined(dayText, sep, monthText, year);
    } else if (order == std::array<char16_t, 3>{u'm', u'd', u'y'}) {
        shown = joined(monthText, sep, dayText, yearText);
        read = joined(monthText, sep, dayText, year);
    } else if (order == std::array<char16_t, 3>{u'y', u'm', u'd'}) {
        shown = joined(yearText, sep, monthText, dayText);
        read = joined(year, sep, monthText, dayText);
    } else if (order == std::array<char16_t, 3>{u'y', u'd', u'm'}) {
        // Reading takes year-month-day for any pattern that begins with y, so the month goes
        // second whatever the locale writes.
        shown = joined(yearText, sep, dayText, monthText);
        read = joined(year, sep, monthText, dayText);
    } else {
        return 0;
    }
    // The message quotes the user's own text: "31/2/99" is read as "31/2/099", but the error shows
    // "31/2/99".
    try {
        return ParseShortDate(shared, read);
    } catch (const ConversionError&) {
        throw ConversionError(FormatMessage(u"''%s'' is not a valid date", shown));
    }
}

std::vector<std::u16string> FridayThe13thList(const TFormatSettings& shared, const TFormatSettings& joining,
                                              std::u16string_view pattern, std::u16string_view yearText) {
    std::vector<std::u16string> lines;
    for (int month = 1; month <= 12; ++month) {
        // An order that is not recognised makes every date 0, a Saturday, so the list comes out
        // empty.
        const DateTime date = LocalDateFromParts(shared, joining, u"13", FloatText(shared, month), yearText);
        if (WeekdaySundayFirst(date) == kFriday) lines.push_back(FormatDateValue(shared, pattern, date));
    }
    return lines;
}

std::vector<std::u16string> NthWeekdayList(const TFormatSettings& shared, std::u16string_view pattern,
                                           std::u16string_view yearText, int weekday, int n) {
    const int year = IntegerValue(yearText);
    std::vector<std::u16string> lines;
    for (int month = 1; month <= 12; ++month) {
        int count = 0;
        for (int day = 1; day <= MonthLength(year, month); ++day) {
            const DateTime date = ComposeDate(year, month, day);
            // The count rises on matching days only and passes n once, so a month adds at most one
            // line. With n = 5, a month of four such weekdays adds nothing.
            if (WeekdaySundayFirst(date) == weekday && ++count == n) {
                lines.push_back(FormatDateValue(shared, pattern, date));
            }
        }
    }
    return lines;
}

std::vector<std::u16string> LastWeekdayList(const TFormatSettings& shared, std::u16string_view pattern,
                                            std::u16string_view yearText, int weekday) {
    const int year = IntegerValue(yearText);
    std::vector<std::u16string> lines;
    for (int month = 1; month <= 12; ++month) {
        // A weekday outside 1..7 matches no day; the walk then reaches day 0, which raises.
        int day = MonthLength(year, month);
        // For a weekday of 1 to 7 the walk takes at most six steps back. January 2026 ends on a
        // Saturday, so its last Friday is one step away, the 30th.
        DateTime date = ComposeDate(year, month, day);
        while (WeekdaySundayFirst(date) != weekday) date = ComposeDate(year, month, --day);
        lines.push_back(FormatDateValue(shared, pattern, date));
    }
    return lines;
}

}  // namespace quillory
