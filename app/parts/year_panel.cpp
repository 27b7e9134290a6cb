// The year panel above the tabs and the status bar below them.
#include <QGridLayout>
#include <QHBoxLayout>

#include "app/dialogs/go_to_date_popup.h"
#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"

namespace quillory::app {

void BuildYearPanel(Form& f) {
    f.Calendar1->setFixedWidth(236);
    SetUpSpinBox(f.spYear, 1629, 0, 9999, false);
    ShapeEdit(f.edCentury, 0, Qt::AlignCenter);
    SetFont(f.edCentury, false, false, 12);
    ShapeEdit(f.edRoman, 0, Qt::AlignCenter);
    SetFont(f.edRoman, false, false, 12);
    FitToText(f.edFirst, kLongestDate);
    FitToText(f.edLast, kLongestDate);

    // The dates of the first column take what room they need; the second column, with its
    // short texts, the rest.
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    fields->setHorizontalSpacing(4);
    fields->addWidget(f.spYear, 0, 0);
    fields->addWidget(f.edCentury, 0, 1);
    fields->addWidget(f.cbLeapYear, 1, 0);
    fields->addWidget(f.edRoman, 1, 1);
    fields->addWidget(f.Label5, 2, 0);
    fields->addWidget(f.Label24, 2, 1);
    fields->addWidget(f.edFirst, 3, 0);
    fields->addWidget(f.ed1stMonYear, 3, 1);
    fields->addWidget(f.Label8, 4, 0);
    fields->addWidget(f.Label25, 4, 1);
    fields->addWidget(f.edLast, 5, 0);
    fields->addWidget(f.ed1stMonMonth, 5, 1);
    fields->setRowStretch(6, 1);
    fields->setColumnStretch(1, 1);

    auto* row = new QHBoxLayout(f.Panel1);
    row->setContentsMargins(4, 4, 0, 0);
    row->setSpacing(4);
    row->addLayout(fields, 1);
    row->addWidget(f.Calendar1);

    f.Panel1->setContextMenuPolicy(Qt::ActionsContextMenu);
    f.Panel1->addAction(GoToDateAction(f));
}

void BuildStatusBar(Form& f) {
    f.lblDateTime->setFixedWidth(319);
    f.Text1->setAlignment(Qt::AlignCenter);
    f.ScaleTrack->setFixedWidth(100);
    f.TextScale->setAlignment(Qt::AlignCenter);
    f.TextScale->setMinimumWidth(40);
    for (QLabel* label : std::initializer_list<QLabel*>{f.lblDateTime, f.Text1, f.TextScale}) {
        QFont font = label->font();
        font.setPointSize(11);
        label->setFont(font);
    }
    f.StatusBar1->addWidget(f.lblDateTime);
    // A notice (a link no program took) stands in the clock's place for a few seconds. It takes
    // the room the scale leaves and no more; cut off, it shows its whole text as a tooltip.
    f.lblLinkNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    f.StatusBar1->addWidget(f.lblLinkNotice, 1);
    f.lblLinkNotice->standIn(f.lblDateTime);
    f.StatusBar1->addPermanentWidget(f.Text1);
    f.StatusBar1->addPermanentWidget(f.ScaleTrack);
    f.StatusBar1->addPermanentWidget(f.TextScale);
    f.StatusBar1->setContentsMargins(0, 0, 30, 0);  // keeps the slider clear of the size grip
}

}  // namespace quillory::app
