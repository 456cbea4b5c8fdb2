#include "testscreen/test_report.h"

#include "text/char_classes.h"

namespace lumio {
namespace {

const QString kCrosses = QStringLiteral("\u274C\u274C\u274C");

QString dashLine(const QString& answer) {
    return QStringLiteral("- ") + answer;
}

} // namespace

QString reportTimeStamp(const QDateTime& localTime) {
    return localTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QList<int> missingSlots(const AnswerSlots& expected, const QString& learnerText) {
    const QString haystack = learnerText.toLower();
    QList<int> missing;
    for (int n = 1; n <= AnswerSlots::kCount; ++n) {
        const QString& answer = expected.at(n);
        if (!answer.isEmpty() && !haystack.contains(answer.toLower()))
            missing.append(n);
    }
    return missing;
}

TestReport makeTestReport(const AnswerSlots& expected, const QString& searchLog, qint64 missCount,
                          const QDateTime& localTime) {
    TestReport report;
    const QString learnerText = searchLog.isEmpty() ? QString() : text::trimmed(searchLog);
    report.missing = missingSlots(expected, learnerText);
    report.score = AnswerSlots::kCount - static_cast<int>(report.missing.size());
    report.timeStamp = reportTimeStamp(localTime);

    QStringList expectedLines;
    expectedLines.reserve(AnswerSlots::kCount);
    for (const QString& answer : expected.all())
        expectedLines.append(dashLine(answer));
    QStringList missingLines;
    for (const int n : report.missing)
        missingLines.append(dashLine(expected.at(n)));

    const QChar lf = QLatin1Char('\n');
    QString& out = report.text;
    out.reserve(4096);
    out += QStringLiteral("EXPECTED RESULTS:\n");
    out += expectedLines.join(lf);
    out += QStringLiteral("\n\nYOUR TEXT:\n");
    out += learnerText;
    out += QStringLiteral("\n\nMISSING TEXT:\n");
    out += missingLines.join(lf);
    out += lf + kCrosses + QLatin1Char('=');
    out += QString::number(missCount);
    out += QStringLiteral("\n\nYOUR RESULT:\n");
    out += QString::number(report.score);
    out += QStringLiteral("/100\n\nDate & Time:\n");
    out += report.timeStamp;
    out += lf;
    return report;
}

QString resultNoticeText(int score, qint64 missCount, const QString& timeStamp) {
    return QStringLiteral("YOUR RESULT: ") + QString::number(score) + QStringLiteral("/100. ") +
           kCrosses + QLatin1Char('=') + QString::number(missCount) +
           QStringLiteral(". Date & Time: ") + timeStamp;
}

} // namespace lumio
