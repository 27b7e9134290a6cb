// The year panel above the tabs and the status bar below them.
#include <QGridLayout>
#include <QHBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {

// Creates the controls before any layout, then arranges them in a grid on the left and the
// calendar on the right. Once the row layout is installed, Qt makes the panel the parent of them
// all, so the panel deletes them. A widget holds one layout only, so this runs once for a panel.
void BuildYearPanel(views::Form& f, QFrame* panel) {
    // Unless it is set otherwise, Qt's tab order follows creation, which puts the calendar before
    // the fields although it stands to their right.
    f.Calendar1 = new controls::MonthCalendar(panel);
    f.Calendar1->setObjectName(QStringLiteral("Calendar1"));
    f.Calendar1->setFixedWidth(236);

    f.spYear = MakeSpinBox(panel, u"spYear", 1629, 0, 9999, false);
    f.edCentury = MakeEdit(panel, u"edCentury", 0, Qt::AlignCenter);
    SetFont(f.edCentury, false, false, 12);
    f.cbLeapYear = new QCheckBox(QStringLiteral("cbLeapYear"), panel);
    f.cbLeapYear->setObjectName(QStringLiteral("cbLeapYear"));
    f.edRoman = MakeEdit(panel, u"edRoman", 0, Qt::AlignCenter);
    SetFont(f.edRoman, false, false, 12);
    f.Label5 = MakeLabel(panel, u"Label5", u"First Day of the Year");
    f.edFirst = MakeEdit(panel, u"edFirst");
    f.Label24 = MakeLabel(panel, u"Label24", u"First Monday (Year)");
    f.ed1stMonYear = MakeEdit(panel, u"ed1stMonYear");
    f.Label8 = MakeLabel(panel, u"Label8", u"Last Day of the Year");
    f.edLast = MakeEdit(panel, u"edLast");
    f.Label25 = MakeLabel(panel, u"Label25", u"First Monday (Month)");
    f.ed1stMonMonth = MakeEdit(panel, u"ed1stMonMonth");

    FitToText(f.edFirst, kLongestDate);
    FitToText(f.edLast, kLongestDate);

    // The dates of the first column take what room they need; the second column, with its
    // short texts, the rest.
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    fields->setHorizontalSpacing(4);
    // Each label takes the row directly above its field: Label5 in row 2 names edFirst in row 3,
    // and Label24 beside it names ed1stMonYear.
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
    // Row 6 is empty and takes the spare height, so rows 0 to 5 stay packed at the top.
    fields->setRowStretch(6, 1);
    fields->setColumnStretch(1, 1);

    // Built with the panel as parent, this becomes its layout; the grid has no owner until
    // addLayout hands it over.
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 0, 0);
    row->setSpacing(4);
    row->addLayout(fields, 1);
    row->addWidget(f.Calendar1);
}

void BuildStatusBar(views::Form& f, QStatusBar* bar) {
    f.lblDateTime = MakeLabel(bar, u"lblDateTime", u"");
    f.lblDateTime->setFixedWidth(319);
    f.Text1 = MakeLabel(bar, u"Text1", u"Scale:", Qt::AlignCenter);
    f.ScaleTrack = new controls::TrackBar(bar);
    f.ScaleTrack->setObjectName(QStringLiteral("ScaleTrack"));
    f.ScaleTrack->setFixedWidth(100);
    f.TextScale = MakeLabel(bar, u"TextScale", u"100%", Qt::AlignCenter);
    // A minimum rather than a fixed width: a shorter text leaves the slider in place, a longer one
    // can still widen the label.
    f.TextScale->setMinimumWidth(40);
    for (QLabel* label : {f.lblDateTime, f.Text1, f.TextScale}) {
        QFont font = label->font();
        font.setPointSize(11);
        label->setFont(font);
    }
    // Widgets added this way stand on the left and give way to temporary status messages; the
    // permanent ones stay visible on the right, in the order they are added.
    bar->addWidget(f.lblDateTime);
    bar->addPermanentWidget(f.Text1);
    bar->addPermanentWidget(f.ScaleTrack);
    bar->addPermanentWidget(f.TextScale);
    bar->setContentsMargins(0, 0, 30, 0);  // keeps the slider clear of the size grip
}

}  // namespace quillory::app
