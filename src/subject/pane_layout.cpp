#include "subject/pane_layout.h"

#include "controls/tool_metrics.h"
#include "shell/window_geometry.h"

#include <algorithm>

namespace lumio {

std::pair<int, int> subjectPaneWidths(int width, int columnWidth) {
    const int paneSpace = std::max(0, width - 2 * kSubjectSideMargin - columnWidth);
    return {paneSpace / 2, paneSpace - paneSpace / 2};
}

int defaultSubjectPaneWidth() {
    return subjectPaneWidths(kDefaultWindowSize.width(), kToolIconSize).first;
}

} // namespace lumio
