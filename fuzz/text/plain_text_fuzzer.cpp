#include "reader/lookup_addresses.h"
#include "reader/plain_text.h"
#include "shell/settings.h"
#include "text/char_classes.h"
#include "text/percent_encoding.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           QByteArrayView("-_.!~*'()").contains(c);
}

// What the plain form and its encoding promise for any copied text: nothing deleted or
// doubled survives, the ends are trimmed, the conversion is idempotent, the encoding uses
// only unreserved characters and upper-case escapes and decodes back to the UTF-8 bytes,
// and the look-up addresses keep that encoding byte for byte.
void check(const QString& copied) {
    const QString plain = lumio::convertToPlainText(copied);
    bool previousSpace = false;
    for (const QChar c : plain) {
        if (lumio::isRemovedFromPlainText(c.unicode()))
            std::abort();
        const bool space = lumio::text::isPatternSpace(c.unicode());
        if (space && (c != QLatin1Char(' ') || previousSpace))
            std::abort();
        previousSpace = space;
    }
    if (!plain.isEmpty() && (lumio::text::isTrimSpace(plain.front().unicode()) ||
                             lumio::text::isTrimSpace(plain.back().unicode())))
        std::abort();
    if (lumio::convertToPlainText(plain) != plain)
        std::abort();

    const QByteArray encoded = lumio::text::encodeUriComponent(plain);
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            if (i + 2 >= encoded.size())
                std::abort();
            for (const char h : {encoded[i + 1], encoded[i + 2]}) {
                if (!((h >= '0' && h <= '9') || (h >= 'A' && h <= 'F')))
                    std::abort();
            }
            i += 2;
        } else if (!unreserved(c)) {
            std::abort();
        }
    }
    if (QByteArray::fromPercentEncoding(encoded) != plain.toUtf8())
        std::abort();

    const lumio::LinkSettings links;
    const lumio::LookupAddresses a = lumio::lookupAddresses(plain, links);
    const QByteArray whole = links.webSearchBase.toUtf8() + links.webSearchPath.toUtf8() + encoded;
    const QByteArray search = a.search.toEncoded();
    if (!a.searchCut) {
        if (search != whole)
            std::abort();
        return;
    }
    // Cut: a start of the whole address that fits, ending after a whole escape and a
    // whole character, holding as many characters as it says.
    const QByteArray carried =
        QByteArray::fromPercentEncoding(search.mid(whole.size() - encoded.size()));
    if (search.size() > lumio::kMaxLookupAddressBytes || !whole.startsWith(search) ||
        search.lastIndexOf('%') > search.size() - 3 ||
        QString::fromUtf8(carried).toUtf8() != carried ||
        QString::fromUtf8(carried).toUcs4().size() != *a.searchCut)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(QString::fromUtf8(bytes));
    // UTF-16 as it comes, lone surrogates and all, as a clipboard may hold it.
    check(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2));
    return 0;
}
