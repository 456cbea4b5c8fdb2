#include "controls/icon_button.h"
#include "markdown/markdown_view.h"
#include "reader/clip_player.h"
#include "reader/clipboard_watch.h"
#include "reader/column_offsets.h"
#include "reader/document_search_dialog.h"
#include "reader/reader_pane.h"
#include "reader/result_panel.h"
#include "reader/tool_column.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "test_main.h"
#include "test_services.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace lumio;
using lumio::test::TestServices;

namespace {

QString longLesson(const QString& word) {
    QString text;
    for (int i = 1; i <= 150; ++i)
        text += QStringLiteral("%1} Paragraph %1 about %2 and more words to fill a line.\n\n")
                    .arg(i)
                    .arg(word);
    return text;
}

// The pixel size of the running text around `needle` in a pane's document.
int paragraphSize(const ReaderPane* pane, const QString& needle) {
    const QTextDocument* doc = pane->view()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(needle))
                return it.fragment().charFormat().property(QTextFormat::FontPixelSize).toInt();
        }
    }
    return -1;
}

QString plainText(const ReaderPane* pane) {
    return pane->view()->document()->toPlainText();
}

// A pointer event at a global position, as the window system delivers it to `w`.
void sendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class SubjectScreenTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachRoute_showsItsOwnPair();
    void freshScreen_showsBothPanesAndColumnInOrder();
    void paneSwitches_changeRowAndParagraphSize_data();
    void paneSwitches_changeRowAndParagraphSize();
    void rightKey_movesRightPaneOnly();
    void keyStep_restartsFromCurrentPositionAndStopsAtEnd();
    void hiddenPaneKey_doesNothing();
    void topInset_followsWindowHeight();
    void reopenedSubject_freshStateSameColumnOffset();
    void searchDialog_focusesKeepsQueryAndCloses();
    void searchDialog_enterSearchesUntrimmedAfterTransition();
    void resultPanel_centredWithinLimitsAndDragged();
    void backArrow_copiesStatisticsAndCloses();
    void modalOverlay_takesKeysTapsAndSearches_data();
    void modalOverlay_takesKeysTapsAndSearches();
    void clips_preloadOnceAfterTheFirstFrame();
    void clips_neverPreloadForAScreenClosedBeforeItsFirstFrame();
    void linkTap_goesToLinkDispatch();
    void redrawWithoutChange_reusesDocuments();
    void copiesInARow_leaveOneMenu();

private:
    SubjectScreen* open(int subject, QSize size = QSize(1000, 700));
    void click(const QString& button);

    std::unique_ptr<TestServices> t;
    std::unique_ptr<ColumnOffsets> offsets;
    std::unique_ptr<SubjectScreen> screen;
    QObject home;
};

void SubjectScreenTest::init() {
    t = std::make_unique<TestServices>();
    offsets = std::make_unique<ColumnOffsets>();
    QHash<QString, QString> texts;
    texts.insert(QStringLiteral("assets/md/Sub1_L.md"), longLesson(QStringLiteral("apples")));
    texts.insert(QStringLiteral("assets/md/Sub1_R.md"), longLesson(QStringLiteral("pears")));
    t->loadContent(texts);
    t->navigator.setRoot(&home);
    t->navigator.setRouteBuilder([this](const Route& route) -> QObject* {
        screen = std::make_unique<SubjectScreen>(t->services,
                                                 *SubjectCatalogue::find(route.subject), *offsets);
        return screen->state();
    });
}

void SubjectScreenTest::cleanup() {
    screen.reset();
    t.reset();
}

SubjectScreen* SubjectScreenTest::open(int subject, QSize size) {
    screen.reset();
    if (!t->navigator.pushRoute(QStringLiteral("/subject%1").arg(subject)))
        return nullptr;
    screen->resize(size);
    screen->show();
    QApplication::setActiveWindow(screen.get());
    if (!QTest::qWaitForWindowActive(screen.get()))
        return nullptr;
    t->scheduler.runDue();
    return screen.get();
}

