#include "markdown/link_accessibles.h"

#include "markdown/markdown_view.h"

#include <QAccessible>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>

namespace lumio {
namespace {

// One link of a view's text: a Link named by its text and described by its target, where
// the text shows it now, pressed as a tap.
class LinkAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LinkAccessible(MarkdownView* view, QObject* holder, int index)
        : view_(view)
        , holder_(holder)
        , index_(index) {}

    bool isValid() const override { return link() != nullptr; }
    QObject* object() const override { return holder_; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Read as its text (a picture by its alt text), then where it leads; a link without
    // words by its target. A sound link (a clip, which a tap plays) says so instead of
    // naming the clip's file.
    QString text(QAccessible::Text t) const override {
        const DocumentLink* shown = link();
        if (!shown)
            return {};
        const bool sound = shown->target.endsWith(QLatin1String(".mp3"), Qt::CaseSensitive);
        if (t == QAccessible::Name) {
            const QString words = shown->text.isEmpty() ? shown->target : shown->text;
            return sound ? words + QStringLiteral(", sound") : words;
        }
        if (t == QAccessible::Description)
            return sound ? QString() : shown->target;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // On the screen, wherever the view has scrolled it.
    QRect rect() const override {
        if (!link())
            return {};
        const QRect r = view_->linkRect(index_);
        return {view_->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!link()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.linked = true;
        s.readOnly = true;
        s.invisible = !view_->isVisible();
        s.offscreen = !view_->viewport()->rect().intersects(view_->linkRect(index_));
        s.focused = view_->hasFocus() && view_->focusedLinkIndex() == index_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Pressing runs the link as a tap does, from the event loop: the caller (the bridge,
    // answering a screen reader) gets its answer at once, and the tap's handler may give
    // the view a new text, which deletes this interface.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || !link())
            return;
        QPointer<MarkdownView> view = view_;
        const QString target = link()->target;
        QMetaObject::invokeMethod(
            view_.data(),
            [view, target] {
                if (view)
                    emit view->linkActivated(target);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction())
            return {};
        return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
    }

private:
    const DocumentLink* link() const {
        if (!view_ || !holder_)
            return nullptr;
        const std::vector<DocumentLink>& all = view_->shownLinks();
        return index_ < int(all.size()) ? &all[std::size_t(index_)] : nullptr;
    }

    QPointer<MarkdownView> view_;
    QPointer<QObject> holder_;
    int index_;
};

} // namespace

LinkAccessibles::LinkAccessibles(MarkdownView* view)
    : QObject(view)
    , view_(view) {
    setObjectName(QStringLiteral("linkAccessibles"));
    connect(view, &MarkdownView::documentReplaced, this, &LinkAccessibles::forget);
}

int LinkAccessibles::count() const {
    return int(view_->shownLinks().size());
}

QAccessibleInterface* LinkAccessibles::link(int index) {
    const int links = count();
    if (index < 0 || index >= links)
        return nullptr;
    holders_.resize(std::size_t(links), nullptr);
    QObject*& holder = holders_[std::size_t(index)];
    if (holder) {
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(holder))
            return known;
    } else {
        holder = new QObject(this);
    }
    auto* made = new LinkAccessible(view_, holder, index);
    QAccessible::registerAccessibleInterface(made);
    return made;
}

int LinkAccessibles::indexOf(const QAccessibleInterface* link) const {
    QObject* object = link ? link->object() : nullptr;
    if (!object || object->parent() != this)
        return -1;
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        if (holders_[i] == object)
            return int(i);
    }
    return -1;
}

QAccessibleInterface* LinkAccessibles::linkAt(const QPoint& globalPos) {
    const QPoint at = view_->viewport()->mapFromGlobal(globalPos);
    if (!view_->viewport()->rect().contains(at))
        return nullptr;
    for (int i = 0; i < count(); ++i) {
        if (view_->linkRect(i).contains(at))
            return link(i);
    }
    return nullptr;
}

void LinkAccessibles::forget() {
    // Deleting the holders makes Qt's cache delete their interfaces and forget their ids.
    std::vector<QObject*> old;
    old.swap(holders_);
    for (QObject* holder : old)
        delete holder;
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(view_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

} // namespace lumio
