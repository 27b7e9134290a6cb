/*
 * Finds a calendar's field, and a field's calendar, by arithmetic on enum positions, and fills the
 * fields of the calendars shown for one day. The arithmetic rests on a compile-time check of the
 * order of both lists. The refresh converts the calendars one by one, so one that cannot express
 * the day does not stop those after it.
 */
#include "views/calendars_tab.h"

#include <cmath>

#include "datetime/errors.h"

namespace quillory::views {
namespace {

constexpr std::size_t kFirst = IndexOf(Field::edCalJulian);

// The fields stand in the order of the calendars, so that a calendar's field is found by its place.
constexpr bool FieldsInCalendarOrder() {
    const Field expected[kWorldCalendarCount] = {
        Field::edCalJulian,  Field::edCalHebrew,  Field::edCalIslamicCivil, Field::edCalIslamicUmmAlQura,
        Field::edCalIslamicTabular, Field::edCalPersian, Field::edCalChinese, Field::edCalDangi,
        Field::edCalCoptic,  Field::edCalEthiopic, Field::edCalIndian,      Field::edCalBuddhist,
        Field::edCalJapanese, Field::edCalRoc,
    };
    for (std::size_t i = 0; i < kWorldCalendarCount; ++i) {
        // The expected fields follow one another in Field, so entry i of kWorldCalendars must have
        // the enum value i.
        if (IndexOf(expected[i]) != kFirst + static_cast<std::size_t>(kWorldCalendars[i])) return false;
    }
    return true;
}
static_assert(FieldsInCalendarOrder());

}  // namespace

Field CalendarField(WorldCalendar calendar) { return static_cast<Field>(kFirst + static_cast<std::size_t>(calendar)); }

std::optional<WorldCalendar> CalendarOfField(Field field) {
    const std::size_t index = IndexOf(field);
    // Fields before the block are refused first, because the unsigned subtraction below would wrap
    // for them.
    if (index < kFirst || index >= kFirst + kWorldCalendarCount) return std::nullopt;
    return static_cast<WorldCalendar>(index - kFirst);
}

std::vector<UnexpressedDay> CalendarsRefresh(const CalendarsInputs& in, Sink& sink) {
    std::vector<UnexpressedDay> unexpressed;
    const auto serialDay = static_cast<std::int32_t>(std::floor(in.picked));
    for (WorldCalendar calendar : in.shown) {
        try {
            const std::u16string text = in.book.Text(calendar, serialDay);
            // The sink is reached only once the conversion has succeeded, so a ConversionError
            // leaves the field unwritten. Other exceptions end the refresh.
            sink.Text(CalendarField(calendar), text);
        } catch (const ConversionError& error) {
            unexpressed.push_back({calendar, error.message()});
        }
    }
    return unexpressed;
}

}  // namespace quillory::views
