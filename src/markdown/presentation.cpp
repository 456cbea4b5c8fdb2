#include "markdown/presentation.h"

#include "text/literal_pattern.h"
#include "text/percent_encoding.h"

#include <QRegularExpression>
#include <QUrl>

namespace lumio {

namespace {

// Characters that may stand in a URI as they are, besides letters and digits: the
// unreserved and reserved ones ('%' is looked at on its own).
constexpr QByteArrayView kUriCharacters = "-._~:/?#[]@!$&'()*+,;=";

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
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
    const QStringView all(destination);
    const qsizetype n = destination.size();
    qsizetype written = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (destination.at(i) != u'%')
            continue;
        // A '%' never splits a surrogate pair, so every run holds whole characters.
        out += QLatin1String(text::percentEncoded(all.mid(written, i - written), kUriCharacters));
        const bool sequence =
            i + 2 < n && isHex(destination.at(i + 1)) && isHex(destination.at(i + 2));
        out += sequence ? QStringLiteral("%") : QStringLiteral("%25");
        written = i + 1;
    }
    out += QLatin1String(text::percentEncoded(all.mid(written), kUriCharacters));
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
