#pragma once

#include "diagnostic.h"

#include <QString>

namespace lumio::check {

// Checks the answer key of an answer text as the test screen reads it: an error when the
// text has no key line at all; warnings for a line that looks like a key line but is
// not one, a number used twice, and a number that fills no slot (0, above 100).
void checkAnswerKey(const QString& path, const QString& markdown, Findings& findings);

// Why a line that looks like a key line ("#", a number, "}") is not one; empty when the
// line does not look like one or is one.
QString nearKeyLineFault(const QString& line);

} // namespace lumio::check
