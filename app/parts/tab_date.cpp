// Tab "Date": five groups stacked from the top, the fields of each in one row.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"
#include "services/text.h"
#include "views/field.h"

namespace quillory::app {
namespace {

QHBoxLayout* RowOf(QGroupBox* group, std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout(group);
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch(1);
    return row;
}

}  // namespace

void BuildDateTab(Form& f) {
    SetFont(f.edDate, true);
    for (QLineEdit* e : {f.edDaysAway, f.edShortDate}) {
        QFont font = e->font();
        font.setFamilies({QStringLiteral("Segoe UI Semibold"), font.family()});
        font.setBold(true);
        e->setFont(font);
    }
    // The count edits of this tab: 46 wide and centred; the first of each group is bold.
    for (QLineEdit* count : {f.edDaysinYear, f.edDayofYear, f.edLeftDayM, f.edDaysLeft, f.edWeeksinYear,
                             f.edWeekofYear, f.edWeeksLeft, f.edMonthsinYear, f.edMonthofYear, f.edMonthsLeft,
                             f.edWeekDaysinMonth, f.edDaysinMonth, f.edweekends}) {
        ShapeEdit(count, 46, Qt::AlignCenter);
    }
    for (QLineEdit* first : {f.edDaysinYear, f.edWeeksinYear, f.edMonthsinYear}) SetFont(first, true);
    f.edMonthsinYear->setText(services::qs(views::kMonthsInYear));

    auto* dateRow = new QHBoxLayout(f.GroupBox2);
    dateRow->addWidget(f.edDate, 3);
    dateRow->addWidget(f.edDaysAway, 2);
    dateRow->addWidget(f.edShortDate, 2);
    RowOf(f.GroupBox1, {f.edDaysinYear, f.Label1, f.edDayofYear, f.Label2, f.edLeftDayM, f.Label3, f.edDaysLeft});
    RowOf(f.GroupBox3, {f.edWeeksinYear, f.Label4, f.edWeekofYear, f.Label6, f.edWeeksLeft});
    RowOf(f.GroupBox4, {f.edMonthsinYear, f.Label7, f.edMonthofYear, f.Label9, f.edMonthsLeft});
    RowOf(f.GroupBox9, {f.Label65, f.edWeekDaysinMonth, f.Label39, f.edDaysinMonth, f.Label46, f.edweekends});

    auto* column = new QVBoxLayout(f.TabItem1);
    for (QGroupBox* g : {f.GroupBox2, f.GroupBox1, f.GroupBox3, f.GroupBox4, f.GroupBox9}) column->addWidget(g);
    BuildOtherCalendars(f, *column);  // takes the free space below the groups
}

}  // namespace quillory::app
