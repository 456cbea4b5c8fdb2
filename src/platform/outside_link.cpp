#include "platform/outside_link.h"

#include "platform/debug_log.h"
#include "platform/url_launcher.h"

#include <QUrl>

namespace lumio {

void openOutsideLink(const QString& target, UrlLauncher& urls, DebugLog& log,
                     const QString& failure) {
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid()) {
        log.write(failure + url.errorString());
        return;
    }
    urls.open(url);
}

} // namespace lumio
