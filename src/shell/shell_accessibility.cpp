#include "shell/shell_accessibility.h"

#include "controls/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>
#include <mutex>

namespace lumio {
namespace {

QAccessibleInterface* shellFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("lumio::MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("lumio::NoticeBar") ||
        className == QLatin1String("lumio::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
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
