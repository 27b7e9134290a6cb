#include "app/handlers/country_holidays.h"

#include <QLocale>

#include <algorithm>
#include <array>


namespace quillory::app {
namespace {

// Countries whose bank holidays are days off for most work, not only for banks: the data marks
// Christmas Eve, Midsummer Eve and New Year's Eve so in Finland, Norway, Svalbard and Sweden, and
// 2, 3 and 31 December's New Year closing so in Japan.
constexpr std::array<std::string_view, 5> kBankDaysOff = {"FI", "JP", "NO", "SE", "SJ"};

constexpr HolidayType kTypes[] = {HolidayType::Public, HolidayType::Bank, HolidayType::School, HolidayType::Optional,
                                  HolidayType::Observance};

}  // namespace

HolidayTypes UsualDaysOff(std::string_view code) {
    const std::string_view country = code.substr(0, 2);
    for (const std::string_view c : kBankDaysOff) {
        if (c.size() == country.size() &&
            std::equal(c.begin(), c.end(), country.begin(), [](char a, char b) { return a == (b & ~0x20); })) {
            return static_cast<HolidayTypes>(kPublicHolidays | TypeBit(HolidayType::Bank));
        }
    }
    return kPublicHolidays;
}

QString DaysOffText(HolidayTypes types) {
    QStringList names;
    for (const HolidayType t : kTypes)
        if (types & TypeBit(t)) names << QString::fromLatin1(HolidayTypeName(t));
    return names.join(u',');
}

HolidayTypes DaysOffOfText(const QString& text) {
    HolidayTypes types = 0;
    for (const QString& name : text.split(u',', Qt::SkipEmptyParts)) {
        if (const auto t = HolidayTypeNamed(name.trimmed().toLower().toStdString())) types = static_cast<HolidayTypes>(types | TypeBit(*t));
    }
    return types;
}

std::vector<std::string> NameLanguages() {
    std::string language = QLocale::languageToCode(QLocale().language()).toLower().toStdString();
    // The data writes Japanese and Czech by their country codes.
    if (language == "ja") language = "jp";
    if (language == "cs") language = "cz";
    if (language.empty() || language == "c") return {};
    return {language};
}

void CountryChoice::choose(const QString& code, HolidayTypes daysOff) {
    code_ = code;
    daysOff_ = daysOff;
    days_.reset();
    if (code.isEmpty()) return;
    if (auto division = HolidayDivision::Load(code.toStdString()))
        days_ = std::make_shared<const CountryDaysOff>(std::move(*division), daysOff, NameLanguages());
}

}  // namespace quillory::app
