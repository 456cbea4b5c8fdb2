#include "app_fixture.h"
#include "reader/reader_pane.h"
#include "shell/navigator.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

using lumio::ReaderPane;
using lumio::test::AppFixture;

namespace {

// The object names of the buttons under `parent`, sorted by where they stand: along
// the row, or down the column.
QStringList inVisualOrder(QWidget* parent, Qt::Orientation along) {
    QList<QAbstractButton*> buttons = parent->findChildren<QAbstractButton*>();
    const auto position = [parent, along](const QWidget* w) {
        const QPoint at = w->mapTo(parent, QPoint(0, 0));
        return along == Qt::Horizontal ? at.x() : at.y();
    };
    std::sort(buttons.begin(), buttons.end(),
              [&](const QWidget* a, const QWidget* b) { return position(a) < position(b); });
    QStringList names;
    for (const QAbstractButton* button : buttons)
        names << button->objectName();
    return names;
}

// The object names focus visits on `count` presses of Tab, starting from `start`.
QStringList tabThrough(AppFixture& f, QWidget* start, int count) {
    start->setFocus(Qt::TabFocusReason);
    QStringList visited{f.focused() ? f.focused()->objectName() : QString()};
    for (int i = 0; i < count; ++i) {
        f.pressKey(Qt::Key_Tab);
        visited << (f.focused() ? f.focused()->objectName() : QString());
    }
    return visited;
}

ReaderPane* pane(AppFixture& f, const char* name) {
    return f.window->currentScreen()->findChild<ReaderPane*>(QString::fromLatin1(name));
}

} // namespace

class KeyboardTest final : public QObject {
    Q_OBJECT

private slots:
    void homeToolbar_tabReachesEveryControlInVisualOrder();
    void testColumn_tabReachesEveryControlInVisualOrder();
    void subjectScreen_tabFollowsTheRowThenThePanel();
    void escape_closesDialogsAndTheLookupMenu_data();
    void escape_closesDialogsAndTheLookupMenu();
    void escapeOnAScreen_closesNothing_data();
    void escapeOnAScreen_closesNothing();
    void enterOrSpace_pressesTheFocusedButton_data();
    void enterOrSpace_pressesTheFocusedButton();
    void arrowKeys_stillScroll_whileAButtonHasFocus_data();
    void arrowKeys_stillScroll_whileAButtonHasFocus();
    void pageKeys_scrollTheTextWithTheKeyboardByAPage_data();
    void pageKeys_scrollTheTextWithTheKeyboardByAPage();
    void searchField_keysEditTheLastTermOnEveryScreen_data();
    void searchField_keysEditTheLastTermOnEveryScreen();
    void keypadArrows_scrollLikeArrows_whileNoScreenReaderListens();
};

void KeyboardTest::homeToolbar_tabReachesEveryControlInVisualOrder() {
    AppFixture f;
    QWidget* toolbar = f.find(QStringLiteral("homeToolbar"));
    const QStringList row = inVisualOrder(toolbar, Qt::Horizontal);
    QCOMPARE(row, (QStringList{"searchButton", "booksButton", "vikidiaButton", "homePageButton"}));
    // Then the home text below the bar.
    QCOMPARE(tabThrough(f, f.find(row.first()), int(row.size())), row + QStringList{"homeText"});
}

void KeyboardTest::testColumn_tabReachesEveryControlInVisualOrder() {
    AppFixture f;
    QWidget* screen = f.open(QStringLiteral("/subject20"));
    QVERIFY(screen);
    const QStringList column = inVisualOrder(
        screen->findChild<QWidget*>(QStringLiteral("toolColumnContent")), Qt::Vertical);
    QCOMPARE(column.size(), 40);
    QCOMPARE(column.first(), QStringLiteral("searchButton"));
    QCOMPARE(column.last(), QStringLiteral("TL1"));
    // The row, left to right: test text, the column top to bottom, answer text.
    const QStringList expected = QStringList{"leftText"} + column + QStringList{"rightText"};
    QCOMPARE(tabThrough(f, f.find(QStringLiteral("leftText")), int(expected.size()) - 1), expected);
}

void KeyboardTest::subjectScreen_tabFollowsTheRowThenThePanel() {
    AppFixture f;
    QVERIFY(f.open(QStringLiteral("/subject1")));
    const QStringList row{"leftText",         "searchButton",    "backButton",
                          "rightArrowButton", "leftArrowButton", "rightText"};
    QCOMPARE(tabThrough(f, f.find(QStringLiteral("leftText")), int(row.size()) - 1), row);

    // The floating result panel comes after the row.
    f.openSearch();
    f.submit(QStringLiteral("Text"));
    QCOMPARE(tabThrough(f, f.find(QStringLiteral("rightText")), 1),
             (QStringList{"rightText", "resultPanelClose"}));
}

