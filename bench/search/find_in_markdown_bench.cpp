#include "bench/search/budget.h"
#include "bench/search/lesson_text.h"
#include "reader/document_search.h"

// Budget: findInMarkdown on a 100 KB lesson takes at most 1 ms (median), for a common
// word and for a word that does not occur; a search is interactive.
namespace {

const QString& lesson() {
    static const QString text = lumio::bench::lessonText(100 * 1024);
    return text;
}

void findCommonWord(benchmark::State& state) {
    const QString query = QStringLiteral("weather");
    for (auto _ : state)
        benchmark::DoNotOptimize(lumio::findInMarkdown(lesson(), query, query));
}

void findMissingWord(benchmark::State& state) {
    const QString query = QStringLiteral("xylophone");
    for (auto _ : state)
        benchmark::DoNotOptimize(lumio::findInMarkdown(lesson(), query, query));
}

void findAccentedWord(benchmark::State& state) {
    const QString query = QStringLiteral("ÉTÉ");
    for (auto _ : state)
        benchmark::DoNotOptimize(lumio::findInMarkdown(lesson(), query, query));
}

} // namespace

BENCHMARK(findCommonWord)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(findMissingWord)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(findAccentedWord)->Unit(benchmark::kMicrosecond)->Repetitions(9);

int main(int argc, char** argv) {
    return lumio::bench::runWithBudgets(
        argc, argv, {{"findCommonWord", 1.0}, {"findMissingWord", 1.0}, {"findAccentedWord", 1.0}});
}