void SubjectScreenTest::click(const QString& button) {
    auto* b = screen->findChild<IconButton*>(button);
    QVERIFY2(b, qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

void SubjectScreenTest::eachRoute_showsItsOwnPair() {
    for (int n = 1; n <= 19; ++n) {
        QVERIFY(open(n, QSize(800, 500)));
        const SubjectEntry& entry = *SubjectCatalogue::find(n);
        QCOMPARE(screen->state()->entry().name, QStringLiteral("Subject%1").arg(n));
        if (n == 1) {
            QVERIFY(plainText(screen->leftPane()).contains(QStringLiteral("apples")));
            QVERIFY(plainText(screen->rightPane()).contains(QStringLiteral("pears")));
        } else {
            QVERIFY(plainText(screen->leftPane()).contains(entry.leftPath));
            QVERIFY(plainText(screen->rightPane()).contains(entry.rightPath));
        }
        QVERIFY(!plainText(screen->leftPane()).contains(entry.rightPath));
        screen->state()->goBack();
    }
}

void SubjectScreenTest::freshScreen_showsBothPanesAndColumnInOrder() {
    QVERIFY(open(1));
    ReaderPane* left = screen->leftPane();
    ReaderPane* right = screen->rightPane();
    ToolColumn* column = screen->toolColumn();
    QVERIFY(left->isVisible() && right->isVisible());
    QCOMPARE(left->geometry().left(), 3);
    QCOMPARE(column->geometry().left(), left->geometry().right() + 1);
    QCOMPARE(right->geometry().left(), column->geometry().right() + 1);
    QCOMPARE(right->geometry().right(), 1000 - 3 - 1);
    QVERIFY(qAbs(left->width() - right->width()) <= 1);
    QCOMPARE(column->width(), 30);
    QCOMPARE(column->height(), 16 + 4 * 30 + 3 * 20);
    QCOMPARE(left->geometry().top(), 0);
    QCOMPARE(column->geometry().top(), 0);
    // No text in view: it begins one window height down.
    QCOMPARE(left->scrollOffset(), 0);
    QCOMPARE(left->topInset(), 700);

    const QStringList order{"searchButton", "backButton", "rightArrowButton", "leftArrowButton"};
    const QStringList tips{"Search", "Back", "Show only the right text", "Show only the left text"};
    int lastY = -1;
    for (int i = 0; i < order.size(); ++i) {
        auto* b = screen->findChild<IconButton*>(order[i]);
        QVERIFY(b);
        QCOMPARE(b->toolTip(), tips[i]);
        QCOMPARE(b->accessibleName(), tips[i]);
        const int y = b->mapTo(column, QPoint(0, 0)).y();
        QVERIFY(y > lastY);
        lastY = y;
    }
    QCOMPARE(screen->findChild<IconButton*>("searchButton")->mapTo(column, QPoint(0, 0)).y(), 16);
    QCOMPARE(screen->findChild<IconButton*>("rightArrowButton")->color(), QColor(0xFF036A06));
    QCOMPARE(screen->findChild<IconButton*>("leftArrowButton")->color(), QColor(0xFFB81105));
    QVERIFY(!left->view()->accessibleName().isEmpty());

    // Screen readers reach each pane as read-only text.
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(left->view());
    QVERIFY(pane);
    QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Left text"));
    QVERIFY(pane->state().readOnly);
    QVERIFY(pane->textInterface());
    QVERIFY(pane->textInterface()
                ->text(0, pane->textInterface()->characterCount())
                .contains(QStringLiteral("Paragraph 1 about apples")));
}

void SubjectScreenTest::paneSwitches_changeRowAndParagraphSize_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("leftShown");
    QTest::addColumn<bool>("rightShown");
    QTest::addColumn<int>("size");

    QTest::newRow("red once") << QStringList{"leftArrowButton"} << true << false << 22;
    QTest::newRow("red twice") << QStringList{"leftArrowButton", "leftArrowButton"} << true << true
                               << 20;
    QTest::newRow("green then red")
        << QStringList{"rightArrowButton", "leftArrowButton"} << false << false << 22;
    QTest::newRow("green, red, green")
        << QStringList{"rightArrowButton", "leftArrowButton", "rightArrowButton"} << true << false
        << 20;
}

void SubjectScreenTest::paneSwitches_changeRowAndParagraphSize() {
    QFETCH(QStringList, presses);
    QFETCH(bool, leftShown);
    QFETCH(bool, rightShown);
    QFETCH(int, size);

    QVERIFY(open(1));
    for (const QString& press : presses) {
        click(press);
        QCOMPARE(t->navigator.depth(), 3); // the loading dialog stands over the screen
        t->scheduler.advance(1000);
        QCOMPARE(t->navigator.depth(), 2);
    }
    ReaderPane* left = screen->leftPane();
    ReaderPane* right = screen->rightPane();
    ToolColumn* column = screen->toolColumn();
    QCOMPARE(left->isVisible(), leftShown);
    QCOMPARE(right->isVisible(), rightShown);
    if (leftShown && !rightShown) {
        QCOMPARE(left->geometry().left(), 3);
        QCOMPARE(left->width(), 1000 - 6 - 30);
        QCOMPARE(column->geometry().left(), left->geometry().right() + 1);
        QCOMPARE(paragraphSize(left, QStringLiteral("apples")), size);
    } else if (!leftShown && !rightShown) {
        QCOMPARE(column->geometry().left(), 3);
    } else {
        QCOMPARE(paragraphSize(left, QStringLiteral("apples")), size);
        QCOMPARE(paragraphSize(right, QStringLiteral("pears")), size);
    }
    QCOMPARE(screen->state()->fontSize(), double(size));
    // Each shown pane whose size or width changed took a document made during the transition,
    // laid out once, at the width it has.
    for (ReaderPane* pane : {left, right}) {
        const MarkdownView* view = pane->view();
        if (!pane->isVisible() || view->rebuildCount() == 1)
            continue;
        QCOMPARE(view->preparedCount(), view->rebuildCount() - 1);
        QCOMPARE(view->document()->textWidth(),
                 double(view->viewport()->width() - 2 * ReaderPane::kSideInset));
    }
}

void SubjectScreenTest::rightKey_movesRightPaneOnly() {
    QVERIFY(open(1));
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(screen.get(), Qt::Key_Right);
        t->scheduler.advance(320);
    }
    QCOMPARE(screen->rightPane()->scrollOffset(), 80);
    QCOMPARE(screen->leftPane()->scrollOffset(), 0);

    QTest::keyClick(screen.get(), Qt::Key_Left);
    t->scheduler.advance(150);
    const int midway = screen->leftPane()->scrollOffset();
    QVERIFY(midway > 8 && midway < 16); // ease-out: more than half the way at half the time
    t->scheduler.advance(200);
    QCOMPARE(screen->leftPane()->scrollOffset(), 16);

    QTest::keyClick(screen.get(), Qt::Key_Up);
    QTest::keyClick(screen.get(), Qt::Key_Down);
    t->scheduler.advance(400);
    QCOMPARE(screen->rightPane()->scrollOffset(), 80);
    QCOMPARE(screen->leftPane()->scrollOffset(), 16);
}

