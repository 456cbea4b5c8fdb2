#include "shell/shell_accessibility.h"

#include "controls/line_edit_accessible.h"
#include "shell/modal_barrier.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>
#include <mutex>

namespace lumio {
namespace {

// A modal barrier is a dialog inside the window, as screen readers must hear it. Qt reports
// the caret of a field the dialog is built with before the field takes the keyboard; a
// screen reader that reads that report once the field has it, and finds the field straight
// in the window it is in, moves there in silence and then has no focus change left to
// speak. Inside a dialog of its own the report is not the window's, and the focus is spoken.
class ModalBarrierAccessible final : public QAccessibleWidget {
public:
    explicit ModalBarrierAccessible(ModalBarrier* barrier)
        : QAccessibleWidget(barrier, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = true;
        return s;
    }

    // A barrier not named for itself is named by what it holds: a bare "dialog" says nothing.
    QString text(QAccessible::Text t) const override {
        QString read = QAccessibleWidget::text(t);
        if (read.isEmpty() && t == QAccessible::Name)
            if (const QWidget* content = static_cast<ModalBarrier*>(widget())->content())
                read = content->accessibleName();
        return read;
    }
};

QAccessibleInterface* shellFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("lumio::MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("lumio::NoticeBar") ||
        className == QLatin1String("lumio::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("lumio::ModalBarrier"))
        return new ModalBarrierAccessible(static_cast<ModalBarrier*>(widget));
    // Every line edit of the window, whatever class it is made of.
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return new LineEditAccessible(edit);
    return nullptr;
}

} // namespace

void installShellAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(shellFactory); });
}

} // namespace lumio
