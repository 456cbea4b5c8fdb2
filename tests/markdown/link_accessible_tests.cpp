#include "fakes.h"
#include "manual_scheduler.h"
#include "markdown/markdown_view.h"
#include "suites.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace lumio;

namespace {

// A shown view, as a screen reader finds it.
struct Shown {
    explicit Shown(const QString& text, AssetReader* assets = nullptr,
                   const StyleSheet& sheet = StyleSheet::subject(20)) {
        view = std::make_unique<MarkdownView>(scheduler, clipboard);
        view->setAssetReader(assets);
        view->setObjectName(QStringLiteral("pane"));
        view->resize(500, 200);
        view->setMarkdown(text, sheet);
        view->show();
        ready = QTest::qWaitForWindowExposed(view.get());
    }

    QAccessibleInterface* text() const { return QAccessible::queryAccessibleInterface(view.get()); }
    // The view's children with the link role, in their order.
    QList<QAccessibleInterface*> links() const {
        QList<QAccessibleInterface*> found;
        QAccessibleInterface* parent = text();
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            if (child && child->role() == QAccessible::Link)
                found << child;
        }
        return found;
    }
    QList<QAccessible::Id> linkIds() const {
        QList<QAccessible::Id> ids;
        for (QAccessibleInterface* link : links())
            ids << QAccessible::uniqueId(link);
        return ids;
    }
    // Where the view's viewport stands on the screen.
    QRect viewportOnScreen() const {
        return {view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size()};
    }

    test::ManualScheduler scheduler;
    test::FakeClipboard clipboard;
    std::unique_ptr<MarkdownView> view;
    bool ready = false;
};

QString longText(const QString& farLink) {
    QString text = QStringLiteral("[Near](near.md)\n\n");
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("%1} Paragraph %1 of the lesson.\n\n").arg(i);
    return text + farLink + QStringLiteral("\n");
}

const QString kLinks =
    QStringLiteral("1} First [one](a1.mp3) here, [**big** town](<b c.md>).\n\n"
                   "| cell | cell |\n|---|---|\n| x | <https://example.org/t> |\n");

} // namespace

class LinkAccessibleTests final : public QObject {
    Q_OBJECT

private slots:
    void everyLink_isAChildNamedByItsTextAndDescribedByItsTarget();
    void pictureLink_isNamedByItsAltTextElseItsTarget_data();
    void pictureLink_isNamedByItsAltTextElseItsTarget();
    void linkPlaces_areOnTheScreenAndFollowScrolling();
    void press_runsTheLinkAsATapDoes_fromTheEventLoop();
    void press_survivesAHandlerThatReplacesTheText();
    void ids_lastAsLongAsTheDocument();
    void focusedChild_isTheSameLinkChild();
    void text_isWhatIsDrawn_data();
    void text_isWhatIsDrawn();
    void lines_areWholeAndOnTheScreen();
};

void LinkAccessibleTests::text_isWhatIsDrawn_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<bool>("testSheet");
    QTest::addColumn<QString>("read");
    QTest::newRow("answer key and alias are not read on the test screen")
        << "## Answer sheet\n\nType each answer.\n\n# 1} hello\n# hallo\n# 2} morning\n\nThe end."
        << true << "Answer sheet\nType each answer.\nThe end.";
    QTest::newRow("a level-1 heading is read where it is drawn")
        << "# Lesson 1\n\nHello." << false << "Lesson 1\nHello.";
    QTest::newRow("a picture is read by its alternative text")
        << "A wave: ![a friendly wave](div/x.png) too." << false << "A wave: a friendly wave too.";
    QTest::newRow("a code block is read by its code")
        << "Say:\n\n```\nHello, my name is Ana.\n```\n"
        << false << "Say:\nHello, my name is Ana.";
    QTest::newRow("a table row is one line") << "| Word | Meaning |\n|---|---|\n| hi | hello |\n"
                                             << false << "Word\tMeaning\nhi\thello";
}

void LinkAccessibleTests::text_isWhatIsDrawn() {
    QFETCH(QString, markdown);
    QFETCH(bool, testSheet);
    QFETCH(QString, read);
    Shown s(markdown, nullptr, testSheet ? StyleSheet::test() : StyleSheet::subject(20));
    QVERIFY(s.ready);
    QAccessibleTextInterface* text = s.text()->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), read);
    QCOMPARE(s.text()->text(QAccessible::Value), read);
}

