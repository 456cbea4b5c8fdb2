#include "reader/link_dispatch.h"

#include "platform/outside_link.h"
#include "shell/services.h"
#include "shell/settings.h"

namespace lumio {

namespace {

bool isVideoAddress(const QString& target, const LinkSettings& links) {
    for (const QString& domain : links.videoDomains) {
        if (!domain.isEmpty() && target.contains(domain, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

void handleMarkdownLink(const std::optional<QString>& target, Services& services,
                        const std::function<void(const QString& clipPath)>& playClip) {
    if (!target)
        return;
    if (target->endsWith(QLatin1String(".mp3"), Qt::CaseSensitive)) {
        if (playClip)
            playClip(QStringLiteral("assets/") + *target);
        return;
    }
    const QString failure = isVideoAddress(*target, services.links)
                                ? QStringLiteral("Error opening YouTube link: ")
                                : QStringLiteral("Error opening link: ");
    openOutsideLink(*target, services.urls, services.log, failure);
}

} // namespace lumio
