#pragma once

#include <utility>

namespace lumio {

// The row of a subject screen: a side margin, the left pane, the tool column, the right
// pane, a side margin.
inline constexpr int kSubjectSideMargin = 3;

// The widths of the two panes of a row `width` wide beside a column `columnWidth` wide;
// the right pane takes the odd pixel.
std::pair<int, int> subjectPaneWidths(int width, int columnWidth);

// The width of the narrower pane of a subject screen in a window of the designed size,
// beside a column as wide as its icons, as the screen's first documents are laid out.
int defaultSubjectPaneWidth();

} // namespace lumio
