#pragma once

namespace lumio {

// Makes every MarkdownView readable by screen readers: the view reports itself as
// read-only text with its document's plain text, and the link that has the keyboard as
// its focused child (a Link named by its text, described by its target). Safe to call
// often; the interface is registered with Qt's accessibility once.
void installViewAccessibility();

} // namespace lumio
