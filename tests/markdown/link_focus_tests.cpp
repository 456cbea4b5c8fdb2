#include "doc_helpers.h"
#include "fakes.h"
#include "manual_scheduler.h"
#include "markdown/link_focus.h"
#include "markdown/markdown_view.h"
#include "suites.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace lumio;

namespace {

// A field before the view and a button after it, so that Tab has somewhere to go.
struct Window {
    explicit Window(const QString& text, AssetReader* assets = nullptr) {
        root.setObjectName(QStringLiteral("window"));
        auto* layout = new QVBoxLayout(&root);
        before = new QLineEdit(&root);
        before->setObjectName(QStringLiteral("before"));
        view = new MarkdownView(scheduler, clipboard, &root);
        view->setObjectName(QStringLiteral("pane"));
        view->setAssetReader(assets);
        view->setSelectable(true);
        after = new QPushButton(QStringLiteral("After"), &root);
        after->setObjectName(QStringLiteral("after"));
        layout->addWidget(before);
        layout->addWidget(view);
        layout->addWidget(after);
        root.resize(600, 300);
        view->setInsets(QMargins(2, 10, 2, 0));
        view->setMarkdown(text, StyleSheet::subject(20));
        root.show();
        QApplication::setActiveWindow(&root);
        ready = QTest::qWaitForWindowActive(&root);
    }

    // Tab (or Shift+Tab) where the keyboard stands now.
    void tab(bool forward = true) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : &root, forward ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QString focusedName() const {
        QWidget* at = QApplication::focusWidget();
        return at ? at->objectName() : QString();
    }
    QString focusedTarget() const {
        const DocumentLink* link = view->focusedLink();
        return link ? link->target : QString();
    }

    test::ManualScheduler scheduler;
    test::FakeClipboard clipboard;
    QWidget root;
    QLineEdit* before = nullptr;
    MarkdownView* view = nullptr;
    QPushButton* after = nullptr;
    bool ready = false;
};

void click(MarkdownView& view, const QPoint& at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
}

const QString kThreeLinks =
    QStringLiteral("1} First [one](a1.mp3) here.\n\n- an item with [two](<b c.md>)\n\n"
                   "| cell | cell |\n|---|---|\n| x | [three](https://example.org/t) |\n");

} // namespace

class LinkFocusTests final : public QObject {
    Q_OBJECT

private slots:
    void documentLinks_eachLinkOnceInReadingOrder();
    void tab_walksTheLinksInOrderThenLeaves();
    void shiftTab_walksBackThenLeaves();
    void withoutLinks_tabPassesStraightThrough();
    void enter_emitsWhatATapEmits_data();
    void enter_emitsWhatATapEmits();
    void onlyPlainEnterOrSpace_runsTheFocusedLink_data();
    void onlyPlainEnterOrSpace_runsTheFocusedLink();
    void focusedLink_isFramedAndScrolledIntoViewWithContext();
    void scrollValueToShow_keepsContextBeyondTheSpan_data();
    void scrollValueToShow_keepsContextBeyondTheSpan();
    void newTextTapOrFocusLeaving_clearLinkFocus();
};

void LinkFocusTests::documentLinks_eachLinkOnceInReadingOrder() {
    test::FakeAssetReader assets;
    assets.setBytes(QStringLiteral("assets/i.png"), test::pngOf({40, 40}, Qt::green));
    const BuiltDocument built = test::build(
        QStringLiteral("A [**big** *bold* town](<big town.md>), [![p](assets/i.png) tap](a3.mp3)"
                       " and <https://example.org/x>.\n\n"
                       "[same](t.md) [same](t.md)\n"),
        StyleSheet::subject(20), &assets);
    const std::vector<DocumentLink> links = documentLinks(*built.document);
    QStringList targets;
    QStringList texts;
    for (const DocumentLink& link : links) {
        targets << link.target;
        texts << link.text;
        QVERIFY(link.first < link.end);
    }
    QCOMPARE(targets,
             (QStringList{"big%20town.md", "a3.mp3", "https://example.org/x", "t.md", "t.md"}));
    QCOMPARE(texts,
             (QStringList{"big bold town", "p tap", "https://example.org/x", "same", "same"}));
    // The picture is part of its link.
    QCOMPARE(built.document->characterAt(links[1].first), QChar::ObjectReplacementCharacter);
}

