#include "app_fixture.h"

#include "home/main_app.h"
#include "home/main_app_state.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace lumio::test {

namespace {

// Long enough that every pane can scroll well past its first key steps.
QString longText(const QString& path) {
    QString text;
    for (int n = 1; n <= 60; ++n)
        text += QStringLiteral("%1} Text of %2, paragraph %1.\n\n").arg(n).arg(path);
    return text;
}

} // namespace

AppFixture::AppFixture() {
    QHash<QString, QString> texts;
    for (const QString& path : ContentRepository::mdFiles())
        texts.insert(path, longText(path));
    ts.loadContent(texts);
    ts.assets.setText(MainAppState::homeTextPath(),
                      QStringLiteral("# Welcome\n\n[Food](subject1)\n\n[The test](subject20)\n"));
    window = std::make_unique<MainWindow>(ts.services, ts.notices, screens.maker());
    home = new MainApp(ts.services, window->screenHost());
    window->setHome(BuiltScreen{home, home->state()});
    window->resize(1000, 700);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    ts.scheduler.runDue();
}

AppFixture::~AppFixture() {
    // Menus are windows of their own; none may outlive the fixture's services.
    for (QMenu* menu : window->findChildren<QMenu*>())
        delete menu;
    window.reset();
}

QWidget* AppFixture::open(const QString& route) {
    if (!ts.navigator.pushRoute(route))
        return nullptr;
    ts.scheduler.runDue();
    return window->currentScreen();
}

QWidget* AppFixture::openSearch() {
    auto* button =
        window->currentScreen()->findChild<QAbstractButton*>(QStringLiteral("searchButton"));
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return focused();
}

void AppFixture::submit(const QString& query) {
    auto* field = qobject_cast<QLineEdit*>(focused());
    QVERIFY2(field, "no search field has the keyboard");
    field->setText(query);
    QTest::keyClick(field, Qt::Key_Return);
    ts.scheduler.advance(1000);
    flushDeletes();
}

QLineEdit* AppFixture::searchAndReopen(const QString& term) {
    auto* field = qobject_cast<QLineEdit*>(openSearch());
    if (!field)
        return nullptr;
    QTest::keyClicks(field, term);
    QTest::keyClick(field, Qt::Key_Return);
    ts.scheduler.advance(1000);
    flushDeletes();
    return qobject_cast<QLineEdit*>(openSearch());
}

QMenu* AppFixture::copyAndWaitForMenu(const QString& text) {
    ts.clipboard.text = text;
    ts.scheduler.advance(1000);
    return window->findChild<QMenu*>(QStringLiteral("lookupMenu"));
}

QWidget* AppFixture::focused() const {
    return QApplication::focusWidget();
}

void AppFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused() ? focused() : window.get();
    QTest::keyClick(target, key, modifiers);
}

void AppFixture::flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace lumio::test