void SubjectScreenTest::keyStep_restartsFromCurrentPositionAndStopsAtEnd() {
    QVERIFY(open(1));
    QTest::keyClick(screen.get(), Qt::Key_Right);
    t->scheduler.advance(96);
    const int partway = screen->rightPane()->scrollOffset();
    QTest::keyClick(screen.get(), Qt::Key_Right);
    t->scheduler.advance(400);
    QCOMPARE(screen->rightPane()->scrollOffset(), partway + 16);

    QScrollBar* bar = screen->rightPane()->view()->verticalScrollBar();
    bar->setValue(bar->maximum() - 5);
    QTest::keyClick(screen.get(), Qt::Key_Right);
    t->scheduler.advance(400);
    QCOMPARE(bar->value(), bar->maximum());
}

void SubjectScreenTest::hiddenPaneKey_doesNothing() {
    QVERIFY(open(1));
    click(QStringLiteral("leftArrowButton"));
    t->scheduler.advance(1000);
    const int logLines = t->log.lines.size();
    QTest::keyClick(screen.get(), Qt::Key_Right);
    t->scheduler.advance(400);
    QCOMPARE(screen->rightPane()->scrollOffset(), 0);
    QCOMPARE(t->log.lines.size(), logLines);
}

void SubjectScreenTest::topInset_followsWindowHeight() {
    QVERIFY(open(1));
    screen->resize(900, 520);
    QCOMPARE(screen->leftPane()->topInset(), 520);
    QCOMPARE(screen->rightPane()->topInset(), 520);
    QCOMPARE(screen->leftPane()->view()->insets(), QMargins(2, 520, 2, 0));
}

