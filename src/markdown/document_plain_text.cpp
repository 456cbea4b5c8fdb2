#include "markdown/document_plain_text.h"

#include "markdown/document_properties.h"

#include <QTextBlock>
#include <QTextDocument>

namespace lumio {

namespace {

QString objectText(const QTextCharFormat& f) {
    switch (f.objectType()) {
    case docprop::kCodeObject:
        return f.stringProperty(docprop::kCodeText);
    case docprop::kRuleObject:
        return QStringLiteral("\u2014\u2014\u2014");
    case QTextFormat::ImageObject:
        return QStringLiteral("[image ") + f.stringProperty(docprop::kImagePath) + u']';
    default:
        return {};
    }
}

QString blockText(const QTextBlock& block) {
    QString out;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString text = fragment.text();
        if (text == QString(QChar::ObjectReplacementCharacter))
            out += objectText(fragment.charFormat());
        else
            out += text;
    }
    out.replace(QChar::LineSeparator, u'\n');
    return out;
}

bool isCollapsed(const QTextBlock& block) {
    const QTextBlockFormat f = block.blockFormat();
    return block.length() <= 1 && f.lineHeightType() == QTextBlockFormat::FixedHeight &&
           f.lineHeight() == 0 && !f.hasProperty(docprop::kMarkers);
}

} // namespace

QString documentPlainText(const QTextDocument& doc) {
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (isCollapsed(block))
            continue;
        const QStringList markers = block.blockFormat().property(docprop::kMarkers).toStringList();
        QString line = markers.join(u' ');
        const QString text = blockText(block);
        if (!line.isEmpty() && !text.isEmpty())
            line += u' ';
        lines << line + text;
    }
    return lines.join(u'\n');
}

} // namespace lumio
