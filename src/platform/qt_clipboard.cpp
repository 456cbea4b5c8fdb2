#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumio {

Read<QString> QtClipboard::readText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return Read<QString>::failure(QStringLiteral("no clipboard"));
    return Read<QString>::success(clipboard->text(QClipboard::Clipboard));
}

void QtClipboard::writeText(const QString& text, WriteDone done) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        if (done)
            done(QStringLiteral("no clipboard"));
        return;
    }
    clipboard->setText(text, QClipboard::Clipboard);
    if (done)
        done(QString());
}

} // namespace lumio
