// The Markdown builder on arbitrary text with each style sheet: parse, build, lay out at
// 800 px, paint the top of the pane, and the text functions around it.
#include "markdown/document_builder.h"
#include "markdown/document_plain_text.h"
#include "markdown/markdown_links.h"
#include "markdown/marker_painter.h"
#include "markdown/presentation.h"
#include "markdown/selection_units.h"
#include "platform/asset_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

namespace {

// Every ".png" asset is one small picture; everything else is missing.
class PictureAssets final : public lumio::AssetReader {
public:
    PictureAssets() {
        QImage image(8, 6, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    lumio::Read<QString> readText(const QString&) override {
        return lumio::Read<QString>::failure(QStringLiteral("none"));
    }
    lumio::Read<QByteArray> readBytes(const QString& path) override {
        if (path.endsWith(QLatin1String(".png")))
            return lumio::Read<QByteArray>::success(png_);
        return lumio::Read<QByteArray>::failure(QStringLiteral("missing"));
    }

private:
    QByteArray png_;
};

void paintTop(const lumio::BuiltDocument& built, const lumio::StyleSheet& sheet) {
    QImage canvas(200, 150, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, 800, 150);
    built.document->documentLayout()->draw(&painter, context);
    lumio::paintMarkers(painter, built, sheet, context.clip);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PictureAssets assets;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first line, when short, doubles as a search term.
    const qsizetype eol = bytes.indexOf('\n');
    const QString term = eol >= 0 && eol < 16 ? QString::fromUtf8(bytes.left(eol)) : QString();
    const QString text = QString::fromUtf8(bytes);
    const lumio::StyleSheet sheets[] = {lumio::StyleSheet::home(), lumio::StyleSheet::subject(22),
                                        lumio::StyleSheet::test()};
    for (const lumio::StyleSheet& sheet : sheets) {
        const QString shown = lumio::renderedText(text, term, &sheet == &sheets[1]);
        const lumio::BuiltDocument built =
            lumio::buildDocument(shown, sheet, &sheet == &sheets[0] ? nullptr : &assets, 800);
        paintTop(built, sheet);
        const int end = built.document->characterCount() - 1;
        lumio::clampToUnit(built, end / 2, end);
        lumio::documentPlainText(*built.document);
    }
    for (const lumio::MarkdownLink& link : lumio::collectLinks(text)) {
        lumio::encodeLinkTarget(link.destination);
        lumio::parseImageTarget(link.destination);
    }
    return 0;
}
