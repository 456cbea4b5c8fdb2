#include "report_tests.h"

#include "test_fixture.h"
#include "testscreen/test_report.h"

#include <QTest>

using namespace lumio;

namespace {

const QString kCross = QString::fromUtf8("\xE2\x9D\x8C");
const QString kCrosses = kCross + kCross + kCross;

// The report's text between "MISSING TEXT:\n" and the miss count line.
QString missingPart(const QString& report) {
    const qsizetype from = report.indexOf("MISSING TEXT:\n") + 14;
    const qsizetype to = report.indexOf("\n" + kCrosses + "=", from - 1);
    return report.mid(from, to - from);
}

QString learnerPart(const QString& report) {
    const qsizetype from = report.indexOf("YOUR TEXT:\n") + 11;
    const qsizetype to = report.indexOf("\n\nMISSING TEXT:\n");
    return report.mid(from, to - from);
}

QString numberedKey(int count, const QString& prefix = "answer ") {
    QString text = "Key of the test\n";
    for (int n = 1; n <= count; ++n)
        text += QString("# %1} %2%3\n").arg(n).arg(prefix).arg(n);
    return text;
}

} // namespace

void ReportTests::leaving_writesTheExampleReportByteForByte() {
    TestScreenFixture f({{"assets/md/Test1_L.md", "1} Where is the capital?\n"},
                         {"assets/md/Test1_R.md", "# 1} Paris\n# 2} Rome\n"}});
    f.search("paris");
    f.search("nowhere");
    f.state->goBack();

    QStringList lines{"EXPECTED RESULTS:", "- Paris", "- Rome"};
    for (int n = 3; n <= 100; ++n)
        lines << "- ";
    lines << ""
          << "YOUR TEXT:"
          << "- paris"
          << ""
          << "MISSING TEXT:"
          << "- Rome" << kCrosses + "=1"
          << ""
          << "YOUR RESULT:"
          << "99/100"
          << ""
          << "Date & Time:"
          << "2024-05-01 14:03:09";
    QCOMPARE(lines.size(), 114);
    QCOMPARE(f.world.clipboard.text, lines.join('\n') + '\n');

    // The result waits behind the miss notice, which goes after its three seconds.
    QCOMPARE(f.world.notices.current()->text, kCrosses);
    f.world.scheduler.advance(3000);
    QCOMPARE(f.world.notices.current()->text,
             "YOUR RESULT: 99/100. " + kCrosses + "=1. Date & Time: 2024-05-01 14:03:09");
    QCOMPARE(f.world.notices.current()->durationMs, 900000);
    QCOMPARE(f.world.navigator.top(), &f.home);
}

