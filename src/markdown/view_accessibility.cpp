#include "markdown/view_accessibility.h"

#include "markdown/markdown_view.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QTextDocument>
#include <algorithm>
#include <mutex>

namespace lumio {
namespace {

// The link that has the keyboard in a view, as a screen reader sees it. It stands for
// whichever link is focused now, so one interface serves the whole life of the view.
class FocusedLinkAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    FocusedLinkAccessible(MarkdownView* view, QObject* holder)
        : view_(view)
        , holder_(holder) {}

    bool isValid() const override { return view_ && holder_; }
    QObject* object() const override { return holder_; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Read as its text, then where it leads; a picture alone is read by its target.
    QString text(QAccessible::Text t) const override {
        const DocumentLink* link = focused();
        if (!link)
            return {};
        if (t == QAccessible::Name)
            return link->text.isEmpty() ? link->target : link->text;
        if (t == QAccessible::Description)
            return link->target;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!focused())
            return {};
        const QRect r = view_->focusedLinkRect();
        return {view_->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        s.readOnly = true;
        s.invisible = !focused();
        s.focused = focused() && view_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface: pressing the link runs it as Enter does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && view_)
            view_->activateFocusedLink();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction())
            return {};
        return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
    }

private:
    const DocumentLink* focused() const { return view_ ? view_->focusedLink() : nullptr; }

    QPointer<MarkdownView> view_;
    QPointer<QObject> holder_;
};

// A view's text as a screen reader sees it: read-only, no caret, no selection of its own,
// and the keyboard's link as its focused child.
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

    // The focused link follows the view's own child widgets.
    int childCount() const override {
        return QAccessibleWidget::childCount() + (view_->focusedLink() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount() && view_->focusedLink())
            return linkChild();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && holder_ && child->object() == holder_)
            return view_->focusedLink() ? QAccessibleWidget::childCount() : -1;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override {
        if (view_->focusedLink())
            return linkChild();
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

    // The link's interface hangs on a plain object owned by the view, so Qt's cache lets
    // it go together with the view.
    QAccessibleInterface* linkChild() const {
        if (!holder_) {
            holder_ = new QObject(view_);
            holder_->setObjectName(QStringLiteral("focusedLink"));
        }
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(holder_.data()))
            return known;
        auto* link = new FocusedLinkAccessible(view_, holder_);
        QAccessible::registerAccessibleInterface(link);
        return link;
    }

    MarkdownView* view_;
    mutable QPointer<QObject> holder_;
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