void SubjectScreenTest::reopenedSubject_freshStateSameColumnOffset() {
    QVERIFY(open(1, QSize(800, 150)));
    ToolColumn* column = screen->toolColumn();
    QCOMPARE(column->maximumOffset(), 196 - 150);
    QTest::keyClick(screen.get(), Qt::Key_Down);
    QCOMPARE(column->scrollOffset(), 46); // clamped
    QTest::keyClick(screen.get(), Qt::Key_Up);
    QCOMPARE(column->scrollOffset(), 0);
    QTest::keyClick(screen.get(), Qt::Key_Down);
    screen->state()->searchMarkdown(QStringLiteral("apples"));
    click(QStringLiteral("leftArrowButton"));
    t->scheduler.advance(1000);
    screen->state()->goBack();

    QVERIFY(open(1, QSize(800, 150)));
    QCOMPARE(screen->toolColumn()->scrollOffset(), 46);
    QVERIFY(screen->state()->session().searchLog().isEmpty());
    QVERIFY(screen->state()->session().searchTerm().isEmpty());
    QVERIFY(screen->leftPane()->isVisible() && screen->rightPane()->isVisible());
    screen->state()->goBack();

    QVERIFY(open(2, QSize(800, 150)));
    QCOMPARE(screen->toolColumn()->scrollOffset(), 0);
}

void SubjectScreenTest::searchDialog_focusesKeepsQueryAndCloses() {
    QVERIFY(open(1));
    click(QStringLiteral("searchButton"));
    auto* dialog = screen->findChild<DocumentSearchDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->field()->hasFocus());
    QVERIFY(t->navigator.isTopmost(dialog));
    QCOMPARE(dialog->card()->geometry().top(), DocumentSearchDialog::kCardMargin);
    QCOMPARE(dialog->card()->width(), 1000 - 2 * DocumentSearchDialog::kCardMargin);
    QTest::keyClicks(dialog->field(), QStringLiteral("pe"));
    QTest::keyClick(dialog->field(), Qt::Key_Escape);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!screen->findChild<DocumentSearchDialog*>());
    QCOMPARE(t->navigator.depth(), 2);

    // The field shows the last query typed; a click outside the card closes it.
    click(QStringLiteral("searchButton"));
    dialog = screen->findChild<DocumentSearchDialog*>();
    QCOMPARE(dialog->field()->text(), QStringLiteral("pe"));
    QTest::mouseClick(dialog, Qt::LeftButton, {}, dialog->card()->geometry().center());
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(500, 600));
    QVERIFY(!dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(t->navigator.depth(), 2);
    QVERIFY(screen->state()->session().searchTerm().isEmpty());
}

void SubjectScreenTest::searchDialog_enterSearchesUntrimmedAfterTransition() {
    QVERIFY(open(1));
    click(QStringLiteral("searchButton"));
    auto* dialog = screen->findChild<DocumentSearchDialog*>();
    const int leftBuilds = screen->leftPane()->view()->rebuildCount();
    const int rightBuilds = screen->rightPane()->view()->rebuildCount();
    QTest::keyClicks(dialog->field(), QStringLiteral("Pears "));
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(screen->state()->session().searchTerm().isEmpty());
    t->scheduler.advance(1000);
    QCOMPARE(screen->state()->session().searchTerm(), QStringLiteral("Pears "));
    QVERIFY(screen->resultPanel()->isVisible());
    // The pane with the term highlights it, in a document made while the transition ran;
    // the other pane's text is unchanged and keeps its document.
    QVERIFY(
        screen->rightPane()->view()->document()->toPlainText().contains(QStringLiteral("pears ")));
    QCOMPARE(screen->rightPane()->view()->preparedCount(), 1);
    QCOMPARE(screen->rightPane()->view()->rebuildCount(), rightBuilds + 1);
    QCOMPARE(screen->leftPane()->view()->rebuildCount(), leftBuilds);
    QVERIFY(screen->state()->session().resultText().startsWith(
        QStringLiteral("\u2198\uFE0FPph: 1}, 2}")));
}

