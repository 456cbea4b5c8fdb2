#pragma once

#include "answer_entries.h"
#include "course_keys.h"
#include "diagnostic.h"

#include <vector>

namespace lumio::check {

// Warns about a visible line of a test, at or after its first label, that shows the key
// of another slot as a word: the learner can copy the answer from it. A line holding two
// keys or more has its own warning and is left out here.
void checkShownKeys(const LessonAndTest& texts, const std::vector<KeyEntry>& entries,
                    Findings& findings);

} // namespace lumio::check
