#include "views/holidays.h"

#include <string>

#include "datetime/date_format.h"
#include "datetime/number_text.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/date_lists.h"
#include "views/display_format.h"
#include "views/field_text.h"

namespace quillory::views {
namespace {

struct Holiday {
    DateTime YearDates::*date;
    QLineEdit* Form::*dateField;
    QLineEdit* Form::*daysField;
    DateTime (*nextYear)(DateTime date, int year);
    const char16_t* label;
};

DateTime AYearLater(DateTime date, int /*year*/) { return AddMonths(date, 12); }
DateTime NextGoodFriday(DateTime /*date*/, int year) { return EasterSunday(year + 1) - 2; }
DateTime NextEaster(DateTime /*date*/, int year) { return EasterSunday(year + 1); }

// In the order the tab shows them and memNxt lists them; every label ends in two blanks.
const Holiday kHolidays[] = {
    {&YearDates::newYear, &Form::edNewYears, &Form::edD2NY, AYearLater, u"New Years:  "},
    {&YearDates::goodFriday, &Form::edGFriday, &Form::ed2GF, NextGoodFriday, u"Good Friday:  "},
    {&YearDates::easter, &Form::edEaster, &Form::edD2Easter, NextEaster, u"Easter Sunday:  "},
    {&YearDates::halloween, &Form::edHalloween, &Form::edD2Halloween, AYearLater, u"Halloween:  "},
    {&YearDates::christmas, &Form::edChristmas, &Form::edD2XMas, AYearLater, u"Christmas:  "},
};

}  // namespace

YearDates DatesOfYear(int year, std::u16string_view yearText) {
    YearDates dates{};
    dates.goodFriday = EasterSunday(year) - 2;
    dates.easter = EasterSunday(year);
    dates.christmas = LocalDateFromParts(u"25", u"12", yearText);
    dates.newYear = LocalDateFromParts(u"1", u"1", yearText);
    dates.lastDay = LocalDateFromParts(u"31", u"12", yearText);
    dates.halloween = LocalDateFromParts(u"31", u"10", yearText);
    return dates;
}

void ShowHolidays(Form& form, const YearDates& dates, int year) {
    form.memNxt->clear();
    for (const Holiday& holiday : kHolidays) {
        DateTime date = dates.*holiday.date;
        SetText(form.*holiday.dateField, FormatDateValue(DisplayFormat(form), date));
        // On the holiday itself a time of day past midnight counts as passed; millisecond counts
        // order the two also before 30 December 1899, where a later time is a smaller value.
        if (MillisecondCount(form.Calendar1->value()) > MillisecondCount(date)) {
            date = holiday.nextYear(date, year);
            form.memNxt->addLine(holiday.label + FormatDateValue(DisplayFormat(form), date));
        }
        SetText(form.*holiday.daysField, FloatText(DaysUntilNext(form.Calendar1->value(), date)));
    }
}

}  // namespace quillory::views
