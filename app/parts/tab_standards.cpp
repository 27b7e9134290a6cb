// Tab " Standards": two columns of captioned notations, each caption right-aligned before its
// 169-wide edit.
#include <QGridLayout>

#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"

namespace quillory::app {

void BuildStandardsTab(Form& f) {
    const std::pair<QLabel*, QLineEdit*> left[] = {
        {f.Label14, f.edDigit}, {f.International, f.edInt}, {f.Label11, f.edSQL},
        {f.Label16, f.edUnix},  {f.Label12, f.edDelphi},
    };
    const std::pair<QLabel*, QLineEdit*> right[] = {{f.Label10, f.edISO8601}, {f.Label15, f.edJulian}};
    auto* grid = new QGridLayout(f.TabItem2);
    // Fills grid columns at (captions) and at + 1 (edits), from row 0 on each call; hence 0 and 2
    // below.
    const auto place = [grid](const auto& column, int at) {
        int row = 0;
        for (const auto& [caption, edit] : column) {
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ShapeEdit(edit, 169);
            grid->addWidget(caption, row, at);
            grid->addWidget(edit, row++, at + 1);
        }
    };
    place(left, 0);
    place(right, 2);
    // Spare width goes to the caption columns, whose right-aligned text stays against the edits.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The longer column fills rows 0 to 4; empty row 5 takes the spare height and must move down
    // if a sixth row is added.
    grid->setRowStretch(5, 1);
}

}  // namespace quillory::app
