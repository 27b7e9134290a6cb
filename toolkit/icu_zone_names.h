#pragma once
// The zone and country names of a locale from ICU's CLDR data: exemplar cities ("Zürich",
// "München" is none: only cities that name a zone have one) and territory names ("Deutschland").
// A library of its own, so that the toolkit needs no ICU.

#include <memory>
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
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quillory
