#include "reader/lookup_addresses.h"

#include "reader/uri_component.h"
#include "shell/settings.h"

namespace lumio {

namespace {

QUrl serviceAddress(const QString& base, const QString& path, const QByteArray& encoded) {
    // Strict parsing keeps the encoded bytes exactly as written; QUrl would otherwise
    // be free to decode or re-encode some of them.
    return QUrl::fromEncoded(base.toUtf8() + path.toUtf8() + encoded, QUrl::StrictMode);
}

} // namespace

LookupAddresses lookupAddresses(const QString& plain, const LinkSettings& links) {
    const QByteArray encoded = encodeUriComponent(plain);
    return {serviceAddress(links.webSearchBase, links.webSearchPath, encoded),
            serviceAddress(links.translatorBase, links.translatorPath, encoded), links.linkReverso,
            links.linkWikt};
}

} // namespace lumio
