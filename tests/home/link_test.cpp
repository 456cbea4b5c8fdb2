#include "home/main_app_state.h"
#include "home_tests.h"
#include "test_services.h"

#include <QTest>

using lumio::MainAppState;
using lumio::Route;

void LinkTest::handleMarkdownLink_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("route"); // the route opened after the countdown, if any
    QTest::addColumn<bool>("transition");
    QTest::addColumn<QString>("launched");
    QTest::addColumn<bool>("logged");

    QTest::newRow("subject12 opens the twelfth subject")
        << "subject12"
        << "/subject12" << true << QString() << false;
    QTest::newRow("subject20 opens the test screen") << "subject20"
                                                     << "/subject20" << true << QString() << false;
    QTest::newRow("subject0 runs the countdown and opens nothing")
        << "subject0" << QString() << true << QString() << true;
    QTest::newRow("subject21 opens nothing")
        << "subject21" << QString() << true << QString() << true;
    QTest::newRow("a letter after the word opens nothing")
        << "subjectx" << QString() << true << QString() << true;
    QTest::newRow("capital S goes to the launcher")
        << "Subject7" << QString() << false << "Subject7" << false;
    QTest::newRow("subject later in a web address goes to the launcher")
        << "https://example.org/subject7" << QString() << false << "https://example.org/subject7"
        << false;
    QTest::newRow("a web page goes to the launcher")
        << "https://en.wikibooks.org/wiki/English" << QString() << false
        << "https://en.wikibooks.org/wiki/English" << false;
    QTest::newRow("an address that cannot be parsed is only logged")
        << "http://exa mple.org/" << QString() << false << QString() << true;
}

void LinkTest::handleMarkdownLink() {
    QFETCH(QString, target);
    QFETCH(QString, route);
    QFETCH(bool, transition);
    QFETCH(QString, launched);
    QFETCH(bool, logged);

    lumio::test::TestServices ts;
    MainAppState state(ts.services);
    ts.navigator.setRoot(&state);
    QStringList routes;
    ts.navigator.setRouteBuilder([&](const Route& r) {
        routes << r.name;
        return new QObject(&ts.navigator);
    });

    state.handleMarkdownLink(target);
    QCOMPARE(ts.navigator.depth(), transition ? 2 : 1);
    ts.scheduler.advance(999);
    QVERIFY(routes.isEmpty());
    ts.scheduler.advance(1);
    QCOMPARE(routes, route.isEmpty() ? QStringList() : QStringList{route});
    QCOMPARE(ts.navigator.depth(), route.isEmpty() ? 1 : 2);
    QCOMPARE(ts.urls.opened.size(), launched.isEmpty() ? size_t(0) : size_t(1));
    if (!launched.isEmpty())
        QCOMPARE(ts.urls.opened.front().toString(), launched);
    QCOMPARE(!ts.log.lines.isEmpty(), logged);
}

void LinkTest::noTarget_doesNothing() {
    lumio::test::TestServices ts;
    MainAppState state(ts.services);
    ts.navigator.setRoot(&state);
    state.handleMarkdownLink(std::nullopt);
    QCOMPARE(ts.navigator.depth(), 1);
    QCOMPARE(ts.scheduler.pending(), 0);
    QVERIFY(ts.urls.opened.empty());
    QVERIFY(ts.log.lines.isEmpty());
}
