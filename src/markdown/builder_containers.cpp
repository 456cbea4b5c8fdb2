#include "markdown/asset_document.h"
#include "markdown/block_objects.h"
#include "markdown/builder.h"
#include "markdown/document_properties.h"
#include "markdown/presentation.h"
#include "markdown/text_format.h"
#include "platform/asset_reader.h"

#include <QTextBlock>
#include <QUrl>
#include <cmath>

namespace lumio::detail {

void Builder::enterQuote() {
    Container c;
    c.kind = NodeKind::BlockQuote;
    c.shown = shownDepth_ < kMaxNesting;
    c.indent = indent();
    c.objectIndent = objectIndent();
    c.frameLeft = frameLeft();
    if (c.shown) {
        ++shownDepth_;
        c.frameLeft += indent() + sheet_.quoteInset;
        collapseFreshBlock();
        // Markers waiting for the item's first block move into the panel's coordinates.
        for (Marker& m : pendingMarkers_)
            m.indent -= indent() + sheet_.quoteInset;
        QTextFrameFormat f;
        f.setBackground(sheet_.quoteBackground);
        f.setPadding(sheet_.quoteInset);
        f.setBorder(0);
        f.setLeftMargin(indent());
        f.setBottomMargin(sheet_.blockSpacing);
        c.frame = cursor_.insertFrame(f);
        c.indent = 0;
        c.objectIndent += indent() + 2 * sheet_.quoteInset;
        fresh_ = true;
    }
    containers_.push_back(c);
}

void Builder::exitQuote() {
    const Container c = containers_.back();
    containers_.pop_back();
    if (!c.shown)
        return;
    --shownDepth_;
    if (!pendingMarkers_.empty())
        markerBlock();
    collapseFreshBlock();
    cursor_ = currentFrame()->lastCursorPosition();
    fresh_ = true;
}

void Builder::enterList(const MarkdownNode& node) {
    Container c;
    c.kind = NodeKind::List;
    c.shown = shownDepth_ < kMaxNesting;
    c.ordered = node.ordered;
    c.next = node.start;
    c.frameLeft = frameLeft();
    double space = 0;
    if (c.shown) {
        ++shownDepth_;
        space = listIndent(node);
    }
    c.indent = indent() + space;
    c.objectIndent = objectIndent() + space;
    containers_.push_back(c);
}

// Numbered items stand at the bullets' indent, each number right-aligned before the text.
// A number whose ink would reach further left than the text beside the list leaves room
// for (the indent around it and the pane's inset) widens its list's indent by what is
// missing: a number is never clipped.
double Builder::listIndent(const MarkdownNode& list) const {
    const QString widest =
        list.ordered
            ? QString::number(qint64(list.start) + qMax(0, list.items - 1)) + QLatin1Char('.')
            : QStringLiteral("\u2022");
    const double reach = markerMetrics_.horizontalAdvance(widest) + sheet_.markerGap -
                         markerMetrics_.boundingRect(widest).left();
    const double room = markerRoom_ + frameLeft() + indent();
    return qMax(sheet_.listIndent, std::ceil(reach - room));
}

void Builder::enterItem(const MarkdownNode& node) {
    Container* list = containers_.empty() ? nullptr : &containers_.back();
    Container c;
    c.kind = NodeKind::Item;
    c.indent = indent();
    c.objectIndent = objectIndent();
    c.frameLeft = frameLeft();
    c.shown = list && list->shown;
    if (c.shown) {
        QString text;
        if (node.task >= 0)
            text = QChar(node.task > 0 ? docprop::kTaskDone : docprop::kTaskOpen);
        else if (list->ordered)
            text = QString::number(list->next) + QLatin1Char('.');
        else
            text = QStringLiteral("\u2022");
        pendingMarkers_.push_back({c.indent, text});
    }
    if (list)
        ++list->next;
    containers_.push_back(c);
}

void Builder::enterFootnote() {
    Container c;
    c.kind = NodeKind::FootnoteDefinition;
    c.frameLeft = frameLeft();
    const double space =
        qMax(sheet_.listIndent,
             markerMetrics_.horizontalAdvance(QStringLiteral("88.")) + sheet_.markerGap);
    c.indent = indent() + space;
    c.objectIndent = objectIndent() + space;
    pendingMarkers_.push_back({c.indent, QString::number(++footnoteDefinitions_) + u'.'});
    containers_.push_back(c);
}

void Builder::exitItem() {
    if (!pendingMarkers_.empty()) {
        // An empty item still shows its marker.
        markerBlock();
    }
    const Container c = containers_.back();
    containers_.pop_back();
    if (c.firstPos >= 0)
        out_.items.push_back({c.firstPos, cursor_.position()});
}

QTextBlockFormat Builder::blockFormat() {
    QTextBlockFormat f;
    f.setLeftMargin(indent());
    f.setBottomMargin(sheet_.blockSpacing);
    if (!pendingMarkers_.empty()) {
        QStringList texts;
        QVariantList indents;
        for (const Marker& m : pendingMarkers_) {
            texts << m.text;
            indents << m.indent;
        }
        f.setProperty(docprop::kMarkers, texts);
        f.setProperty(docprop::kMarkerIndents, indents);
        f.setProperty(docprop::kMarkerSize, markerSize_);
        pendingMarkers_.clear();
    }
    return f;
}

// An empty block that shows the markers of items whose content is not text.
void Builder::markerBlock() {
    startBlock(blockFormat(), charFormat(running(sheet_.paragraph)));
}

} // namespace lumio::detail
