#pragma once

#include "testscreen/answer_key.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lumio {

// How long the result notice stays: 15 minutes.
inline constexpr int kResultNoticeMs = 900 * 1000;

// One report on the learner's answers, made when the test screen is left.
struct TestReport {
    QString text;       // the clipboard text
    QList<int> missing; // slot numbers, ascending
    int score = 100;
    QString timeStamp;
};

// The local time as "yyyy-MM-dd HH:mm:ss", zero-padded, 24-hour clock.
QString reportTimeStamp(const QDateTime& localTime);

// The slots whose text, lower-cased, occurs nowhere in the lower-cased learner's text.
// An empty slot occurs in every text, so it is never missing.
QList<int> missingSlots(const AnswerSlots& expected, const QString& learnerText);

// Judges `searchLog` (the learner's lines) against `expected` and writes the report.
TestReport makeTestReport(const AnswerSlots& expected, const QString& searchLog, qint64 missCount,
                          const QDateTime& localTime);

// "YOUR RESULT: 99/100. ❌❌❌=1. Date & Time: 2024-05-01 14:03:09".
QString resultNoticeText(int score, qint64 missCount, const QString& timeStamp);

} // namespace lumio