// A screen reader reads a line with its last character and finds it where it is drawn.
void LinkAccessibleTests::lines_areWholeAndOnTheScreen() {
    Shown s(QStringLiteral("## Meeting people\n\nSay hello."));
    QVERIFY(s.ready);
    QAccessibleTextInterface* text = s.text()->textInterface();
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), "Meeting people\n");
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), "Say hello.");
    QCOMPARE(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), "Meeting ");
    // One attribute run over the whole text: a run that ends where it starts loses a letter.
    QCOMPARE(text->attributes(3, &start, &end), QString());
    QVERIFY(start <= 3 && end == text->characterCount());
    const QRect first = text->characterRect(0);
    QVERIFY(s.viewportOnScreen().contains(first));
    QVERIFY(first.width() > 0 && first.height() > 0);
    QVERIFY(text->characterRect(16).top() > first.top());
    // A line's end stands on that line: a range up to it covers that line only.
    QCOMPARE(text->characterRect(14).top(), first.top());
    QCOMPARE(text->offsetAtPoint(text->characterRect(16).center()), 16);
}

void LinkAccessibleTests::everyLink_isAChildNamedByItsTextAndDescribedByItsTarget() {
    Shown s(kLinks);
    QVERIFY(s.ready);
    QAccessibleInterface* text = s.text();
    QStringList heard;
    for (QAccessibleInterface* link : s.links()) {
        QVERIFY(link->isValid());
        heard << link->text(QAccessible::Name) + QLatin1Char('|') +
                     link->text(QAccessible::Description);
        QCOMPARE(link->parent(), text);
        QCOMPARE(text->child(text->indexOfChild(link)), link);
        QVERIFY(link->state().linked && link->state().focusable && !link->state().invisible);
        QVERIFY(!link->state().focused);
        QVERIFY(link->actionInterface());
        QCOMPARE(link->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        // What stands at the link's centre is the link itself.
        QCOMPARE(text->childAt(link->rect().center().x(), link->rect().center().y()), link);
    }
    // A sound link says what it is, not the clip's file name.
    QCOMPARE(heard, (QStringList{"one, sound|", "big town|b%20c.md",
                                 "https://example.org/t|https://example.org/t"}));
    // The view's own widgets (viewport, scroll bars) come first and stay reachable.
    QVERIFY(text->childCount() > 3);
    QVERIFY(text->child(0) && text->child(0)->role() != QAccessible::Link);
    QVERIFY(!text->child(text->childCount()));
}

void LinkAccessibleTests::pictureLink_isNamedByItsAltTextElseItsTarget_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("name");
    QTest::newRow("alt text") << "[![A red bus](assets/bus.png)](bus.md)"
                              << "A red bus";
    QTest::newRow("alt text with emphasis") << "[![the *red*\nbus](assets/bus.png#40x20)](bus.md)"
                                            << "the red bus";
    QTest::newRow("no alt text") << "[![](assets/bus.png)](town.md)"
                                 << "town.md";
    QTest::newRow("two pictures") << "[![one](assets/bus.png)![two](assets/bus.png)](t.md)"
                                  << "one two";
    QTest::newRow("picture and words") << "[![A bus](assets/bus.png) to town](t.md)"
                                       << "A bus to town";
}

void LinkAccessibleTests::pictureLink_isNamedByItsAltTextElseItsTarget() {
    QFETCH(QString, markdown);
    QFETCH(QString, name);
    test::FakeAssetReader assets;
    assets.setBytes(QStringLiteral("assets/bus.png"), test::pngOf({40, 20}, Qt::red));
    Shown s(QStringLiteral("1} ") + markdown + QStringLiteral(" here.\n"), &assets);
    QVERIFY(s.ready);
    const QList<QAccessibleInterface*> links = s.links();
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.front()->text(QAccessible::Name), name);
    QVERIFY(!links.front()->text(QAccessible::Description).isEmpty());
}

