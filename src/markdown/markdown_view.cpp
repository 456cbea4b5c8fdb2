#include "markdown/markdown_view.h"

#include "controls/banded_scroll_bar.h"
#include "markdown/code_boxes.h"
#include "markdown/marker_painter.h"
#include "markdown/prepared_document.h"
#include "markdown/selection_units.h"
#include "markdown/view_accessibility.h"
#include "platform/clipboard.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>

namespace lumio {

MarkdownView::MarkdownView(Scheduler& scheduler, Clipboard& clipboard, QWidget* parent)
    : QAbstractScrollArea(parent)
    , codeBoxes_(new CodeBoxes(this))
    , scheduler_(scheduler)
    , clipboard_(clipboard) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Screen readers name the bar; Qt gives it only its orientation.
    verticalScrollBar()->setAccessibleName(tr("Scroll the text"));
    paintInRowBands(*verticalScrollBar());
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    installViewAccessibility();
    setSelectable(false);
    built_ = buildDocument({}, sheet_, nullptr);
}

MarkdownView::~MarkdownView() = default;

void MarkdownView::setMarkdown(const QString& renderedText, const StyleSheet& sheet) {
    if (hasText_ && renderedText == text_ && sheet == sheet_)
        return;
    text_ = renderedText;
    sheet_ = sheet;
    hasText_ = true;
    rebuild();
}

void MarkdownView::setInsets(const QMargins& insets) {
    if (insets == insets_)
        return;
    // List numbers are placed for the room the left inset leaves them.
    const bool markersMove = insets.left() != insets_.left() && !built_.markerBlocks.empty();
    insets_ = insets;
    if (markersMove) {
        rebuild();
        return;
    }
    relayout();
    viewport()->update();
}

QMargins MarkdownView::insets() const {
    return insets_;
}

void MarkdownView::setSelectable(bool selectable) {
    selectable_ = selectable;
    if (!selectable)
        setSelection(-1, -1);
    viewport()->setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
}

bool MarkdownView::isSelectable() const {
    return selectable_;
}

void MarkdownView::setAssetReader(AssetReader* assets) {
    if (assets == assets_)
        return;
    assets_ = assets;
    if (hasText_)
        rebuild();
}

void MarkdownView::offerPrepared(std::unique_ptr<PreparedDocument> prepared) {
    prepared_ = std::move(prepared);
}

int MarkdownView::relayoutCount() const {
    return relayouts_;
}

int MarkdownView::rebuildCount() const {
    return rebuilds_;
}

const QTextDocument* MarkdownView::document() const {
    return built_.document.get();
}

int MarkdownView::contentHeight() const {
    return qCeil(built_.document->size().height()) + insets_.top() + insets_.bottom();
}

void MarkdownView::rebuild() {
    stopSettling();
    codeBoxes_->reset();
    anchor_ = position_ = -1;
    clearLinkFocus();
    linksFound_ = false;
    // Built beside the vertical bar: most texts are taller than the view (a subject pane
    // starts a window height down), and then the bar's showing re-wraps nothing. A short
    // text is laid out once more, at the whole width, before anything is painted.
    const double width = layoutWidth(verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    const std::unique_ptr<PreparedDocument> prepared = std::move(prepared_);
    if (prepared && prepared->matches(text_, sheet_, assets_, width, insets_.left())) {
        built_ = prepared->take();
        ++preparedTaken_;
    } else {
        built_ = buildDocument(text_, sheet_, assets_, width, insets_.left());
    }
    built_.document->size(); // laid out now, not on first paint
    ++rebuilds_;
    ++relayouts_;
    laidOutWidth_ = width;
    relayout();
    viewport()->update();
    emit documentReplaced();
}

int MarkdownView::barExtent() const {
    // As the scroll area lays out its parts: a bar that overlaps the viewport takes no width.
    const QScrollBar* bar = verticalScrollBar();
    QStyleOption option;
    option.initFrom(this);
    if (bar->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, &option, bar) != 0)
        return 0;
    return bar->sizeHint().width();
}

double MarkdownView::layoutWidth(bool besideBar) const {
    // From the view's own size, which is right even while a hidden view's viewport still
    // waits for its resize.
    const int viewportWidth = contentsRect().width() - (besideBar ? barExtent() : 0);
    return qMax(1, viewportWidth - insets_.left() - insets_.right());
}

