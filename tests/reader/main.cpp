#include "test_main.h"

#include <QApplication>

int runDocumentSearchTests(int argc, char** argv);
int runReaderPartsTests(int argc, char** argv);

// One executable for the folder: the search logic, then the shared reader widgets.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = runDocumentSearchTests(argc, argv);
    failed += runReaderPartsTests(argc, argv);
    return lumio::test::exitStatus(failed);
}
