/*
 * Keeps a list of pinned time zones and shows what each one's clock reads at one common instant,
 * either now or a moment the user converted. Typed words pass through the zone search to a zone
 * name, then to its rules, and Pin appends them to three parallel lists in WorldClock. Handlers
 * that change those lists finish with RowsChanged, which brings the rows, the converter's choices,
 * the selection and the buttons back in step. While shownInstant is set, the tick leaves the rows
 * alone. BuildWorldClock has to run first, since the other functions use the objects it creates.
 */
#include "app/parts/world_clock.h"

#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

#include "app/window/build_helpers.h"
#include "app/dialogs/date_reader_context.h"
#include "app/handlers/handlers.h"
#include "app/parts/window_parts.h"
#include "datetime/clock.h"
#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "datetime/system_zone.h"
#include "services/text.h"
#include "toolkit/icu_zone_names.h"
#include "toolkit/world_cities.h"
#include "toolkit/zone_time.h"
#include "toolkit/zoned_reader.h"
#include "datetime/utf8.h"

namespace quillory::app {
namespace {

// The millisecond count (date_time.h) of 1970-01-01 00:00.
constexpr std::int64_t kEpochCount = 719'163LL * 86'400'000;
// Must stay a 64-bit count: it is multiplied with and divided into millisecond counts far beyond
// 32 bits.
constexpr std::int64_t kDayMs = 86'400'000;
// Between a zone's name and what the search matched, in a completion.
const QString kMatchSeparator = QStringLiteral(" \u2014 ");

// Unscoped, so that the values serve directly as column numbers; Columns comes last and is their
// count.
enum Column { City, Time, Offset, Day, Daylight, Columns };

// Rounds down where plain division rounds towards zero, which matters before 1970: -1 ms over a
// day's length gives day -1, not day 0. b must not be 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

QString Qs(const std::string& text) { return QString::fromStdString(text); }

// Copies the name and rules out, so the result stays valid after the shared pointer is released.
NamedZone LocalZone() {
    const std::shared_ptr<const SystemZone> zone = CurrentSystemZone();
    return {zone->name, zone->rules};
}

// "+08:00", "-01:00", "\u00b100:00" for the same offset.
QString OffsetDifference(std::int32_t seconds) {
    if (seconds == 0) return QStringLiteral("\u00b100:00");
    const int a = seconds < 0 ? -seconds : seconds;
    char text[16];
    // The sign is written apart from the digits, so the division works on a positive number: -5400
    // gives 1 and 90 % 60 = 30, hence "-01:30". Seconds beyond the full minute are dropped.
    std::snprintf(text, sizeof text, "%c%02d:%02d", seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    return QString::fromLatin1(text);
}

// Only a positive count needs a sign added, as a negative one brings its own: 2 gives "+2 days",
// -2 gives "-2 days".
QString DayWord(std::int64_t days) {
    if (days == 0) return QStringLiteral("today");
    if (days == 1) return QStringLiteral("tomorrow");
    if (days == -1) return QStringLiteral("yesterday");
    return (days > 0 ? QStringLiteral("+%1 days") : QStringLiteral("%1 days")).arg(days);
}

// Splits a count of local milliseconds from 1970 into day and time of day. For -1 the day is -1
// and the rest 86,399,999 ms, so it reads 23:59:59 of the day before.
QString ClockText(std::int64_t localMs, bool withDate) {
    const std::int64_t day = floorDiv(localMs, kDayMs);
    const std::int64_t s = (localMs - day * kDayMs) / 1000;
    char text[40];
    if (withDate) {
        // DateOfDayNumber counts from another origin, so the 719,163 days up to 1970-01-01 are
        // added back.
        const DateParts d = DateOfDayNumber(day + kEpochCount / kDayMs);
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, int(s / 3600),
                      int(s / 60 % 60), int(s % 60));
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    }
    return QString::fromLatin1(text);
}

QString UtcOffsetText(std::int32_t offset) {
    const int a = offset < 0 ? -offset : offset;
    char text[16];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    return QString::fromLatin1(text);
}

// "Asia/Tokyo: JST, UTC+09:00. Next change: none" with the change as the command line writes it.
QString RowToolTip(const NamedZone& zone, const ZonedInstant& at) {
    QString tip = QStringLiteral("%1: %2, %3").arg(Qs(zone.name), Qs(at.reading.abbreviation),
                                                     UtcOffsetText(at.reading.utcOffset));
    if (at.reading.isDaylight) tip += QStringLiteral(", daylight saving");
    // The rules are asked in seconds, the instant is in milliseconds; rounding down keeps instants
    // before 1970 in their own second.
    const std::optional<ZoneChange> next = NextZoneChange(zone.rules, floorDiv(at.instantMs, 1000));
    if (!next) return tip + QStringLiteral("\nNext change: none");
    return tip + QStringLiteral("\nNext change: %1 %2 -> %3 (%4 -> %5)")
                     .arg(Qs(WallDateText(next->localBefore())), Qs(WallTimeText(next->localBefore())),
                          Qs(WallTimeText(next->localAfter())), Qs(next->before.abbreviation),
                          Qs(next->after.abbreviation));
}

// Prefers the city name that the zone names give and falls back to one made from the zone's own
// name.
QString CityOf(WorldClock& clock, const std::string& zone, const ZoneNames& names) {
    const std::u16string city = names.ExemplarCity(zone);
    if (!city.empty()) return services::qs(city);
    // The part after the last slash: "America/Argentina/Buenos_Aires" becomes "Buenos Aires".
    // Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole name is taken.
    QString last = Qs(zone.substr(zone.rfind('/') + 1));
    (void)clock;
    return last.replace(u'_', u' ');
}

// Built once at the first call and kept until the program ends, so pinning a zone needs no
// WorldClock::search(), which would build the whole search.
const ZoneNames& UserNames() {
    static const IcuZoneNames names(QLocale::system().name().toStdString());
    return names;
}

void Note(Form& f, const QString& text) { f.lblWorldClockNote->setText(text); }

// The zone choices of the converter row: the local zone, then the pinned ones.
void FillConvertZones(Form& f) {
    // Read before clear(), which loses it. The choice is restored by position, and falls back to
    // the local zone when that position is gone or nothing was chosen.
    const int index = f.cbConvertZone->currentIndex();
    f.cbConvertZone->clear();
    // The local zone must stay item 0: btnConvertShowClick takes item n as pinned[n - 1].
    f.cbConvertZone->addItem(QStringLiteral("Local time zone"));
    for (const NamedZone& zone : f.worldClock->pinned) f.cbConvertZone->addItem(Qs(zone.name));
    f.cbConvertZone->setCurrentIndex(index >= 0 && index < f.cbConvertZone->count() ? index : 0);
}

// Gives -1 when nothing is selected; callers must test for it before using the result as an index.
int SelectedRow(const Form& f) {
    const QList<QTreeWidgetItem*> selected = f.lvWorldClock->selectedItems();
    return selected.isEmpty() ? -1 : f.lvWorldClock->indexOfTopLevelItem(selected.front());
}

// A row out of range is ignored, so callers can pass -1 to select nothing new.
void Select(Form& f, int row) {
    if (row >= 0 && row < f.lvWorldClock->topLevelItemCount()) f.lvWorldClock->setCurrentItem(f.lvWorldClock->topLevelItem(row));
}

// place: the listed city the zone was picked by, or "" for the zone's own city.
bool Pin(Form& f, NamedZone zone, const QString& place = QString()) {
    // Returns false, changing nothing, if the zone is pinned already. It leaves the view alone:
    // the caller has to call RowsChanged afterwards.
    WorldClock& clock = *f.worldClock;
    for (const NamedZone& z : clock.pinned)
        if (z.name == zone.name) return false;
    // The three lists grow together, since a row number indexes all of them. The zone goes last
    // because the move empties it, and its name is still needed here.
    clock.cities.push_back(place.isEmpty() ? CityOf(clock, zone.name, UserNames()) : place);
    clock.places.push_back(place);
    clock.pinned.push_back(std::move(zone));
    return true;
}

// The listed city that typed words name alone, as ResolveZone found `zone` through it; "" when
// they name the zone itself, its own city, a country or an abbreviation.
QString ListedCityTyped(WorldClock& clock, const QString& text, const std::string& zone) {
    // A slash, or a spelling the catalog knows, means that the zone itself was typed, so no search
    // is needed.
    if (text.contains(u'/') || clock.catalog().Spelling(text.toStdString())) return QString();
    const std::vector<ZoneMatch> found = clock.search().FindBest(services::u16(text));
    // Words that fit several best matches name no single city, and a match in another zone than
    // the resolved one must not label this row.
    if (found.size() != 1 || found.front().kind != ZoneMatchKind::ListedCity || found.front().zone->name != zone)
        return QString();
    return services::qs(found.front().matched);
}

// The order counts: the rows must exist before one can be selected, and the buttons depend on the
// selection and the number of rows. The last call is made directly because a changed row count
// alone need not alter the selection.
void RowsChanged(Form& f, int select) {
    RefreshWorldClock(f);
    FillConvertZones(f);
    Select(f, select);
    lvWorldClockSelect(f);
}

}  // namespace

// The page becomes the QObject parent, so it deletes this object, and with it the completion model
// made below.
WorldClock::WorldClock(QWidget* page) : QObject(page), folder_(ZoneFolder()) {
    setObjectName(QStringLiteral("worldClock"));
    completions = new QStringListModel(this);
}

WorldClock::~WorldClock() = default;

// Read at the first call and then kept, so later calls are cheap and the reference holds as long
// as this object.
const ZoneCatalog& WorldClock::catalog() {
    if (!catalog_) catalog_ = std::make_unique<ZoneCatalog>(ZoneCatalog::Read(folder_));
    return *catalog_;
}

const ZoneSearch& WorldClock::search() {
    if (!search_) {
        // The search gets bare pointers to both sets of names, so they are members that must
        // outlive it; search_ is declared after them and is therefore destroyed first.
        userNames_ = std::make_unique<IcuZoneNames>(QLocale::system().name().toStdString());
        englishNames_ = std::make_unique<IcuZoneNames>("en");
        // In seconds from 1970, unlike the millisecond counts used elsewhere here.
        const std::int64_t now = floorDiv(MillisecondCount(NowValue()) - kEpochCount, 1000);
        search_ = std::make_unique<ZoneSearch>(catalog(), std::vector<const ZoneNames*>{userNames_.get(), englishNames_.get()},
                                               folder_, now, &BuiltInWorldCities());
    }
    return *search_;
}

void BuildWorldClock(Form& f) {
    QWidget* tab = f.gbWorldClock;
    // Made before the completer and FillConvertZones, which use its model and its pinned zones.
    f.worldClock = new WorldClock(tab);
    f.lvWorldClock = Named(new QTreeWidget(tab), u"lvWorldClock");
    f.lvWorldClock->setColumnCount(Columns);
    f.lvWorldClock->setHeaderLabels({QStringLiteral("City"), QStringLiteral("Time"), QStringLiteral("Offset"),
                                     QStringLiteral("Day"), QStringLiteral("DST")});
    f.lvWorldClock->setRootIsDecorated(false);
    f.lvWorldClock->setSelectionMode(QAbstractItemView::SingleSelection);
    f.lvWorldClock->setAllColumnsShowFocus(true);
    f.lvWorldClock->header()->setStretchLastSection(false);
    // The city takes the spare width and the other columns fit their text; this needs the last
    // section's own stretching switched off, as above.
    f.lvWorldClock->header()->setSectionResizeMode(City, QHeaderView::Stretch);
    for (int c = Time; c < Columns; ++c) f.lvWorldClock->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    auto* completer = new QCompleter(f.worldClock->completions, f.edZoneSearch);
    // The model holds finished search results already. A filtering mode would compare them with
    // the typed text again and drop an entry such as "Asia/Tokyo" found by "JST".
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setObjectName(QStringLiteral("zoneCompleter"));
    f.edZoneSearch->setCompleter(completer);
    f.worldClock->completer = completer;
    f.edZoneSearch->setPlaceholderText(QStringLiteral("Tokyo, New York, Deutschland, JST ..."));
    f.edConvertMoment->setPlaceholderText(QStringLiteral("2026-12-16 09:00"));
    // Nothing is pinned yet, so this offers the local time zone alone.
    FillConvertZones(f);
    f.lblWorldClockNote->setWordWrap(true);

    auto* search = new QHBoxLayout;
    search->addWidget(f.lblZoneSearch);
    search->addWidget(f.edZoneSearch, 1);
    search->addWidget(f.btnZoneAdd);

    auto* list = new QHBoxLayout;
    list->addWidget(f.lvWorldClock, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(f.btnZoneUp);
    buttons->addWidget(f.btnZoneDown);
    buttons->addWidget(f.btnZoneRemove);
    buttons->addStretch(1);
    list->addLayout(buttons);

    auto* convert = new QHBoxLayout;
    convert->addWidget(f.lblConvertMoment);
    convert->addWidget(f.edConvertMoment, 1);
    convert->addWidget(f.lblConvertZone);
    convert->addWidget(f.cbConvertZone, 1);
    convert->addWidget(f.btnConvertShow);
    convert->addWidget(f.btnConvertNow);

    auto* column = new QVBoxLayout(tab);
    column->addLayout(search);
    column->addLayout(list, 1);
    column->addLayout(convert);
    column->addWidget(f.lblWorldClockNote);
    // With no rows, this starts the three list buttons disabled.
    lvWorldClockSelect(f);
}

// Keeps the order of the rows, which SetPinnedZones restores.
QString PinnedZones(const Form& form) {
    QStringList names;
    for (const NamedZone& zone : form.worldClock->pinned) names << Qs(zone.name);
    return names.join(u',');
}

QString PinnedCities(const Form& form) {
    const WorldClock& clock = *form.worldClock;
    QStringList entries;
    // Rows without a listed city are left out, so an entry is tied to its zone by name and not by
    // position: "Europe/Berlin:Köln".
    for (std::size_t i = 0; i < clock.pinned.size(); ++i)
        if (!clock.places[i].isEmpty()) entries << Qs(clock.pinned[i].name) + u':' + clock.places[i];
    return entries.join(u'|');
}

void SetPinnedZones(Form& form, const QString& zones, const QString& cities) {
    WorldClock& clock = *form.worldClock;
    // By zone, not by place in the list: a version that knows only Zones may have changed it.
    std::vector<std::pair<QString, QString>> placeOf;
    for (const QString& entry : cities.split(u'|', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');  // zone names hold none; cities may ("S:t Michel")
        // Splits at the first colon and skips an entry with no zone before it.
        // "Europe/Berlin:Köln" gives the zone and "Köln".
        if (colon > 0) placeOf.emplace_back(entry.left(colon).trimmed(), entry.mid(colon + 1).trimmed());
    }
    // Replaces the pinned zones rather than adding to them; all three lists are emptied together
    // to keep their indexes matched.
    clock.pinned.clear();
    clock.cities.clear();
    clock.places.clear();
    for (const QString& typed : zones.split(u',', Qt::SkipEmptyParts)) {
        const QString name = typed.trimmed();
        // A name that gives no zone is passed over, and Pin drops a repeated one, so the result
        // may be shorter than the text.
        if (std::optional<NamedZone> zone = ReadNamedZone(name.toStdString(), ZoneFolder())) {
            QString place;
            // The loop runs on after a match, so the last of several entries for a zone wins.
            for (const auto& [of, city] : placeOf)
                if (of == name) place = city;
            Pin(form, std::move(*zone), place);
        }
    }
    // -1, as no row is to be selected after loading.
    RowsChanged(form, -1);
}

// Finds one instant first and then reads it in each zone, so that the rows and the local zone they
// are compared with describe the same moment.
void RefreshWorldClock(Form& f) {
    WorldClock& clock = *f.worldClock;
    const NamedZone local = LocalZone();
    std::int64_t instant = 0;
    if (clock.shownInstant) {
        instant = *clock.shownInstant;
    } else {
        // The clock gives local wall time, which has to be turned into an instant through the
        // local zone's rules.
        const std::int64_t wall = MillisecondCount(NowValue()) - kEpochCount;
        try {
            instant = AtWallClock(local, wall).instantMs;
        } catch (const ZoneError&) {
            instant = wall - std::int64_t{ReadingAt(local.rules, wall).utcOffset} * 1000;
        }
    }
    const ZonedInstant here = AtInstant(local.rules, instant);
    // Rows are added or removed at the end only until the counts agree, and the rest are refilled
    // in place, so a tick doesn't disturb the selection.
    QTreeWidget* view = f.lvWorldClock;
    while (view->topLevelItemCount() > static_cast<int>(clock.pinned.size())) delete view->takeTopLevelItem(view->topLevelItemCount() - 1);
    while (view->topLevelItemCount() < static_cast<int>(clock.pinned.size())) view->addTopLevelItem(new QTreeWidgetItem);
    for (std::size_t i = 0; i < clock.pinned.size(); ++i) {
        const NamedZone& zone = clock.pinned[i];
        const ZonedInstant at = AtInstant(zone.rules, instant);
        QTreeWidgetItem* item = view->topLevelItem(static_cast<int>(i));
        item->setText(City, clock.cities[i]);
        // The date is written only for a converted moment, which may lie on any day; for now, the
        // Day column is enough.
        item->setText(Time, ClockText(at.localMs, clock.shownInstant.has_value()));
        // Relative to the local zone, not to UTC: with +01:00 here and +09:00 there, the row shows
        // "+08:00".
        item->setText(Offset, OffsetDifference(at.reading.utcOffset - here.reading.utcOffset));
        // Compares calendar days, not elapsed hours: at 23:00 here, a zone one hour ahead is at
        // 00:00 and already shows "tomorrow".
        item->setText(Day, DayWord(floorDiv(at.localMs, kDayMs) - floorDiv(here.localMs, kDayMs)));
        item->setText(Daylight, at.reading.isDaylight ? QStringLiteral("\u2600") : QString());
        item->setData(City, Qt::UserRole, Qs(zone.name));
        const QString tip = RowToolTip(zone, at);
        for (int c = 0; c < Columns; ++c) item->setToolTip(c, tip);
    }
}

void WorldClockShown(Form& form) { RefreshWorldClock(form); }

// A converted moment must stand still until btnConvertNowClick clears it, and without rows there
// is nothing to redraw.
void WorldClockTick(Form& form) {
    if (!form.worldClock->shownInstant && !form.worldClock->pinned.empty()) RefreshWorldClock(form);
}

void edZoneSearchEdited(Form& f) {
    WorldClock& clock = *f.worldClock;
    const QString text = f.edZoneSearch->text();
    QStringList entries;
    // Refilled in step with entries, one place for each, because btnZoneAddClick looks a place up
    // by the position of the completion.
    clock.offeredPlaces.clear();
    if (!text.trimmed().isEmpty()) {
        for (const ZoneMatch& m : clock.search().Find(services::u16(text), 12)) {
            const QString name = Qs(m.zone->name);
            QString matched = services::qs(m.matched);
            // A listed city with its country: the Springfields of several zones tell apart.
            if (!m.country.empty()) matched += QStringLiteral(" (%1)").arg(Qs(m.country));
            // The match is added only if it tells more than the zone's name: "Tokyo" ends
            // "Asia/Tokyo" and is left off, while "JST" is shown after the separator.
            entries << (matched.compare(name, Qt::CaseInsensitive) == 0 || name.endsWith(matched)
                            ? name
                            : name + kMatchSeparator + matched);
            // Taken from the match without the country, since this text becomes the row's city.
            clock.offeredPlaces << (m.kind == ZoneMatchKind::ListedCity ? services::qs(m.matched) : QString());
        }
    }
    // Set even when empty, so that old completions vanish once the text is cleared.
    clock.completions->setStringList(entries);
    if (!entries.isEmpty()) clock.completer->complete();
}

void btnZoneAddClick(Form& f) {
    WorldClock& clock = *f.worldClock;
    QString text = f.edZoneSearch->text().trimmed();
    // A completion offered names its zone before the separator, and perhaps the city it was found by.
    const qsizetype offered = clock.completions->stringList().indexOf(text);
    // Must be looked up with the full text, before the separator and what follows are cut off
    // below.
    QString place = offered >= 0 && offered < clock.offeredPlaces.size() ? clock.offeredPlaces[offered] : QString();
    if (const qsizetype at = text.indexOf(kMatchSeparator); at >= 0) text.truncate(at);
    if (text.isEmpty()) return;
    try {
        // The search is passed as a function, so it need not be built unless ResolveZone calls for
        // it.
        const std::string name = ResolveZone(text.toStdString(), clock.catalog(), ZoneFolder(),
                                             [&clock]() -> const ZoneSearch& { return clock.search(); });
        std::optional<NamedZone> zone = ReadNamedZone(name, ZoneFolder());
        if (!zone) throw ZoneError(FromUtf8("Unknown time zone '" + name + "'"));
        // Only for text that was typed and not picked: a completion has its place, or its lack of
        // one, settled already.
        if (offered < 0) place = ListedCityTyped(clock, text, name);
        if (!Pin(f, std::move(*zone), place)) {
            Note(f, QStringLiteral("%1 is pinned already").arg(Qs(name)));
            return;
        }
        // Cleared only on success; after an error or a repeated zone the text stays, ready to be
        // corrected.
        f.edZoneSearch->clear();
        Note(f, QString());
        // Pin appends, so the new row is the last one.
        RowsChanged(f, static_cast<int>(clock.pinned.size()) - 1);
    } catch (const DateError& e) {
        Note(f, services::qs(e.message()));
    }
}

void btnZoneRemoveClick(Form& f) {
    WorldClock& clock = *f.worldClock;
    const int row = SelectedRow(f);
    if (row < 0) return;
    clock.pinned.erase(clock.pinned.begin() + row);
    clock.cities.erase(clock.cities.begin() + row);
    clock.places.erase(clock.places.begin() + row);
    // Selects the row that moved up into the gap, or the new last one: removing row 2 of 0 to 2
    // gives min(2, 1) = 1. Removing the only row gives -1, no selection.
    RowsChanged(f, std::min(row, static_cast<int>(clock.pinned.size()) - 1));
}

// step is added to the selected row's number, so -1 moves it up and 1 moves it down; a move past
// either end does nothing.
void btnZoneMoveClick(Form& f, int step) {
    WorldClock& clock = *f.worldClock;
    const int row = SelectedRow(f);
    const int to = row + step;
    // row is tested by itself because, with no selection, -1 + 1 would give 0, a valid target.
    if (row < 0 || to < 0 || to >= static_cast<int>(clock.pinned.size())) return;
    std::swap(clock.pinned[row], clock.pinned[to]);
    std::swap(clock.cities[row], clock.cities[to]);
    std::swap(clock.places[row], clock.places[to]);
    // The selection follows the moved zone, so repeated clicks carry the same one along.
    RowsChanged(f, to);
}

void lvWorldClockSelect(Form& f) {
    const int row = SelectedRow(f);
    const int rows = f.lvWorldClock->topLevelItemCount();
    f.btnZoneRemove->setEnabled(row >= 0);
    f.btnZoneUp->setEnabled(row > 0);
    // With no selection, row + 1 is 0 and would pass the second test alone, hence the first.
    f.btnZoneDown->setEnabled(row >= 0 && row + 1 < rows);
}

void btnConvertShowClick(Form& f) {
    WorldClock& clock = *f.worldClock;
    const int choice = f.cbConvertZone->currentIndex();
    const NamedZone local = LocalZone();
    // Item 0, or no choice, means the local zone. This is a reference, so pinned must not change
    // while it is in use.
    const NamedZone& chosen = choice >= 1 && choice <= static_cast<int>(clock.pinned.size()) ? clock.pinned[choice - 1] : local;
    // Lets the date reader ask whether words name a zone: a strict question goes to PlainZone, any
    // other to ResolveZone, as when a zone is pinned.
    const ZoneOfWords zoneOf = [&clock](std::string_view words, bool strict) -> std::optional<std::string> {
        const auto search = [&clock]() -> const ZoneSearch& { return clock.search(); };
        if (strict) return PlainZone(words, clock.catalog(), search);
        return ResolveZone(words, clock.catalog(), ZoneFolder(), search);
    };
    try {
        const ZonedDateReading read = ReadZonedDate(services::u16(f.edConvertMoment->text()), ReaderContext(f), zoneOf);
        // Declared outside the branches because zone may point into it until the end of the block.
        std::optional<NamedZone> named;
        const NamedZone* zone = &chosen;
        // What is typed with the moment outranks the chosen zone. An offset becomes a zone with
        // that one fixed reading and no name, which is why the note below tests for an empty name.
        if (read.utcOffset) {
            named = NamedZone{"", ZoneRules({{*read.utcOffset, false, ""}}, {}, std::nullopt)};
            zone = &*named;
        } else if (!read.zone.empty()) {
            named = ReadNamedZone(read.zone, ZoneFolder());
            if (named) zone = &*named;
        }
        const ZonedInstant at = AtWallClock(*zone, MillisecondCount(read.reading.value) - kEpochCount);
        // Set only after the reading and the conversion have succeeded, so wrong input leaves the
        // rows at the moment they showed.
        clock.shownInstant = at.instantMs;
        QString note = QStringLiteral("Showing %1").arg(ClockText(at.localMs, true));
        if (!zone->name.empty()) note += u' ' + Qs(zone->name);
        // An instant formatted without any offset reads as UTC: 09:00 in Asia/Tokyo gives 00:00:00
        // of the same day.
        note += QStringLiteral(" (%1 UTC)").arg(ClockText(at.instantMs, true));
        if (at.ambiguous) note += QStringLiteral("; that time occurs twice there, the earlier is shown");
        Note(f, note);
        RefreshWorldClock(f);
    } catch (const DateError& e) {
        Note(f, services::qs(e.message()));
    }
}

void btnConvertNowClick(Form& f) {
    f.worldClock->shownInstant.reset();
    Note(f, QString());
    // Shows the present at once instead of waiting for the next tick.
    RefreshWorldClock(f);
}

}  // namespace quillory::app
