/*
 * Maps the current tab and the keyboard focus to a date target, and a target to its control, its
 * screen area and the way to set it. The tab area is embedded in a scaled graphics view, so both
 * focus and coordinates need a step through that view.
 */
#include "app/dialogs/date_targets.h"

#include <QApplication>

#include "app/window/window_sink.h"
#include "views/range_calcs.h"

namespace quillory::app {
namespace {

// The widget with the keyboard focus; one of the embedded tab area rather than its view.
const QWidget* FocusedWidget(const Form& form) {
    // For a control inside the embedded area the application reports the view as focused; the
    // area's root knows which of its children really is.
    const QWidget* focused = QApplication::focusWidget();
    return focused == form.ScaleRoot ? form.ControlRoot->focusWidget() : focused;
}

}  // namespace

DateTarget FocusedDateTarget(const Form& form) {
    const QWidget* page = form.TabControl1->currentWidget();
    if (page == form.TabItem5) return DateTarget::Calendar2;
    if (page == form.TabItem4) {
        // The focus matters on this tab only; isAncestorOf is false for the group box itself, so
        // one of its children must hold it.
        const QWidget* focused = FocusedWidget(form);
        if (focused && form.GroupBox6->isAncestorOf(focused)) return DateTarget::RangeStart;
        if (focused && form.GroupBox5->isAncestorOf(focused)) return DateTarget::RangeEnd;
    }
    return DateTarget::Calendar1;
}

QWidget* TargetControl(const Form& form, DateTarget target) {
    switch (target) {
        case DateTarget::RangeStart: return form.GroupBox6;
        case DateTarget::RangeEnd: return form.GroupBox5;
        case DateTarget::Calendar2: return form.Calendar2;
        case DateTarget::Calendar1: break;
    }
    return form.Calendar1;
}

QRect ScreenArea(const Form& form, const QWidget* control) {
    // Controls outside the scaled area map to the screen directly, at their own size.
    if (!form.ControlRoot->isAncestorOf(control)) return {control->mapToGlobal(QPoint(0, 0)), control->size()};
    const QRect local(control->mapTo(form.ControlRoot, QPoint(0, 0)), control->size());
    // The tab area is shown through a scaled item of the scale view's scene.
    const QRect inView = form.ScaleRoot->mapFromScene(form.ControlRootItem->mapToScene(QRectF(local))).boundingRect();
    // mapFromScene yields viewport coordinates, so the viewport, not the view, maps them to the
    // screen. The size is the scaled one.
    return {form.ScaleRoot->viewport()->mapToGlobal(inView.topLeft()), inView.size()};
}

void SetDateTarget(Form& form, DateTarget target, DateTime value) {
    switch (target) {
        case DateTarget::Calendar1: form.Calendar1->setValue(value); return;
        case DateTarget::Calendar2: form.Calendar2->setValue(value); return;
        case DateTarget::RangeStart:
        case DateTarget::RangeEnd: {
            // The boxes are filled through a sink, the same path that computed results take to the
            // window's controls.
            WindowSink sink(form);
            views::DateTimeIntoBoxes(target == DateTarget::RangeStart ? views::RangeSide::Start : views::RangeSide::End,
                                     value, sink);
            return;
        }
    }
}

}  // namespace quillory::app