void LinkFocusTests::tab_walksTheLinksInOrderThenLeaves() {
    Window w(kThreeLinks);
    QVERIFY(w.ready);
    const int relayouts = w.view->relayoutCount();
    const int rebuilds = w.view->rebuildCount();
    w.before->setFocus(Qt::TabFocusReason);
    w.tab();
    QCOMPARE(w.focusedName(), QStringLiteral("pane"));
    QVERIFY(!w.view->focusedLink());
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        w.tab();
        QCOMPARE(w.focusedName(), QStringLiteral("pane"));
        visited << w.focusedTarget();
    }
    QCOMPARE(visited, (QStringList{"a1.mp3", "b%20c.md", "https://example.org/t"}));
    w.tab();
    QCOMPARE(w.focusedName(), QStringLiteral("after"));
    QVERIFY(!w.view->focusedLink());
    // Walking the links neither builds nor lays out the text again.
    QCOMPARE(w.view->relayoutCount(), relayouts);
    QCOMPARE(w.view->rebuildCount(), rebuilds);
}

void LinkFocusTests::shiftTab_walksBackThenLeaves() {
    Window w(kThreeLinks);
    QVERIFY(w.ready);
    w.after->setFocus(Qt::TabFocusReason);
    w.tab(false);
    QCOMPARE(w.focusedName(), QStringLiteral("pane"));
    QVERIFY(!w.view->focusedLink());
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        w.tab(false);
        visited << w.focusedTarget();
    }
    QCOMPARE(visited, (QStringList{"https://example.org/t", "b%20c.md", "a1.mp3"}));
    // Forward and back again from the middle of the walk.
    w.tab();
    QCOMPARE(w.focusedTarget(), QStringLiteral("b%20c.md"));
    w.tab(false);
    w.tab(false);
    QCOMPARE(w.focusedName(), QStringLiteral("before"));
    QVERIFY(!w.view->focusedLink());
}

void LinkFocusTests::withoutLinks_tabPassesStraightThrough() {
    Window w(QStringLiteral("# Title\n\nNo links, only `code` and **bold**.\n"));
    QVERIFY(w.ready);
    w.view->setFocus(Qt::TabFocusReason);
    w.tab();
    QCOMPARE(w.focusedName(), QStringLiteral("after"));
    w.tab(false);
    QCOMPARE(w.focusedName(), QStringLiteral("pane"));
    w.tab(false);
    QCOMPARE(w.focusedName(), QStringLiteral("before"));
}

void LinkFocusTests::enter_emitsWhatATapEmits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain link") << QStringLiteral("See [My town](town.md) now.")
                                << QStringLiteral("town.md");
    QTest::newRow("link over bold and plain")
        << QStringLiteral("A [**big** town](<big town.md>) b") << QStringLiteral("big%20town.md");
    QTest::newRow("image inside a link")
        << QStringLiteral("Tap [![p](assets/i.png)](a3.mp3) here") << QStringLiteral("a3.mp3");
    QTest::newRow("autolink") << QStringLiteral("Go to <https://example.org/x>.")
                              << QStringLiteral("https://example.org/x");
    QTest::newRow("bare web address")
        << QStringLiteral("Go to www.example.org now") << QStringLiteral("http://www.example.org");
    QTest::newRow("clip link") << QStringLiteral("Listen: [clip](a12.mp3)")
                               << QStringLiteral("a12.mp3");
}

void LinkFocusTests::enter_emitsWhatATapEmits() {
    QFETCH(QString, text);
    QFETCH(QString, target);
    test::FakeAssetReader assets;
    assets.setBytes(QStringLiteral("assets/i.png"), test::pngOf({40, 40}, Qt::green));
    Window w(text, &assets);
    QVERIFY(w.ready);
    QSignalSpy runs(w.view, &MarkdownView::linkActivated);
    w.view->setFocus(Qt::TabFocusReason);
    w.tab();
    QCOMPARE(w.focusedTarget(), target);

    QTest::keyClick(w.view, Qt::Key_Return);
    QCOMPARE(runs.count(), 1);
    QCOMPARE(runs.takeFirst().first().toString(), target);
    // A tap on the same link hands on the same target.
    click(*w.view, w.view->focusedLinkRect().center());
    QCOMPARE(runs.count(), 1);
    QCOMPARE(runs.takeFirst().first().toString(), target);
    // However many runs of text it spans, the link is one stop.
    w.view->setFocus(Qt::TabFocusReason);
    w.tab();
    w.tab();
    QCOMPARE(w.focusedName(), QStringLiteral("after"));
}

void LinkFocusTests::onlyPlainEnterOrSpace_runsTheFocusedLink_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
}

void LinkFocusTests::onlyPlainEnterOrSpace_runsTheFocusedLink() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, runs);
    Window w(QStringLiteral("Listen: [clip](a12.mp3)"));
    QVERIFY(w.ready);
    QSignalSpy spy(w.view, &MarkdownView::linkActivated);
    w.view->setFocus(Qt::TabFocusReason);
    // Without a focused link the key runs nothing.
    QTest::keyClick(w.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), 0);
    w.tab();
    QTest::keyClick(w.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), runs ? 1 : 0);
}

