#pragma once

namespace lumio {

// Makes the Markdown views of the reader panes readable by screen readers: each view
// reports itself as read-only text with its document's plain text, every link of it as a
// child, and the link the keyboard stands on as its focused child. Safe to call often;
// the views install the same interface themselves, so this only keeps the panes' intent
// visible.
void installPaneAccessibility();

} // namespace lumio
