#include "toolkit/icu_zone_names.h"

#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

namespace quillory {
namespace {

std::u16string toU16(const icu::UnicodeString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

}  // namespace

struct IcuZoneNames::Impl {
    icu::Locale locale;
    std::unique_ptr<icu::TimeZoneNames> names;
};

IcuZoneNames::IcuZoneNames(const std::string& locale) : impl_(std::make_unique<Impl>()) {
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    impl_->locale = icu::Locale(base.c_str());
    UErrorCode status = U_ZERO_ERROR;
    impl_->names.reset(icu::TimeZoneNames::createInstance(impl_->locale, status));
    if (U_FAILURE(status)) impl_->names.reset();
}

IcuZoneNames::~IcuZoneNames() = default;

std::u16string IcuZoneNames::ExemplarCity(const std::string& zone) const {
    if (!impl_->names) return {};
    icu::UnicodeString name;
    impl_->names->getExemplarLocationName(icu::UnicodeString::fromUTF8(zone), name);
    return name.isBogus() ? std::u16string() : toU16(name);
}

std::u16string IcuZoneNames::TerritoryName(const std::string& countryCode) const {
    icu::UnicodeString name;
    icu::Locale("", countryCode.c_str()).getDisplayCountry(impl_->locale, name);
    const std::u16string text = toU16(name);
    // An unknown code comes back as itself.
    return text == std::u16string(countryCode.begin(), countryCode.end()) ? std::u16string() : text;
}

}  // namespace quillory
