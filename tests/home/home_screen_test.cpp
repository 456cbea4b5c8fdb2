#include "home/library_result_panel.h"
#include "home_fixture.h"
#include "home_tests.h"
#include "markdown/markdown_view.h"
#include "shell/modal_barrier.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using lumio::LibraryResultPanel;
using lumio::ModalBarrier;
using lumio::test::HomeFixture;

namespace {

QWidget* shown(QWidget& root, const char* name) {
    auto* w = root.findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisible() ? w : nullptr;
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the window and makes it the active one, so that fields can take the keyboard.
void showActive(HomeFixture& f) {
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
}

QLineEdit* openDialog(HomeFixture& f) {
    QTest::mouseClick(f.window->findChild<QAbstractButton*>(QStringLiteral("searchButton")),
                      Qt::LeftButton);
    return f.window->findChild<QLineEdit*>(QStringLiteral("homeSearchField"));
}

// The pointer at `global` on the screen, as `target` sees it where it stands now.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    const QPoint local = target->mapFromGlobal(global);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void searchWithHits(HomeFixture& f) {
    f.ts.assets.setText(QStringLiteral("assets/md/Sub17_L.md"), QStringLiteral("a zebra"));
    f.ts.assets.setText(QStringLiteral("assets/md/Sub18_R.md"), QStringLiteral("zebras"));
    f.state().setSearchField(QStringLiteral("zebra"));
    f.state().search();
}

} // namespace

void HomeScreenTest::missingHomeText_showsTheErrorBelowTheToolbar() {
    HomeFixture f{QString()};
    f.window->show();
    auto* error = qobject_cast<QLabel*>(shown(*f.window, "homeError"));
    QVERIFY(error);
    QCOMPARE(error->text(), QStringLiteral("Error loading file"));
    QVERIFY(error->alignment() & Qt::AlignCenter);
    QCOMPARE(error->mapTo(f.home, QPoint(0, 0)).y(), 50);
    QVERIFY(!shown(*f.window, "homeText"));
    QVERIFY(shown(*f.window, "searchButton"));
}

void HomeScreenTest::toolbar_opensTheThreeSitesAndDescribesItsControls() {
    HomeFixture f;
    f.window->show();
    const struct {
        const char* name;
        QUrl url;
    } buttons[] = {{"booksButton", f.ts.links.stBooks},
                   {"vikidiaButton", f.ts.links.vikidia},
                   {"homePageButton", f.ts.links.home}};
    for (const auto& b : buttons) {
        auto* button = f.window->findChild<QAbstractButton*>(QString::fromLatin1(b.name));
        QVERIFY2(button, b.name);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.ts.urls.opened.back(), b.url);
    }
    QCOMPARE(f.window->findChild<QAbstractButton*>(QStringLiteral("vikidiaButton"))->text(),
             QStringLiteral("🎈"));
    QCOMPARE(f.window->findChild<QAbstractButton*>(QStringLiteral("homePageButton"))->text(),
             QStringLiteral("🏡"));
    auto* toolbar = f.window->findChild<QWidget*>(QStringLiteral("homeToolbar"));
    for (auto* button : toolbar->findChildren<QAbstractButton*>()) {
        QVERIFY(!button->objectName().isEmpty());
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }
    QCOMPARE(f.window->findChild<QAbstractButton*>(QStringLiteral("searchButton"))->toolTip(),
             QStringLiteral("Search the library"));
}

void HomeScreenTest::subjectLink_showsTheCountdownThenTheScreen() {
    HomeFixture f;
    f.window->show();
    auto* view = f.window->findChild<lumio::MarkdownView*>(QStringLiteral("homeText"));
    QVERIFY(view && view->isVisible());
    emit view->linkActivated(QStringLiteral("subject12"));
    auto* barrier = qobject_cast<ModalBarrier*>(shown(*f.window, "loadingBarrier"));
    QVERIFY(barrier);
    QCOMPARE(barrier->findChild<QLabel*>(QStringLiteral("loadingText"))->text(),
             QStringLiteral("3, 2, 1..."));
    f.ts.scheduler.advance(999);
    QVERIFY(f.built.empty());
    f.ts.scheduler.advance(1);
    QVERIFY(!shown(*f.window, "loadingBarrier"));
    QCOMPARE(f.built.size(), size_t(1));
    QCOMPARE(f.built.front().subject, 12);
    QCOMPARE(f.window->currentScreen()->objectName(), QStringLiteral("/subject12"));
}

