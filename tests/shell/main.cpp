#include "shell_tests.h"
#include "test_main.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RepositoryTest repository;
    RoutesTest routes;
    TransitionTest transition;
    NoticeTest notices;
    WindowTest window;
    CoverTest cover;
    return lumio::test::runTests(argc, argv,
                                 {&repository, &routes, &transition, &notices, &window, &cover});
}
