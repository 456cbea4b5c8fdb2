// Budget: building and laying out a pane (parse + build + full layout at 800 px) takes no
// longer than QTextDocument::setMarkdown plus its layout on the same text, for lessons of
// 20 KB and 100 KB, measured side by side in this one run. The program fails (exit 1) when
// a median ratio exceeds 1.0.
#include "lesson.h"
#include "markdown/document_builder.h"
#include "markdown/style_sheet.h"
#include "platform/asset_reader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr double kBudgetRatio = 1.0;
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

void lumioPane(benchmark::State& state) {
    const QString text = lumio::bench::lesson(static_cast<int>(state.range(0)));
    const lumio::StyleSheet sheet = lumio::StyleSheet::subject(20);
    MemoryAssets assets;
    for (auto _ : state) {
        lumio::BuiltDocument built = lumio::buildDocument(text, sheet, &assets, kWidth);
        benchmark::DoNotOptimize(built.document->size());
    }
}

void qtImporter(benchmark::State& state) {
    const QString text = lumio::bench::lesson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        doc.setMarkdown(text);
        doc.setTextWidth(kWidth);
        benchmark::DoNotOptimize(doc.size());
    }
}

BENCHMARK(lumioPane)->Arg(20 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(qtImporter)->Arg(20 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's median (or, without repetitions, its single result).
class BudgetReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const QString name = QString::fromStdString(run.run_name.str());
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            if (run.run_type == Run::RT_Iteration && medians_.contains(name))
                continue;
            medians_[name] = run.GetAdjustedRealTime();
        }
    }
    QMap<QString, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool within = true;
    for (const char* size : {"20480", "102400"}) {
        const double ours =
            reporter.medians_.value(QStringLiteral("lumioPane/") + QLatin1String(size));
        const double qt =
            reporter.medians_.value(QStringLiteral("qtImporter/") + QLatin1String(size));
        if (ours <= 0 || qt <= 0)
            continue;
        const double ratio = ours / qt;
        std::printf("pane %s bytes: %.2f ms vs Qt importer %.2f ms, ratio %.2f (budget %.2f)\n",
                    size, ours, qt, ratio, kBudgetRatio);
        within = within && ratio <= kBudgetRatio;
    }
    return within ? 0 : 1;
}
