#include "home_tests.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LinkTest links;
    LibrarySearchTest search;
    HomeStateTest state;
    HomeScreenTest screen;
    int failed = 0;
    for (QObject* test : std::initializer_list<QObject*>{&links, &search, &state, &screen})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
