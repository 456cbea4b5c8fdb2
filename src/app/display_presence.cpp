#include "app/display_presence.h"

#include <QList>
#include <cstring>

namespace lumio {

QString missingDisplay(const QByteArray& platforms, const QByteArray& x11Display,
                       const QByteArray& waylandDisplay) {
    QList<QByteArray> tried = platforms.trimmed().split(';');
    tried.removeAll(QByteArray());
    if (tried.isEmpty())
        tried = {QByteArrayLiteral("xcb"), QByteArrayLiteral("wayland")};
    for (const QByteArray& entry : tried) {
        // "xcb:option=value" and "wayland-egl" name the same two display servers.
        const QByteArray name = entry.trimmed().split(':').first();
        if (name == "xcb") {
            if (!x11Display.isEmpty())
                return {};
        } else if (name.startsWith("wayland")) {
            if (!waylandDisplay.isEmpty())
                return {};
        } else {
            return {};
        }
    }
    return QStringLiteral("lumio: no display was found (neither DISPLAY nor WAYLAND_DISPLAY "
                          "is set); start Lumio from a desktop session");
}

QString missingDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    return missingDisplay(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                          qgetenv("WAYLAND_DISPLAY"));
}

} // namespace lumio
