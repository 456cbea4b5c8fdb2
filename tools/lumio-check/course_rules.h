#pragma once

#include "course_keys.h"
#include "diagnostic.h"

namespace lumio::check {

// The rules that judge a test's keys with the test screen's own search and scoring: the
// forms and alternatives a learner types, the lines that give a key away, and the
// questions of the slots.
void checkCourseRules(const LessonAndTest& texts, Findings& findings);

} // namespace lumio::check
