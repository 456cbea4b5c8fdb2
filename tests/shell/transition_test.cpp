#include "shell/loading_transition.h"
#include "shell/modal_barrier.h"
#include "shell_fixture.h"
#include "shell_tests.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using lumio::ModalBarrier;
using lumio::test::ShellFixture;

namespace {

ModalBarrier* shownBarrier(QWidget& window) {
    auto* barrier = window.findChild<ModalBarrier*>(QStringLiteral("loadingBarrier"));
    return barrier && barrier->isVisible() ? barrier : nullptr;
}

} // namespace

void TransitionTest::dialog_standsForOneSecondThenTheActionRuns() {
    ShellFixture f;
    f.window->show();
    int runs = 0;
    lumio::executeWithLoading(f.ts.services, f.home, [&] { ++runs; });

    ModalBarrier* barrier = shownBarrier(*f.window);
    QVERIFY(barrier);
    QCOMPARE(barrier->geometry(), f.window->rect());
    auto* text = barrier->findChild<QLabel*>(QStringLiteral("loadingText"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("3, 2, 1..."));
    QCOMPARE(text->font().pixelSize(), 20);
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(barrier->findChild<QWidget*>(QStringLiteral("loadingRing"))->isVisible());

    f.ts.scheduler.advance(999);
    QVERIFY(shownBarrier(*f.window));
    QCOMPARE(runs, 0);
    f.ts.scheduler.advance(1);
    QVERIFY(!shownBarrier(*f.window));
    QCOMPARE(runs, 1);
    QCOMPARE(f.ts.navigator.depth(), 1);
    f.ts.scheduler.advance(5000);
    QCOMPARE(runs, 1);
}

void TransitionTest::action_runsOnlyAfterTheDialogHasClosed() {
    ShellFixture f;
    f.window->show();
    bool dialogGone = false;
    lumio::executeWithLoading(f.ts.services, f.home, [&] {
        dialogGone = f.ts.navigator.isTopmost(f.home) && !shownBarrier(*f.window);
    });
    f.ts.scheduler.advance(1000);
    QVERIFY(dialogGone);
}

void TransitionTest::clickOnBarrier_neitherClosesNorCancels() {
    ShellFixture f;
    auto* below = new QPushButton(QStringLiteral("below"), f.home);
    below->setGeometry(0, 0, 200, 200);
    int belowClicks = 0;
    QObject::connect(below, &QPushButton::clicked, [&] { ++belowClicks; });
    f.window->show();
    int runs = 0;
    lumio::executeWithLoading(f.ts.services, f.home, [&] { ++runs; });

    ModalBarrier* barrier = shownBarrier(*f.window);
    QVERIFY(barrier);
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(barrier, Qt::LeftButton, {}, barrier->rect().center());
    QTest::keyClick(barrier, Qt::Key_Escape);
    QVERIFY(shownBarrier(*f.window));
    QCOMPARE(belowClicks, 0);
    f.ts.scheduler.advance(1000);
    QCOMPARE(runs, 1);
}

void TransitionTest::keys_doNotReachTheScreenBelow() {
    ShellFixture f;
    auto* field = new QLineEdit(f.home);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    field->setFocus();
    lumio::executeWithLoading(f.ts.services, f.home, [] {});
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(field->text(), QString());
    f.ts.scheduler.advance(1000);
    // Focus goes back to where it was once the dialog has gone.
    QCOMPARE(QApplication::focusWidget(), field);
}

void TransitionTest::unmountedScreen_showsNothingAndRunsNothing() {
    ShellFixture f;
    f.window->show();
    QObject elsewhere;
    int runs = 0;
    lumio::executeWithLoading(f.ts.services, &elsewhere, [&] { ++runs; });
    QVERIFY(!shownBarrier(*f.window));
    QCOMPARE(f.ts.navigator.depth(), 1);
    f.ts.scheduler.advance(2000);
    QCOMPARE(runs, 0);
}

void TransitionTest::screenGoneDuringTheWait_runsNothing() {
    ShellFixture f;
    f.window->show();
    QVERIFY(f.ts.navigator.pushRoute(QStringLiteral("/subject4")));
    QObject* screen = f.ts.navigator.top();
    int runs = 0;
    lumio::executeWithLoading(f.ts.services, screen, [&] { ++runs; });
    QVERIFY(shownBarrier(*f.window));
    delete screen;
    f.ts.scheduler.advance(1000);
    QCOMPARE(runs, 0);
}
