#pragma once
// The zone and country names of a locale from ICU's CLDR data: exemplar cities ("Zürich",
// "München" is none: only cities that name a zone have one) and territory names ("Deutschland").
// ICU's module (toolkit/icu_on_demand.h) is loaded at the first name asked for; where it cannot
// be loaded, there are no names, as where ICU has no data for the locale.

#include <memory>
#include <mutex>
#include <string>

#include "toolkit/zone_search.h"

namespace quillory {

class IcuZoneNames : public ZoneNames {
public:
    // locale: "de_DE", "en", "fr_CA.UTF-8" (what follows a "." or "@" is ignored).
    explicit IcuZoneNames(const std::string& locale);
    ~IcuZoneNames() override;
    std::u16string ExemplarCity(const std::string& zone) const override;
    std::u16string TerritoryName(const std::string& countryCode) const override;

private:
    const ZoneNames* names() const;  // ICU's, made at the first call; null without the module
    std::string locale_;
    mutable std::once_flag made_;
    mutable std::unique_ptr<ZoneNames> names_;
};

}  // namespace quillory
