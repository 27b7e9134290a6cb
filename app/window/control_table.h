#pragma once
// One table of the window's controls. Each row: the control's member of the form and its object
// name (one and the same), its kind, the control it is created in, the text it shows of its own
// (a caption, a button's or a group's title), its accessible name, the label that captions it,
// the tab chain it stands in, and for an input the one-line tooltip that says what it does. Rows
// stand in reading order, which is the order of the tab chains (tab_order.h), and each parent
// before its children.
//
// The builders create every control from its row and then give it what is particular to it
// (sizes, ranges, entries, fonts) and lay it out; accessibility names the controls from it; the
// tab order walks it; the tooltips come from it (app/window/tool_tips.h). The structure around the
// controls (the year panel, the scaled tab area and its pages, the status bar, the timer) and
// the three controls of kind Custom (the scaled tab area, the program's picture and the about
// panel) are built by hand.

#include <span>

#include "app/window/form.h"
#include "views/field.h"

namespace quillory::app {

enum class Kind {
    Label, Edit, CheckBox, RadioButton, Button, SpinBox, NumberBox, ComboBox, Memo, ClearingEdit, GroupBox,
    Calendar, TrackBar, Expander,
    IsolatingLabel,  // a label whose parts written by the locale read in their own direction
    Notice,          // a label of the status bar that shows for a few seconds
    Custom,          // built by hand
};

// The kinds that show a text of their own as a label does.
constexpr bool IsLabel(Kind kind) {
    return kind == Kind::Label || kind == Kind::IsolatingLabel || kind == Kind::Notice;
}

// The window's chain (the year panel, the tab area as one stop, the scale slider) or the tab
// area's (the controls of every tab).
enum class TabChain { None, Window, TabArea };

struct ControlRow {
    const char16_t* name;
    Kind kind;
    QWidget* (*control)(const Form&);
    void (*record)(Form&, QWidget*);
    QWidget* (*parent)(const Form&);
    const char16_t* caption;         // nullptr: it shows no text of its own
    const char16_t* accessibleName;  // nullptr: none (a label's own text names it)
    QLabel* (*captionLabel)(const Form&);  // nullptr: no label captions it
    TabChain chain;
    const char16_t* toolTip = nullptr;     // an input's: what it does, in one line
};

std::span<const ControlRow> ControlTable();

// The row of the control that shows a field: the control of the form member named after the
// field. That every field has its member and its row, and that the member's type takes the
// field's kind, is checked when this file's table is compiled.
const ControlRow& ControlRowOf(views::Field field);

// Creates the controls of every row that is not Custom and records them in the form. The
// structure they are created in must exist.
void CreateControls(Form& form);

}  // namespace quillory::app
