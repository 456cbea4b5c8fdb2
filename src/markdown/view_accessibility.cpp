#include "markdown/view_accessibility.h"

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
        const QString all = plain();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end = std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(plain().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QString plain() const {
        const QTextDocument* doc = view_->document();
        return doc ? doc->toPlainText() : QString();
    }

    // Made on first use: a view nobody reads keeps no link objects.
    LinkAccessibles* links() const {
        if (!links_)
            links_ = new LinkAccessibles(view_);
        return links_;
    }

    MarkdownView* view_;
    mutable QPointer<LinkAccessibles> links_;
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
