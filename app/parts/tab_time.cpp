// Tab "Time": the zone rows at the top, the start and end times of day side by side, the
// result line and the "Go..." button; the world clock below them (app/world_clock.h).
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"

namespace quillory::app {
namespace {

// Hour, minute and second under their caption, separated by centred colons.
void SetUpTimeGroup(QGroupBox* group, QLabel* caption, controls::NumberBox* hour, QLabel* colon1,
                    controls::NumberBox* minute, QLabel* colon2, controls::NumberBox* second) {
    hour->setMaximum(23);
    minute->setMaximum(59);
    second->setMaximum(59);
    colon1->setAlignment(Qt::AlignCenter);
    colon2->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(group);
    column->addWidget(caption);
    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{hour, colon1, minute, colon2, second}) row->addWidget(w);
    row->addStretch(1);
    column->addLayout(row);
}

}  // namespace

void BuildTimeTab(Form& f) {
    ShapeEdit(f.edUT, 337);
    ShapeEdit(f.edTZNameAbb, 100);
    ShapeEdit(f.edTZLocTimeType, 100);
    SetUpTimeGroup(f.GroupBox10, f.Label74, f.HrStart, f.Label73, f.MinStart, f.Label75, f.SecStart);
    SetUpTimeGroup(f.GroupBox11, f.Label77, f.HrEnd, f.Label76, f.MinEnd, f.Label78, f.SecEnd);
    ShapeEdit(f.edTime, 409, Qt::AlignCenter);
    SetFont(f.edTime, true, true);

    auto* zone = new QGridLayout;
    zone->addWidget(f.Label70, 0, 0);
    zone->addWidget(f.edUT, 0, 1, 1, 2, Qt::AlignLeft);
    zone->addWidget(f.Label71, 1, 0);
    zone->addWidget(f.edTZName, 1, 1);
    zone->addWidget(f.cbDLSavings, 1, 2);
    zone->addWidget(f.Label72, 2, 0);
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
    result->addStretch(1);
    result->addWidget(f.btnTimeGo);

    auto* column = new QVBoxLayout(f.TabItem6);
    column->addLayout(zone);
    column->addLayout(times);
    column->addLayout(result);
    // The world clock takes the free space below; the rows above keep their places.
    BuildWorldClock(f);
    column->addWidget(f.gbWorldClock, 1);
}

}  // namespace quillory::app
