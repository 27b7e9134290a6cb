// The zone and country names of toolkit/icu_zone_names.h on ICU, inside ICU's module.
#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include "toolkit/icu_on_demand.h"

namespace quillory {
namespace {

// The length is passed along because ICU's buffer need not end in a null character.
std::u16string toU16(const icu::UnicodeString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

class IcuZoneNameTable final : public ZoneNames {
public:
    explicit IcuZoneNameTable(const std::string& locale) {
        // Without a "." or "@" the search gives npos and substr keeps the whole name;
        // "fr_CA.UTF-8" becomes "fr_CA".
        const std::string base = locale.substr(0, locale.find_first_of(".@"));
        locale_ = icu::Locale(base.c_str());
        UErrorCode status = U_ZERO_ERROR;
        names_.reset(icu::TimeZoneNames::createInstance(locale_, status));
        // A null names_ leaves ExemplarCity empty for every zone, while TerritoryName still works,
        // as it needs only locale_.
        if (U_FAILURE(status)) names_.reset();
    }

    std::u16string ExemplarCity(const std::string& zone) const override {
        if (!names_) return {};
        icu::UnicodeString name;
        names_->getExemplarLocationName(icu::UnicodeString::fromUTF8(zone), name);
        // ICU marks a missing name as bogus, and a bogus string has no buffer to copy, so this
        // test comes before toU16.
        return name.isBogus() ? std::u16string() : toU16(name);
    }

    std::u16string TerritoryName(const std::string& countryCode) const override {
        icu::UnicodeString name;
        // The empty language makes a locale of the country alone, whose name is then given in the
        // language of locale_.
        icu::Locale("", countryCode.c_str()).getDisplayCountry(locale_, name);
        const std::u16string text = toU16(name);
        // An unknown code comes back as itself.
        return text == std::u16string(countryCode.begin(), countryCode.end()) ? std::u16string() : text;
    }

private:
    icu::Locale locale_;
    std::unique_ptr<icu::TimeZoneNames> names_;
};

}  // namespace

std::unique_ptr<ZoneNames> NewIcuZoneNames(const std::string& locale) { return std::make_unique<IcuZoneNameTable>(locale); }

}  // namespace quillory
