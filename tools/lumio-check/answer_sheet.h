#pragma once

#include "diagnostic.h"

#include <QString>

namespace lumio::check {

// Warns about each block of visible text below the first key line of an answer text: it
// follows a key line's label, so any word of it that a learner types is found and logged
// as an answer, right or not.
void checkProseAfterKeys(const QString& path, const QString& markdown, Findings& findings);

} // namespace lumio::check
