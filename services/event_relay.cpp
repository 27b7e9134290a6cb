/*
 * Keeps one nesting depth and one pending exception in a static state that handlers, propagation
 * and nested event loops share. An error caught in RunHandler waits there until Propagate throws
 * it into the enclosing handler, or until the depth returns to zero and it is displayed.
 */
#include "services/event_relay.h"

#include <exception>
#include <utility>

#include "datetime/errors.h"
#include "datetime/utf8.h"

namespace quillory::services {
namespace {

struct RelayState {
    ErrorDisplay display;
    std::exception_ptr kept;
    int depth = 0;
};

RelayState& state() {
    static RelayState s;
    return s;
}

std::u16string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const DateError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return FromUtf8(e.what());
    } catch (...) {
        return u"Unknown error";
    }
}

}  // namespace

void SetErrorDisplay(ErrorDisplay display) { state().display = std::move(display); }

std::u16string DisplayedMessage(std::u16string message) {
    // "Failed" gains a dot and "Why?" becomes "Why?.", while "Done!" stays, since "!" sorts below
    // ".".
    if (!message.empty() && message.back() > u'.') message += u'.';
    return message;
}

void ShowMessage(const std::u16string& message) {
    if (state().display) state().display(message);
}

bool RunHandler(const std::function<void()>& handler) {
    RelayState& s = state();
    ++s.depth;
    bool failed = false;
    try {
        handler();
    } catch (...) {
        failed = true;
        // The first error wins; one that Propagate rethrew finds the slot empty and is kept again.
        if (!s.kept) s.kept = std::current_exception();
    }
    --s.depth;
    if (s.depth == 0 && s.kept) {
        failed = true;
        // Emptied before the display runs, because a modal box handles events whose handlers would
        // otherwise show this error again.
        const std::exception_ptr error = std::exchange(s.kept, nullptr);
        if (s.display) s.display(DisplayedMessage(messageOf(error)));
    }
    return !failed;
}

void Propagate() {
    RelayState& s = state();
    // At depth 0 no RunHandler would catch the throw.
    if (s.depth > 0 && s.kept) std::rethrow_exception(std::exchange(s.kept, nullptr));
}

int Depth() { return state().depth; }

NestedEventLevel::NestedEventLevel()
    : depth_(std::exchange(state().depth, 0)), kept_(std::exchange(state().kept, nullptr)) {}

NestedEventLevel::~NestedEventLevel() {
    RelayState& s = state();
    s.depth = depth_;
    // An error of the nested events has been shown by then; the waiting handler's comes back.
    s.kept = kept_;
}

}  // namespace quillory::services
