#include "shell/announcer.h"

#include "shell/shell_accessibility.h"

namespace lumio {

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    installShellAccessibility(); // a notification to screen readers
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A point of the window's corner: it must be shown to be spoken, and draws nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const QString& text) {
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
    lower();
}

} // namespace lumio
