#include "markdown/prepared_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace lumio {

PreparedDocument::PreparedDocument(QString renderedText, StyleSheet sheet, AssetReader* assets,
                                   double width, double markerRoom)
    : text_(std::move(renderedText))
    , sheet_(std::move(sheet))
    , assets_(assets)
    , width_(width)
    , markerRoom_(markerRoom) {}

bool PreparedDocument::step() {
    if (done_)
        return false;
    if (!built_.document) {
        built_ = buildUnlaidDocument(text_, sheet_, assets_, markerRoom_);
        // Qt lays out the first stretch now and keeps the rest for when it is asked for.
        built_.document->setTextWidth(width_);
        return true;
    }
    QTextDocument& doc = *built_.document;
    laidOutTo_ += kSliceCharacters;
    QTextBlock block = doc.findBlock(laidOutTo_);
    if (!block.isValid()) {
        block = doc.lastBlock();
        done_ = true;
    }
    // A block's rectangle is only known once the layout has reached the block's end.
    doc.documentLayout()->blockBoundingRect(block);
    if (done_)
        doc.size();
    return !done_;
}

bool PreparedDocument::matches(const QString& renderedText, const StyleSheet& sheet,
                               const AssetReader* assets, double width, double markerRoom) const {
    return !taken_ && width == width_ && markerRoom == markerRoom_ && assets == assets_ &&
           sheet == sheet_ && renderedText == text_;
}

BuiltDocument PreparedDocument::take() {
    while (step()) {
    }
    taken_ = true;
    return std::move(built_);
}

} // namespace lumio
