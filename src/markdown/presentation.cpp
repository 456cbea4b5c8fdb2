#include "markdown/presentation.h"

#include "text/literal_pattern.h"

#include <QRegularExpression>
#include <QUrl>

namespace lumio {

namespace {

// Characters that may stand in a URI as they are: unreserved, reserved and '%'.
bool allowedInUri(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    return QStringView(u"-._~:/?#[]@!$&'()*+,;=").contains(QChar(c));
}

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void appendEncoded(QString& out, QStringView chars) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray utf8 = chars.toUtf8();
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        out += QLatin1Char('%');
        out += QLatin1Char(kHex[b >> 4]);
        out += QLatin1Char(kHex[b & 0xF]);
    }
}

} // namespace

QString highlightText(const QString& text, const QString& searchTerm) {
    return text::markTerm(text, searchTerm);
}

QString renderedText(const QString& text, const QString& searchTerm, bool appendClosingLine) {
    QString out = highlightText(text, searchTerm);
    if (appendClosingLine)
        out += QStringLiteral("\n\u200B");
    return out;
}

QString encodeLinkTarget(const QString& destination) {
    QString out;
    out.reserve(destination.size());
    const qsizetype n = destination.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = destination.at(i);
        if (c == u'%') {
            const bool sequence =
                i + 2 < n && isHex(destination.at(i + 1)) && isHex(destination.at(i + 2));
            out += sequence ? QStringLiteral("%") : QStringLiteral("%25");
        } else if (c.unicode() < 0x80 && allowedInUri(c.unicode())) {
            out += c;
        } else if (c.isHighSurrogate() && i + 1 < n && destination.at(i + 1).isLowSurrogate()) {
            appendEncoded(out, QStringView(destination).mid(i, 2));
            ++i;
        } else {
            // A lone surrogate encodes as U+FFFD, as toUtf8 does.
            appendEncoded(out, QStringView(destination).mid(i, 1));
        }
    }
    return out;
}

std::optional<ImageTarget> parseImageTarget(const QString& destination) {
    const qsizetype hash = destination.indexOf(u'#');
    const QString address = hash < 0 ? destination : destination.left(hash);
    const QUrl url(encodeLinkTarget(address), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    ImageTarget target{url.path(QUrl::FullyDecoded), std::nullopt};
    if (hash >= 0) {
        static const QRegularExpression suffix(
            QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)x([0-9]+(?:\\.[0-9]+)?)$"));
        const auto m = suffix.match(QStringView(destination).mid(hash + 1));
        if (m.hasMatch()) {
            target.size = QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
        }
    }
    return target;
}

QSizeF shownImageSize(QSizeF natural, const ImageTarget& target) {
    if (target.size)
        natural.scale(QSizeF(*target.size), Qt::KeepAspectRatio);
    return natural;
}

} // namespace lumio
