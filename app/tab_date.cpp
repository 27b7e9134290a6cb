// Tab "Date": five groups stacked from the top, the fields of each in one row.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {
namespace {

// The count edits of this tab: 46 wide and centred.
QLineEdit* CountEdit(QWidget* parent, QStringView name) { return MakeEdit(parent, name, 46, Qt::AlignCenter); }

// The group must not have a layout yet, since Qt refuses a second one. The widgets run from left
// to right in list order, and the closing stretch takes the spare width, which keeps them together
// at the left.
QHBoxLayout* RowOf(QGroupBox* group, std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout(group);
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch(1);
    return row;
}

}  // namespace

// Creates the tab's widgets and stores them in the form's fields, which other code can read only
// after this has run. Through the layouts each field becomes a child of its group and each group a
// child of the tab, so deleting the tab deletes them all and leaves the form's pointers dangling.
void BuildDateTab(views::Form& f, QWidget* tab) {
    f.GroupBox2 = MakeGroup(tab, u"GroupBox2", u"Date");
    f.edDate = MakeEdit(f.GroupBox2, u"edDate");
    SetFont(f.edDate, true);
    f.edDaysAway = MakeEdit(f.GroupBox2, u"edDaysAway");
    f.edShortDate = MakeEdit(f.GroupBox2, u"edShortDate");
    for (QLineEdit* e : {f.edDaysAway, f.edShortDate}) {
        QFont font = e->font();
        // The edit's own family stays second in the list, as the fallback where Segoe UI Semibold
        // isn't installed.
        font.setFamilies({QStringLiteral("Segoe UI Semibold"), font.family()});
        font.setBold(true);
        e->setFont(font);
    }
    // Laid out without RowOf, because these fields share the full width in the ratio 3:2:2: of 700
    // pixels, about 300, 200 and 200, spacing aside.
    auto* dateRow = new QHBoxLayout(f.GroupBox2);
    dateRow->addWidget(f.edDate, 3);
    dateRow->addWidget(f.edDaysAway, 2);
    dateRow->addWidget(f.edShortDate, 2);

    f.GroupBox1 = MakeGroup(tab, u"GroupBox1", u"Days");
    f.edDaysinYear = CountEdit(f.GroupBox1, u"edDaysinYear");
    SetFont(f.edDaysinYear, true);
    f.Label1 = MakeLabel(f.GroupBox1, u"Label1", u"Day of the Year");
    f.edDayofYear = CountEdit(f.GroupBox1, u"edDayofYear");
    f.Label2 = MakeLabel(f.GroupBox1, u"Label2", u"Left in Month");
    f.edLeftDayM = CountEdit(f.GroupBox1, u"edLeftDayM");
    f.Label3 = MakeLabel(f.GroupBox1, u"Label3", u"Left in the Year");
    f.edDaysLeft = CountEdit(f.GroupBox1, u"edDaysLeft");
    // Has to follow the creation of all seven widgets: the list copies the pointers as they are at
    // the call.
    RowOf(f.GroupBox1, {f.edDaysinYear, f.Label1, f.edDayofYear, f.Label2, f.edLeftDayM, f.Label3, f.edDaysLeft});

    f.GroupBox3 = MakeGroup(tab, u"GroupBox3", u"Weeks");
    f.edWeeksinYear = CountEdit(f.GroupBox3, u"edWeeksinYear");
    SetFont(f.edWeeksinYear, true);
    f.Label4 = MakeLabel(f.GroupBox3, u"Label4", u"Week of the Year");
    f.edWeekofYear = CountEdit(f.GroupBox3, u"edWeekofYear");
    f.Label6 = MakeLabel(f.GroupBox3, u"Label6", u"Left in the Year");
    f.edWeeksLeft = CountEdit(f.GroupBox3, u"edWeeksLeft");
    RowOf(f.GroupBox3, {f.edWeeksinYear, f.Label4, f.edWeekofYear, f.Label6, f.edWeeksLeft});

    f.GroupBox4 = MakeGroup(tab, u"GroupBox4", u"Months");
    f.edMonthsinYear = CountEdit(f.GroupBox4, u"edMonthsinYear");
    SetFont(f.edMonthsinYear, true);
    // The same for every year, so it is filled in once here.
    f.edMonthsinYear->setText(QStringLiteral("12"));
    f.Label7 = MakeLabel(f.GroupBox4, u"Label7", u"Month of the Year");
    f.edMonthofYear = CountEdit(f.GroupBox4, u"edMonthofYear");
    f.Label9 = MakeLabel(f.GroupBox4, u"Label9", u"Left in the Year");
    f.edMonthsLeft = CountEdit(f.GroupBox4, u"edMonthsLeft");
    RowOf(f.GroupBox4, {f.edMonthsinYear, f.Label7, f.edMonthofYear, f.Label9, f.edMonthsLeft});

    f.GroupBox9 = MakeGroup(tab, u"GroupBox9", u"In Month");
    f.Label65 = MakeLabel(f.GroupBox9, u"Label65", u"Weekdays");
    f.edWeekDaysinMonth = CountEdit(f.GroupBox9, u"edWeekDaysinMonth");
    f.Label39 = MakeLabel(f.GroupBox9, u"Label39", u"Days");
    f.edDaysinMonth = CountEdit(f.GroupBox9, u"edDaysinMonth");
    f.Label46 = MakeLabel(f.GroupBox9, u"Label46", u"Weekends");
    f.edweekends = CountEdit(f.GroupBox9, u"edweekends");
    RowOf(f.GroupBox9, {f.Label65, f.edWeekDaysinMonth, f.Label39, f.edDaysinMonth, f.Label46, f.edweekends});

    auto* column = new QVBoxLayout(tab);
    // This list sets the order from top to bottom, which isn't that of the names' numbers:
    // GroupBox2 comes first.
    for (QGroupBox* g : {f.GroupBox2, f.GroupBox1, f.GroupBox3, f.GroupBox4, f.GroupBox9}) column->addWidget(g);
    column->addStretch(1);
}

}  // namespace quillory::app
