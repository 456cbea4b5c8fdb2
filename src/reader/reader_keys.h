#pragma once

#include <functional>

class QWidget;

namespace lumio {

// What the four reading keys do on a reader screen (subject or test).
struct ReaderKeyActions {
    std::function<void()> left;  // Left arrow: the left pane steps down
    std::function<void()> right; // Right arrow: the right pane steps down
    std::function<void()> up;    // Up arrow: the tool column moves up
    std::function<void()> down;  // Down arrow: the tool column moves down
};

// Binds the arrow keys, without modifiers and with auto-repeat, anywhere inside `screen`.
// A key does nothing while `acceptsInput` says no (a dialog above the screen has the keys).
void bindReaderKeys(QWidget* screen, std::function<bool()> acceptsInput, ReaderKeyActions actions);

} // namespace lumio
