#pragma once

#include <QString>
#include <vector>

namespace lumio::check {

// A variant of an answer that the learner may type: a level-1 heading without a number
// directly under a key line. The test screen draws it as invisibly as the key, and the
// search finds it under the key line's label, so typing it is logged.
struct KeyAlias {
    int line = 0; // 1-based
    QString text;
};

// One key line of an answer text with the aliases under it.
struct KeyEntry {
    int line = 0; // 1-based
    qint64 number = 0;
    QString answer;
    std::vector<KeyAlias> aliases;
};

// The key lines of an answer text in text order, each with the level-1 headings that
// follow it without a line between (blank or otherwise) as its aliases.
std::vector<KeyEntry> readKeyEntries(const QString& markdown);

// Whether `line` is a level-1 heading ("# text"): the test screen draws those invisibly.
bool isLevelOneHeading(const QString& line);

} // namespace lumio::check
