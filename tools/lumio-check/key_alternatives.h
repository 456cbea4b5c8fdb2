#pragma once

#include "answer_entries.h"
#include "course_keys.h"
#include "diagnostic.h"
#include "test_judge.h"

#include <vector>

namespace lumio::check {

// Judges each key against the alternatives the course teaches as right too (British and
// American spellings, "learnt" and "learned", "who" or "which" and "that") or as easily
// confused with it ("were" and "are", "was" and "is" in reported speech), with the test
// screen's own search and scoring.
void checkKeyAlternatives(const LessonAndTest& texts, const std::vector<KeyEntry>& entries,
                          const TestJudge& judge, Findings& findings);

} // namespace lumio::check
