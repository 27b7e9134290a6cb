#pragma once
// "Go to date…" (Ctrl+G, and the year panel's context menu): a small popup over the control it
// sets, with one line to type a date into (toolkit/date_reader.h says what reads) and under it
// a live preview: the date the text reads as, in the display format and with the time of day
// when one was read, or the reader's error with the part at its column marked; and a note when
// an ambiguous numeric date was read in the locale's short date order.
//
// Enter sets the target when the text reads (date_targets.h) and closes the popup; its usual
// chain runs, and what that chain refuses the window shows as it would for a pick. A text that
// does not read leaves the popup open with the error in the preview, never in a message box.
// Escape, or a click elsewhere, closes it and changes nothing. Up and Down walk the last 20
// texts entered, newest first, kept while the window lives.
//
// A target takes the value read whole: a date alone is its midnight, as a day picked in a
// calendar's grid is, and a time read (a time of day, now, an h, min or s offset) stays with it.

#include <QFrame>

#include <optional>

#include "app/dialogs/date_targets.h"
#include "app/window/form.h"
#include "controls/history_edit.h"
#include "toolkit/date_reader.h"

class QAction;

namespace quillory::app {

class GoToDatePopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHistoryLength = 20;

    explicit GoToDatePopup(Form& form);

    // An empty line over the target's control.
    void open(DateTarget target);
    DateTarget target() const { return target_; }

    controls::HistoryEdit* line() const { return line_; }
    QLabel* preview() const { return preview_; }
    QLabel* note() const { return note_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showReading();
    void enter();
    void showError(const QString& text, const std::u16string& message, int column);
    void placeOver(const QRect& area);
    // The context of this opening, with the clock read again.
    const DateReaderContext& context();

    Form& form_;
    DateTarget target_ = DateTarget::Calendar1;
    QLabel* title_;
    controls::HistoryEdit* line_;
    QLabel* preview_;
    QLabel* note_;
    // Built at each opening: the settings it holds (the locale, the week, the holidays and their
    // names) cannot change while the popup has the input, and their names cost a search of the
    // holiday data to gather.
    std::optional<DateReaderContext> context_;
};

// The window's popup, made at its first use.
GoToDatePopup& GoToDate(Form& form);

// The popup for the target that the focus names.
void OpenGoToDate(Form& form);

// The year panel's context menu entry: the popup for the main calendar.
QAction* GoToDateAction(Form& form);

}  // namespace quillory::app
