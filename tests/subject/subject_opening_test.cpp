#include "app/screen_table.h"
#include "home/main_app.h"
#include "home/main_app_state.h"
#include "markdown/markdown_view.h"
#include "reader/reader_pane.h"
#include "reader/tool_column.h"
#include "shell/main_window.h"
#include "subject/subject_screen.h"
#include "test_main.h"
#include "test_services.h"

#include <QApplication>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextDocument>

using namespace lumio;
using lumio::test::TestServices;

namespace {

QString lesson(const QString& name, int paragraphs = 120) {
    QString text;
    for (int n = 1; n <= paragraphs; ++n)
        text += QStringLiteral("%1} %2, a paragraph long enough to wrap in a pane of the "
                               "window, with **some** words [linked](https://example.org).\n\n")
                    .arg(n)
                    .arg(name);
    return text;
}

// The frames a window draws: each update request that paints something is one, with the
// widgets it painted and, for each scroll bar, the range and page it was painted with.
class FrameRecorder final : public QObject {
public:
    explicit FrameRecorder(QWidget& window)
        : window_(window) {
        qApp->installEventFilter(this);
    }
    ~FrameRecorder() override { qApp->removeEventFilter(this); }

    struct Frame {
        QSet<const QWidget*> painted;
        QHash<const QScrollBar*, QString> bars;
    };
    std::vector<Frame> frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::UpdateRequest) {
            opened_ = false;
        } else if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || widget->window() != &window_)
                return false;
            if (!opened_) {
                frames.emplace_back();
                opened_ = true;
            }
            frames.back().painted.insert(widget);
            if (const auto* bar = qobject_cast<const QScrollBar*>(widget))
                frames.back().bars.insert(bar, barState(*bar));
        }
        return false;
    }

public:
    static QString barState(const QScrollBar& bar) {
        return QStringLiteral("%1..%2 page %3 at %4 in %5 px")
            .arg(bar.minimum())
            .arg(bar.maximum())
            .arg(bar.pageStep())
            .arg(bar.value())
            .arg(bar.height());
    }

private:
    QWidget& window_;
    bool opened_ = false;
};

} // namespace

// Opening a subject from the home page as the application does: the documents of both panes
// are made while the loading transition runs, so the screen that follows it builds none.
class SubjectOpeningTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void homeLink_screenTakesDocumentsMadeDuringTransition_data();
    void homeLink_screenTakesDocumentsMadeDuringTransition();
    void anotherRoute_buildsItsOwnDocuments();
    void homeLink_firstFrameAfterTransitionIsTheLast_data();
    void homeLink_firstFrameAfterTransitionIsTheLast();
    void backArrow_homePageFrameIsTheLast();

private:
    SubjectScreen* currentSubject() const {
        return qobject_cast<SubjectScreen*>(window->currentScreen());
    }

    std::unique_ptr<TestServices> ts;
    std::unique_ptr<ScreenTable> screens;
    std::unique_ptr<MainWindow> window;
    MainApp* home = nullptr;
};

void SubjectOpeningTest::init() {
    ts = std::make_unique<TestServices>();
    QHash<QString, QString> texts;
    texts.insert(QStringLiteral("assets/md/Sub1_L.md"), lesson(QStringLiteral("Left one")));
    texts.insert(QStringLiteral("assets/md/Sub1_R.md"), lesson(QStringLiteral("Right one")));
    texts.insert(QStringLiteral("assets/md/Sub2_L.md"), lesson(QStringLiteral("Left two")));
    // Two lessons of about 30 KB, each prepared in many slices.
    texts.insert(QStringLiteral("assets/md/Sub3_L.md"), lesson(QStringLiteral("Left three"), 260));
    texts.insert(QStringLiteral("assets/md/Sub3_R.md"), lesson(QStringLiteral("Right three"), 260));
    ts->loadContent(texts);
    ts->assets.setText(MainAppState::homeTextPath(), QStringLiteral("[Food](subject1)\n"));
    screens = std::make_unique<ScreenTable>();
    window = std::make_unique<MainWindow>(ts->services, ts->notices, screens->maker());
    window->setScreenPreparer(screens->preparer());
    const BuiltScreen built = screens->makeHome(ts->services, window->screenHost());
    home = qobject_cast<MainApp*>(built.widget);
    window->setHome(built);
}

void SubjectOpeningTest::cleanup() {
    window.reset();
    screens.reset();
    ts.reset();
}

void SubjectOpeningTest::homeLink_screenTakesDocumentsMadeDuringTransition_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("default window") << QSize(1280, 800);
    QTest::newRow("odd width, panes of unequal width") << QSize(1001, 651);
    QTest::newRow("smallest window") << QSize(800, 560);
}

