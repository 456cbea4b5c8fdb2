#include "answer_key_tests.h"
#include "report_tests.h"
#include "screen_tests.h"
#include "state_tests.h"
#include "test_main.h"

#include <QApplication>
#include <QTest>

// One executable for the folder: every test class runs in turn.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AnswerKeyTests answerKey;
    ReportTests report;
    StateTests state;
    ScreenTests screen;
    return lumio::test::runTests(argc, argv, {&answerKey, &report, &state, &screen});
}
