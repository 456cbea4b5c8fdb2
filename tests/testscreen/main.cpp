#include "answer_key_tests.h"
#include "report_tests.h"
#include "screen_tests.h"
#include "state_tests.h"

#include <QApplication>
#include <QTest>

// One executable for the folder: every test class runs in turn.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    AnswerKeyTests answerKey;
    failed += QTest::qExec(&answerKey, argc, argv);
    ReportTests report;
    failed += QTest::qExec(&report, argc, argv);
    StateTests state;
    failed += QTest::qExec(&state, argc, argv);
    ScreenTests screen;
    failed += QTest::qExec(&screen, argc, argv);
    return failed;
}
