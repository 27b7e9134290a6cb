/*
 * Holds one fixed table that joins each tab's page, builder, place of fields and optional hook,
 * and hands it out whole or by the current page. Since the table is a compile-time constant, its
 * cover of the places is checked when the program is built.
 */
#include "app/parts/tabs.h"

#include <cstddef>

#include "app/handlers/handlers.h"
#include "app/parts/window_parts.h"

namespace quillory::app {
namespace {

using views::Place;

// Pages are pointers to members, so the table needs no Form; a row finds its page only when
// applied to one, as CurrentTab does.
constexpr TabRow kTabs[] = {
    {&Form::TabItem1, u"TabItem1", u"Date", BuildDateTab, Place::DateTab, nullptr},
    {&Form::TabItem2, u"TabItem2", u" Standards", BuildStandardsTab, Place::StandardsTab, nullptr},
    {&Form::TabItem3, u"TabItem3", u"Dates", BuildDatesTab, Place::DatesTab, nullptr},
    {&Form::TabItem4, u"TabItem4", u"Range Calcs", BuildRangeCalcsTab, Place::RangeCalcsTab, RangeCalcsTabShown},
    {&Form::TabItem5, u"TabItem5", u"Calculations", BuildCalculationsTab, Place::CalculationsTab,
     CalculationsTabShown},
    {&Form::TabItem6, u"TabItem6", u"Time", BuildTimeTab, Place::TimeTab, WorldClockShown},
    {&Form::TabItem7, u"TabItem7", u"Settings", BuildSettingsTab, Place::SettingsTab, nullptr},
};

// Every place but the year panel is one tab's, so that Copy all copies a tab's fields whichever
// tab shows.
constexpr bool EachPlaceOnce() {
    for (std::size_t place = 0; place < views::kPlaceHeadings.size(); ++place) {
        int tabs = 0;
        for (const TabRow& tab : kTabs) tabs += static_cast<std::size_t>(tab.place) == place;
        // A place in no row counts 0 and a place in two rows counts 2; both fail, as does a tab
        // that claims YearPanel.
        if (tabs != (static_cast<Place>(place) == Place::YearPanel ? 0 : 1)) return false;
    }
    return true;
}
static_assert(EachPlaceOnce(), "a place of fields that no tab shows, or that two tabs show");

}  // namespace

std::span<const TabRow> Tabs() { return kTabs; }

const TabRow* CurrentTab(const Form& form) {
    QWidget* page = form.TabControl1->currentWidget();
    for (const TabRow& tab : kTabs) {
        // Without the test for null, an empty tab bar would match a row whose page is itself null.
        if (page && form.*tab.page == page) return &tab;
    }
    return nullptr;
}

}  // namespace quillory::app
