#include "text/percent_encoding.h"

namespace lumio::text {

QByteArray percentEncoded(QStringView text, QByteArrayView kept) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        const bool alphanumeric =
            (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
        if (alphanumeric || (b < 0x80 && kept.contains(ch))) {
            out += ch;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

QByteArray encodeUriComponent(QStringView text) {
    return percentEncoded(text, "-_.!~*'()");
}

} // namespace lumio::text
