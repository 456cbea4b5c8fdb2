#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace lumio {
namespace {

Read<QString> toolkitText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return Read<QString>::failure(QStringLiteral("no clipboard"));
    return Read<QString>::success(clipboard->text(QClipboard::Clipboard));
}

} // namespace

void QtClipboard::readText(QObject* context, ReadDone done) {
    // Answered on a later turn, as every read is.
    QTimer::singleShot(0, context, [done = std::move(done)] {
        if (done)
            done(toolkitText());
    });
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