void LinkAccessibleTests::linkPlaces_areOnTheScreenAndFollowScrolling() {
    Shown s(longText(QStringLiteral("[Far link](far.md)")));
    QVERIFY(s.ready);
    const QList<QAccessibleInterface*> links = s.links();
    QCOMPARE(links.size(), 2);
    QAccessibleInterface* nearLink = links[0];
    QAccessibleInterface* farLink = links[1];
    const QRect screen = s.viewportOnScreen();
    QVERIFY(screen.contains(nearLink->rect()));
    QVERIFY(!nearLink->state().offscreen);
    QVERIFY(farLink->rect().top() > screen.bottom());
    QVERIFY(farLink->state().offscreen);

    // Scrolled: both move up by the same amount, and the far link comes into view.
    const QRect nearBefore = nearLink->rect();
    const QRect farBefore = farLink->rect();
    QScrollBar* bar = s.view->verticalScrollBar();
    bar->setValue(bar->maximum());
    const int moved = bar->value();
    QVERIFY(moved > 0);
    QCOMPARE(nearLink->rect(), nearBefore.translated(0, -moved));
    QCOMPARE(farLink->rect(), farBefore.translated(0, -moved));
    QVERIFY(screen.contains(farLink->rect()));
    QVERIFY(!farLink->state().offscreen);
    QVERIFY(nearLink->state().offscreen);
    // A hidden view shows none of its links.
    s.view->hide();
    QVERIFY(farLink->state().invisible);
}

void LinkAccessibleTests::press_runsTheLinkAsATapDoes_fromTheEventLoop() {
    Shown s(kLinks);
    QVERIFY(s.ready);
    QSignalSpy runs(s.view.get(), &MarkdownView::linkActivated);
    QAccessibleInterface* link = s.links().at(1);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The caller gets its answer before the link runs.
    QCOMPARE(runs.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 1);
    QCOMPARE(runs.takeFirst().first().toString(), QStringLiteral("b%20c.md"));
    // Other action names do nothing.
    link->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 0);
    // A view gone before the event loop runs its press runs nothing.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    s.view.reset();
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 0);
}

void LinkAccessibleTests::press_survivesAHandlerThatReplacesTheText() {
    Shown s(kLinks);
    QVERIFY(s.ready);
    QStringList ran;
    connect(s.view.get(), &MarkdownView::linkActivated, s.view.get(), [&](const QString& target) {
        ran << target;
        s.view->setMarkdown(QStringLiteral("Now [only this](o.md)."), StyleSheet::subject(20));
    });
    QAccessibleInterface* link = s.links().at(0);
    const QAccessible::Id id = QAccessible::uniqueId(link);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(ran, QStringList{"a1.mp3"});
    QVERIFY(!QAccessible::accessibleInterface(id));
    QCOMPARE(s.links().size(), 1);
    QCOMPARE(s.links().at(0)->text(QAccessible::Name), QStringLiteral("only this"));
}

void LinkAccessibleTests::ids_lastAsLongAsTheDocument() {
    Shown s(kLinks);
    QVERIFY(s.ready);
    const QList<QAccessible::Id> ids = s.linkIds();
    QCOMPARE(ids.size(), 3);
    // Asked again, after a new width or with the same text: the same interfaces.
    QCOMPARE(s.linkIds(), ids);
    s.view->resize(320, 260);
    s.view->setMarkdown(kLinks, StyleSheet::subject(20));
    QCOMPARE(s.linkIds(), ids);
    for (QAccessible::Id id : ids)
        QVERIFY(QAccessible::accessibleInterface(id)->isValid());

    // A new text: the old ids find nothing, and the new links have ids of their own.
    s.view->setMarkdown(QStringLiteral("[a](a.md) [b](b.md)"), StyleSheet::subject(20));
    for (QAccessible::Id id : ids)
        QVERIFY(!QAccessible::accessibleInterface(id));
    const QList<QAccessible::Id> fresh = s.linkIds();
    QCOMPARE(fresh.size(), 2);
    // A text without links has no link children.
    s.view->setMarkdown(QStringLiteral("No links at all."), StyleSheet::subject(20));
    QVERIFY(s.links().isEmpty());
    for (QAccessible::Id id : fresh)
        QVERIFY(!QAccessible::accessibleInterface(id));

    // The view's end takes its links with it.
    s.view->setMarkdown(kLinks, StyleSheet::subject(20));
    const QList<QAccessible::Id> last = s.linkIds();
    s.view.reset();
    for (QAccessible::Id id : last)
        QVERIFY(!QAccessible::accessibleInterface(id));
}

void LinkAccessibleTests::focusedChild_isTheSameLinkChild() {
    Shown s(kLinks);
    QVERIFY(s.ready);
    QApplication::setActiveWindow(s.view.get());
    s.view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.view.get(), Qt::Key_Tab);
    QTest::keyClick(s.view.get(), Qt::Key_Tab);
    QAccessibleInterface* focused = s.text()->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused, s.links().at(1));
    QVERIFY(focused->state().focused);
    QVERIFY(!s.links().at(0)->state().focused);
}

LUMIO_TEST_SUITE(LinkAccessibleTests, runLinkAccessibleTests)
#include "link_accessible_tests.moc"