void SubjectScreenTest::resultPanel_centredWithinLimitsAndDragged() {
    QVERIFY(open(1));
    screen->state()->searchMarkdown(QStringLiteral("about"));
    ResultPanel* panel = screen->resultPanel();
    QVERIFY(panel->isVisible());
    QVERIFY(panel->cardGeometry().width() <= 400);
    QVERIFY(panel->cardGeometry().height() <= 490);
    QVERIFY(qAbs(panel->cardGeometry().center().x() - 500) <= 1);
    QVERIFY(qAbs(panel->cardGeometry().center().y() - 350) <= 1);
    // Hit lines show the emoji arrow, a space and the trimmed rest.
    const QTextDocument& doc = panel->document();
    QVERIFY(doc.begin().text().startsWith(QStringLiteral("\u2199\uFE0F Pph: 1}, 2}")));
    QVERIFY(doc.begin().next().text().startsWith(QStringLiteral("\u2198\uFE0F Pph: 1}")));

    // A short result: as small as its text.
    screen->state()->searchMarkdown(QStringLiteral("Paragraph 7 "));
    QVERIFY(panel->cardGeometry().width() < 200);

    const QPoint start = panel->mapToGlobal(panel->cardRect().center());
    const QPoint before = panel->pos();
    sendMouse(panel, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseMove, start + QPoint(-100, -50), Qt::LeftButton);
    sendMouse(panel, QEvent::MouseMove, start + QPoint(-1000, -500), Qt::LeftButton);
    sendMouse(panel, QEvent::MouseButtonRelease, start + QPoint(-1000, -500), Qt::NoButton);
    QCOMPARE(screen->state()->session().panelOffset(), QPointF(-1000, -500));
    QCOMPARE(panel->pos(), before + QPoint(-1000, -500));

    // Closing keeps the text; a new search with hits comes back centred.
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    screen->state()->searchMarkdown(QStringLiteral("Paragraph 7 "));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), before);

    // Limits follow the window.
    screen->state()->searchMarkdown(QStringLiteral("about"));
    screen->resize(500, 300);
    QVERIFY(panel->cardGeometry().width() <= 200);
    QVERIFY(panel->cardGeometry().height() <= 210);
}

void SubjectScreenTest::backArrow_copiesStatisticsAndCloses() {
    QVERIFY(open(1));
    screen->state()->searchMarkdown(QStringLiteral("Paragraph 3 "));
    screen->state()->searchMarkdown(QStringLiteral("zebra"));
    click(QStringLiteral("backButton"));
    QCOMPARE(t->clipboard.text, QStringLiteral("- Paragraph 3 :\n  \u2199\uFE0FPph: 3}\n  "
                                               "\u2198\uFE0FPph: 3}\n- zebra:\n  \u274C\n"));
    QCOMPARE(t->navigator.depth(), 1);
    QVERIFY(screen->state()->isDisposed());
}

void SubjectScreenTest::modalOverlay_takesKeysTapsAndSearches_data() {
    QTest::addColumn<bool>("searchDialog");
    QTest::newRow("loading dialog") << false;
    QTest::newRow("search dialog") << true;
}

void SubjectScreenTest::modalOverlay_takesKeysTapsAndSearches() {
    QFETCH(bool, searchDialog);
    QVERIFY(open(1, QSize(1000, 160)));
    // Something to copy, so that a back press that slipped through would show.
    screen->state()->searchMarkdown(QStringLiteral("pears"));
    if (searchDialog)
        click(QStringLiteral("searchButton"));
    else
        t->navigator.pushOverlay(Overlay::Loading);
    QObject* overlay = t->navigator.top();
    QVERIFY(overlay && overlay != screen->state());
    const int depth = t->navigator.depth();
    const qsizetype dialogs = screen->findChildren<DocumentSearchDialog*>().size();
    QVERIFY(screen->toolColumn()->maximumOffset() > 0);

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(screen.get(), key);
    // The buttons are pressed directly, as a screen reader's action would, past the barrier.
    for (const char* name : {"searchButton", "backButton", "rightArrowButton", "leftArrowButton"})
        screen->findChild<IconButton*>(QLatin1String(name))->click();
    screen->openSearchDialog();
    t->scheduler.advance(900);

    QCOMPARE(screen->leftPane()->scrollOffset(), 0);
    QCOMPARE(screen->rightPane()->scrollOffset(), 0);
    QCOMPARE(screen->toolColumn()->scrollOffset(), 0);
    QCOMPARE(t->navigator.depth(), depth);
    QCOMPARE(t->navigator.top(), overlay);
    QCOMPARE(screen->findChildren<DocumentSearchDialog*>().size(), dialogs);
    QVERIFY(t->clipboard.written.isEmpty());
    t->scheduler.advance(1000);
    QCOMPARE(screen->state()->leftPaneToggles() + screen->state()->rightPaneToggles(), 0);
    QVERIFY(!screen->state()->isDisposed());
}

