#pragma once
// Sets a control without raising its change: the handler that sets it runs what that change
// would have run, once.

#include <QSignalBlocker>

namespace quillory::app {

template <class Control, class Set>
void Quietly(Control* control, Set set) {
    const QSignalBlocker quiet(control);
    set(*control);
}

}  // namespace quillory::app
