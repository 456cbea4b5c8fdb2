#pragma once

namespace lumio {

// Makes the Markdown views of the reader panes readable by screen readers: each view
// reports itself as read-only text with its document's plain text. Safe to call often;
// the interface is registered with Qt's accessibility once.
void installPaneAccessibility();

} // namespace lumio
