#pragma once
// Small helpers for building the window's controls: creating one control with its object name
// and the settings its kind always has, and giving it what is particular to it.

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStringView>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <cmath>

#include "controls/memo.h"
#include "controls/number_box.h"
#include "controls/spin_box.h"

namespace quillory::app {

template <class Control>
Control* Named(Control* control, QStringView name) {
    control->setObjectName(name.toString());
    return control;
}

inline QLabel* MakeLabel(QWidget* parent, QStringView name, QStringView text,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text.toString(), parent);
    label->setObjectName(name.toString());
    label->setAlignment(alignment);
    return label;
}

// Every edit of the window is an output: the user can select and copy but not type.
inline QLineEdit* MakeEdit(QWidget* parent, QStringView name, int width = 0,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name.toString());
    edit->setReadOnly(true);
    edit->setAlignment(alignment);
    if (width > 0) edit->setFixedWidth(width);
    // A new text leaves the cursor at its end, which scrolls a long date out of sight at the
    // front: outputs show their beginning.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { edit->setCursorPosition(0); });
    return edit;
}

// Makes an edit at least wide enough to show its longest realistic text whole, in the edit's
// own font: the theme's font may be wider than the one the outline widths were made for.
inline void FitToText(QLineEdit* edit, QStringView longest) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, 1000, edit->sizeHint().height());
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.state |= QStyle::State_Sunken;
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width();
    const QMargins margins = edit->textMargins();
    constexpr int kInnerMargin = 2;  // the edit's own gap on each side of its text
    const int frame = option.rect.width() - room + margins.left() + margins.right() + 2 * kInnerMargin;
    const int needed = edit->fontMetrics().horizontalAdvance(longest.toString()) + frame;
    if (edit->minimumWidth() >= needed) return;
    if (edit->minimumWidth() == edit->maximumWidth()) {
        edit->setFixedWidth(needed);  // an outline width, widened
    } else {
        edit->setMinimumWidth(needed);
    }
}

// Makes a memo exactly as tall as `lines` whole lines of its font, so that none shows cut in half.
// The lines are laid out as the memo lays out its own, in its font and margins.
inline void FitToLines(controls::Memo* memo, int lines) {
    QTextDocument probe;
    probe.setDefaultFont(memo->font());
    probe.setDocumentMargin(memo->document()->documentMargin());
    probe.setPlainText(QStringList(lines, QStringLiteral("0")).join(QLatin1Char('\n')));
    memo->setFixedHeight(static_cast<int>(std::ceil(probe.size().height())) + 2 * memo->frameWidth());
    // A horizontal scroll bar would take the last row's room and show it cut in half; a line
    // wider than the memo shows whole in its tooltip instead.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The longest date the default display format "dddd d of mmmm yyyy" writes: the longest day
// and month names with a two-digit day.
constexpr QStringView kLongestDate = u"Wednesday 30 of September 2026";

// An edit's outline width (0: as the layout gives) and the alignment of its text.
inline void ShapeEdit(QLineEdit* edit, int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    edit->setAlignment(alignment);
    if (width > 0) edit->setFixedWidth(width);
}

inline void SetUpSpinBox(controls::SpinBox* box, double value, double minimum, double maximum, bool takesFractions) {
    box->setTakesFractions(takesFractions);
    box->setRange(minimum, maximum);
    box->setValue(value);
}

// Number boxes start at 1, below the maximum their builder gives them.
inline controls::NumberBox* MakeNumberBox(QWidget* parent, QStringView name) {
    auto* box = Named(new controls::NumberBox(parent), name);
    box->setValue(1);
    box->setFixedWidth(44);
    return box;
}

inline controls::Memo* MakeMemo(QWidget* parent, QStringView name, bool readOnly = true,
                                Qt::Alignment alignment = Qt::AlignLeft) {
    auto* memo = new controls::Memo(parent);
    memo->setObjectName(name.toString());
    memo->setReadOnly(readOnly);
    memo->setLineAlignment(alignment);
    return memo;
}

// The theme's default margins and spacing are made for roomier windows: the tab pages share a
// 580-pixel-wide client area, so every widget's own layout gets tighter ones.
inline void CompactLayouts(QWidget* page) {
    if (page->layout()) {
        page->layout()->setContentsMargins(4, 4, 4, 4);
        page->layout()->setSpacing(3);
    }
    for (QGroupBox* group : page->findChildren<QGroupBox*>()) {
        if (!group->layout()) continue;
        group->layout()->setContentsMargins(6, 2, 6, 4);
        group->layout()->setSpacing(3);
    }
}

// Font changes on top of the theme's font.
inline void SetFont(QWidget* widget, bool bold, bool italic = false, qreal pointSize = 0) {
    QFont font = widget->font();
    font.setBold(bold);
    font.setItalic(italic);
    if (pointSize > 0) font.setPointSizeF(pointSize);
    widget->setFont(font);
}

}  // namespace quillory::app
