#include "reader/lookup_addresses.h"

#include "shell/settings.h"
#include "text/percent_encoding.h"

#include <algorithm>
#include <utility>

namespace lumio {

namespace {

struct ServiceAddress {
    QUrl url;
    std::optional<qsizetype> cut;
};

// True when `encoded` holds, at `at`, the escape of a UTF-8 continuation byte ("%80" to
// "%BF"): part of the character before it.
bool isContinuationEscape(const QByteArray& encoded, qsizetype at) {
    if (at + 2 >= encoded.size() || encoded.at(at) != '%')
        return false;
    const char high = encoded.at(at + 1);
    return high == '8' || high == '9' || high == 'A' || high == 'B';
}

// The longest start of `encoded` made of whole characters that fits in `budget` bytes:
// its length and how many characters it holds. A character is either one byte written
// as itself or the escapes of one UTF-8 sequence, so no cut falls inside an escape or
// between the halves of a surrogate pair.
std::pair<qsizetype, qsizetype> wholeCharactersWithin(const QByteArray& encoded, qsizetype budget) {
    qsizetype end = 0;
    qsizetype characters = 0;
    while (end < encoded.size()) {
        qsizetype next = end + (encoded.at(end) == '%' ? 3 : 1);
        while (isContinuationEscape(encoded, next))
            next += 3;
        if (next > budget)
            break;
        end = next;
        ++characters;
    }
    return {end, characters};
}

ServiceAddress serviceAddress(const QString& base, const QString& path, const QByteArray& encoded) {
    const QByteArray head = base.toUtf8() + path.toUtf8();
    ServiceAddress address;
    qsizetype length = encoded.size();
    if (head.size() + encoded.size() > kMaxLookupAddressBytes) {
        const auto [end, characters] = wholeCharactersWithin(
            encoded, std::max<qsizetype>(0, kMaxLookupAddressBytes - head.size()));
        length = end;
        address.cut = characters;
    }
    // Strict parsing keeps the encoded bytes exactly as written; QUrl would otherwise
    // be free to decode or re-encode some of them.
    address.url = QUrl::fromEncoded(head + encoded.left(length), QUrl::StrictMode);
    return address;
}

} // namespace

LookupAddresses lookupAddresses(const QString& plain, const LinkSettings& links) {
    const QByteArray encoded = text::encodeUriComponent(plain);
    const ServiceAddress search = serviceAddress(links.webSearchBase, links.webSearchPath, encoded);
    const ServiceAddress translate =
        serviceAddress(links.translatorBase, links.translatorPath, encoded);
    return {search.url,     translate.url, links.linkReverso,
            links.linkWikt, search.cut,    translate.cut};
}

QString lookupCutLine(qsizetype characters) {
    return QStringLiteral("Copied text cut to fit the address: ") + QString::number(characters) +
           QStringLiteral(" characters");
}

} // namespace lumio