void HomeScreenTest::magnifier_opensTheDialogWithTheFieldFocused() {
    HomeFixture f;
    showActive(f);
    QLineEdit* field = openDialog(f);
    QVERIFY(field && field->isVisible());
    QVERIFY(field->hasFocus());
    QVERIFY(f.state().isSearchDialogOpen());
    auto* card = f.window->findChild<QWidget*>(QStringLiteral("homeSearchCard"));
    QCOMPARE(card->mapTo(f.window.get(), QPoint(0, 0)).y(), 0);
    QCOMPARE(card->width(), f.window->width());
    // A second press while it stands opens no second dialog.
    QCOMPARE(f.ts.navigator.depth(), 2);
    f.home->openSearch();
    QCOMPARE(f.ts.navigator.depth(), 2);
}

void HomeScreenTest::enter_closesTheDialogAndShowsTheResults() {
    HomeFixture f;
    showActive(f);
    f.ts.assets.setText(QStringLiteral("assets/md/Sub3_R.md"), QStringLiteral("bread and butter"));
    QLineEdit* field = openDialog(f);
    QTest::keyClicks(field, QStringLiteral("Butter "));
    QTest::keyClick(field, Qt::Key_Return);
    flushDeletes();
    QVERIFY(!shown(*f.window, "homeSearchDialog"));
    QCOMPARE(f.ts.navigator.depth(), 1);
    QVERIFY(f.state().panelVisible());
    auto* panel = f.window->findChild<LibraryResultPanel*>(QStringLiteral("resultPanel"));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->labels(), QStringList{"~Sub-3_R"});
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("resultTitle"))->text(), QStringLiteral("🎉"));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("resultLabel"))->font().pixelSize(), 18);

    // The field keeps the last term typed.
    field = openDialog(f);
    QCOMPARE(field->text(), QStringLiteral("Butter "));
}

void HomeScreenTest::secondSearch_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("term");
    QTest::newRow("typed over the first term") << QList<int>{} << QStringLiteral("zebra");
    QTest::newRow("the first term edited after Right")
        << QList<int>{Qt::Key_Right} << QStringLiteral("namezebra");
    QTest::newRow("the first term edited after Home")
        << QList<int>{Qt::Key_Home} << QStringLiteral("zebraname");
}

void HomeScreenTest::secondSearch() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, term);
    HomeFixture f;
    showActive(f);
    QLineEdit* field = openDialog(f);
    QTest::keyClicks(field, QStringLiteral("name"));
    QTest::keyClick(field, Qt::Key_Return);
    flushDeletes();
    QCOMPARE(f.state().searchField(), QStringLiteral("name"));

    field = openDialog(f);
    QVERIFY(field && field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("name"));
    QCOMPARE(field->selectedText(), QStringLiteral("name"));
    for (const int key : keys)
        QTest::keyClick(field, Qt::Key(key));
    QTest::keyClicks(field, QStringLiteral("zebra"));
    QTest::keyClick(field, Qt::Key_Return);
    flushDeletes();
    QCOMPARE(f.state().searchField(), term);
}

void HomeScreenTest::escapeOrClickOutside_closesWithoutSearching() {
    HomeFixture f;
    showActive(f);
    f.ts.assets.setText(QStringLiteral("assets/md/Sub3_R.md"), QStringLiteral("bread"));
    QLineEdit* field = openDialog(f);
    QTest::keyClicks(field, QStringLiteral("bread"));
    QTest::keyClick(field, Qt::Key_Escape);
    flushDeletes();
    QVERIFY(!shown(*f.window, "homeSearchDialog"));
    QVERIFY(!f.state().panelVisible());

    openDialog(f);
    auto* barrier = qobject_cast<ModalBarrier*>(shown(*f.window, "homeSearchDialog"));
    QVERIFY(barrier);
    // On the card itself nothing happens; below it the dialog closes.
    auto* card = barrier->findChild<QWidget*>(QStringLiteral("homeSearchCard"));
    QTest::mouseClick(barrier, Qt::LeftButton, {}, card->geometry().topLeft() + QPoint(4, 4));
    QVERIFY(shown(*f.window, "homeSearchDialog"));
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(400, 500));
    flushDeletes();
    QVERIFY(!shown(*f.window, "homeSearchDialog"));
    QVERIFY(!f.state().panelVisible());
    QVERIFY(!f.ts.notices.current());
}

