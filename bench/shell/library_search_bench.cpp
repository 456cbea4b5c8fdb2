// The library-wide search over the 38 subject texts of 30 KB each, answered from memory as
// the asset reader answers after the preload, against the plainest search that reads the
// texts the same way: each text's link addresses removed by a regular expression, then
// QString::contains, case-insensitive.
#include "bench/support/comparison.h"
#include "home/file_labels.h"
#include "home/library_search.h"
#include "lesson_text.h"
#include "platform/asset_reader.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Goals, the library search's median over the plain loop's.
constexpr double kGoalOneHit = 0.5;
constexpr double kGoalEveryText = 2.0;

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

std::shared_ptr<HeldTexts> library() {
    auto held = std::make_shared<HeldTexts>();
    const QString lesson = lumio::bench::lessonText(30 * 1024);
    for (const auto& file : lumio::subjectFileLabels())
        held->texts.insert(file.path, lesson);
    // One text holds the word, at its very end, so every text is scanned to the end.
    const QString last = lumio::subjectFileLabels().back().path;
    held->texts[last] += QStringLiteral("\n\n999} A zebra at the end.\n");
    return held;
}

// A web address up to the ")" that ends a Markdown link's target.
const QRegularExpression& linkAddress() {
    static const QRegularExpression pattern(QStringLiteral("https?://[^\\s)]*\\)"));
    return pattern;
}

void compareLibrarySearch(const char* name, const QString& query, double goal) {
    lumio::bench::compare({name, "link addresses removed, then QString::contains", goal,
                           [query] {
                               auto held = library();
                               return lumio::bench::Sides{
                                   [=] {
                                       return lumio::bench::millisecondsOf([&] {
                                           benchmark::DoNotOptimize(lumio::searchLibrary(
                                               *held, lumio::subjectFileLabels(), query));
                                       });
                                   },
                                   [=] {
                                       return lumio::bench::millisecondsOf([&] {
                                           int found = 0;
                                           for (const auto& file : lumio::subjectFileLabels())
                                               found += QString(held->texts.value(file.path))
                                                            .remove(linkAddress())
                                                            .contains(query, Qt::CaseInsensitive);
                                           benchmark::DoNotOptimize(found);
                                       });
                                   }};
                           },
                           60});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    compareLibrarySearch("librarySearchOneHit", QStringLiteral("Zebra"), kGoalOneHit);
    compareLibrarySearch("librarySearchEveryText", QStringLiteral("market"), kGoalEveryText);
    return lumio::bench::runComparisons(argc, argv);
}
