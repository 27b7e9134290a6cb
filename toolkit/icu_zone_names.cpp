/*
 * Puts off ICU until a name is asked for: the constructor only stores the locale, and both lookups
 * go through names(), which makes the real table once, and forward to it.
 */
#include "toolkit/icu_zone_names.h"

#include "toolkit/icu_on_demand.h"

namespace quillory {

IcuZoneNames::IcuZoneNames(const std::string& locale) : locale_(locale) {}

IcuZoneNames::~IcuZoneNames() = default;

const ZoneNames* IcuZoneNames::names() const {
    // Lookups racing here from several threads make just one table.
    std::call_once(made_, [this] {
        if (const IcuFunctions* icu = IcuModule()) names_ = icu->zoneNames(locale_);
    });
    return names_.get();
}

std::u16string IcuZoneNames::ExemplarCity(const std::string& zone) const {
    const ZoneNames* names = this->names();
    return names ? names->ExemplarCity(zone) : std::u16string();
}

std::u16string IcuZoneNames::TerritoryName(const std::string& countryCode) const {
    const ZoneNames* names = this->names();
    return names ? names->TerritoryName(countryCode) : std::u16string();
}

}  // namespace quillory
