#include "platform/system_url_launcher.h"

#include <QDesktopServices>

namespace lumio {

bool isOpenableAddress(const QUrl& url) {
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

bool SystemUrlLauncher::open(const QUrl& url) {
    if (!isOpenableAddress(url)) {
        log_.write(QStringLiteral("Refused to open address: ") + url.toString());
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        log_.write(QStringLiteral("Error launching address: ") + url.toString());
        return false;
    }
    return true;
}

} // namespace lumio