void KeyboardTest::escape_closesDialogsAndTheLookupMenu_data() {
    QTest::addColumn<QString>("route"); // empty: the home screen
    QTest::addColumn<bool>("menu");
    QTest::newRow("home search dialog") << QString() << false;
    QTest::newRow("subject search dialog") << QStringLiteral("/subject1") << false;
    QTest::newRow("test search dialog") << QStringLiteral("/subject20") << false;
    QTest::newRow("look-up menu") << QStringLiteral("/subject1") << true;
}

void KeyboardTest::escape_closesDialogsAndTheLookupMenu() {
    QFETCH(QString, route);
    QFETCH(bool, menu);
    AppFixture f;
    QWidget* screen = route.isEmpty() ? f.window->currentScreen() : f.open(route);
    QVERIFY(screen);
    const int depth = f.ts.navigator.depth();

    QPointer<QWidget> popup;
    if (menu) {
        popup = f.copyAndWaitForMenu(QStringLiteral("apple"));
        QVERIFY(popup);
        QTest::keyClick(popup, Qt::Key_Escape);
    } else {
        QVERIFY(f.openSearch());
        popup = f.find(route.isEmpty() ? QStringLiteral("homeSearchDialog")
                                       : QStringLiteral("searchDialog"));
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(f.ts.navigator.depth(), depth + 1);
        f.pressKey(Qt::Key_Escape);
    }
    f.flushDeletes();
    QTRY_VERIFY(popup.isNull() || !popup->isVisible());
    // Only the dialog or menu closed: the screen below stays, and nothing was searched.
    QCOMPARE(f.ts.navigator.depth(), depth);
    QCOMPARE(f.window->currentScreen(), screen);
    QVERIFY(f.ts.urls.opened.empty());
    QVERIFY(!f.find(QStringLiteral("noticeBar"))->isVisible());
}

void KeyboardTest::escapeOnAScreen_closesNothing_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("subject") << QStringLiteral("/subject1");
    QTest::newRow("test") << QStringLiteral("/subject20");
}

void KeyboardTest::escapeOnAScreen_closesNothing() {
    QFETCH(QString, route);
    AppFixture f;
    QWidget* screen = f.open(route);
    QVERIFY(screen);
    for (QWidget* target : {screen, screen->findChild<QWidget*>(QStringLiteral("searchButton")),
                            screen->findChild<QWidget*>(QStringLiteral("leftText"))}) {
        target->setFocus(Qt::TabFocusReason);
        f.pressKey(Qt::Key_Escape);
        f.ts.scheduler.advance(1000);
        f.flushDeletes();
    }
    // Only the back arrow leaves a screen, and it would have written to the clipboard.
    QCOMPARE(f.ts.navigator.depth(), 2);
    QCOMPARE(f.window->currentScreen(), screen);
    QVERIFY(f.ts.clipboard.written.isEmpty());
}

void KeyboardTest::enterOrSpace_pressesTheFocusedButton_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("paneText"); // what the pressed button shows in a pane
    QTest::newRow("TR7, Return") << QStringLiteral("/subject20") << QStringLiteral("TR7")
                                 << int(Qt::Key_Return) << QStringLiteral("Test7_R");
    QTest::newRow("TL5, Enter") << QStringLiteral("/subject20") << QStringLiteral("TL5")
                                << int(Qt::Key_Enter) << QStringLiteral("Test5_L");
    QTest::newRow("TL9, Space") << QStringLiteral("/subject20") << QStringLiteral("TL9")
                                << int(Qt::Key_Space) << QStringLiteral("Test9_L");
    QTest::newRow("home Vikidia, Return")
        << QString() << QStringLiteral("vikidiaButton") << int(Qt::Key_Return) << QString();
}

void KeyboardTest::enterOrSpace_pressesTheFocusedButton() {
    QFETCH(QString, route);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, paneText);
    AppFixture f;
    if (!route.isEmpty())
        QVERIFY(f.open(route));
    QWidget* target = f.window->currentScreen()->findChild<QWidget*>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.focused(), target);
    f.pressKey(Qt::Key(key));
    if (paneText.isEmpty()) {
        QCOMPARE(f.ts.urls.opened.size(), std::size_t(1));
        QCOMPARE(f.ts.urls.opened.front(), f.ts.links.vikidia);
        return;
    }
    const bool left = paneText.endsWith(QLatin1String("_L"));
    // Read as a screen reader reads the pane.
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(
        f.find(left ? QStringLiteral("leftText") : QStringLiteral("rightText")));
    QVERIFY(text && text->textInterface());
    QVERIFY(text->textInterface()->text(0, 200).contains(paneText));
    QCOMPARE(f.focused(), target);
}

void KeyboardTest::arrowKeys_stillScroll_whileAButtonHasFocus_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("button");
    QTest::newRow("subject, search button")
        << QStringLiteral("/subject1") << QStringLiteral("searchButton");
    QTest::newRow("subject, left arrow")
        << QStringLiteral("/subject1") << QStringLiteral("leftArrowButton");
    QTest::newRow("test, TR7") << QStringLiteral("/subject20") << QStringLiteral("TR7");
}