void HomeScreenTest::focusLoss_closesTheDialog() {
    HomeFixture f;
    showActive(f);
    QLineEdit* field = openDialog(f);
    QVERIFY(field->hasFocus());
    field->clearFocus();
    flushDeletes();
    QVERIFY(!shown(*f.window, "homeSearchDialog"));
    QCOMPARE(f.ts.navigator.depth(), 1);
}

void HomeScreenTest::panel_standsInTheBottomRightCornerAtEveryWindowSize() {
    HomeFixture f;
    f.window->show();
    searchWithHits(f);
    auto* panel = f.window->findChild<LibraryResultPanel*>(QStringLiteral("resultPanel"));
    QRect card = panel->cardGeometry();
    QCOMPARE(card.right() + 1, 1280 - 10);
    QCOMPARE(card.bottom() + 1, 800 - 10);
    QCOMPARE(card.height(), 560);
    QVERIFY(card.width() <= 512);
    QVERIFY(card.width() >=
            panel->findChild<QLabel*>(QStringLiteral("resultLabel"))->sizeHint().width());

    f.window->resize(900, 600);
    card = panel->cardGeometry();
    QCOMPARE(card.right() + 1, 890);
    QCOMPARE(card.bottom() + 1, 590);
    QCOMPARE(card.height(), 420);

    // The width follows the widest line, but never more than 40 % of the window.
    f.state().showResultsDialog({QStringLiteral("~Sub-1_L ") + QString(200, QLatin1Char('w'))});
    QCOMPARE(panel->cardGeometry().width(), 360);
    QCOMPARE(LibraryResultPanel::cardRect(QSize(1000, 500), QPointF(110, 60), 100),
             QRect(790, 90, 100, 350));
}

void HomeScreenTest::panel_followsADrag() {
    HomeFixture f;
    f.window->show();
    searchWithHits(f);
    auto* panel = f.window->findChild<LibraryResultPanel*>(QStringLiteral("resultPanel"));
    auto* label = panel->findChild<QLabel*>(QStringLiteral("resultLabel"));
    const QRect before = panel->cardGeometry();
    const QPoint start = label->mapToGlobal(QPoint(5, 5));
    sendMouse(label, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(label, QEvent::MouseMove, start + QPoint(-60, -20), Qt::LeftButton);
    sendMouse(label, QEvent::MouseMove, start + QPoint(-100, -50), Qt::LeftButton);
    sendMouse(label, QEvent::MouseButtonRelease, start + QPoint(-100, -50), Qt::NoButton);
    QCOMPARE(f.state().panelOffset(), QPointF(110, 60));
    QCOMPARE(panel->cardGeometry().topLeft(), before.topLeft() - QPoint(100, 50));
    // Movement without a pressed button moves nothing.
    sendMouse(label, QEvent::MouseMove, start, Qt::NoButton);
    QCOMPARE(f.state().panelOffset(), QPointF(110, 60));
}

void HomeScreenTest::closeButton_hidesThePanel() {
    HomeFixture f;
    f.window->show();
    searchWithHits(f);
    auto* close = f.window->findChild<QAbstractButton*>(QStringLiteral("closeResults"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close results"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!f.state().panelVisible());
    QVERIFY(!shown(*f.window, "resultPanel"));
    QCOMPARE(f.state().resultLabels(), (QStringList{"~Sub-17_L", "~Sub-18_R"}));
}

void HomeScreenTest::returningFromASubject_keepsThePanel() {
    HomeFixture f;
    f.window->show();
    searchWithHits(f);
    f.state().dragPanel(QPointF(-40, 0));
    QVERIFY(f.ts.navigator.pushRoute(QStringLiteral("/subject3")));
    QVERIFY(!f.home->isVisible());
    f.ts.navigator.pop();
    QVERIFY(f.home->isVisible());
    QVERIFY(shown(*f.window, "resultPanel"));
    QCOMPARE(f.state().panelOffset(), QPointF(50, 10));
    QCOMPARE(f.window->findChild<LibraryResultPanel*>(QStringLiteral("resultPanel"))->labels(),
             (QStringList{"~Sub-17_L", "~Sub-18_R"}));
}
