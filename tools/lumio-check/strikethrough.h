#pragma once

#include "diagnostic.h"

#include <QString>

namespace lumio::check {

// Warns about every "~~struck~~" span of a lesson or test text outside code: the panes
// draw it with no line through it, so the struck words read as meant.
void checkStrikethrough(const QString& path, const QString& markdown, Findings& findings);

} // namespace lumio::check
