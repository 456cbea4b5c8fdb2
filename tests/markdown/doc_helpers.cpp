#include "doc_helpers.h"

#include <QTest>

namespace lumio::test {

BuiltDocument build(const QString& markdown, const StyleSheet& sheet, AssetReader* assets) {
    return buildDocument(markdown, sheet, assets, 800);
}

std::optional<QTextFragment> fragmentWith(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment();
        }
    }
    return std::nullopt;
}

QTextCharFormat formatOf(const QTextDocument& doc, const QString& text) {
    const auto fragment = fragmentWith(doc, text);
    if (!fragment) {
        QTest::qFail(qPrintable(QStringLiteral("no fragment with ") + text), __FILE__, __LINE__);
        return {};
    }
    return fragment->charFormat();
}

QTextBlock blockWith(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.text().contains(text))
            return b;
    }
    return {};
}

QStringList visibleBlocks(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        if (b.length() <= 1 && f.lineHeightType() == QTextBlockFormat::FixedHeight &&
            f.lineHeight() == 0)
            continue;
        out << b.text();
    }
    return out;
}

int pixelSize(const QTextCharFormat& f) {
    return f.intProperty(QTextFormat::FontPixelSize);
}

} // namespace lumio::test
