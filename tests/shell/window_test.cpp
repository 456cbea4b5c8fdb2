#include "shell/window_geometry.h"
#include "shell_fixture.h"
#include "shell_tests.h"

#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

using lumio::MainWindow;
using lumio::test::ShellFixture;

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void WindowTest::window_isTitledLumioAndResizable() {
    ShellFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Lumio"));
    QCOMPARE(f.window->size(), QSize(1280, 800));
    QCOMPARE(f.window->minimumSize(), MainWindow::kMinimumSize);
    QVERIFY(f.window->maximumWidth() > 4000);
    f.window->show();
    f.window->resize(900, 600);
    QCOMPARE(f.window->currentScreen(), f.home);
    QCOMPARE(f.window->currentScreen()->size(), QSize(900, 600));
}

void WindowTest::window_fitsTheScreenItOpensOn() {
    ShellFixture f;
    f.window->fitToScreen();
    // The offscreen screen (800 px high) is too small for 1280x800: the rule decides.
    const QRect available = f.window->screen()->availableGeometry();
    const lumio::WindowGeometry fit =
        lumio::windowGeometryFor(available, MainWindow::kDefaultSize, MainWindow::kMinimumSize);
    QCOMPARE(f.window->geometry(), fit.geometry);
    QCOMPARE(f.window->minimumSize(), fit.minimum);
    f.window->show();
    QVERIFY(available.contains(f.window->geometry()));
}

void WindowTest::route_opensAFreshScreenEachTime() {
    ShellFixture f;
    f.window->show();
    QVERIFY(f.ts.navigator.pushRoute(QStringLiteral("/subject3")));
    QCOMPARE(f.built.size(), size_t(1));
    QCOMPARE(f.built.back().subject, 3);
    QPointer<QWidget> first = f.window->currentScreen();
    QCOMPARE(first->objectName(), QStringLiteral("/subject3"));
    QVERIFY(first->isVisible());
    QVERIFY(!f.home->isVisible());

    f.ts.navigator.pop();
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(f.ts.navigator.pushRoute(QStringLiteral("/subject3")));
    QCOMPARE(f.built.size(), size_t(2));
    QVERIFY(f.window->currentScreen() != nullptr);
    QCOMPARE(f.window->screenCount(), 2);

    f.ts.navigator.pop();
    QVERIFY(f.ts.navigator.pushRoute(QStringLiteral("/subject20")));
    QCOMPARE(f.built.back().kind, lumio::Route::Kind::Test);
}

void WindowTest::unknownRoute_opensNothingAndLogs() {
    ShellFixture f;
    f.window->show();
    QVERIFY(!f.ts.navigator.pushRoute(QStringLiteral("/subject21")));
    QVERIFY(f.built.empty());
    QCOMPARE(f.window->currentScreen(), f.home);
    QCOMPARE(f.ts.navigator.depth(), 1);
    QCOMPARE(f.ts.log.lines.size(), 1);
    QVERIFY(f.ts.log.lines.first().contains(QStringLiteral("/subject21")));
}

void WindowTest::pop_deletesTheScreenAndShowsHome() {
    ShellFixture f;
    f.window->show();
    QVERIFY(f.ts.navigator.pushRoute(QStringLiteral("/subject7")));
    QPointer<QWidget> screen = f.window->currentScreen();
    f.ts.navigator.pop();
    QCOMPARE(f.window->currentScreen(), f.home);
    QVERIFY(f.home->isVisible());
    flushDeletes();
    QVERIFY(screen.isNull());
    QCOMPARE(f.window->screenCount(), 1);
    // The home screen is never popped.
    f.ts.navigator.pop();
    QCOMPARE(f.window->currentScreen(), f.home);
}

void WindowTest::pushedOverlay_coversTheWindowAndIsDeletedOnPop() {
    ShellFixture f;
    f.window->show();
    QPointer<QWidget> overlay = new QWidget;
    f.ts.navigator.pushOverlay(overlay.data());
    QCOMPARE(overlay->parentWidget(), f.window.get());
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), f.window->rect());
    f.window->resize(1000, 640);
    QCOMPARE(overlay->geometry(), f.window->rect());

    // An overlay that lives inside a screen of its own stays its owner's business.
    QPointer<QWidget> owned = new QWidget(f.home);
    f.ts.navigator.pushOverlay(owned.data());
    f.ts.navigator.pop();
    flushDeletes();
    QVERIFY(!owned.isNull());

    f.ts.navigator.pop();
    QVERIFY(!overlay->isVisible());
    flushDeletes();
    QVERIFY(overlay.isNull());
}