void ReportTests::leaving_judgesAnswers_data() {
    QTest::addColumn<QString>("testText");
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("learnerText");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<qint64>("misses");

    const QString plain = "1} A plain test text.\n";
    QString allMissing;
    for (int n = 1; n <= 100; ++n)
        allMissing += QString("- answer %1%2").arg(n).arg(n < 100 ? "\n" : "");
    QTest::newRow("all filled, none given")
        << plain << numberedKey(100) << QStringList{} << 0 << "" << allMissing << qint64(0);

    QStringList fifteen;
    for (int n = 1; n <= 15; ++n)
        fifteen << QString("word%1|").arg(n);
    QString expectedLog;
    for (const QString& q : fifteen)
        expectedLog += "- " + q + "\n";
    expectedLog.chop(1);
    // "|" ends every answer, so "word1|" does not also answer "word10|".
    QString twentyKey;
    for (int n = 1; n <= 20; ++n)
        twentyKey += QString("# %1} word%1|\n").arg(n);
    QTest::newRow("20 filled, 15 given")
        << plain << twentyKey << fifteen << 95 << expectedLog
        << "- word16|\n- word17|\n- word18|\n- word19|\n- word20|" << qint64(0);

    const QString parisKey = "# 1} Paris\n# 2} Rome\n";
    QTest::newRow("other letter case")
        << plain << parisKey << QStringList{"PARIS", "rOmE"} << 100 << "- PARIS\n- rOmE"
        << "" << qint64(0);
    QTest::newRow("substring of a longer query")
        << "1} We concatenate strings.\n"
        << "# 1} cat\n"
        << QStringList{"concatenate"} << 100 << "- concatenate"
        << "" << qint64(0);
    QTest::newRow("slot inside a found sentence")
        << "1} Paris is lovely in May.\n"
        << parisKey << QStringList{"Paris is lovely"} << 99 << "- Paris is lovely"
        << "- Rome" << qint64(0);
    QTest::newRow("slot with a leading space") << plain << "# 1}  Paris\n"
                                               << QStringList{"Paris"} << 100 << "- Paris"
                                               << "" << qint64(0);
    QTest::newRow("same query twice")
        << plain << parisKey << QStringList{"paris", "paris"} << 99 << "- paris\n- paris"
        << "- Rome" << qint64(0);
    QTest::newRow("query only in the test text") << "1} Rome was not built in a day.\n"
                                                 << "# 1} Rome\n# 2} Paris\n"
                                                 << QStringList{"rome was"} << 99 << "- rome was"
                                                 << "- Paris" << qint64(0);
    QTest::newRow("misses count, leave the score")
        << plain << parisKey << QStringList{"paris", "zebra", "giraffe"} << 99 << "- paris"
        << "- Rome" << qint64(2);
    QTest::newRow("query before every label is a miss") << "Paris\n\n1} later\n"
                                                        << "Rome first\n\n# 1} x\n"
                                                        << QStringList{"Rome"} << 99 << ""
                                                        << "- x" << qint64(1);
    QTest::newRow("empty query is no answer and no miss")
        << plain << parisKey << QStringList{""} << 98 << ""
        << "- Paris\n- Rome" << qint64(0);
    QTest::newRow("spaces-only query is searched as typed")
        << plain << parisKey << QStringList{" "} << 98 << "-"
        << "- Paris\n- Rome" << qint64(0);
    QTest::newRow("answer text keeps its own characters")
        << plain << "# 1} Ça va?\n"
        << QStringList{"ÇA VA?"} << 100 << "- ÇA VA?"
        << "" << qint64(0);
}

void ReportTests::leaving_judgesAnswers() {
    QFETCH(QString, testText);
    QFETCH(QString, answerText);
    QFETCH(QStringList, queries);
    QFETCH(int, score);
    QFETCH(QString, learnerText);
    QFETCH(QString, missing);
    QFETCH(qint64, misses);

    TestScreenFixture f({{"assets/md/Test1_L.md", testText}, {"assets/md/Test1_R.md", answerText}});
    for (const QString& q : queries)
        f.search(q);
    QCOMPARE(f.state->missCount(), misses);
    f.state->goBack();

    const QString report = f.world.clipboard.text;
    QCOMPARE(learnerPart(report), learnerText);
    QCOMPARE(missingPart(report), missing);
    QVERIFY(report.contains("\n" + kCrosses + "=" + QString::number(misses) + "\n\n"));
    QVERIFY(report.contains("\nYOUR RESULT:\n" + QString::number(score) + "/100\n"));
    f.world.scheduler.advance(3000); // a miss notice goes first
    QVERIFY(f.world.notices.current()->text.startsWith("YOUR RESULT: " + QString::number(score) +
                                                       "/100. " + kCrosses + "=" +
                                                       QString::number(misses) + ". "));
}

void ReportTests::noKey_givesHundredEmptyLinesAndFullScore() {
    TestScreenFixture f({{"assets/md/Test1_R.md", "1} No key in this text.\n# Title\n"}});
    f.state->goBack();
    QStringList dashes;
    for (int n = 0; n < 100; ++n)
        dashes << "- ";
    QVERIFY(f.world.clipboard.text.startsWith("EXPECTED RESULTS:\n" + dashes.join('\n') +
                                              "\n\nYOUR TEXT:\n\n\nMISSING TEXT:\n\n"));
    QVERIFY(f.world.clipboard.text.contains("YOUR RESULT:\n100/100\n"));
}

void ReportTests::nothingMissing_leavesMissingListEmpty() {
    TestScreenFixture f({{"assets/md/Test1_R.md", "# 1} Paris\n"}});
    f.search("Paris");
    f.state->goBack();
    QVERIFY(f.world.clipboard.text.contains("\n\nMISSING TEXT:\n\n" + kCrosses + "=0\n\n"));
}

