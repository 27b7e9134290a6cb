// ICU is a module of its own: the libraries the program links need no ICU, and the first
// calendar text, conversion or zone name asked for loads it, with ICU's answers.
#include "toolkit/icu_on_demand.h"

#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <string_view>

#include "datetime/errors.h"
#include "toolkit/icu_zone_names.h"
#include "toolkit/own_module.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_calendars.h"

namespace quillory {
namespace {

// Whether an object whose path contains `part` is mapped into this process.
bool Mapped(std::string_view part) {
    struct Search {
        std::string_view part;
        bool found = false;
    } search{part};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::string_view(info->dlpi_name).find(s->part) != std::string_view::npos) s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// One test, in order: what is mapped before the first use is the point.
TEST(IcuOnDemand, NothingLinkedNeedsIcuAndTheFirstUseLoadsIt) {
    EXPECT_FALSE(Mapped("libicu")) << "a library the program links needs ICU";
    EXPECT_FALSE(Mapped(kIcuModuleName));

    // The keys, the lists, a book and a zone-name object made but not asked: no ICU.
    EXPECT_EQ(CalendarKey(WorldCalendar::IslamicCivil), "islamic-civil");
    EXPECT_EQ(CalendarListOf(LocaleCalendars("he_IL.UTF-8")), "hebrew");
    CalendarBook book("en");
    const IcuZoneNames german("de_DE.UTF-8");
    EXPECT_EQ(book.DisplayName(WorldCalendar::Julian), u"Julian Calendar");
    // Texts that cannot be dates of another calendar are told without the month names.
    for (const char16_t* text :
         {u"2026-12-16 09:00 America/New_York", u"9:00 Tokyo", u"tomorrow", u"Europe/Berlin: 9:00", u"16 Dec 2026", u"May 1, 2027"})
        EXPECT_FALSE(book.ReadDate(text)) << Utf8(text);
    EXPECT_FALSE(Mapped("libicu"));
    EXPECT_FALSE(Mapped(kIcuModuleName));

    // The texts of the three calendars shown by default come from the table made from ICU.
    const std::int32_t day = SerialDayOf(2026, 12, 16);
    EXPECT_EQ(book.Text(WorldCalendar::IslamicCivil, day), u"Rajab 6, 1448 AH");
    EXPECT_EQ(book.Text(WorldCalendar::Julian, day), u"December 3, 2026");
    EXPECT_EQ(book.Text(WorldCalendar::Hebrew, day), u"6 Tevet 5787");
    EXPECT_FALSE(Mapped("libicu"));

    // Any other text loads the module, which maps ICU; the answers are ICU's.
    EXPECT_EQ(book.Text(WorldCalendar::Persian, day), u"Azar 25, 1405 AP");
    EXPECT_TRUE(Mapped(kIcuModuleName));
    EXPECT_TRUE(Mapped("libicui18n"));
    EXPECT_EQ(book.DisplayName(WorldCalendar::Persian), u"Persian Calendar");
    EXPECT_EQ(ToCalendarDate(WorldCalendar::Persian, day), (CalendarDate{1405, 9, 25}));
    EXPECT_EQ(FromCalendarDate(WorldCalendar::Coptic, {1743, 4, 7, false, 1}), day);
    EXPECT_EQ(german.TerritoryName("DE"), u"Deutschland");
    EXPECT_EQ(Utf8(german.ExemplarCity("Europe/Zurich")), "Z?rich");

    // The module's errors reach the caller as the toolkit's, with their messages.
    try {
        book.FromCalendar(WorldCalendar::Persian, {1405, 13, 1});
        ADD_FAILURE() << "no error";
    } catch (const DateError& e) {
        EXPECT_EQ(Utf8(e.message()), "Month 13 out of range: the Persian year has 12 months.");
    }
    EXPECT_FALSE(book.TryFromCalendar(WorldCalendar::Hebrew, {5786, 2, 30}));
}

TEST(IcuOnDemand, AModuleThatCannotBeLoadedSaysWhy) {
    std::string failure;
    EXPECT_EQ(OwnModuleEntry("quillory_no_such_module.so", "quillory_no_such_functions", failure), nullptr);
    EXPECT_NE(failure.find("quillory_no_such_module.so"), std::string::npos) << failure;
}

}  // namespace
}  // namespace quillory
