#include "markdown/link_focus.h"

#include "markdown/document_properties.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <algorithm>

namespace lumio {
namespace {

// A fragment's text as read aloud: a picture by its alternative text, other objects left
// out, line breaks as spaces.
QString readableText(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat())
        return QLatin1Char(' ') + format.stringProperty(docprop::kImageAlt) + QLatin1Char(' ');
    QString text = fragment.text();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::LineSeparator, u' ');
    return text;
}

} // namespace

std::vector<DocumentLink> documentLinks(const QTextDocument& doc) {
    std::vector<DocumentLink> links;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A link never crosses a block; the runs of one link follow each other inside it.
        bool open = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString target = format.isAnchor() ? format.anchorHref() : QString();
            if (target.isEmpty()) {
                open = false;
                continue;
            }
            const int first = fragment.position();
            if (open && links.back().target == target && links.back().end == first) {
                links.back().end = first + fragment.length();
                links.back().text += readableText(fragment);
                continue;
            }
            links.push_back({first, first + fragment.length(), target, readableText(fragment)});
            open = true;
        }
    }
    for (DocumentLink& link : links)
        link.text = link.text.simplified();
    return links;
}

std::vector<QRectF> linkRects(const QTextDocument& doc, const DocumentLink& link) {
    std::vector<QRectF> rects;
    const QTextBlock block = doc.findBlock(link.first);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!layout)
        return rects;
    const QPointF origin = doc.documentLayout()->blockBoundingRect(block).topLeft();
    const int from = link.first - block.position();
    const int to = link.end - block.position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        if (start >= end)
            continue;
        const double x1 = line.cursorToX(start);
        const double x2 = line.cursorToX(end);
        rects.emplace_back(origin.x() + std::min(x1, x2), origin.y() + line.y(), std::abs(x2 - x1),
                           line.height());
    }
    return rects;
}

int scrollValueToShow(int value, int viewHeight, int top, int bottom, int context) {
    const int margin = std::clamp((viewHeight - (bottom - top)) / 2, 0, std::max(context, 0));
    if (top - margin < value || bottom - top > viewHeight)
        return top - margin;
    if (bottom + margin > value + viewHeight)
        return bottom + margin - viewHeight;
    return value;
}

void LinkFocus::reset(std::vector<DocumentLink> links) {
    links_ = std::move(links);
    clear();
}

void LinkFocus::clear() {
    index_ = -1;
    fromEnd_ = false;
}

void LinkFocus::enterFromEnd() {
    index_ = -1;
    fromEnd_ = true;
}

bool LinkFocus::move(bool forward) {
    const int count = int(links_.size());
    int next = 0;
    if (index_ >= 0)
        next = forward ? index_ + 1 : index_ - 1;
    else if (fromEnd_)
        next = forward ? count : count - 1;
    else
        next = forward ? 0 : -1;
    if (next < 0 || next >= count) {
        clear();
        return false;
    }
    index_ = next;
    return true;
}

} // namespace lumio