void ReportTests::timeStamp_isZeroPaddedLocalTime_data() {
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("morning") << QDateTime(QDate(2024, 1, 2), QTime(9, 5, 3))
                             << "2024-01-02 09:05:03";
    QTest::newRow("evening, 24-hour clock")
        << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999)) << "2023-12-31 23:59:59";
    QTest::newRow("midnight") << QDateTime(QDate(2024, 2, 29), QTime(0, 0))
                              << "2024-02-29 00:00:00";
}

void ReportTests::timeStamp_isZeroPaddedLocalTime() {
    QFETCH(QDateTime, time);
    QFETCH(QString, stamp);
    TestScreenFixture f;
    f.world.clock.time = time;
    f.state->goBack();
    QVERIFY(f.world.clipboard.text.endsWith("\nDate & Time:\n" + stamp + "\n"));
    QVERIFY(f.world.notices.current()->text.endsWith(". Date & Time: " + stamp));
}

void ReportTests::leaving_emptiesLearnerText_keepsMissCount() {
    TestScreenFixture f({{"assets/md/Test1_R.md", "# 1} Paris\n"}});
    f.world.clipboard.deferWrites = true;
    f.search("paris");
    f.search("zebra");
    f.state->copySearchStatsToClipboard();
    QVERIFY(f.state->session().searchLog().isEmpty());
    QCOMPARE(f.state->missCount(), 1);
    f.state->copySearchStatsToClipboard();
    QVERIFY(f.world.clipboard.written.last().contains("YOUR TEXT:\n\n\nMISSING TEXT:\n- Paris\n" +
                                                      kCrosses + "=1\n"));
}

void ReportTests::leaving_withoutSearch_stillReplacesClipboard() {
    TestScreenFixture f;
    f.world.clipboard.text = "something the learner copied";
    f.state->goBack();
    QVERIFY(f.world.clipboard.text.startsWith("EXPECTED RESULTS:\n"));
    QCOMPARE(f.world.navigator.depth(), 1);
}

void ReportTests::resultNotice_waitsBehindShownNotice_andStaysFifteenMinutes() {
    TestScreenFixture f;
    f.world.notices.show({"Earlier notice", 4000, false});
    f.state->goBack();
    QCOMPARE(f.world.notices.current()->text, "Earlier notice");
    QCOMPARE(f.world.notices.waiting(), 1);
    f.world.scheduler.advance(4000);
    QVERIFY(f.world.notices.current()->text.startsWith("YOUR RESULT: 100/100. "));
    f.world.scheduler.advance(900000 - 1);
    QVERIFY(f.world.notices.current().has_value());
    f.world.scheduler.advance(1);
    QVERIFY(!f.world.notices.current().has_value());
}

void ReportTests::failedWrite_showsNoNotice() {
    TestScreenFixture f({{"assets/md/Test1_R.md", "# 1} Paris\n"}});
    f.search("paris");
    f.world.clipboard.writeError = "clipboard busy";
    f.state->goBack();
    QVERIFY(!f.world.notices.current().has_value());
    QVERIFY(f.state->session().searchLog().isEmpty());
    QCOMPARE(f.world.navigator.depth(), 1);
}

void ReportTests::writeCompletingAfterClose_showsNoNotice() {
    TestScreenFixture f;
    f.world.clipboard.deferWrites = true;
    f.state->goBack();
    f.world.clipboard.completeWrites();
    QVERIFY(!f.world.notices.current().has_value());
    QVERIFY(f.world.clipboard.text.startsWith("EXPECTED RESULTS:\n"));
}

void ReportTests::changedAnswerText_judgesEarlierAnswersAgainstNewKey() {
    TestScreenFixture f({{"assets/md/Test1_R.md", "# 1} Paris\n# 2} Rome\n"},
                         {"assets/md/Test2_R.md", "# 1} paris\n# 2} Berlin\n# 3} Oslo\n"}});
    f.search("Paris");
    f.state->chooseAnswerText(2);
    f.state->goBack();
    const QString report = f.world.clipboard.text;
    QVERIFY(report.startsWith("EXPECTED RESULTS:\n- paris\n- Berlin\n- Oslo\n- \n"));
    QCOMPARE(missingPart(report), "- Berlin\n- Oslo");
    QVERIFY(report.contains("\n98/100\n"));
}
