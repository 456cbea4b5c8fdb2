#include "bench/support/comparison.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_report.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <map>

// Reading the key of an answer text with 100 key lines among its paragraphs, and making
// the report of a full key with 60 answers (both inside a button press), each against the
// minimal equivalent written as a plain loop: split into lines, take "# N} answer" apart
// by hand; look each answer up in the log and join the lines. Lumio's key reader does what
// the loop skips (any white space of the text's classes, 64-bit slot numbers, trimming by
// the text's own rules), hence a goal above 1; its report is built in one reserved string.
namespace {

// Goals, Lumio's median over the plain loop's.
constexpr double kGoalAnswerKey = 3.0;
constexpr double kGoalReport = 0.6;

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

QString searchLog() {
    QString log;
    for (int n = 1; n <= 60; ++n)
        log += QStringLiteral("- answer number ") + QString::number(n * 7) + QLatin1Char('\n');
    return log;
}

std::map<qint64, QString> plainKey(const QString& text) {
    std::map<qint64, QString> key;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith(QStringLiteral("# ")))
            continue;
        const qsizetype brace = line.indexOf(QLatin1Char('}'));
        bool ok = false;
        const qint64 number = line.mid(2, brace - 2).toLongLong(&ok);
        if (ok && brace + 1 < line.size() && line.at(brace + 1).isSpace())
            key[number] = line.mid(brace + 2);
    }
    return key;
}

QString plainReport(const lumio::AnswerSlots& expected, const QString& log) {
    QStringList lines{QStringLiteral("EXPECTED RESULTS:")};
    QStringList missing;
    for (const QString& answer : expected.all()) {
        lines << QStringLiteral("- ") + answer;
        if (!answer.isEmpty() && !log.contains(answer, Qt::CaseInsensitive))
            missing << QStringLiteral("- ") + answer;
    }
    lines << QString() << QStringLiteral("YOUR TEXT:") << log.trimmed() << QString()
          << QStringLiteral("MISSING TEXT:") << missing;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    lumio::bench::compare({"readHundredLineKey", "plain loop over the lines", kGoalAnswerKey,
                           [] {
                               const QString text = answerText();
                               return lumio::bench::Sides{
                                   [=] {
                                       return lumio::bench::millisecondsOf([&] {
                                           benchmark::DoNotOptimize(lumio::parseAnswerKey(text));
                                       });
                                   },
                                   [=] {
                                       return lumio::bench::millisecondsOf(
                                           [&] { benchmark::DoNotOptimize(plainKey(text)); });
                                   }};
                           },
                           300});
    lumio::bench::compare(
        {"makeFullReport", "plain loop joining the lines", kGoalReport,
         [] {
             auto answers = std::make_shared<lumio::AnswerSlots>();
             answers->loadStrings(answerText());
             const QString log = searchLog();
             const QDateTime now(QDate(2024, 5, 1), QTime(14, 3, 9));
             return lumio::bench::Sides{
                 [=] {
                     return lumio::bench::millisecondsOf([&] {
                         benchmark::DoNotOptimize(lumio::makeTestReport(*answers, log, 3, now));
                     });
                 },
                 [=] {
                     return lumio::bench::millisecondsOf(
                         [&] { benchmark::DoNotOptimize(plainReport(*answers, log)); });
                 }};
         },
         300});
    return lumio::bench::runComparisons(argc, argv);
}
