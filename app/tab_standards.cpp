// Tab " Standards": two columns of captioned notations, each caption right-aligned before its
// 169-wide edit.
#include <QGridLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {
namespace {

// Creates the caption and edit pairs, then places them from two tables in a single four-column
// grid, captions in columns 0 and 2, edits in 1 and 3. The tables alone decide the arrangement; a
// new pair that is missing from them would stay outside the layout.
constexpr Qt::Alignment kCaption = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

void BuildStandardsTab(views::Form& f, QWidget* tab) {
    f.Label14 = MakeLabel(tab, u"Label14", u"Digit :  ", kCaption);
    f.edDigit = MakeEdit(tab, u"edDigit", 169);
    f.International = MakeLabel(tab, u"International", u"International :  ", kCaption);
    f.edInt = MakeEdit(tab, u"edInt", 169);
    f.Label11 = MakeLabel(tab, u"Label11", u"SQL :  ", kCaption);
    f.edSQL = MakeEdit(tab, u"edSQL", 169);
    f.Label16 = MakeLabel(tab, u"Label16", u"UNIX :  ", kCaption);
    f.edUnix = MakeEdit(tab, u"edUnix", 169);
    f.Label12 = MakeLabel(tab, u"Label12", u"Delphi:", kCaption);
    f.edDelphi = MakeEdit(tab, u"edDelphi", 169);
    f.Label10 = MakeLabel(tab, u"Label10", u"ISO 8601 :", kCaption);
    f.edISO8601 = MakeEdit(tab, u"edISO8601", 169);
    f.Label15 = MakeLabel(tab, u"Label15", u"Julian :", kCaption);
    f.edJulian = MakeEdit(tab, u"edJulian", 169);

    auto* grid = new QGridLayout(tab);
    const std::pair<QLabel*, QLineEdit*> left[] = {
        {f.Label14, f.edDigit}, {f.International, f.edInt}, {f.Label11, f.edSQL},
        {f.Label16, f.edUnix},  {f.Label12, f.edDelphi},
    };
    const std::pair<QLabel*, QLineEdit*> right[] = {{f.Label10, f.edISO8601}, {f.Label15, f.edJulian}};
    int row = 0;
    // The row advances only after the edit is placed, so both parts share it: the SQL pair, third
    // in the table, lands in row 2.
    for (const auto& [caption, edit] : left) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // Starts again at the top, which puts "ISO 8601 :" beside "Digit :".
    row = 0;
    for (const auto& [caption, edit] : right) {
        grid->addWidget(caption, row, 2);
        grid->addWidget(edit, row++, 3);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The left table fills rows 0 to 4; the empty row 5 takes the spare height.
    grid->setRowStretch(5, 1);
}

}  // namespace quillory::app
