#include "platform/qt_clipboard.h"

#include "platform/background_reads.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#ifdef LUMIO_X11_SELECTION
#include "platform/x11_selection_source.h"

#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#endif

#ifdef LUMIO_WAYLAND_SELECTION
#include "platform/wayland_selection_source.h"

#include <qpa/qplatformnativeinterface.h>
#endif

namespace lumio {
namespace {

#ifdef LUMIO_X11_SELECTION
// The display the toolkit connected to, so that both connections reach the same one.
QByteArray toolkitDisplay() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}
#endif

#ifdef LUMIO_WAYLAND_SELECTION
wl_display* toolkitConnection() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(
                        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
                  : nullptr;
}
#endif

Read<QString> toolkitText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return Read<QString>::failure(QStringLiteral("no clipboard"));
    return Read<QString>::success(clipboard->text(QClipboard::Clipboard));
}

} // namespace

QtClipboard::QtClipboard(Scheduler& scheduler)
    : scheduler_(scheduler) {}

QtClipboard::~QtClipboard() = default;

void QtClipboard::chooseReader() {
    chosen_ = true;
    [[maybe_unused]] const QString platform = QGuiApplication::platformName();
#ifdef LUMIO_X11_SELECTION
    if (platform == QLatin1String("xcb")) {
        auto source = std::make_shared<X11SelectionSource>(toolkitDisplay());
        x11Reads_ = std::make_unique<BackgroundReads>([source] { return source->readText(); },
                                                      [source] { source->interrupt(); });
    }
#endif
#ifdef LUMIO_WAYLAND_SELECTION
    if (platform.startsWith(QLatin1String("wayland")))
        waylandReads_ =
            WaylandSelectionSource::create(toolkitConnection(), scheduler_, toolkitText);
#endif
}

void QtClipboard::readText(QObject* context, ReadDone done) {
    if (!chosen_)
        chooseReader();
    if (x11Reads_) {
        x11Reads_->read(context, std::move(done));
        return;
    }
    // The toolkit holds what this program copied itself, and answers for it at once.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (waylandReads_ && clipboard && !clipboard->ownsClipboard()) {
        waylandReads_->read(context, std::move(done));
        return;
    }
    // Elsewhere the toolkit's own read, answered on a later turn as every read is.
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