bool MarkdownView::fitsWithoutBar() const {
    return contentHeight() <= contentsRect().height();
}

void MarkdownView::layOutAt(double width) {
    if (width == laidOutWidth_)
        return;
    laidOutWidth_ = width;
    built_.document->setTextWidth(width);
    built_.document->size(); // lays out the whole text now, not on first paint
    ++relayouts_;
}

void MarkdownView::relayout() {
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy != Qt::ScrollBarAsNeeded || barExtent() == 0) {
        layOutAt(layoutWidth(policy == Qt::ScrollBarAlwaysOn));
    } else {
        // The bar shows exactly when the text is taller than the view: a text that fits
        // takes the whole width, any other is laid out beside the bar. The side the text
        // stood on is tried first; it seldom changes.
        const double whole = layoutWidth(false);
        const double beside = layoutWidth(true);
        if (fitsWithoutBar()) {
            layOutAt(whole);
            if (!fitsWithoutBar())
                layOutAt(beside);
        } else {
            layOutAt(beside);
            if (fitsWithoutBar())
                layOutAt(whole);
        }
    }
    updateScrollRange();
    placeCodeBoxes();
}

void MarkdownView::startSettling() {
    stopSettling();
    settle_ = scheduler_.singleShot(kResizeSettleMs, this, [this] {
        settle_ = 0;
        relayout();
        viewport()->update();
    });
}

void MarkdownView::stopSettling() {
    if (settle_ == 0)
        return;
    scheduler_.cancel(settle_);
    settle_ = 0;
}

void MarkdownView::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(40);
    bar->setRange(0, qMax(0, contentHeight() - viewport()->height()));
    // Qt shows or hides an as-needed bar a turn later; a bar shown then, with its window on
    // the screen, asks for its own repaint after the window's first frame, which already
    // has it. Placed now, the bar shows with everything else.
    const bool needed = bar->maximum() > bar->minimum();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->isVisibleTo(this) != needed) {
        QEvent placeBars(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &placeBars);
    }
}

QPointF MarkdownView::documentOrigin() const {
    return {double(insets_.left()), double(insets_.top() - verticalScrollBar()->value())};
}

QPointF MarkdownView::toDocument(const QPoint& viewportPos) const {
    return QPointF(viewportPos) - documentOrigin();
}

int MarkdownView::positionAt(const QPoint& viewportPos) const {
    return built_.document->documentLayout()->hitTest(toDocument(viewportPos), Qt::FuzzyHit);
}

QRect MarkdownView::characterRect(int position) const {
    const QTextDocument* doc = built_.document.get();
    const QTextBlock block = doc ? doc->findBlock(position) : QTextBlock();
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!layout)
        return {};
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};
    const QPointF origin =
        doc->documentLayout()->blockBoundingRect(block).topLeft() + documentOrigin();
    const double x1 = line.cursorToX(inBlock);
    const double x2 = line.cursorToX(inBlock + 1);
    return QRectF(origin.x() + std::min(x1, x2), origin.y() + line.y(),
                  std::max(1.0, std::abs(x2 - x1)), line.height())
        .toAlignedRect();
}

QString MarkdownView::anchorAt(const QPoint& viewportPos) const {
    return built_.document->documentLayout()->anchorAt(toDocument(viewportPos));
}

void MarkdownView::placeCodeBoxes() {
    const QRectF visible(toDocument(QPoint(0, 0)), QSizeF(viewport()->size()));
    codeBoxes_->update(built_, visible, documentOrigin(), selectable_);
}

void MarkdownView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPointF origin = documentOrigin();
    painter.translate(origin);
    const QRectF visible(-origin, QSizeF(viewport()->size()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = visible;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, sheet_.base.color.value_or(Qt::black));
    if (anchor_ >= 0 && position_ >= 0 && anchor_ != position_) {
        QTextCursor selection(built_.document.get());
        selection.setPosition(anchor_);
        selection.setPosition(position_, QTextCursor::KeepAnchor);
        QAbstractTextDocumentLayout::Selection s;
        s.cursor = selection;
        s.format.setBackground(palette().brush(QPalette::Highlight));
        s.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.push_back(s);
    }
    built_.document->documentLayout()->draw(&painter, context);
    if (tableGridsLayout_ != relayouts_) {
        // Once per layout, never while scrolling: the edges stay where the layout put them.
        tableGrids_ = tableGrids(*built_.document);
        tableGridsLayout_ = relayouts_;
    }
    paintTableGrids(painter, tableGrids_, sheet_, visible);
    paintMarkers(painter, built_, sheet_, visible);
    paintLinkFocus(painter);
}

