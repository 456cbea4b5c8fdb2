#include "markdown/view_accessibility.h"

#include "controls/accessible_text_run.h"
#include "markdown/accessible_text.h"
#include "markdown/link_accessibles.h"
#include "markdown/markdown_view.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextDocument>
#include <algorithm>
#include <mutex>

namespace lumio {
namespace {

// A view's text as a screen reader sees it: read-only, no caret, no selection of its own,
// its links as children and the keyboard's link as its focused child.
class ViewAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ViewAccessible(MarkdownView* view)
        : QAccessibleWidget(view, QAccessible::EditableText)
        , view_(view) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return plain();
        return QAccessibleWidget::text(t);
    }

    // The view's own child widgets, then every link of its text in reading order.
    int childCount() const override { return QAccessibleWidget::childCount() + links()->count(); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index >= widgets)
            return links()->link(index - widgets);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int link = links()->indexOf(child);
        if (link >= 0)
            return QAccessibleWidget::childCount() + link;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* link = links()->linkAt(QPoint(x, y)))
            return link;
        return QAccessibleWidget::childAt(x, y);
    }
    // The link that has the keyboard, while one has it.
    QAccessibleInterface* focusChild() const override {
        if (QAccessibleInterface* link = links()->link(view_->focusedLinkIndex()))
            return link;
        return QAccessibleWidget::focusChild();
    }

    // QAccessibleTextInterface
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString& all = read().text;
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end = std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(read().text.size()); }
    QRect characterRect(int offset) const override {
        const AccessibleText& text = read();
        if (offset < 0 || offset >= text.positions.size())
            return {};
        const QRect r = view_->characterRect(text.positions[offset]);
        return r.isNull() ? r : QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = view_->viewport()->mapFromGlobal(point);
        if (!view_->viewport()->rect().contains(at))
            return -1;
        return std::min(read().offsetOf(view_->positionNear(at)), characterCount() - 1);
    }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text: screen readers walk the runs to find the text's
    // languages, and a run that ends where it starts cuts the last character off.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        wholeTextRun(characterCount(), offset, startOffset, endOffset);
        return {};
    }
    // Qt's own boundaries lose a line's last character; these are read from the same text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        read().unitAt(offset, boundary, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        int start = 0;
        int end = 0;
        read().unitAt(offset, boundary, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        int start = 0;
        int end = 0;
        read().unitAt(offset, boundary, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(end, boundary, startOffset, endOffset);
    }

private:
    QString plain() const { return read().text; }

    // Built again only when the view has built another document.
    const AccessibleText& read() const {
        const QTextDocument* doc = view_->document();
        if (doc != readFrom_ || view_->rebuildCount() != readAt_) {
            readFrom_ = doc;
            readAt_ = view_->rebuildCount();
            read_ = doc ? accessibleText(*doc) : AccessibleText();
        }
        return read_;
    }

    // Made on first use: a view nobody reads keeps no link objects.
    LinkAccessibles* links() const {
        if (!links_)
            links_ = new LinkAccessibles(view_);
        return links_;
    }

    MarkdownView* view_;
    mutable QPointer<LinkAccessibles> links_;
    mutable const QTextDocument* readFrom_ = nullptr;
    mutable int readAt_ = -1;
    mutable AccessibleText read_;
};

QAccessibleInterface* viewFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("lumio::MarkdownView"))
        return nullptr;
    auto* view = qobject_cast<MarkdownView*>(object);
    return view ? new ViewAccessible(view) : nullptr;
}

} // namespace

void installViewAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(viewFactory); });
}

} // namespace lumio
