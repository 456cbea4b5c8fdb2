#pragma once

#include "course_keys.h"
#include "testscreen/answer_key.h"

#include <QString>

namespace lumio::check {

// A test as the test screen judges it, with the screen's own search and scoring: what a
// learner types is kept when the search finds it in the test text or the answer text,
// and a kept line fills the slots whose keys it contains.
class TestJudge final {
public:
    explicit TestJudge(const LessonAndTest& texts);

    // Whether typing `typed` is found, and so logged.
    bool findable(const QString& typed) const;
    // Whether the logged line of `typed` fills slot `number`.
    bool fills(const QString& typed, qint64 number) const;

private:
    const LessonAndTest& texts_;
    AnswerSlots slots_;
};

} // namespace lumio::check
