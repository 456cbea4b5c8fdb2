#include "fakes.h"
#include "manual_scheduler.h"
#include "markdown/markdown_view.h"
#include "markdown/table_grid.h"
#include "markdown/text_format.h"
#include "suites.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace lumio;

namespace {

// Where the character at `pos` shows in the view's viewport.
QPoint pointOf(const MarkdownView& view, int pos) {
    const QTextDocument* doc = view.document();
    const QTextBlock block = doc->findBlock(pos);
    const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(pos - block.position());
    const double x = line.cursorToX(pos - block.position());
    return QPointF(rect.left() + x + view.insets().left() + 1,
                   rect.top() + line.y() + line.height() / 2 + view.insets().top() -
                       view.verticalScrollBar()->value())
        .toPoint();
}

int positionOf(const MarkdownView& view, const QString& text) {
    return view.document()->find(text).selectionStart();
}

void mouse(MarkdownView& view, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

void drag(MarkdownView& view, const QPoint& from, const QPoint& to) {
    mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void wheel(QWidget* target, const QPoint& angle) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The seams of every view here: time moves only when a test advances it.
test::ManualScheduler& scheduler() {
    static test::ManualScheduler instance;
    return instance;
}

test::FakeClipboard& clipboard() {
    static test::FakeClipboard instance;
    return instance;
}

// A lesson-sized text (28 KB) that wraps at any width we try.
QString longText() {
    QString text;
    for (int i = 0; i < 400; ++i)
        text +=
            QStringLiteral("%1} A paragraph long enough to wrap at any width we try.\n\n").arg(i);
    return text;
}

// What the view showed in its first frame.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(MarkdownView& view)
        : view_(view) {
        view.viewport()->installEventFilter(this);
    }
    bool painted = false;
    double textWidth = 0;
    int relayouts = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            textWidth = view_.document()->textWidth();
            relayouts = view_.relayoutCount();
        }
        return false;
    }

private:
    MarkdownView& view_;
};

// Which frame (update of the window) painted each of a view's parts, in order.
class PaintedFrames final : public QObject {
public:
    explicit PaintedFrames(MarkdownView& view)
        : view_(view) {
        qApp->installEventFilter(this);
    }
    ~PaintedFrames() override { qApp->removeEventFilter(this); }
    // The frames in which `widget` was painted, counted from 0.
    std::vector<int> of(const QWidget* widget) const {
        std::vector<int> frames;
        for (const auto& [frame, painted] : paints_)
            if (painted == widget)
                frames.push_back(frame);
        return frames;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &view_ && event->type() == QEvent::UpdateRequest)
            opened_ = false;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &view_) {
            if (!opened_)
                ++frames_;
            opened_ = true;
            paints_.emplace_back(frames_ - 1, widget);
        }
        return false;
    }

private:
    MarkdownView& view_;
    bool opened_ = false;
    int frames_ = 0;
    std::vector<std::pair<int, const QWidget*>> paints_;
};

double viewportTextWidth(const MarkdownView& view) {
    return view.viewport()->width() - view.insets().left() - view.insets().right();
}

std::unique_ptr<MarkdownView> makeView(const QString& text, bool selectable = true) {
    auto view = std::make_unique<MarkdownView>(scheduler(), clipboard());
    view->setObjectName(QStringLiteral("pane"));
    view->resize(600, 400);
    view->setInsets(QMargins(2, 10, 2, 0));
    view->setSelectable(selectable);
    view->setMarkdown(text, StyleSheet::subject(20));
    return view;
}

} // namespace

class ViewTests final : public QObject {
    Q_OBJECT

private slots:
    void sameTextAndSheet_reuseTheDocument();
    void repaintsAndTopInset_doNotRelayOut();
    void widthChange_onlyRelaysOut();
    void tapOnLink_emitsEncodedTarget();
    void dragOverLink_isNoTap();
    void tapOnImageInLink_runsTheLink();
    void pointer_showsHandOverLinks();
    void selection_staysInBlockWhereItStarted();
    void selection_staysInTableCell();
    void tableRules_arePaintedAndScrollWithTheText();
    void selectAll_selectsTheCurrentBlockOnly();
    void unselectablePane_selectsNothing();
    void codeBox_scrollsSidewaysOnItsOwn();
    void codeBox_forwardsVerticalWheelToPane();
    void codeBox_standsBelowTheParagraphBeforeIt();
    void codeBox_barCoversNoText_data();
    void codeBox_barCoversNoText();
    void longText_rewrapsOnceWhenResizeSettles();
    void firstFrame_isLaidOutAtTheFinalWidth_data();
    void firstFrame_isLaidOutAtTheFinalWidth();
    void copy_writesTheSelectionToTheClipboard();
    void listNumbers_stayInsideTheView();
};

