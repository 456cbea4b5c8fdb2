#pragma once

#include "reader/lookup_addresses.h"

#include <QPoint>

class QMenu;
class QWidget;

namespace lumio {

class DebugLog;
class UrlLauncher;

// Pops up the look-up menu ("Search", "Translate", "Reverso", "Wiktionary") at `anchor`
// in `window`'s coordinates; choosing an entry hands its address to `urls` (and tells
// `log` when the address carries only part of the copied text). The menu
// closes on a choice, on Escape and on a click outside, and deletes itself then; a new
// one closes the one still open. Returns the menu (owned by `window`), or null without a
// window.
QMenu* showLookupMenu(QWidget* window, QPoint anchor, const LookupAddresses& addresses,
                      UrlLauncher& urls, DebugLog& log);

// The centre of `window`: half its width from the left, half its height from the top.
QPoint lookupMenuAnchor(const QWidget* window);

} // namespace lumio
