#include "home_tests.h"
#include "test_main.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LinkTest links;
    LibrarySearchTest search;
    HomeStateTest state;
    HomeScreenTest screen;
    return lumio::test::runTests(argc, argv, {&links, &search, &state, &screen});
}
