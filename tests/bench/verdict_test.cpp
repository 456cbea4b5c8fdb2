#include "bench/support/verdict.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <limits>

using namespace lumio::bench;

Q_DECLARE_METATYPE(lumio::bench::Standing)

class VerdictTest final : public QObject {
    Q_OBJECT

private slots:
    void value_isJudgedAgainstGoalAndFailLine_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("goal");
        QTest::addColumn<bool>("judged");
        QTest::addColumn<Standing>("standing");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("status"); // of a run with this verdict alone
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("well under") << 0.4 << 0.8 << true << Standing::Ok << "ok" << 0;
        QTest::newRow("at the goal") << 0.8 << 0.8 << true << Standing::Ok << "ok" << 0;
        QTest::newRow("zero") << 0.0 << 0.8 << true << Standing::Ok << "ok" << 0;
        QTest::newRow("just over")
            << 0.81 << 0.8 << true << Standing::OverGoal << "over its goal" << 0;
        QTest::newRow("at the fail line")
            << 1.2 << 0.8 << true << Standing::OverGoal << "over its goal" << 0;
        QTest::newRow("past the fail line")
            << 1.21 << 0.8 << true << Standing::Regression << "REGRESSION" << 1;
        QTest::newRow("a time past its fail line")
            << 24.5 << 16.0 << true << Standing::Regression << "REGRESSION" << 1;
        QTest::newRow("a speed-up goal missed")
            << 0.26 << 1 / 6.0 << true << Standing::Regression << "REGRESSION" << 1;
        QTest::newRow("negative: a failed sample")
            << -1.0 << 0.8 << true << Standing::NotMeasured << "NOT MEASURED" << 1;
        QTest::newRow("not a number")
            << nan << 0.8 << true << Standing::NotMeasured << "NOT MEASURED" << 1;
        QTest::newRow("infinite: the reference measured zero")
            << inf << 0.8 << true << Standing::NotMeasured << "NOT MEASURED" << 1;
        QTest::newRow("not judged, far past its fail line")
            << 3.67 << 1.5 << false << Standing::NotJudged << "beside, not judged" << 0;
        QTest::newRow("not judged, yet not measured")
            << -1.0 << 1.5 << false << Standing::NotMeasured << "NOT MEASURED" << 1;
    }

    void value_isJudgedAgainstGoalAndFailLine() {
        QFETCH(double, value);
        QFETCH(double, goal);
        QFETCH(bool, judged);
        QFETCH(Standing, standing);
        QFETCH(QString, word);
        QFETCH(int, status);
        const Verdict v = judge(value, goal, judged);
        QCOMPARE(v.standing, standing);
        QCOMPARE(QString::fromLatin1(v.word()), word);
        QCOMPARE(v.failLine, goal * 1.5);
        QCOMPARE(v.fails(), status == 1);
        QCOMPARE(runStatus({v}), status);
    }

    void run_failsOnAnyFailureOrWhenNothingWasMeasured() {
        const Verdict ok = judge(0.5, 1);
        const Verdict over = judge(1.4, 1);
        const Verdict regression = judge(1.6, 1);
        const Verdict beside = judge(9, 1, false);
        QCOMPARE(runStatus({}), 1);
        QCOMPARE(runStatus({ok, over, beside}), 0);
        QCOMPARE(runStatus({ok, regression, over}), 1);
        QCOMPARE(runStatus({beside, Verdict{}}), 1);
        QCOMPARE(runStatus({beside}), 0);
    }
};

LUMIO_TEST_MAIN(QCoreApplication, VerdictTest)
#include "verdict_test.moc"
