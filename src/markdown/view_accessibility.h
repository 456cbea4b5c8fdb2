#pragma once

namespace lumio {

// Makes every MarkdownView readable by screen readers: the view reports itself as
// read-only text with its document's plain text, and every link of the text as a child
// (a Link named by its text, described by its target, pressed as a tap); the link that
// has the keyboard is its focused child. Safe to call often; the interface is registered
// with Qt's accessibility once.
void installViewAccessibility();

} // namespace lumio
