// Building and laying out a pane (parse + build + full layout at 800 px) against
// QTextDocument::setMarkdown plus its layout on the same text, for lessons of 20 KB and
// 100 KB, interleaved in this one run (goals below).
#include "bench/support/comparison.h"
#include "lesson.h"
#include "markdown/document_builder.h"
#include "markdown/style_sheet.h"
#include "platform/asset_reader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double kWidth = 800;

// The one image the lessons show, served from memory.
class MemoryAssets final : public lumio::AssetReader {
public:
    MemoryAssets() {
        QImage image(240, 160, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    lumio::Read<QString> readText(const QString&) override {
        return lumio::Read<QString>::failure(QStringLiteral("no texts"));
    }
    lumio::Read<QByteArray> readBytes(const QString& path) override {
        if (path == u"assets/div/fig.png")
            return lumio::Read<QByteArray>::success(png_);
        return lumio::Read<QByteArray>::failure(QStringLiteral("missing"));
    }

private:
    QByteArray png_;
};

// Goals, Lumio's median over Qt's: the 20 KB pane at most 0.8 of Qt's importer; the 100 KB
// one, where Qt's importer slows down more than Lumio's builder, at most 0.6.
constexpr double kGoal20KB = 0.8;
constexpr double kGoal100KB = 0.6;

void comparePane(const char* name, int bytes, double goal) {
    lumio::bench::compare({name, "QTextDocument::setMarkdown + layout", goal, [bytes] {
                               const QString text = lumio::bench::lesson(bytes);
                               auto assets = std::make_shared<MemoryAssets>();
                               const lumio::StyleSheet sheet = lumio::StyleSheet::subject(20);
                               return lumio::bench::Sides{
                                   [=] {
                                       return lumio::bench::millisecondsOf([&] {
                                           lumio::BuiltDocument built = lumio::buildDocument(
                                               text, sheet, assets.get(), kWidth);
                                           benchmark::DoNotOptimize(built.document->size());
                                       });
                                   },
                                   [=] {
                                       return lumio::bench::millisecondsOf([&] {
                                           QTextDocument doc;
                                           doc.setMarkdown(text);
                                           doc.setTextWidth(kWidth);
                                           benchmark::DoNotOptimize(doc.size());
                                       });
                                   }};
                           }});
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    comparePane("paneBuildLayout20KB", 20 * 1024, kGoal20KB);
    comparePane("paneBuildLayout100KB", 100 * 1024, kGoal100KB);
    return lumio::bench::runComparisons(argc, argv);
}
