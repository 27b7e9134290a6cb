// Tab "Dates": five holiday rows (date and days until next), the Friday-the-13th memo to the
// right, next year's dates below and the quarters at the bottom.
#include <QGridLayout>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {
namespace {

// The longest holiday date in the default display format: Christmas or Halloween on a Wednesday.
constexpr QStringView kLongestHoliday = u"Wednesday 25 of December 2024";

}  // namespace

void BuildDatesTab(views::Form& f, QWidget* tab) {
    f.Label57 = MakeLabel(tab, u"Label57", u"Days Until Next", Qt::AlignCenter);
    f.Label23 = MakeLabel(tab, u"Label23", u"New Years :");
    f.edNewYears = MakeEdit(tab, u"edNewYears", 193);
    f.edD2NY = MakeEdit(tab, u"edD2NY", 73, Qt::AlignCenter);
    f.Label59 = MakeLabel(tab, u"Label59", u"Good Friday :");
    f.edGFriday = MakeEdit(tab, u"edGFriday", 193);
    f.ed2GF = MakeEdit(tab, u"ed2GF", 73, Qt::AlignCenter);
    f.Label22 = MakeLabel(tab, u"Label22", u"Easter Sunday :  ");
    f.edEaster = MakeEdit(tab, u"edEaster", 193);
    f.edD2Easter = MakeEdit(tab, u"edD2Easter", 73, Qt::AlignCenter);
    f.Label56 = MakeLabel(tab, u"Label56", u"Halloween :");
    f.edHalloween = MakeEdit(tab, u"edHalloween", 193);
    f.edD2Halloween = MakeEdit(tab, u"edD2Halloween", 73, Qt::AlignCenter);
    f.Label21 = MakeLabel(tab, u"Label21", u"Christmas :  ");
    f.edChristmas = MakeEdit(tab, u"edChristmas", 193);
    f.edD2XMas = MakeEdit(tab, u"edD2XMas", 73, Qt::AlignCenter);
    f.Label58 = MakeLabel(tab, u"Label58", u"Friday 13th:");
    f.mem13 = MakeMemo(tab, u"mem13", true, Qt::AlignRight);
    f.Label20 = MakeLabel(tab, u"Label20", u"Dates Next Year (if passed) :  ");
    f.memNxt = MakeMemo(tab, u"memNxt");
    f.Label66 = MakeLabel(tab, u"Label66", u"Quarters:");
    f.memQuarters = MakeMemo(tab, u"memQuarters");
    f.memQuarters->setFixedWidth(504);
    for (QLineEdit* date : {f.edNewYears, f.edGFriday, f.edEaster, f.edHalloween, f.edChristmas}) {
        FitToText(date, kLongestHoliday);
    }
    // Two lines over the narrow day counts leave the room to the Friday-the-13th list.
    f.Label57->setWordWrap(true);
    f.Label57->setMaximumWidth(f.edD2NY->width());
    // The memo's own frame is margin enough for the Friday-the-13th dates.
    f.mem13->document()->setDocumentMargin(0);

    auto* grid = new QGridLayout;
    grid->addWidget(f.Label57, 0, 2);
    grid->addWidget(f.Label58, 0, 3);
    const std::tuple<QLabel*, QLineEdit*, QLineEdit*> rows[] = {
        {f.Label23, f.edNewYears, f.edD2NY},        {f.Label59, f.edGFriday, f.ed2GF},
        {f.Label22, f.edEaster, f.edD2Easter},      {f.Label56, f.edHalloween, f.edD2Halloween},
        {f.Label21, f.edChristmas, f.edD2XMas},
    };
    int row = 1;
    for (const auto& [caption, date, days] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(date, row, 1);
        grid->addWidget(days, row++, 2);
    }
    grid->addWidget(f.mem13, 1, 3, 5, 1);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(2);

    auto* column = new QVBoxLayout(tab);
    column->addLayout(grid);
    column->addWidget(f.Label20);
    column->addWidget(f.memNxt, 1);
    column->addWidget(f.Label66);
    column->addWidget(f.memQuarters, 1);
}

}  // namespace quillory::app
