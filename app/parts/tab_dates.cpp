// Tab "Dates": five holiday rows (date and days until next), the Friday-the-13th memo to the
// right, next year's dates below and the quarters at the bottom.
#include <QGridLayout>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"

namespace quillory::app {
namespace {

// The longest holiday date in the default display format: Christmas or Halloween on a Wednesday.
constexpr QStringView kLongestHoliday = u"Wednesday 25 of December 2024";

}  // namespace

void BuildDatesTab(Form& f) {
    f.Label57->setAlignment(Qt::AlignCenter);
    const std::tuple<QLabel*, QLineEdit*, QLineEdit*> rows[] = {
        {f.Label23, f.edNewYears, f.edD2NY},        {f.Label59, f.edGFriday, f.ed2GF},
        {f.Label22, f.edEaster, f.edD2Easter},      {f.Label56, f.edHalloween, f.edD2Halloween},
        {f.Label21, f.edChristmas, f.edD2XMas},
    };
    for (const auto& [caption, date, days] : rows) {
        ShapeEdit(date, 193);
        ShapeEdit(days, 73, Qt::AlignCenter);
    }
    f.mem13->setLineAlignment(Qt::AlignRight);
    f.memQuarters->setFixedWidth(504);
    for (const auto& [caption, date, days] : rows) FitToText(date, kLongestHoliday);
    // Two lines over the narrow day counts leave the room to the Friday-the-13th list.
    f.Label57->setWordWrap(true);
    f.Label57->setMaximumWidth(f.edD2NY->width());
    // The memo's own frame is margin enough for the Friday-the-13th dates.
    f.mem13->document()->setDocumentMargin(0);

    auto* grid = new QGridLayout;
    grid->addWidget(f.Label57, 0, 2);
    grid->addWidget(f.Label58, 0, 3);
    int row = 1;
    for (const auto& [caption, date, days] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(date, row, 1);
        grid->addWidget(days, row++, 2);
    }
    grid->addWidget(f.mem13, 1, 3, 5, 1);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(2);

    auto* column = new QVBoxLayout(f.TabItem3);
    column->addLayout(grid);
    column->addWidget(f.Label20);
    column->addWidget(f.memNxt, 1);
    column->addWidget(f.Label66);
    column->addWidget(f.memQuarters, 1);
}

}  // namespace quillory::app
