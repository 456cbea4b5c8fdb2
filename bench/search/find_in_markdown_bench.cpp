#include "bench/search/lesson_text.h"
#include "bench/support/comparison.h"
#include "reader/document_search.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// findInMarkdown on a 100 KB lesson, for a common word, a word that does not occur and an
// accented word in capitals, against the plainest search of the same text: a loop of
// case-insensitive QString::indexOf over every occurrence. findInMarkdown does more (it
// drops link addresses, finds each hit's paragraph label and marks the term), so its goal
// is a multiple of the loop's time; a search must stay interactive.
namespace {

// Goals, findInMarkdown's median over the loop's.
constexpr double kGoalCommonWord = 3.0;
constexpr double kGoalMissingWord = 2.0;
constexpr double kGoalAccentedWord = 2.0;

int occurrences(const QString& text, const QString& query) {
    int count = 0;
    for (qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(query, at + query.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

void compareSearch(const char* name, const QString& query, double goal) {
    lumio::bench::compare(
        {name, "QString::indexOf loop, case-insensitive", goal,
         [query] {
             const QString text = lumio::bench::lessonText(100 * 1024);
             return lumio::bench::Sides{
                 [=] {
                     return lumio::bench::millisecondsOf([&] {
                         benchmark::DoNotOptimize(lumio::findInMarkdown(text, query, query));
                     });
                 },
                 [=] {
                     return lumio::bench::millisecondsOf(
                         [&] { benchmark::DoNotOptimize(occurrences(text, query)); });
                 }};
         },
         200});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    compareSearch("findCommonWord", QStringLiteral("weather"), kGoalCommonWord);
    compareSearch("findMissingWord", QStringLiteral("xylophone"), kGoalMissingWord);
    compareSearch("findAccentedWord", QStringLiteral("ÉTÉ"), kGoalAccentedWord);
    return lumio::bench::runComparisons(argc, argv);
}
