#include "test_main.h"

#include <QApplication>

int runSubjectStateTests(int argc, char** argv);
int runSubjectScreenTests(int argc, char** argv);
int runSubjectOpeningTests(int argc, char** argv);

// One executable for the folder: the state's logic, then the screen's widgets.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = runSubjectStateTests(argc, argv);
    failed += runSubjectScreenTests(argc, argv);
    failed += runSubjectOpeningTests(argc, argv);
    return lumio::test::exitStatus(failed);
}