void SubjectScreenTest::clips_preloadOnceAfterTheFirstFrame() {
    for (const QString& path : defaultClipPaths())
        t->assets.setBytes(path, "clip");
    QVERIFY(t->navigator.pushRoute(QStringLiteral("/subject1")));
    screen->resize(1000, 700);
    t->scheduler.runDue();
    // Built and laid out, but not drawn yet: no clip is read.
    const ClipPlayer& clips = screen->state()->clipPlayer();
    QVERIFY(clips.clipCache().isEmpty());

    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    screen->repaint();
    t->scheduler.runDue();
    QCOMPARE(clips.clipCache().size(), 240);
    QCOMPARE(clips.clipCache().value(QStringLiteral("assets/a240.mp3")), QByteArray("clip"));

    // Later frames read nothing again.
    t->log.lines.clear();
    screen->repaint();
    t->scheduler.runDue();
    QVERIFY(t->log.lines.isEmpty());
}

void SubjectScreenTest::clips_neverPreloadForAScreenClosedBeforeItsFirstFrame() {
    for (const QString& path : defaultClipPaths())
        t->assets.setBytes(path, "clip");
    QVERIFY(t->navigator.pushRoute(QStringLiteral("/subject1")));
    t->navigator.pop();
    screen->resize(1000, 700);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    screen->repaint();
    t->scheduler.runDue();
    QVERIFY(screen->state()->clipPlayer().clipCache().isEmpty());
}

void SubjectScreenTest::linkTap_goesToLinkDispatch() {
    QVERIFY(open(1));
    emit screen->leftPane()->view()->linkActivated(QStringLiteral("https://example.org/x"));
    QCOMPARE(t->urls.opened.size(), std::size_t(1));
    QCOMPARE(t->urls.opened[0], QUrl(QStringLiteral("https://example.org/x")));
}

void SubjectScreenTest::redrawWithoutChange_reusesDocuments() {
    QVERIFY(open(1));
    const int builds = screen->leftPane()->view()->rebuildCount();
    const int layouts = screen->leftPane()->view()->relayoutCount();
    screen->state()->dragPanel(QPointF(3, 4));
    screen->repaint();
    QCOMPARE(screen->leftPane()->view()->rebuildCount(), builds);
    QCOMPARE(screen->leftPane()->view()->relayoutCount(), layouts);
    screen->state()->searchMarkdown(QStringLiteral("apples"));
    QCOMPARE(screen->leftPane()->view()->rebuildCount(), builds + 1);
}

void SubjectScreenTest::copiesInARow_leaveOneMenu() {
    QVERIFY(open(1));
    const QStringList words{"one", "two", "three", "four", "five"};
    for (const QString& word : words) {
        t->clipboard.text = word;
        t->scheduler.advance(kClipboardPollMs);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto menus = screen->window()->findChildren<QMenu*>(QStringLiteral("lookupMenu"));
    QCOMPARE(menus.size(), 1);
    // The menu shown is the last copy's: its search looks up "five".
    menus.first()->findChild<QAction*>(QStringLiteral("lookupSearch"))->trigger();
    QCOMPARE(t->urls.opened.size(), std::size_t(1));
    QCOMPARE(t->urls.opened.front().toEncoded(), QByteArray("https://www.bing.com/search?q=five"));
}

int runSubjectScreenTests(int argc, char** argv) {
    SubjectScreenTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "subject_screen_test.moc"
