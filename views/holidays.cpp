#include "views/holidays.h"

#include <string>

#include "datetime/date_format.h"
#include "datetime/number_text.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/date_lists.h"

namespace quillory::views {
namespace {

struct Holiday {
    DateTime YearDates::*date;
    Field dateField;
    Field daysField;
    DateTime (*nextYear)(DateTime date, int year);
    const char16_t* label;
};

DateTime AYearLater(DateTime date, int /*year*/) { return AddMonths(date, 12); }
DateTime NextGoodFriday(DateTime /*date*/, int year) { return EasterSunday(year + 1) - 2; }
DateTime NextEaster(DateTime /*date*/, int year) { return EasterSunday(year + 1); }

// In the order the tab shows them and memNxt lists them; every label ends in two blanks.
const Holiday kHolidays[] = {
    {&YearDates::newYear, Field::edNewYears, Field::edD2NY, AYearLater, u"New Years:  "},
    {&YearDates::goodFriday, Field::edGFriday, Field::ed2GF, NextGoodFriday, u"Good Friday:  "},
    {&YearDates::easter, Field::edEaster, Field::edD2Easter, NextEaster, u"Easter Sunday:  "},
    {&YearDates::halloween, Field::edHalloween, Field::edD2Halloween, AYearLater, u"Halloween:  "},
    {&YearDates::christmas, Field::edChristmas, Field::edD2XMas, AYearLater, u"Christmas:  "},
};

}  // namespace

YearDates DatesOfYear(int year, std::u16string_view yearText, const Locale& locale) {
    const auto fromParts = [&](std::u16string_view day, std::u16string_view month) {
        return LocalDateFromParts(locale.shared, locale.current, day, month, yearText);
    };
    YearDates dates{};
    dates.goodFriday = EasterSunday(year) - 2;
    dates.easter = EasterSunday(year);
    dates.christmas = fromParts(u"25", u"12");
    dates.newYear = fromParts(u"1", u"1");
    dates.lastDay = fromParts(u"31", u"12");
    dates.halloween = fromParts(u"31", u"10");
    return dates;
}

void ShowHolidays(const YearDates& dates, int year, DateTime picked, std::u16string_view displayFormat,
                  const TFormatSettings& locale, Sink& sink, bool leaveOutYear10000) {
    sink.ClearLines(Field::memNxt);
    for (const Holiday& holiday : kHolidays) {
        DateTime date = dates.*holiday.date;
        sink.Text(holiday.dateField, FormatDateValue(locale, displayFormat, date));
        // On the holiday itself a time of day past midnight counts as passed; millisecond counts
        // order the two also before 30 December 1899, where a later time is a smaller value.
        if (MillisecondCount(picked) > MillisecondCount(date)) {
            if (leaveOutYear10000 && year == 9999) continue;  // no next one within the years 1 to 9999
            date = holiday.nextYear(date, year);
            sink.AddLine(Field::memNxt, holiday.label + FormatDateValue(locale, displayFormat, date));
        }
        sink.Text(holiday.daysField, FloatText(locale, DaysUntilNext(picked, date)));
    }
}

}  // namespace quillory::views
