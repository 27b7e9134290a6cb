#include "app/window/tool_tips.h"

#include "app/window/control_table.h"
#include "controls/whole_text_tip.h"

namespace quillory::app {

void ApplyToolTips(Form& form) {
    for (const ControlRow& row : ControlTable()) {
        QWidget* control = row.control(form);
        if (row.toolTip) control->setToolTip(QString::fromUtf16(row.toolTip));
        if (row.kind == Kind::Edit) {
            controls::ShowWholeTextWhenClipped(static_cast<QLineEdit*>(control));
        } else if (IsLabel(row.kind) && row.caption && *row.caption == u'\0') {
            // A label created without a text of its own shows the program's texts.
            controls::ShowWholeTextWhenClipped(static_cast<QLabel*>(control));
        }
    }
}

}  // namespace quillory::app
