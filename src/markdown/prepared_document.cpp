#include "markdown/prepared_document.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPointer>
#include <QTextBlock>

namespace lumio {

// Swallows the timer events of a document's layout: Qt lays a document out lazily, on a
// timer of its own whose steps double each time (a 100 KB text soon takes one too long for
// a frame), while the slices lay it out in even stretches. Asked for its size, Qt finishes
// the layout and stops the timer by itself.
class PreparedDocument::LayoutTimerHold final : public QObject {
public:
    explicit LayoutTimerHold(QObject* layout)
        : layout_(layout) {
        layout_->installEventFilter(this);
    }
    ~LayoutTimerHold() override {
        if (layout_)
            layout_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }

private:
    QPointer<QObject> layout_;
};

PreparedDocument::PreparedDocument(QString renderedText, StyleSheet sheet, AssetReader* assets,
                                   double width, double markerRoom)
    : text_(std::move(renderedText))
    , sheet_(std::move(sheet))
    , assets_(assets)
    , width_(width)
    , markerRoom_(markerRoom) {}

PreparedDocument::~PreparedDocument() = default;

bool PreparedDocument::step() {
    if (done_)
        return false;
    if (!built_.document) {
        if (!build_) {
            build_ = std::make_unique<UnlaidDocumentBuild>(text_, sheet_, assets_, markerRoom_);
            return true;
        }
        if (!walked_) {
            walked_ = !build_->step(kSliceEvents);
            return true;
        }
        built_ = build_->finish();
        build_.reset();
        hold_ = std::make_unique<LayoutTimerHold>(built_.document->documentLayout());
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
    if (done_) {
        doc.size();
        hold_.reset();
    }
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
    hold_.reset();
    taken_ = true;
    return std::move(built_);
}

} // namespace lumio
