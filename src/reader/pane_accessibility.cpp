#include "reader/pane_accessibility.h"

#include "markdown/view_accessibility.h"

namespace lumio {

void installPaneAccessibility() {
    installViewAccessibility();
}

} // namespace lumio
