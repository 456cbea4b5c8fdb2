#include "app_fixture.h"
#include "markdown/markdown_view.h"
#include "markdown/style_sheet.h"
#include "reader/reader_pane.h"
#include "test_main.h"

#include <QAccessible>
#include <QTest>

using lumio::MarkdownView;
using lumio::ReaderPane;
using lumio::test::AppFixture;

namespace {

// The link a screen reader is told has the keyboard inside `view`, if any.
QAccessibleInterface* focusedLink(QWidget* view) {
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(view);
    if (!text)
        return nullptr;
    QAccessibleInterface* child = text->focusChild();
    return child && child->role() == QAccessible::Link ? child : nullptr;
}

// Every link child of `view`, in order.
QList<QAccessibleInterface*> linkChildren(QWidget* view) {
    QList<QAccessibleInterface*> links;
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; text && i < text->childCount(); ++i) {
        if (QAccessibleInterface* child = text->child(i); child->role() == QAccessible::Link)
            links << child;
    }
    return links;
}

QStringList heardAs(const QList<QAccessibleInterface*>& links) {
    QStringList heard;
    for (QAccessibleInterface* link : links)
        heard << link->text(QAccessible::Name) + QLatin1Char('|') +
                     link->text(QAccessible::Description);
    return heard;
}

void press(QAccessibleInterface* link) {
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents(); // the press runs from the event loop
}

} // namespace

class LinkFocusTest final : public QObject {
    Q_OBJECT

private slots:
    void homeLinks_areReadAsTheFocusedLinkAndRunOnEnter();
    void paneLink_keepsTheScreenKeysAndRunsOnEnter();
    void homeLinks_areAllChildrenAndPressOpensTheScreen();
    void paneLinks_areAllChildrenOfEachPaneAndPressRunsThem();
};

void LinkFocusTest::homeLinks_areReadAsTheFocusedLinkAndRunOnEnter() {
    AppFixture f;
    QWidget* text = f.find(QStringLiteral("homeText"));
    f.find(QStringLiteral("homePageButton"))->setFocus(Qt::TabFocusReason);
    f.pressKey(Qt::Key_Tab);
    QCOMPARE(f.focused(), text);
    QVERIFY(!focusedLink(text));

    QStringList heard;
    for (int i = 0; i < 2; ++i) {
        f.pressKey(Qt::Key_Tab);
        QCOMPARE(f.focused(), text);
        QAccessibleInterface* link = focusedLink(text);
        QVERIFY(link);
        QVERIFY(link->state().focused);
        QCOMPARE(link->parent(), QAccessible::queryAccessibleInterface(text));
        QCOMPARE(link->parent()->child(link->parent()->indexOfChild(link)), link);
        QVERIFY(!link->rect().isEmpty());
        heard << link->text(QAccessible::Name) + QLatin1Char('|') +
                     link->text(QAccessible::Description);
    }
    QCOMPARE(heard, (QStringList{"Food|subject1", "The test|subject20"}));

    // Enter runs the focused link as a tap does: the countdown, then the test screen.
    f.pressKey(Qt::Key_Return);
    QWidget* barrier = f.find(QStringLiteral("loadingBarrier"));
    QVERIFY(barrier && barrier->isVisible());
    f.ts.scheduler.advance(1000);
    f.flushDeletes();
    QCOMPARE(f.window->currentScreen()->objectName(), QStringLiteral("testScreen"));
}

