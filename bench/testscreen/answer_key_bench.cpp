#include "bench/search/budget.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_report.h"

// Budgets (medians): reading the key of an answer text with 100 key lines among its
// paragraphs takes at most 0.2 ms, and making the report of a full key with 60 answers
// at most 0.5 ms; both happen inside a button press.
namespace {

QString answerText() {
    QString text;
    for (int n = 1; n <= 100; ++n) {
        text += QStringLiteral("## Question ") + QString::number(n) + QLatin1Char('\n');
        text += QString::number(n) + QStringLiteral("} Which word fits the gap in this sentence "
                                                    "about the weather in the mountains?\n\n");
        text += QStringLiteral("# ") + QString::number(n) + QStringLiteral("} answer number ") +
                QString::number(n) + QStringLiteral("\n\n");
    }
    return text;
}

void readHundredLineKey(benchmark::State& state) {
    const QString text = answerText();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumio::parseAnswerKey(text));
}

void makeFullReport(benchmark::State& state) {
    lumio::AnswerSlots answers;
    answers.loadStrings(answerText());
    QString log;
    for (int n = 1; n <= 60; ++n)
        log += QStringLiteral("- answer number ") + QString::number(n * 7) + QLatin1Char('\n');
    const QDateTime now(QDate(2024, 5, 1), QTime(14, 3, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(lumio::makeTestReport(answers, log, 3, now));
}

} // namespace

BENCHMARK(readHundredLineKey)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(makeFullReport)->Unit(benchmark::kMicrosecond)->Repetitions(9);

int main(int argc, char** argv) {
    return lumio::bench::runWithBudgets(argc, argv,
                                        {{"readHundredLineKey", 0.2}, {"makeFullReport", 0.5}});
}
