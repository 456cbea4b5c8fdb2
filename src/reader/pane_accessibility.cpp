#include "reader/pane_accessibility.h"

#include "markdown/markdown_view.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <mutex>

namespace lumio {
namespace {

// A pane's text as a screen reader sees it: read-only, no caret, no selection of its own.
class PaneAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PaneAccessible(MarkdownView* view)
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

    MarkdownView* view_;
};

QAccessibleInterface* paneFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("lumio::MarkdownView"))
        return nullptr;
    auto* view = qobject_cast<MarkdownView*>(object);
    return view ? new PaneAccessible(view) : nullptr;
}

} // namespace

void installPaneAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(paneFactory); });
}

} // namespace lumio
