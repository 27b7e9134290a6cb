#pragma once
// Carries errors raised by event handlers to the one default error display, without ever
// letting an exception cross Qt's event loop or its signal machinery.
//
// Every handler runs through RunHandler(). An error it raises is kept; when the outermost handler of
// the event returns, the kept error (the innermost one) is shown once. A program change of a
// control that raises nested handlers calls Propagate() right after it: a kept error is thrown
// again there, so the pass that made the change is abandoned too, as if the nested handler's
// error had passed straight through.

#include <exception>
#include <functional>
#include <string>

namespace quillory::services {

// Shows a message: the window installs a modal message box.
using ErrorDisplay = std::function<void(const std::u16string& message)>;
void SetErrorDisplay(ErrorDisplay display);

// The message as the default error display shows it: a "." is appended when the last
// character's code is above that of ".".
std::u16string DisplayedMessage(std::u16string message);

// Shows a message of an input check in the same modal box, as it stands (no "." added).
void ShowMessage(const std::u16string& message);

// Runs a handler at event level; never throws. False when the handler, or a handler nested in
// it, raised an error.
bool RunHandler(const std::function<void()>& handler);

// Rethrows an error kept from handlers nested in a program change; does nothing otherwise.
void Propagate();

// How deep handlers are nested right now (0 outside any handler).
int Depth();

// While a handler runs the event loop itself (waiting for an animation), the events that loop
// handles are new events: their handlers show their own errors when they end, and the waiting
// handler's kept error is neither shown nor rethrown by them. Lives on the waiting handler's stack.
class NestedEventLevel {
public:
    NestedEventLevel();
    ~NestedEventLevel();
    NestedEventLevel(const NestedEventLevel&) = delete;
    NestedEventLevel& operator=(const NestedEventLevel&) = delete;

private:
    int depth_;
    std::exception_ptr kept_;
};

}  // namespace quillory::services
