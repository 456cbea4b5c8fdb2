#include "controls/accessible_text_run.h"

#include <algorithm>

namespace lumio {

void wholeTextRun(int length, int offset, int* start, int* end) {
    static_cast<void>(offset); // a text without formats is one run, wherever it is asked
    *start = 0;
    *end = std::max(0, length);
}

} // namespace lumio
