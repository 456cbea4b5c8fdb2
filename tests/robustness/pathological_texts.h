#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <vector>

namespace lumio::test {

// One text that a lesson author (or a damaged file) could bring: its bytes as they would
// lie in the asset folder. Every one carries the word `kNeedle` after the label "1}", so
// that a search has something to find however the rest of the text is broken.
struct PathologicalText {
    const char* name;
    QByteArray bytes;
};

inline const QString kNeedle = QStringLiteral("lumen");

// Which inputs a run of the screen suites feeds them: the twenty-megabyte text runs on its
// own, as its own ctest entry, so that a text too long to lay out fails that entry alone.
enum class InputSet { Pathological, TwentyMegabytes };

// 10,000 nested block quotes and list items, 100,000 emphasis markers, a 4 MB text, a
// table with 1,000 columns, invalid UTF-8 and NUL bytes; or the 20 MB text. Built once.
const std::vector<PathologicalText>& inputsOf(InputSet set);

// The same text with an answer-key line for slot 7 after it, as an answer text has.
QByteArray withKeyLine(const QByteArray& bytes, const QByteArray& answer);

// A text of about `bytes` bytes: labelled paragraphs of plain words.
QByteArray longLesson(qsizetype bytes);

// How long a case took, for the log. No case is failed on time: a case that hangs or
// blows up runs into its ctest entry's timeout; speed is the benchmarks' business.
QByteArray elapsedMessage(const QElapsedTimer& timer);

} // namespace lumio::test
