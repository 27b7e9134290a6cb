#include "app/window/tab_order.h"

#include <QCalendarWidget>
#include <QSpinBox>

#include <vector>

#include "app/window/control_table.h"

namespace quillory::app {
namespace {

// The parts of a control that take the focus, itself first, in the order of the focus chain.
// Moving all of them keeps a compound control (spin box, calendar grid, expander) in one piece.
void AddStops(QWidget* control, std::vector<QWidget*>& stops) {
    if (auto* calendar = qobject_cast<controls::MonthCalendar*>(control)) {
        // Its navigation bar with the year field stands above its grid.
        AddStops(calendar->findChild<QSpinBox*>(QStringLiteral("yearEdit")), stops);
        AddStops(calendar->grid(), stops);
        return;
    }
    if (control->focusPolicy() != Qt::NoFocus) stops.push_back(control);
    // Most controls have no parts: the walk round the window's whole chain is for those that do.
    if (!control->findChild<QWidget*>()) return;
    for (QWidget* w = control->nextInFocusChain(); w != control; w = w->nextInFocusChain()) {
        if (control->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) stops.push_back(w);
    }
}

// The stops of every control of the chain, in the order of the control table.
void Chain(const Form& f, TabChain chain, std::vector<QWidget*>& stops) {
    for (const ControlRow& row : ControlTable()) {
        if (row.chain == chain) AddStops(row.control(f), stops);
    }
}

void Apply(const std::vector<QWidget*>& stops) {
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace

void ApplyTabOrder(Form& f) {
    std::vector<QWidget*> window;
    Chain(f, TabChain::Window, window);
    Apply(window);

    std::vector<QWidget*> tabArea{f.TabControl1->tabBar()};
    Chain(f, TabChain::TabArea, tabArea);
    Apply(tabArea);
}

}  // namespace quillory::app