void MarkdownView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // While the window is dragged to a new width, a long text keeps painting its old lines
    // and re-wraps once, when the size has settled; a short one re-wraps at once. The
    // vertical bar showing or hiding is no such drag: the text was laid out for it.
    const bool draggedWidth =
        laidOutWidth_ != layoutWidth(false) && laidOutWidth_ != layoutWidth(true);
    if (isVisible() && draggedWidth && built_.document->characterCount() > kSettleCharacters) {
        updateScrollRange();
        placeCodeBoxes();
        startSettling();
        return;
    }
    relayout();
}

void MarkdownView::scrollContentsBy(int, int) {
    placeCodeBoxes();
    viewport()->update();
}

void MarkdownView::setSelection(int anchor, int position) {
    if (anchor == anchor_ && position == position_)
        return;
    anchor_ = anchor;
    position_ = position;
    viewport()->update();
}

QString MarkdownView::selectedText() const {
    if (anchor_ < 0 || position_ < 0 || anchor_ == position_)
        return {};
    QTextCursor c(built_.document.get());
    c.setPosition(anchor_);
    c.setPosition(position_, QTextCursor::KeepAnchor);
    QString text = c.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

void MarkdownView::selectUnitAt(int pos) {
    const TextRange unit = selectionUnit(built_, pos);
    setSelection(unit.first, unit.last);
}

void MarkdownView::copySelection() const {
    const QString text = selectedText();
    if (!text.isEmpty())
        clipboard_.writeText(text, nullptr);
}

void MarkdownView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    clearLinkFocus();
    pressed_ = true;
    dragged_ = false;
    pressPos_ = event->position().toPoint();
    pressHref_ = anchorAt(pressPos_);
    selecting_ = selectable_;
    if (selecting_) {
        const int pos = positionAt(pressPos_);
        setSelection(pos, pos);
    }
}

void MarkdownView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!pressed_) {
        const bool overLink = !anchorAt(pos).isEmpty();
        viewport()->setCursor(overLink ? Qt::PointingHandCursor
                                       : (selectable_ ? Qt::IBeamCursor : Qt::ArrowCursor));
        return;
    }
    if ((pos - pressPos_).manhattanLength() >= QApplication::startDragDistance())
        dragged_ = true;
    if (selecting_ && dragged_)
        setSelection(anchor_, clampToUnit(built_, anchor_, positionAt(pos)));
}

void MarkdownView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    selecting_ = false;
    if (!dragged_ && !pressHref_.isEmpty() && anchorAt(event->position().toPoint()) == pressHref_)
        emit linkActivated(pressHref_);
}

void MarkdownView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!selectable_ || event->button() != Qt::LeftButton)
        return;
    const int pos = positionAt(event->position().toPoint());
    QTextCursor word(built_.document.get());
    word.setPosition(pos);
    word.select(QTextCursor::WordUnderCursor);
    const TextRange unit = selectionUnit(built_, pos);
    setSelection(qBound(unit.first, word.anchor(), unit.last),
                 qBound(unit.first, word.position(), unit.last));
}

void MarkdownView::keyPressEvent(QKeyEvent* event) {
    if (activatesLink(*event)) {
        activateFocusedLink();
        return;
    }
    if (selectable_ && event->matches(QKeySequence::SelectAll)) {
        selectUnitAt(anchor_ >= 0 ? anchor_ : 0);
        return;
    }
    if (selectable_ && event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void MarkdownView::contextMenuEvent(QContextMenuEvent* event) {
    if (!selectable_)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("selectionMenu"));
    QAction* copy = menu.addAction(tr("Copy"), this, &MarkdownView::copySelection);
    copy->setEnabled(!selectedText().isEmpty());
    const int pos = anchor_ >= 0 ? anchor_ : positionAt(event->pos());
    menu.addAction(tr("Select All"), this, [this, pos] { selectUnitAt(pos); });
    menu.exec(event->globalPos());
}

} // namespace lumio