void ViewTests::sameTextAndSheet_reuseTheDocument() {
    auto view = makeView(QStringLiteral("Hello *world*"));
    QCOMPARE(view->rebuildCount(), 1);
    const QTextDocument* first = view->document();
    view->setMarkdown(QStringLiteral("Hello *world*"), StyleSheet::subject(20));
    QCOMPARE(view->rebuildCount(), 1);
    QCOMPARE(view->document(), first);
    view->setMarkdown(QStringLiteral("Hello *world*"), StyleSheet::subject(22));
    QCOMPARE(view->rebuildCount(), 2);
    view->setMarkdown(QStringLiteral("Hello `world`"), StyleSheet::subject(22));
    QCOMPARE(view->rebuildCount(), 3);
    // Built and laid out before the first paint.
    QVERIFY(view->document()->size().height() > 0);
    QVERIFY(view->relayoutCount() >= 1);
}

void ViewTests::repaintsAndTopInset_doNotRelayOut() {
    auto view = makeView(QStringLiteral("# Title\n\nSome text.\n"));
    view->setInsets(QMargins(2, 500, 2, 0)); // taller than the view, as a subject pane is
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const int relayouts = view->relayoutCount();
    const int rebuilds = view->rebuildCount();
    for (int i = 0; i < 3; ++i)
        view->viewport()->repaint();
    view->setInsets(QMargins(2, 900, 2, 0)); // the top inset follows the window height
    view->viewport()->repaint();
    QCOMPARE(view->relayoutCount(), relayouts);
    QCOMPARE(view->rebuildCount(), rebuilds);
    QCOMPARE(view->verticalScrollBar()->maximum(),
             view->contentHeight() - view->viewport()->height());
}

void ViewTests::widthChange_onlyRelaysOut() {
    auto view = makeView(QStringLiteral("Some text.\n"));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const int relayouts = view->relayoutCount();
    view->resize(500, 400);
    QCOMPARE(view->relayoutCount(), relayouts + 1);
    view->setInsets(QMargins(20, 10, 2, 0));
    QCOMPARE(view->relayoutCount(), relayouts + 2);
    QCOMPARE(view->rebuildCount(), 1);
}

