#pragma once

#include "diagnostic.h"

#include <QString>
#include <QStringList>

namespace lumio::check {

// The four texts of one lesson and its test, as the screens hold them.
struct LessonAndTest {
    int number = 0; // 1 to 19: SubN_L/SubN_R and TestN_L/TestN_R
    QString lessonLeft;
    QString lessonRight;
    QString questionsPath;
    QString questions;
    QString answersPath;
    QString answers;
};

// Checks that the answer key of a test works with the way answers are judged: the
// learner's line counts for every key it contains, ignoring case. Warns about a key that
// is no word of its lesson, a short key that a longer word of the test fills, a visible
// line of the test that holds two or more keys, a hyphenated key without an alias that
// leaves the hyphen out, and an alias that does not contain its key.
void checkCourseKeys(const LessonAndTest& texts, Findings& findings);

// The text as a learner reads it and types it: no link targets or emphasis marks, one
// apostrophe, single spaces, lower case.
QString readableText(const QString& markdown);

// The index of the first of `lines` that a search can find: the one with the first
// paragraph label; lines.size() when there is none.
qsizetype firstFindableLineOf(const QStringList& lines);

} // namespace lumio::check