void SubjectOpeningTest::homeLink_screenTakesDocumentsMadeDuringTransition() {
    QFETCH(QSize, size);
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ts->scheduler.runDue();

    home->state()->handleMarkdownLink(QStringLiteral("subject1"));
    ts->scheduler.advance(999);
    QCOMPARE(window->screenCount(), 1); // still the transition
    // The screen's widgets are made meanwhile, hidden; its state waits for the route.
    const auto madeAhead = window->findChildren<SubjectScreen*>();
    QCOMPARE(madeAhead.size(), 1);
    QVERIFY(!madeAhead.front()->isVisible());
    QVERIFY(!madeAhead.front()->state());
    ts->scheduler.advance(1);
    SubjectScreen* screen = currentSubject();
    QVERIFY(screen);
    QCOMPARE(screen, madeAhead.front());
    QVERIFY(screen->state());
    screen->repaint();
    for (ReaderPane* pane : {screen->leftPane(), screen->rightPane()}) {
        const MarkdownView* view = pane->view();
        QCOMPARE(view->rebuildCount(), 1);
        // Taken, so laid out at the width the pane has: nothing was built after the wait.
        QCOMPARE(view->preparedCount(), 1);
        QCOMPARE(view->document()->textWidth(),
                 double(view->viewport()->width() - 2 * ReaderPane::kSideInset));
        QVERIFY(view->document()->toPlainText().contains(QStringLiteral("120} ")));
    }
    QVERIFY(screen->leftPane()->view()->document()->toPlainText().contains("Left one"));
    QVERIFY(screen->rightPane()->view()->document()->toPlainText().contains("Right one"));
    // Scrolling to the text and through it lays nothing out again.
    MarkdownView* left = screen->leftPane()->view();
    const int layouts = left->relayoutCount();
    for (int offset = 0; offset <= left->verticalScrollBar()->maximum(); offset += 300) {
        left->verticalScrollBar()->setValue(offset);
        left->viewport()->repaint();
    }
    QCOMPARE(left->relayoutCount(), layouts);
}

void SubjectOpeningTest::anotherRoute_buildsItsOwnDocuments() {
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ts->navigator.prepareRoute(QStringLiteral("/subject1"));
    ts->scheduler.runDue();
    QVERIFY(ts->navigator.pushRoute(QStringLiteral("/subject2")));
    SubjectScreen* screen = currentSubject();
    QVERIFY(screen);
    screen->repaint();
    const MarkdownView* left = screen->leftPane()->view();
    QCOMPARE(left->preparedCount(), 0);
    QVERIFY(left->document()->toPlainText().contains(QStringLiteral("Left two")));
}

namespace {

// Runs what the event loop and the scheduler have pending, deferred deletions and the
// screen's clip preloading included, until nothing is left.
void settle(TestServices& ts) {
    // In the order of the application's loop: what was posted first (a frame) comes first.
    for (int i = 0; i < 300; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ts.scheduler.runDue();
    }
}

} // namespace

void SubjectOpeningTest::homeLink_firstFrameAfterTransitionIsTheLast_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("two short lessons") << QStringLiteral("subject1");
    QTest::newRow("two lessons of 30 KB") << QStringLiteral("subject3");
}

void SubjectOpeningTest::homeLink_firstFrameAfterTransitionIsTheLast() {
    QFETCH(QString, target);
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    home->state()->handleMarkdownLink(target);
    ts->scheduler.advance(999);
    settle(*ts); // the transition's frames, and the documents made meanwhile

    FrameRecorder recorder(*window);
    ts->scheduler.advance(1);
    settle(*ts);
    SubjectScreen* screen = currentSubject();
    QVERIFY(screen);
    QVERIFY(screen->leftPane()->view()->document()->toPlainText().contains(
        target == QLatin1String("subject3") ? QStringLiteral("260} Left three")
                                            : QStringLiteral("120} Left one")));
    // One frame, the whole screen at once: nothing is drawn again once the dialog has gone.
    QCOMPARE(recorder.frames.size(), size_t(1));
    const FrameRecorder::Frame& frame = recorder.frames.front();
    QVERIFY(frame.painted.contains(static_cast<const QWidget*>(screen)));
    QVERIFY(frame.painted.contains(screen->findChild<QWidget*>(QStringLiteral("searchButton"))));
    for (ReaderPane* pane : {screen->leftPane(), screen->rightPane()}) {
        const QScrollBar* bar = pane->view()->verticalScrollBar();
        QVERIFY(frame.painted.contains(pane->view()->viewport()));
        QVERIFY(frame.bars.contains(bar));
        // Painted with the range and handle it keeps.
        QCOMPARE(frame.bars.value(bar), FrameRecorder::barState(*bar));
        QVERIFY(bar->maximum() > window->height());
    }
}

void SubjectOpeningTest::backArrow_homePageFrameIsTheLast() {
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    home->state()->handleMarkdownLink(QStringLiteral("subject1"));
    ts->scheduler.advance(1000);
    settle(*ts);
    SubjectScreen* screen = currentSubject();
    QVERIFY(screen);

    FrameRecorder recorder(*window);
    QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("backButton")), Qt::LeftButton);
    settle(*ts);
    QCOMPARE(window->currentScreen(), static_cast<QWidget*>(home));
    // The press shows on the button; then the home page comes, once.
    const auto homeFrames =
        std::count_if(recorder.frames.begin(), recorder.frames.end(), [this](const auto& frame) {
            return frame.painted.contains(static_cast<const QWidget*>(home));
        });
    QCOMPARE(homeFrames, 1);
}

int runSubjectOpeningTests(int argc, char** argv) {
    SubjectOpeningTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "subject_opening_test.moc"