void ViewTests::tapOnLink_emitsEncodedTarget() {
    auto view = makeView(QStringLiteral("Play [the clip](<a 1.mp3>) now"), false);
    QSignalSpy taps(view.get(), &MarkdownView::linkActivated);
    const QPoint at = pointOf(*view, positionOf(*view, "clip"));
    mouse(*view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(*view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCOMPARE(taps.count(), 1);
    QCOMPARE(taps.first().first().toString(), QStringLiteral("a%201.mp3"));
    // A tap beside the link runs nothing.
    const QPoint beside = pointOf(*view, positionOf(*view, "now"));
    mouse(*view, QEvent::MouseButtonPress, beside, Qt::LeftButton);
    mouse(*view, QEvent::MouseButtonRelease, beside, Qt::NoButton);
    QCOMPARE(taps.count(), 1);
}

void ViewTests::tapOnImageInLink_runsTheLink() {
    test::FakeAssetReader assets;
    assets.setBytes("assets/i.png", test::pngOf({40, 40}, Qt::green));
    auto view = makeView(QStringLiteral("Tap [![p](assets/i.png)](a3.mp3) here"), false);
    view->setAssetReader(&assets);
    QSignalSpy taps(view.get(), &MarkdownView::linkActivated);
    const QPoint at =
        pointOf(*view, positionOf(*view, QString(QChar::ObjectReplacementCharacter))) +
        QPoint(15, 0);
    mouse(*view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(*view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCOMPARE(taps.count(), 1);
    QCOMPARE(taps.first().first().toString(), QStringLiteral("a3.mp3"));
}

void ViewTests::dragOverLink_isNoTap() {
    auto view = makeView(QStringLiteral("Play [the clip](a1.mp3) and more words here"));
    QSignalSpy taps(view.get(), &MarkdownView::linkActivated);
    const QPoint at = pointOf(*view, positionOf(*view, "clip"));
    drag(*view, at, at + QPoint(60, 0));
    QCOMPARE(taps.count(), 0);
}

void ViewTests::pointer_showsHandOverLinks() {
    auto view = makeView(QStringLiteral("Plain [link](x) text"));
    mouse(*view, QEvent::MouseMove, pointOf(*view, positionOf(*view, "link")), Qt::NoButton);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
    mouse(*view, QEvent::MouseMove, pointOf(*view, positionOf(*view, "Plain")), Qt::NoButton);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::IBeamCursor);
}

void ViewTests::selection_staysInBlockWhereItStarted() {
    auto view = makeView(QStringLiteral("First paragraph here.\n\nSecond paragraph here.\n"));
    drag(*view, pointOf(*view, positionOf(*view, "paragraph here.")),
         pointOf(*view, positionOf(*view, "Second") + 3));
    QCOMPARE(view->selectedText(), QStringLiteral("paragraph here."));
}

void ViewTests::selection_staysInTableCell() {
    auto view = makeView(QStringLiteral("| left cell | right cell |\n|---|---|\n| one | two |\n"));
    drag(*view, pointOf(*view, positionOf(*view, "cell")),
         pointOf(*view, positionOf(*view, "two") + 2));
    QCOMPARE(view->selectedText(), QStringLiteral("cell"));
}

void ViewTests::tableRules_arePaintedAndScrollWithTheText() {
    QString text = QStringLiteral("| left | right |\n|---|---|\n| one | two |\n\n");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("A line below the table.\n\n");
    auto view = makeView(text);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const std::vector<TableGrid> grids = tableGrids(*view->document());
    QCOMPARE(grids.size(), size_t(1));
    const TableGrid& grid = grids[0];
    const int relayouts = view->relayoutCount();
    for (const int scroll : {0, 7}) {
        view->verticalScrollBar()->setValue(scroll);
        const QImage shot = view->viewport()->grab().toImage();
        // Where the document puts the left rule, the second row's and the rule between
        // the columns, minus the scroll: the rule colour once over the background, the
        // inner rules twice; beside a rule, the background.
        const int left = 2 + int(grid.columns[0]) - 1;
        const int middle = 2 + int(grid.columns[1]) - 1;
        const int y = 10 - scroll + int((grid.rows[1] + grid.rows[2]) / 2);
        const int rowRule = 10 - scroll + int(grid.rows[1]) - 1;
        const int background = shot.pixelColor(left + 10, rowRule + 2).red();
        const double clear = 1 - StyleSheet::subject(20).tableBorder.alphaF();
        const auto shade = [&](int x, int y) { return shot.pixelColor(x, y).red(); };
        QVERIFY(qAbs(shade(left, y) - background * clear) <= 1);
        QVERIFY(qAbs(shade(middle, y) - background * clear * clear) <= 1);
        QVERIFY(qAbs(shade(left + 10, rowRule) - background * clear * clear) <= 1);
        QCOMPARE(shade(left - 1, y), background);
    }
    QCOMPARE(view->relayoutCount(), relayouts);
}

void ViewTests::selectAll_selectsTheCurrentBlockOnly() {
    auto view = makeView(QStringLiteral("- item one\n- item two\n\nafter\n"));
    const QPoint at = pointOf(*view, positionOf(*view, "two"));
    mouse(*view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(*view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->selectedText(), QStringLiteral("item two"));
}

void ViewTests::unselectablePane_selectsNothing() {
    auto view = makeView(QStringLiteral("First paragraph here.\n"), false);
    drag(*view, pointOf(*view, positionOf(*view, "First")),
         pointOf(*view, positionOf(*view, "here")));
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(view->selectedText().isEmpty());
}

void ViewTests::codeBox_scrollsSidewaysOnItsOwn() {
    auto view =
        makeView(QStringLiteral("Intro\n\n```\n") + QString(400, u'x') + QStringLiteral("\n```\n"));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* box = view->viewport()->findChild<QPlainTextEdit*>(QStringLiteral("codeBox"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    wheel(box->viewport(), QPoint(-120, 0));
    QVERIFY(box->horizontalScrollBar()->value() > 0);
    QVERIFY(box->width() <= view->viewport()->width());
}

void ViewTests::codeBox_forwardsVerticalWheelToPane() {
    QString text = QStringLiteral("```\nline\n```\n");
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("\nParagraph %1\n").arg(i);
    auto view = makeView(text);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* box = view->viewport()->findChild<QPlainTextEdit*>(QStringLiteral("codeBox"));
    QVERIFY(box);
    const QPoint before = box->pos();
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    wheel(box->viewport(), QPoint(0, -120));
    QVERIFY(view->verticalScrollBar()->value() > 0);
    QCOMPARE(box->pos().y(), before.y() - view->verticalScrollBar()->value());
}

void ViewTests::codeBox_standsBelowTheParagraphBeforeIt() {
    // Tall code spans make the paragraph's lines taller than its font; the box below must
    // still start after its last line, and its text must fit the box.
    auto view = makeView(QStringLiteral(
        "17} The pattern is `Is there a + place + near here?` Copy it and change the place: "
        "and a few more words so that the paragraph wraps again.\n\n```\nIs there a bank?\n"
        "Is there a post office?\nAre there any cafes?\n```\n\nAfter.\n"));
    view->resize(480, 600);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* box = view->viewport()->findChild<QPlainTextEdit*>(QStringLiteral("codeBox"));
    QVERIFY(box);
    const QTextDocument* doc = view->document();
    const QTextBlock paragraph = doc->findBlock(positionOf(*view, "wraps"));
    const QRectF paragraphRect = doc->documentLayout()->blockBoundingRect(paragraph);
    const double paragraphBottom = paragraphRect.top() +
                                   paragraph.layout()->boundingRect().bottom() +
                                   view->insets().top() - view->verticalScrollBar()->value();
    QVERIFY2(box->geometry().top() >= paragraphBottom,
             qPrintable(QStringLiteral("box at %1, paragraph ends at %2")
                            .arg(box->geometry().top())
                            .arg(paragraphBottom)));
    const QFontMetrics metrics(box->font());
    QVERIFY(box->height() >= 3 * metrics.lineSpacing());
    const QTextBlock after = doc->findBlock(positionOf(*view, "After"));
    const double afterTop = doc->documentLayout()->blockBoundingRect(after).top() +
                            view->insets().top() - view->verticalScrollBar()->value();
    QVERIFY(box->geometry().bottom() <= afterTop);
}

void ViewTests::codeBox_barCoversNoText_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("wide last line")
        << QStringLiteral("x__________x\nwide_code_ ") + QString(300, u'w') << true;
    QTest::newRow("one wide line") << QStringLiteral("wide_code_ ") + QString(300, u'w') << true;
    QTest::newRow("narrow") << QStringLiteral("x__________x\nwide_code_") << false;
}

void ViewTests::codeBox_barCoversNoText() {
    QFETCH(QString, code);
    QFETCH(bool, scrolls);
    auto view = makeView(QStringLiteral("```\n") + code + QStringLiteral("\n```\n\nAfter.\n"));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    auto* box = view->viewport()->findChild<QPlainTextEdit*>(QStringLiteral("codeBox"));
    QVERIFY(box);
    QScrollBar* bar = box->horizontalScrollBar();
    QCOMPARE(bar->isVisible(), scrolls);
    QCOMPARE(bar->maximum() > 0, scrolls);
    // Every line, descenders and the inset below them included, lies above the bar.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    const int lastBottom = box->cursorRect(end).bottom();
    QVERIFY2(lastBottom + 8 < box->viewport()->height(),
             qPrintable(QStringLiteral("last line ends at %1 in a viewport %2 high (box %3)")
                            .arg(lastBottom)
                            .arg(box->viewport()->height())
                            .arg(box->height())));
    const QTextBlock after = view->document()->findBlock(positionOf(*view, "After"));
    const double afterTop = view->document()->documentLayout()->blockBoundingRect(after).top() +
                            view->insets().top() - view->verticalScrollBar()->value();
    QVERIFY(box->geometry().bottom() <= afterTop);
}

void ViewTests::longText_rewrapsOnceWhenResizeSettles() {
    auto view = makeView(longText());
    view->resize(600, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const int before = view->relayoutCount();
    // Dragging the window's edge: many widths in a row keep the old lines meanwhile...
    for (int width = 590; width >= 500; width -= 10) {
        view->resize(width, 400);
        scheduler().advance(50);
    }
    QCOMPARE(view->relayoutCount(), before);
    // ...and the text re-wraps once, at the last width, when the size has rested 120 ms.
    scheduler().advance(69);
    QCOMPARE(view->relayoutCount(), before);
    scheduler().advance(1);
    QCOMPARE(view->relayoutCount(), before + 1);
    QCOMPARE(view->document()->textWidth(), viewportTextWidth(*view));
    scheduler().advance(1000);
    QCOMPARE(view->relayoutCount(), before + 1);
}

void ViewTests::firstFrame_isLaidOutAtTheFinalWidth_data() {
    QTest::addColumn<bool>("shownFirst");
    // The home screen shows its view, then gives it the text; a reader pane keeps the text
    // until it is shown.
    QTest::newRow("text given to a shown view") << true;
    QTest::newRow("view shown with its text") << false;
}

void ViewTests::firstFrame_isLaidOutAtTheFinalWidth() {
    QFETCH(bool, shownFirst);
    auto view = std::make_unique<MarkdownView>(scheduler(), clipboard());
    view->resize(600, 400);
    view->setInsets(QMargins(16, 16, 16, 16));
    FirstPaint first(*view);
    PaintedFrames frames(*view);
    if (shownFirst)
        view->show();
    view->setMarkdown(longText(), StyleSheet::home());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QTRY_VERIFY(first.painted);
    // Nothing waits to re-wrap the text once the bar has shown.
    scheduler().advance(1000);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QScrollBar* bar = view->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(view->document()->textWidth(), viewportTextWidth(*view));
    QCOMPARE(first.textWidth, view->document()->textWidth());
    QCOMPARE(view->relayoutCount(), first.relayouts);
    // The bar comes with the text in the frame that first shows it, and is not drawn again:
    // its place was known before that frame.
    const std::vector<int> textFrames = frames.of(view->viewport());
    QVERIFY(!textFrames.empty());
    QCOMPARE(frames.of(bar), std::vector<int>{textFrames.front()});
}

void ViewTests::copy_writesTheSelectionToTheClipboard() {
    auto view = makeView(QStringLiteral("First paragraph here.\n"));
    drag(*view, pointOf(*view, positionOf(*view, "paragraph")),
         pointOf(*view, positionOf(*view, "here")));
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard().text, QStringLiteral("paragraph "));
}

void ViewTests::listNumbers_stayInsideTheView() {
    QString text = QStringLiteral("- bullet\n\n");
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("1. item %1\n").arg(i);
    auto view = makeView(text);
    const StyleSheet sheet = StyleSheet::subject(20);
    const QFontMetricsF metrics(styleFont(sheet.listMarker.over(sheet.base)));
    const auto textLeft = [&](const QString& needle) {
        return pointOf(*view, positionOf(*view, needle)).x() - 1;
    };
    const auto numberLeft = [&] {
        const QString widest = QStringLiteral("12.");
        return textLeft("item 12") - sheet.markerGap - metrics.horizontalAdvance(widest) +
               metrics.boundingRect(widest).left();
    };
    // A narrow inset: the list makes room for its numbers in the text.
    QVERIFY2(numberLeft() >= 0, qPrintable(QString::number(numberLeft())));
    QVERIFY(textLeft("item 12") > textLeft("bullet"));
    // A wide one holds them: numbered items line up with the bullets.
    view->setInsets(QMargins(40, 10, 2, 0));
    QVERIFY2(numberLeft() >= 0, qPrintable(QString::number(numberLeft())));
    QCOMPARE(textLeft("item 12"), textLeft("bullet"));
}

LUMIO_TEST_SUITE(ViewTests, runViewTests)
#include "view_tests.moc"
