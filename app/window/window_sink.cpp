/*
 * Carries a pass's writes to the window's controls, each found through its field's row in the
 * control table. Single values reach their control at once, while memo lines wait in a shared
 * buffer that is flushed before a message box and on destruction. The write observer hears of memo
 * lines as they are written, ahead of that flush. The form must outlive the sink, since the
 * destructor still writes to it.
 */
#include "app/window/window_sink.h"

#include <QSignalBlocker>

#include "services/event_relay.h"
#include "services/text.h"
#include "views/time_tab.h"

namespace quillory::app {

using views::Field;

WindowSink::~WindowSink() { showLines(); }

template <class Control>
Control* WindowSink::control(Field field) const {
    // Unchecked cast: the caller must name the type that the row's kind stands for.
    return static_cast<Control*>(ControlRowOf(field).control(form_));
}

std::vector<std::u16string>& WindowSink::lines(Field field, bool kept) {
    for (auto& [memo, gathered] : memoLines_) {
        if (memo == field) return gathered;
    }
    // First write to this memo since the last flush. With "A" on show, AddLine("B") gathers A, B;
    // after ClearLines it gathers only B.
    std::vector<std::u16string> shown;
    if (kept) shown = control<controls::Memo>(field)->lines();
    return memoLines_.emplace_back(field, std::move(shown)).second;
}

void WindowSink::showLines() {
    for (const auto& [memo, gathered] : memoLines_) control<controls::Memo>(memo)->setLines(gathered);
    // Emptied so that a line added after a message starts from what the memo now shows, and the
    // destructor does not set the same lines again.
    memoLines_.clear();
}

void WindowSink::Text(Field field, std::u16string_view text) {
    if (ControlRowOf(field).kind == Kind::Label) {
        control<QLabel>(field)->setText(services::qs(text));
    } else {
        control<QLineEdit>(field)->setText(services::qs(text));
    }
    if (form_.writeObserver) form_.writeObserver->Text(field, text);
}

void WindowSink::Number(Field field, int value) {
    if (ControlRowOf(field).kind == Kind::NumberBox) {
        auto* box = control<controls::NumberBox>(field);
        box->setValue(value);
        box->setText(services::qs(views::TwoDigitText(services::u16(box->text()))));
    } else {
        control<controls::SpinBox>(field)->setValue(value);
    }
    if (form_.writeObserver) form_.writeObserver->Number(field, value);
}

void WindowSink::Check(Field field, bool checked) {
    auto* box = control<QCheckBox>(field);
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
    if (form_.writeObserver) form_.writeObserver->Check(field, checked);
}

void WindowSink::ClearLines(Field field) {
    lines(field, false).clear();
    if (form_.writeObserver) form_.writeObserver->ClearLines(field);
}

void WindowSink::AddLine(Field field, std::u16string_view line) {
    lines(field, true).emplace_back(line);
    if (form_.writeObserver) form_.writeObserver->AddLine(field, line);
}

void WindowSink::SetLines(Field field, const std::vector<std::u16string>& all) {
    lines(field, false) = all;
    if (form_.writeObserver) form_.writeObserver->SetLines(field, all);
}

// The box waits for the user: what was written before it is shown first.
void WindowSink::Message(std::u16string_view text) {
    showLines();
    services::ShowMessage(std::u16string(text));
    if (form_.writeObserver) form_.writeObserver->Message(text);
}

}  // namespace quillory::app
