#include "suites.h"
#include "test_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto* run : {runPresentationTests, runStyleSheetTests, runBuilderTests, runImageTests,
                      runRobustnessTests, runViewTests, runLinkFocusTests, runLinkAccessibleTests,
                      runPreparedDocumentTests, runTableGridTests})
        failed += run(argc, argv);
    return lumio::test::exitStatus(failed);
}