void LinkFocusTests::focusedLink_isFramedAndScrolledIntoViewWithContext() {
    QString text;
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("%1} Paragraph %1 of the lesson.\n\n").arg(i);
    text += QStringLiteral("[Far link](far.md)\n\n");
    for (int i = 41; i <= 60; ++i)
        text += QStringLiteral("%1} Paragraph %1 of the lesson.\n\n").arg(i);
    Window w(text);
    QVERIFY(w.ready);
    const int relayouts = w.view->relayoutCount();
    QCOMPARE(w.view->verticalScrollBar()->value(), 0);
    w.view->setFocus(Qt::TabFocusReason);
    w.tab();
    QCOMPARE(w.focusedTarget(), QStringLiteral("far.md"));

    // Scrolled down until three lines of the text stand below the link, and no further.
    const QRect link = w.view->focusedLinkRect();
    const int height = w.view->viewport()->height();
    QVERIFY(w.view->verticalScrollBar()->value() > 0);
    const int below = height - 1 - link.bottom();
    QVERIFY2(link.top() >= 0 && below >= 3 * link.height() && below <= 3 * link.height() + 8,
             qPrintable(QStringLiteral("link at %1..%2 of %3, %4 px below it")
                            .arg(link.top())
                            .arg(link.bottom())
                            .arg(height)
                            .arg(below)));
    QCOMPARE(w.view->relayoutCount(), relayouts);

    // A frame in the highlight colour stands just above the link's text, and goes with it.
    const QColor highlight = w.view->palette().color(QPalette::Highlight);
    const auto framed = [&] {
        const QImage image = w.view->viewport()->grab().toImage();
        for (int y = link.top() - 4; y <= link.top(); ++y) {
            const QColor c =
                image.pixelColor(QPoint(link.center().x(), y) * image.devicePixelRatio());
            if (qAbs(c.red() - highlight.red()) + qAbs(c.green() - highlight.green()) +
                    qAbs(c.blue() - highlight.blue()) <
                90)
                return true;
        }
        return false;
    };
    QVERIFY(framed());
    w.after->setFocus(Qt::OtherFocusReason);
    QVERIFY(!framed());
}

void LinkFocusTests::scrollValueToShow_keepsContextBeyondTheSpan_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("scrolled");
    // A view 300 px high at `value`, a span of 30 px, 90 px of context wanted.
    QTest::newRow("well inside: stays") << 1000 << 1100 << 1130 << 1000;
    QTest::newRow("below the view: context below it") << 1000 << 1400 << 1430 << 1220;
    QTest::newRow("on the bottom edge: context below it") << 1000 << 1270 << 1300 << 1090;
    QTest::newRow("above the view: context above it") << 1000 << 500 << 530 << 410;
    QTest::newRow("on the top edge: context above it") << 1000 << 1000 << 1030 << 910;
    // Context on both sides cannot exceed the room the view leaves around the span.
    QTest::newRow("a tall span: what room there is")
        << 1000 << 1400 << 1650 << 1400 + 250 + 25 - 300;
    QTest::newRow("taller than the view: its top") << 1000 << 1400 << 1800 << 1400;
}

void LinkFocusTests::scrollValueToShow_keepsContextBeyondTheSpan() {
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, scrolled);
    QCOMPARE(scrollValueToShow(value, 300, top, bottom, 90), scrolled);
}

void LinkFocusTests::newTextTapOrFocusLeaving_clearLinkFocus() {
    Window w(kThreeLinks);
    QVERIFY(w.ready);
    const auto focusFirstLink = [&w] {
        w.view->setFocus(Qt::TabFocusReason);
        w.tab();
        return w.view->focusedLink() != nullptr;
    };
    // The same text again keeps the document, and the focus with it.
    QVERIFY(focusFirstLink());
    w.view->setMarkdown(kThreeLinks, StyleSheet::subject(20));
    QCOMPARE(w.focusedTarget(), QStringLiteral("a1.mp3"));
    // A new text forgets the link; the next Tab starts at the first link of the new text.
    w.view->setMarkdown(QStringLiteral("Only [new](n.md) here"), StyleSheet::subject(20));
    QVERIFY(!w.view->focusedLink());
    w.tab();
    QCOMPARE(w.focusedTarget(), QStringLiteral("n.md"));

    // A tap anywhere in the text.
    w.view->setMarkdown(kThreeLinks, StyleSheet::subject(20));
    QVERIFY(focusFirstLink());
    click(*w.view, QPoint(w.view->viewport()->width() - 5, w.view->viewport()->height() - 5));
    QVERIFY(!w.view->focusedLink());

    // The keyboard going elsewhere.
    QVERIFY(focusFirstLink());
    w.after->setFocus(Qt::OtherFocusReason);
    QVERIFY(!w.view->focusedLink());
}

LUMIO_TEST_SUITE(LinkFocusTests, runLinkFocusTests)
#include "link_focus_tests.moc"
