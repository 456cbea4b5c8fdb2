#include "test_main.h"

#include <QApplication>

int runDocumentSearchTests(int argc, char** argv);
int runReaderPartsTests(int argc, char** argv);
int runLinkDispatchTests(int argc, char** argv);

// One executable for the folder: the search logic, the shared reader widgets, then what a
// tapped link does.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = runDocumentSearchTests(argc, argv);
    failed += runReaderPartsTests(argc, argv);
    failed += runLinkDispatchTests(argc, argv);
    return lumio::test::exitStatus(failed);
}
