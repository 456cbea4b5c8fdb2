#pragma once

#include "answer_entries.h"
#include "course_keys.h"
#include "diagnostic.h"

#include <vector>

namespace lumio::check {

// Checks each key against the question of its slot: a number key in words whose question
// does not ask for words, and a letter hint ("h____") whose length is not its word's.
void checkKeyQuestions(const LessonAndTest& texts, const std::vector<KeyEntry>& entries,
                       Findings& findings);

} // namespace lumio::check
