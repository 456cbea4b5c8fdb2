// The library-wide search over the 38 subject texts of 30 KB each, answered from memory
// as the asset reader answers after the preload. Budget: 10 ms per search.
#include "budget.h"
#include "home/file_labels.h"
#include "home/library_search.h"
#include "lesson_text.h"
#include "platform/asset_reader.h"

#include <QHash>

namespace {

// Texts held in memory, as the real reader holds every text it has delivered.
class HeldTexts final : public lumio::AssetReader {
public:
    lumio::Read<QString> readText(const QString& path) override {
        const auto it = texts.constFind(path);
        if (it == texts.constEnd())
            return lumio::Read<QString>::failure(QStringLiteral("Unable to load asset: ") + path);
        return lumio::Read<QString>::success(*it);
    }
    lumio::Read<QByteArray> readBytes(const QString& path) override {
        auto text = readText(path);
        if (!text.ok())
            return lumio::Read<QByteArray>::failure(text.error);
        return lumio::Read<QByteArray>::success(text.value->toUtf8());
    }
    QHash<QString, QString> texts;
};

HeldTexts& library() {
    static HeldTexts held = [] {
        HeldTexts h;
        const QString lesson = lumio::bench::lessonText(30 * 1024);
        for (const auto& file : lumio::subjectFileLabels())
            h.texts.insert(file.path, lesson);
        // One text holds the word, at its very end, so every text is scanned to the end.
        const QString last = lumio::subjectFileLabels().back().path;
        h.texts[last] += QStringLiteral("\n\n999} A zebra at the end.\n");
        return h;
    }();
    return held;
}

void BM_LibrarySearchOneHit(benchmark::State& state) {
    HeldTexts& held = library();
    for (auto _ : state) {
        auto hits = lumio::searchLibrary(held, lumio::subjectFileLabels(), QStringLiteral("Zebra"));
        benchmark::DoNotOptimize(hits);
        if (hits.size() != 1)
            state.SkipWithError("expected one hit");
    }
}

void BM_LibrarySearchEveryText(benchmark::State& state) {
    HeldTexts& held = library();
    for (auto _ : state) {
        auto hits =
            lumio::searchLibrary(held, lumio::subjectFileLabels(), QStringLiteral("market"));
        benchmark::DoNotOptimize(hits);
    }
}

BENCHMARK(BM_LibrarySearchOneHit)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySearchEveryText)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return lumio::bench::runWithBudgets(
        argc, argv, {{"BM_LibrarySearchOneHit", 10.0}, {"BM_LibrarySearchEveryText", 10.0}});
}
