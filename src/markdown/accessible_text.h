#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QTextDocument;

namespace lumio {

// What a screen reader reads of a document: the characters that are drawn, in reading
// order, one line per block (the cells of a table row on one line, apart by tabs). Text in
// a fully transparent colour is left out, so are blocks that hold nothing else; a picture
// reads as its alternative text and a code block as its code.
struct AccessibleText {
    QString text;
    // For every character of `text`, the document position it stands for.
    QList<int> positions;

    // The first character at or after document position `position`.
    int offsetOf(int position) const;
    // The unit of `boundary` around `offset` as [*start, *end): a line with its line
    // end, a word with the spaces after it, a sentence, or one character.
    void unitAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;
};

AccessibleText accessibleText(const QTextDocument& doc);

} // namespace lumio
