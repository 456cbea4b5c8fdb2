#include "test_main.h"

#include <QApplication>

int runNamesTest(int argc, char** argv);
int runKeyboardTest(int argc, char** argv);
int runAnnouncementTest(int argc, char** argv);
int runLinkFocusTest(int argc, char** argv);
int runFocusRingTest(int argc, char** argv);

// One executable for the folder: names and tooltips, keys, what is announced, links, then
// the focus ring.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = runNamesTest(argc, argv);
    failed += runKeyboardTest(argc, argv);
    failed += runAnnouncementTest(argc, argv);
    failed += runLinkFocusTest(argc, argv);
    failed += runFocusRingTest(argc, argv);
    return lumio::test::exitStatus(failed);
}
