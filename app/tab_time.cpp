// Tab "Time": the zone rows at the top, the start and end times of day side by side, the
// result line and the "Go..." button.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {
namespace {

// Creates the page's controls, then stacks zone rows, time groups and result line in one column.
// LayOutTimeGroup serves both the start and the end group, whose widgets must already exist as
// children of their box when it is called. Object names matter here as well, since kTimeTab refers
// to the controls by them.
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// The arguments follow the order on screen, each colon after the field it follows. Boxes share one
// type and labels another, so a mix-up would compile unnoticed.
void LayOutTimeGroup(QGroupBox* group, QLabel* caption, controls::NumberBox* hour, QLabel* colon1,
                     controls::NumberBox* minute, QLabel* colon2, controls::NumberBox* second) {
    auto* column = new QVBoxLayout(group);
    column->addWidget(caption);
    auto* row = new QHBoxLayout;
    // The list type is spelled out because the number boxes and labels have different pointer
    // types, from which a bare braced list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{hour, colon1, minute, colon2, second}) row->addWidget(w);
    row->addStretch(1);
    column->addLayout(row);
}

}  // namespace

void BuildTimeTab(views::Form& f, QWidget* tab) {
    f.Label70 = MakeLabel(tab, u"Label70", u"Universal Date / Time :");
    f.edUT = MakeEdit(tab, u"edUT", 337);
    f.Label71 = MakeLabel(tab, u"Label71", u"TimeZone :");
    f.edTZName = MakeEdit(tab, u"edTZName");
    f.cbDLSavings = new QCheckBox(QStringLiteral("Is Daylight Savings"), tab);
    f.cbDLSavings->setObjectName(QStringLiteral("cbDLSavings"));
    f.Label72 = MakeLabel(tab, u"Label72", u"UTC Offset :");
    f.edTZNameAbb = MakeEdit(tab, u"edTZNameAbb", 100);
    f.edTZLocTimeType = MakeEdit(tab, u"edTZLocTimeType", 100);

    f.GroupBox10 = MakeGroup(tab, u"GroupBox10", u"Time Start");
    QWidget* g = f.GroupBox10;
    f.Label74 = MakeLabel(g, u"Label74", u"Hour / Min / Sec:");
    f.HrStart = MakeNumberBox(g, u"HrStart", 23);
    f.Label73 = MakeLabel(g, u"Label73", u":", kCentred);
    f.MinStart = MakeNumberBox(g, u"MinStart", 59);
    f.Label75 = MakeLabel(g, u"Label75", u":", kCentred);
    f.SecStart = MakeNumberBox(g, u"SecStart", 59);
    LayOutTimeGroup(f.GroupBox10, f.Label74, f.HrStart, f.Label73, f.MinStart, f.Label75, f.SecStart);

    f.GroupBox11 = MakeGroup(tab, u"GroupBox11", u"Time End");
    // From here on new widgets belong to the end group.
    g = f.GroupBox11;
    f.Label77 = MakeLabel(g, u"Label77", u"Hour / Min / Sec:");
    f.HrEnd = MakeNumberBox(g, u"HrEnd", 23);
    f.Label76 = MakeLabel(g, u"Label76", u":", kCentred);
    f.MinEnd = MakeNumberBox(g, u"MinEnd", 59);
    f.Label78 = MakeLabel(g, u"Label78", u":", kCentred);
    f.SecEnd = MakeNumberBox(g, u"SecEnd", 59);
    LayOutTimeGroup(f.GroupBox11, f.Label77, f.HrEnd, f.Label76, f.MinEnd, f.Label78, f.SecEnd);

    f.edTime = MakeEdit(tab, u"edTime", 409, kCentred);
    SetFont(f.edTime, true, true);
    f.btnTimeGo = new QPushButton(QStringLiteral("Go..."), tab);
    f.btnTimeGo->setObjectName(QStringLiteral("btnTimeGo"));

    auto* zone = new QGridLayout;
    zone->addWidget(f.Label70, 0, 0);
    // Spans both remaining columns; the left alignment keeps the edit at its own width instead of
    // centring or stretching it there.
    zone->addWidget(f.edUT, 0, 1, 1, 2, Qt::AlignLeft);
    zone->addWidget(f.Label71, 1, 0);
    zone->addWidget(f.edTZName, 1, 1);
    zone->addWidget(f.cbDLSavings, 1, 2);
    zone->addWidget(f.Label72, 2, 0);
    // The two offset fields get a row of their own, so they stand side by side without following
    // the widths of the grid columns above.
    auto* offset = new QHBoxLayout;
    offset->addWidget(f.edTZNameAbb);
    offset->addWidget(f.edTZLocTimeType);
    offset->addStretch(1);
    zone->addLayout(offset, 2, 1, 1, 2);
    zone->setColumnStretch(1, 1);

    auto* times = new QHBoxLayout;
    times->addWidget(f.GroupBox10);
    times->addWidget(f.GroupBox11);

    auto* result = new QHBoxLayout;
    result->addWidget(f.edTime);
    // The stretch between them holds the result at the left and pushes the button to the right
    // edge.
    result->addStretch(1);
    result->addWidget(f.btnTimeGo);

    auto* column = new QVBoxLayout(tab);
    column->addLayout(zone);
    column->addLayout(times);
    column->addLayout(result);
    // Spare height gathers below the result line, so everything stays at the top.
    column->addStretch(1);
}

}  // namespace quillory::app
