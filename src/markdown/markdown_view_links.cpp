// The keyboard's way to the links of a MarkdownView: Tab walks them, Enter runs one.
#include "markdown/markdown_view.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace lumio {
namespace {

// How far the focus frame reaches beyond a link's text, pen included, in logical pixels.
constexpr double kFrameOutset = 2;
// The lines of text kept in view beyond a link the keyboard scrolls to.
constexpr double kContextLines = 3;

QRectF unite(const std::vector<QRectF>& rects) {
    QRectF all;
    for (const QRectF& r : rects)
        all = all.united(r);
    return all;
}

} // namespace

const DocumentLink* MarkdownView::focusedLink() const {
    return linkFocus_.hasFocus() ? &linkFocus_.current() : nullptr;
}

QRect MarkdownView::focusedLinkRect() const {
    if (!linkFocus_.hasFocus())
        return {};
    const QRectF area = unite(linkRects(*built_.document, linkFocus_.current()));
    return area.translated(documentOrigin()).toAlignedRect();
}

void MarkdownView::activateFocusedLink() {
    if (linkFocus_.hasFocus())
        activateLink(linkFocus_.currentIndex());
}

int MarkdownView::focusedLinkIndex() const {
    return linkFocus_.currentIndex();
}

const std::vector<DocumentLink>& MarkdownView::shownLinks() {
    return links().links();
}

QRect MarkdownView::linkRect(int index) {
    const std::vector<DocumentLink>& all = shownLinks();
    if (index < 0 || index >= int(all.size()))
        return {};
    const QRectF area = unite(linkRects(*built_.document, all[std::size_t(index)]));
    return area.translated(documentOrigin()).toAlignedRect();
}

void MarkdownView::activateLink(int index) {
    const std::vector<DocumentLink>& all = shownLinks();
    if (index < 0 || index >= int(all.size()))
        return;
    // The handler may give the view a new text, which forgets the link.
    const QString target = all[std::size_t(index)].target;
    emit linkActivated(target);
}

LinkFocus& MarkdownView::links() {
    // Found once per build, and only when the keyboard first needs them.
    if (!linksFound_) {
        linkFocus_.reset(documentLinks(*built_.document));
        linksFound_ = true;
    }
    return linkFocus_;
}

void MarkdownView::clearLinkFocus() {
    const bool had = linkFocus_.hasFocus();
    linkFocus_.clear();
    if (had)
        linkFocusMoved();
}

void MarkdownView::linkFocusMoved() {
    viewport()->update();
    if (!QAccessible::isActive() || !hasFocus())
        return;
    // The view's interface reports the focused link as its focused child.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
    if (!view)
        return;
    QAccessibleInterface* focus = view->focusChild();
    QAccessibleEvent event(focus ? focus : view, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void MarkdownView::scrollToFocusedLink() {
    const std::vector<QRectF> rects = linkRects(*built_.document, linkFocus_.current());
    const QRectF area = unite(rects);
    if (area.isNull())
        return;
    // The whole frame, with a few lines of the text around it so that the reader sees
    // where the link stands, as a browser or an editor scrolls to what the keyboard reached.
    const int top = int(std::floor(area.top() - kFrameOutset)) + insets_.top();
    const int bottom = int(std::ceil(area.bottom() + kFrameOutset)) + insets_.top();
    const int context = int(std::ceil(kContextLines * rects.front().height()));
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(scrollValueToShow(bar->value(), viewport()->height(), top, bottom, context));
}

void MarkdownView::paintLinkFocus(QPainter& painter) const {
    if (!linkFocus_.hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& rect : linkRects(*built_.document, linkFocus_.current()))
        painter.drawRoundedRect(rect.adjusted(-1, -1, 1, 1), 3, 3);
    painter.restore();
}

bool MarkdownView::activatesLink(const QKeyEvent& event) const {
    if (!linkFocus_.hasFocus() || event.isAutoRepeat())
        return false;
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool MarkdownView::focusNextPrevChild(bool next) {
    if (!hasFocus()) // a code box inside the view has the keyboard
        return QAbstractScrollArea::focusNextPrevChild(next);
    if (links().move(next)) {
        scrollToFocusedLink();
        linkFocusMoved();
        return true;
    }
    // Past the last (or before the first) link: on to the next control as usual.
    viewport()->update();
    const bool moved = QAbstractScrollArea::focusNextPrevChild(next);
    // With nothing else to take the keyboard, the walk starts again from where it left.
    if (hasFocus() && !next)
        linkFocus_.enterFromEnd();
    return moved;
}

void MarkdownView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason)
        links().clear();
    else if (event->reason() == Qt::BacktabFocusReason)
        links().enterFromEnd();
}

void MarkdownView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // A menu or another window only borrows the keyboard; it comes back to the same link.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        clearLinkFocus();
}

} // namespace lumio
