#pragma once
// The world clock in the free space of tab "Time": the pinned zones, each a row of its city, its local time (ticking with the
// status-bar clock, or the moment the converter row shows), its offset from the local zone, its
// day against the local one (yesterday, today, tomorrow) and a daylight-saving mark, with its next
// change in the row's tooltip; a search with completion that pins a zone (item by item as the
// zone search finds them: names, cities, countries, codes, abbreviations); removing and moving;
// and the converter row, a date-time and a zone whose moment every row shows until "Now".
//
// A zone pinned through a city of the world's list (toolkit/world_cities.h: "Köln", not a zone's
// own city) shows that city as its row's name; the row still holds the zone, so a zone is pinned
// once whatever city names it.
//
// The pinned zones are kept in [WorldClock] Zones (services/settings.h) as IANA names separated
// by commas; a name that no longer names a zone is left out. The cities picked are kept beside
// them in [WorldClock] Cities as "zone:city" entries separated by "|" (the list's names hold
// no "|"), only for the rows that show one, so that Zones reads as it always has. Nothing
// raises: what a zone or a moment typed gets wrong is said in the tab's note line.

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/window/form.h"
#include "datetime/named_zone.h"
#include "datetime/zone_catalog.h"
#include "toolkit/zone_search.h"

class QCompleter;
class QStringListModel;

namespace quillory::app {

class WorldClock : public QObject {
public:
    explicit WorldClock(QWidget* page);
    ~WorldClock() override;

    // The list of zones and the search, read when first asked for.
    const ZoneCatalog& catalog();
    const ZoneSearch& search();

    std::vector<NamedZone> pinned;
    std::vector<QString> cities;              // each pinned zone's city, in the user's language
    std::vector<QString> places;              // the listed city each was pinned by; "": the zone's own
    QStringList offeredPlaces;                // the listed city of each completion offered, or ""
    std::optional<std::int64_t> shownInstant;  // ms; none: now
    QStringListModel* completions = nullptr;
    QCompleter* completer = nullptr;

private:
    std::string folder_;
    std::unique_ptr<ZoneCatalog> catalog_;
    std::unique_ptr<ZoneNames> userNames_, englishNames_;
    std::unique_ptr<ZoneSearch> search_;
};

// The pinned zones as [WorldClock] Zones holds them and the cities picked as Cities holds them,
// and back.
QString PinnedZones(const Form& form);
QString PinnedCities(const Form& form);
void SetPinnedZones(Form& form, const QString& zones, const QString& cities = QString());

// The rows shown again for now or for the converter's moment.
void RefreshWorldClock(Form& form);

}  // namespace quillory::app