void KeyboardTest::arrowKeys_stillScroll_whileAButtonHasFocus() {
    QFETCH(QString, route);
    QFETCH(QString, button);
    AppFixture f;
    QWidget* screen = f.open(route);
    QVERIFY(screen);
    // The screen's own button: the home screen below has one of the same name.
    QWidget* target = screen->findChild<QWidget*>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    f.pressKey(Qt::Key_Right);
    f.ts.scheduler.advance(300);
    QCOMPARE(pane(f, "rightPane")->scrollOffset(), 16);
    QCOMPARE(pane(f, "leftPane")->scrollOffset(), 0);
    f.pressKey(Qt::Key_Left);
    f.ts.scheduler.advance(300);
    QCOMPARE(pane(f, "leftPane")->scrollOffset(), 16);
    // The keys scroll; they do not move the keyboard between controls.
    QCOMPARE(f.focused(), target);
}

// With no screen reader listening the keypad's arrows (Num Lock off) are the screen's keys
// like the others; while one listens they are left to it (the screen reader walk checks
// that, with the real one: a test display has no accessibility bridge).
void KeyboardTest::keypadArrows_scrollLikeArrows_whileNoScreenReaderListens() {
    AppFixture f;
    QVERIFY(f.open(QStringLiteral("/subject1")));
    QVERIFY(!QAccessible::isActive());
    f.pressKey(Qt::Key_Left, Qt::KeypadModifier);
    f.ts.scheduler.advance(300);
    QCOMPARE(pane(f, "leftPane")->scrollOffset(), 16);
    f.pressKey(Qt::Key_Right, Qt::KeypadModifier);
    f.ts.scheduler.advance(300);
    QCOMPARE(pane(f, "rightPane")->scrollOffset(), 16);
}

int runKeyboardTest(int argc, char** argv) {
    KeyboardTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "keyboard_test.moc"

void KeyboardTest::pageKeys_scrollTheTextWithTheKeyboardByAPage_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text");
    QTest::newRow("subject, left text")
        << QStringLiteral("/subject1") << QStringLiteral("leftText");
    QTest::newRow("subject, right text")
        << QStringLiteral("/subject1") << QStringLiteral("rightText");
    QTest::newRow("test, answer text")
        << QStringLiteral("/subject20") << QStringLiteral("rightText");
}

void KeyboardTest::pageKeys_scrollTheTextWithTheKeyboardByAPage() {
    QFETCH(QString, route);
    QFETCH(QString, text);
    AppFixture f;
    QWidget* screen = f.open(route);
    QVERIFY(screen);
    auto* view = screen->findChild<QAbstractScrollArea*>(text);
    QVERIFY(view);
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY2(bar->maximum() > 2 * bar->pageStep(), "the text is too short to page through");
    view->setFocus(Qt::TabFocusReason);
    f.pressKey(Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->pageStep());
    f.pressKey(Qt::Key_PageDown);
    QCOMPARE(bar->value(), 2 * bar->pageStep());
    f.pressKey(Qt::Key_PageUp);
    QCOMPARE(bar->value(), bar->pageStep());
}

void KeyboardTest::searchField_keysEditTheLastTermOnEveryScreen_data() {
    QTest::addColumn<QString>("route"); // empty: the home screen
    QTest::addColumn<int>("key");       // 0: none
    QTest::addColumn<QString>("term");
    QTest::newRow("home, typed over") << QString() << 0 << QStringLiteral("s");
    QTest::newRow("home, Right") << QString() << int(Qt::Key_Right) << QStringLiteral("Texts");
    QTest::newRow("subject, typed over") << QStringLiteral("/subject1") << 0 << QStringLiteral("s");
    // The screen's own arrow keys scroll the texts; in the field they move the cursor.
    // The term is kept; the cursor steps back from its end.
    QTest::newRow("subject, Left")
        << QStringLiteral("/subject1") << int(Qt::Key_Left) << QStringLiteral("Texst");
    QTest::newRow("subject, Right")
        << QStringLiteral("/subject1") << int(Qt::Key_Right) << QStringLiteral("Texts");
    QTest::newRow("test, End") << QStringLiteral("/subject20") << int(Qt::Key_End)
                               << QStringLiteral("Texts");
}

void KeyboardTest::searchField_keysEditTheLastTermOnEveryScreen() {
    QFETCH(QString, route);
    QFETCH(int, key);
    QFETCH(QString, term);
    AppFixture f;
    QVERIFY(route.isEmpty() || f.open(route));
    QLineEdit* field = f.searchAndReopen(QStringLiteral("Text"));
    QVERIFY(field);
    QCOMPARE(field->selectedText(), QStringLiteral("Text"));
    if (key != 0)
        f.pressKey(Qt::Key(key));
    QTest::keyClicks(field, QStringLiteral("s"));
    QCOMPARE(field->text(), term);
}
