#include "app_fixture.h"
#include "markdown/markdown_view.h"
#include "markdown/style_sheet.h"
#include "reader/reader_pane.h"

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

} // namespace

class LinkFocusTest final : public QObject {
    Q_OBJECT

private slots:
    void homeLinks_areReadAsTheFocusedLinkAndRunOnEnter();
    void paneLink_keepsTheScreenKeysAndRunsOnEnter();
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

int runLinkFocusTest(int argc, char** argv) {
    LinkFocusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "link_focus_test.moc"
