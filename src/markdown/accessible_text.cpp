#include "markdown/accessible_text.h"

#include "markdown/document_properties.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace lumio {
namespace {

bool isHidden(const QTextCharFormat& f) {
    const QBrush brush = f.foreground();
    return brush.style() != Qt::NoBrush && brush.color().alpha() == 0;
}

QString objectText(const QTextCharFormat& f) {
    switch (f.objectType()) {
    case docprop::kCodeObject:
        return f.stringProperty(docprop::kCodeText);
    case QTextFormat::ImageObject:
        return f.stringProperty(docprop::kImageAlt);
    default:
        return {};
    }
}

class Collector {
public:
    explicit Collector(AccessibleText& out)
        : out_(out) {}

    void append(const QString& text, int position) {
        for (const QChar c : text) {
            // The closing zero-width space of a pane and soft hyphens are not read.
            if (c == QChar(0x200B) || c == QChar::SoftHyphen)
                continue;
            if (c == QChar::LineSeparator)
                out_.text += u'\n';
            else
                out_.text += c == QChar::Nbsp ? QChar(u' ') : c;
            out_.positions.append(position);
        }
    }

    void block(const QTextBlock& block) {
        AccessibleText piece;
        Collector into(piece);
        const QStringList markers = block.blockFormat().property(docprop::kMarkers).toStringList();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (isHidden(f))
                continue;
            if (fragment.text() == QString(QChar::ObjectReplacementCharacter))
                into.append(objectText(f), fragment.position());
            else
                for (int i = 0; i < fragment.length(); ++i)
                    into.append(fragment.text().mid(i, 1), fragment.position() + i);
        }
        if (piece.text.trimmed().isEmpty())
            return;
        separate(block);
        if (!markers.isEmpty())
            append(markers.join(u' ') + u' ', block.position());
        out_.text += piece.text;
        out_.positions += piece.positions;
    }

private:
    // A line end between blocks, a tab between the cells of one table row.
    void separate(const QTextBlock& block) {
        const QTextTable* table = QTextCursor(block).currentTable();
        const int row = table ? table->cellAt(block.position()).row() : -1;
        // It stands at the end of the block before, on that block's last line.
        if (!out_.text.isEmpty())
            append(table && table == table_ && row == row_ ? QStringLiteral("\t")
                                                           : QStringLiteral("\n"),
                   lastEnd_);
        table_ = table;
        row_ = row;
        lastEnd_ = block.position() + block.length() - 1;
    }

    AccessibleText& out_;
    const QTextTable* table_ = nullptr;
    int row_ = -1;
    int lastEnd_ = 0;
};

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                     : QTextBoundaryFinder::Word;
}

} // namespace

int AccessibleText::offsetOf(int position) const {
    return int(std::lower_bound(positions.begin(), positions.end(), position) - positions.begin());
}

void AccessibleText::unitAt(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const {
    const int size = int(text.size());
    offset = std::clamp(offset, 0, size);
    switch (boundary) {
    case QAccessible::CharBoundary:
        *start = offset;
        *end =
            std::min(size, offset + (offset + 1 < size && text[offset].isHighSurrogate() ? 2 : 1));
        return;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        *start = offset > 0 ? int(text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
        const int lineEnd = int(text.indexOf(u'\n', offset));
        *end = lineEnd < 0 ? size : lineEnd + 1;
        if (offset == size && offset > 0 && text[offset - 1] == u'\n')
            *start = *end = size;
        return;
    }
    case QAccessible::NoBoundary:
        *start = 0;
        *end = size;
        return;
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(finderType(boundary), text);
        finder.setPosition(offset);
        if (!finder.isAtBoundary() || offset == size)
            finder.toPreviousBoundary();
        *start = std::max(0, int(finder.position()));
        // A word runs on over the spaces after it, up to the next word's start.
        int next = int(finder.toNextBoundary());
        while (boundary == QAccessible::WordBoundary && next > 0 && next < size &&
               text[next].isSpace() && text[next] != u'\n')
            next = int(finder.toNextBoundary());
        *end = next < 0 ? size : next;
        return;
    }
    }
}

AccessibleText accessibleText(const QTextDocument& doc) {
    AccessibleText out;
    Collector collector(out);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        collector.block(block);
    return out;
}

} // namespace lumio
