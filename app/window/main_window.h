#pragma once
// The one main window: builds every control, records them in the form, wires each control's
// events to its handler, and runs the window's creation and destruction handlers.

#include <functional>
#include <vector>

#include "app/window/constrained_form.h"
#include "app/window/form.h"
#include "services/event_relay.h"

namespace quillory {

class MainWindow : public app::ConstrainedForm {
    Q_OBJECT
public:
    // display: where the errors that reach the outermost handler are shown; without one, a
    // modal message box with one button. The window's creation handler runs here.
    explicit MainWindow(services::ErrorDisplay display = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    app::Form& form() { return form_; }

    // Every write of the passes also goes to the observer (nullptr: none), after the control.
    void observeWrites(views::Sink* observer) { form_.writeObserver = observer; }

    // False once closing the window could not save the settings (the program then exits with 1).
    bool settingsSaved() const { return settingsSaved_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build();
    void wire();
    // Connects a control's signal to a handler run at event level (see event_relay.h).
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, std::function<void()> handler);

    app::Form form_;
    std::vector<QMetaObject::Connection> wiring_;
    bool destroyed_ = false;
    bool settingsSaved_ = true;
};

}  // namespace quillory