void LinkFocusTest::paneLink_keepsTheScreenKeysAndRunsOnEnter() {
    AppFixture f;
    QWidget* screen = f.open(QStringLiteral("/subject1"));
    QVERIFY(screen);
    auto* left = screen->findChild<ReaderPane*>(QStringLiteral("leftPane"));
    auto* right = screen->findChild<ReaderPane*>(QStringLiteral("rightPane"));
    left->setContent(QStringLiteral("1} Read [the page](https://example.org/p) first.\n"),
                     lumio::StyleSheet::subject(20));
    auto* view = screen->findChild<MarkdownView*>(QStringLiteral("leftText"));
    view->setFocus(Qt::TabFocusReason);
    f.pressKey(Qt::Key_Tab);
    QAccessibleInterface* link = focusedLink(view);
    QVERIFY(link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("the page"));
    // The focused link was scrolled into view, one window height down.
    QVERIFY(left->scrollOffset() > 0);
    const int leftOffset = left->scrollOffset();

    // The arrow keys still scroll the panes, and leave the link where it is.
    f.pressKey(Qt::Key_Right);
    f.ts.scheduler.advance(300);
    QCOMPARE(right->scrollOffset(), 16);
    QCOMPARE(left->scrollOffset(), leftOffset);
    QVERIFY(focusedLink(view));
    // Escape closes nothing; Ctrl+A still selects in the pane.
    f.pressKey(Qt::Key_Escape);
    f.ts.scheduler.advance(1000);
    QCOMPARE(f.window->currentScreen(), screen);
    f.pressKey(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(view->selectedText().contains(QStringLiteral("the page")));

    f.pressKey(Qt::Key_Return);
    QCOMPARE(f.ts.urls.opened.size(), std::size_t(1));
    QCOMPARE(f.ts.urls.opened.front(), QUrl(QStringLiteral("https://example.org/p")));
    QCOMPARE(f.focused(), view);
}

void LinkFocusTest::homeLinks_areAllChildrenAndPressOpensTheScreen() {
    AppFixture f;
    QWidget* text = f.find(QStringLiteral("homeText"));
    // Every link at once, without the keyboard on any of them.
    const QList<QAccessibleInterface*> links = linkChildren(text);
    QCOMPARE(heardAs(links), (QStringList{"Food|subject1", "The test|subject20"}));
    const QRect shown(text->mapToGlobal(QPoint(0, 0)), text->size());
    for (QAccessibleInterface* link : links) {
        QVERIFY(shown.contains(link->rect()));
        QVERIFY(!link->state().focused);
    }
    // Pressed, a link runs as a tap: the countdown, then the subject screen.
    press(links.first());
    QWidget* barrier = f.find(QStringLiteral("loadingBarrier"));
    QVERIFY(barrier && barrier->isVisible());
    f.ts.scheduler.advance(1000);
    f.flushDeletes();
    QCOMPARE(f.window->currentScreen()->objectName(), QStringLiteral("subjectScreen"));
}

void LinkFocusTest::paneLinks_areAllChildrenOfEachPaneAndPressRunsThem() {
    AppFixture f;
    QWidget* screen = f.open(QStringLiteral("/subject1"));
    QVERIFY(screen);
    auto* left = screen->findChild<ReaderPane*>(QStringLiteral("leftPane"));
    auto* right = screen->findChild<ReaderPane*>(QStringLiteral("rightPane"));
    left->setContent(
        QStringLiteral(
            "1} Read [the page](https://example.org/p) and [more](https://example.org/m).\n"),
        lumio::StyleSheet::subject(20));
    right->setContent(QStringLiteral("1} A [word](https://example.org/w).\n"),
                      lumio::StyleSheet::subject(20));
    QCOMPARE(heardAs(linkChildren(screen->findChild<QWidget*>(QStringLiteral("leftText")))),
             (QStringList{"the page|https://example.org/p", "more|https://example.org/m"}));
    const QList<QAccessibleInterface*> rightLinks =
        linkChildren(screen->findChild<QWidget*>(QStringLiteral("rightText")));
    QCOMPARE(heardAs(rightLinks), QStringList{"word|https://example.org/w"});
    press(rightLinks.first());
    QCOMPARE(f.ts.urls.opened.size(), std::size_t(1));
    QCOMPARE(f.ts.urls.opened.front(), QUrl(QStringLiteral("https://example.org/w")));
}

int runLinkFocusTest(int argc, char** argv) {
    LinkFocusTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "link_focus_test.moc"
