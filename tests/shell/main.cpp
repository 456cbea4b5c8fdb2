#include "shell_tests.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    RepositoryTest repository;
    RoutesTest routes;
    TransitionTest transition;
    NoticeTest notices;
    WindowTest window;
    WidgetsTest widgets;
    for (QObject* test : std::initializer_list<QObject*>{&repository, &routes, &transition,
                                                         &notices, &window, &widgets})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
