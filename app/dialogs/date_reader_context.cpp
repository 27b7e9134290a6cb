#include "app/dialogs/date_reader_context.h"

#include "app/handlers/other_calendars.h"
#include "app/handlers/work_calendar.h"
#include "datetime/clock.h"
#include "services/user_locale.h"
#include "toolkit/holiday_names.h"

#include <QLocale>

#include <memory>
#include <string>
#include <vector>

namespace quillory::app {

DateReaderContext ReaderContext(const Form& form) {
    DateReaderContext context;
    context.settings = services::WindowLocale();
    context.now = NowValue();
    // Qt::DayOfWeek counts Monday = 1 .. Sunday = 7, as the reader does.
    context.firstDayOfWeek = static_cast<int>(form.Calendar1->firstDayOfWeek());
    // The working week of the Settings tab and the holiday rules, as they stand now.
    context.addWorkingDays = WorkingDaysAdderOf(form);
    // Holidays by name: those of the holiday rules, of the chosen country and the widely known
    // ones, in English and the locale's language.
    std::vector<std::string> languages;
    const std::string language = QLocale::languageToCode(QLocale().language()).toStdString();
    if (!language.empty() && language != "C") languages.push_back(language == "ja" ? "jp" : language);
    const HolidayDivision* country = form.workingDaysState->country.division();
    HolidayNames::Install(std::make_shared<HolidayNames>(std::move(languages),
                                                         country ? std::optional(*country) : std::nullopt,
                                                         form.settings.holidays, WorkingWeekOf(form)),
                          context);
    // Dates of other calendars, with month names in English or the locale's language; Islamic
    // names in the calendar chosen on the "Calendars" tab.
    if (form.calendarBook) {
        context.otherCalendarDate = [book = form.calendarBook, islamic = IslamicVariant(form)](std::u16string_view text) {
            return book->ReadDate(text, islamic);
        };
    }
    return context;
}

}  // namespace quillory::app
