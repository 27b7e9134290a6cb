#pragma once
// The one main window: builds every control, records them in the form, wires each control's
// events to its handler, and runs the window's creation and destruction handlers.

#include <QMainWindow>

#include <functional>
#include <vector>

#include "services/event_relay.h"
#include "views/form.h"

namespace quillory {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // display: where the errors that reach the outermost handler are shown; without one, a
    // modal message box with one button. The window's creation handler runs here.
    explicit MainWindow(services::ErrorDisplay display = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    views::Form& form() { return form_; }

    // The smallest outer size (frame and caption included) the window can be given; it takes
    // effect from the next change of the window's bounds.
    void setOuterMinimumSize(QSize size);
    QSize outerMinimumSize() const { return outerMinimum_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void wire();
    // Connects a control's signal to a handler run at event level (see event_relay.h).
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, std::function<void()> handler);
    void applyOuterMinimum();

    views::Form form_;
    std::vector<QMetaObject::Connection> wiring_;
    QSize outerMinimum_;
    bool destroyed_ = false;
};

}  // namespace quillory
