#pragma once
// The window's sink: writes each field of a pass into the control of the same name, as the
// control's kind takes it. A check mark is set without raising its change (the check boxes'
// handlers would only set the same mark again); a number box raises its change, whose handler
// shows the value with two digits, and is then padded itself in case its value did not change.
// A memo's lines are gathered while the sink lives and shown at once when it goes, also when
// the pass fails: each line added to a shown memo would lay out its whole text anew.
// Every write also goes to the form's write observer, when there is one.

#include <utility>
#include <vector>

#include "app/window/control_table.h"
#include "app/window/form.h"
#include "views/sink.h"

namespace quillory::app {

class WindowSink final : public views::Sink {
public:
    explicit WindowSink(Form& form) : form_(form) {}
    ~WindowSink() override;
    WindowSink(const WindowSink&) = delete;
    WindowSink& operator=(const WindowSink&) = delete;

    void Text(views::Field field, std::u16string_view text) override;
    void Number(views::Field field, int value) override;
    void Check(views::Field field, bool checked) override;
    void ClearLines(views::Field field) override;
    void AddLine(views::Field field, std::u16string_view line) override;
    void SetLines(views::Field field, const std::vector<std::u16string>& lines) override;
    void Message(std::u16string_view text) override;

private:
    template <class Control>
    Control* control(views::Field field) const;
    // The memo's lines as the pass has left them so far; the lines it shows when the pass has
    // not written it yet and they are kept.
    std::vector<std::u16string>& lines(views::Field field, bool kept);
    void showLines();

    Form& form_;
    std::vector<std::pair<views::Field, std::vector<std::u16string>>> memoLines_;
};

}  // namespace quillory::app
