/*
 * Turns a country code and its day-off types into the shared object that the counts read, with
 * holiday names in the user's language where the data has them.
 */
#include "app/handlers/country_holidays.h"

#include <QLocale>

#include "toolkit/holiday_days_off.h"


namespace quillory::app {

QString DaysOffText(HolidayTypes types) { return QString::fromStdString(DaysOffNames(types)); }

HolidayTypes DaysOffOfText(const QString& text) { return DaysOffNamed(text.toStdString()); }

std::vector<std::string> NameLanguages() {
    std::string language = QLocale::languageToCode(QLocale().language()).toLower().toStdString();
    // The data writes Japanese and Czech by their country codes.
    if (language == "ja") language = "jp";
    if (language == "cs") language = "cz";
    // Qt's C locale gives "c", which names no language; the empty list leaves the division's own
    // names and English.
    if (language.empty() || language == "c") return {};
    return {language};
}

void CountryChoice::choose(const QString& code, HolidayTypes daysOff) {
    code_ = code;
    daysOff_ = daysOff;
    // Dropped before the lookup, so an empty or unknown code leaves null, not the previous
    // country's days.
    days_.reset();
    if (code.isEmpty()) return;
    if (auto division = HolidayDivision::Load(code.toStdString()))
        days_ = std::make_shared<const CountryDaysOff>(std::move(*division), daysOff, NameLanguages());
}

}  // namespace quillory::app
