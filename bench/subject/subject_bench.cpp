// The subject screen's two frames, offscreen at the default window size, each against Qt's
// own way of showing the same texts, interleaved:
// - Opening: from the end of the loading transition to the end of the screen's first frame,
//   as a home link opens it: both panes' documents (two 30 KB lessons) made during the
//   transition, outside the timing, and complete in that frame (checked once), against two
//   QTextEdits importing the same texts with setMarkdown.
// - Preparing: the longest slice of making those documents while the transition runs (each
//   a turn of the event loop between two of its frames; at most 8 ms), against Qt importing
//   one of the lessons in one go with QTextDocument::setMarkdown and laying it out.
// - Preparing in the loop: two 100 KB lessons made for the screen as the transition's event
//   loop runs them, with Qt's own timers (its text layout lays out on a timer of its own,
//   each step twice the last): the longest turn of the loop, the longest wait a frame of
//   the transition can meet, against Qt importing one of them with setMarkdown and laying it
//   out in one go.
// - Scrolling: a pane holding a 100 KB lesson moves one key step (16 px) and repaints,
//   without laying the text out again, against a QTextEdit holding the same text.
#include "app/app_theme.h"
#include "bench/search/lesson_text.h"
#include "bench/support/comparison.h"
#include "bench_world.h"
#include "first_frame_check.h"
#include "markdown/markdown_view.h"
#include "markdown/prepared_document.h"
#include "markdown/presentation.h"
#include "reader/pane_preparation.h"
#include "reader/reader_pane.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

using lumio::bench::BenchWorld;

constexpr qsizetype kLessonBytes = 30 * 1024;
constexpr qsizetype kLongLessonBytes = 100 * 1024;
constexpr QSize kWindowSize{1280, 800};

// Goals, Lumio's median over Qt's. After the transition the screen only stands and paints:
// its frame is a fraction of Qt's import of the texts.
constexpr double kGoalOpenReal = 0.4;
constexpr double kGoalOpenSynthetic = 0.4;
constexpr double kGoalPrepareSlice = 0.5;
constexpr double kGoalPrepareLongTurn = 0.1;
constexpr double kGoalScrollReal = 1.0;
constexpr double kGoalScrollSynthetic = 1.0;

const QString kAssetDir = QStringLiteral(LUMIO_ASSET_DIR);

const lumio::SubjectEntry& benchEntry() {
    return *lumio::SubjectCatalogue::find(7);
}

QString realLesson(const char* name, qsizetype bytes) {
    return lumio::bench::lessonOfSize(kAssetDir, QString::fromLatin1(name), bytes);
}

// Lets the window system and deferred deletions catch up between frames.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The top-level window screens are built in, shown and exposed before anything is timed.
class BenchWindow final {
public:
    BenchWindow() {
        widget.resize(kWindowSize);
        widget.show();
        settle();
    }
    QWidget widget;
};

// What a home link starts as the transition begins: the screen's documents, made a slice
// per turn of the event loop, done long before the transition's second is over.
std::unique_ptr<lumio::PanePreparation> prepareScreen(BenchWorld& world, QWidget& window) {
    auto prepared = lumio::SubjectScreen::prepare(world.services, benchEntry(), window.size());
    while (!prepared->isDone())
        QCoreApplication::processEvents();
    return prepared;
}

// What a route does after the transition: the screen is built over the window, takes the
// documents made during it (when there are some), is shown, and the window draws its next
// frame at once.
lumio::SubjectScreen* openScreen(BenchWorld& world, QWidget& window,
                                 lumio::PanePreparation* prepared,
                                 lumio::bench::FirstFrameCheck** check = nullptr) {
    auto* screen = new lumio::SubjectScreen(world.services, benchEntry(), world.offsets, &window);
    if (prepared)
        screen->offerPrepared(*prepared);
    if (check)
        *check = new lumio::bench::FirstFrameCheck(*screen);
    screen->setGeometry(window.rect());
    screen->show();
    window.repaint();
    return screen;
}

// Once per comparison, outside the timing: is the first frame the complete screen? Empty
// when it is; otherwise what was wrong.
QString firstFrameFault(const char* name, BenchWorld& world, QWidget& window) {
    lumio::bench::FirstFrameCheck* check = nullptr;
    const auto prepared = prepareScreen(world, window);
    lumio::SubjectScreen* screen = openScreen(world, window, prepared.get(), &check);
    QString verdict = check->verdict();
    for (lumio::ReaderPane* pane : {screen->leftPane(), screen->rightPane()}) {
        if (pane->view()->preparedCount() != 1)
            verdict += QStringLiteral(" a pane built its own document after the transition");
    }
    delete check;
    delete screen;
    settle();
    if (verdict.isEmpty())
        std::printf("FIRST FRAME %s: both panes made during the transition, complete in the "
                    "first frame\n",
                    name);
    else
        std::printf("FIRST FRAME %s: %s\n", name, qPrintable(verdict));
    return verdict;
}

// Qt's own way of showing two texts side by side: two QTextEdits of the panes' size in a
// window of the same size, each importing its text with setMarkdown, drawn at once.
struct QtTwoTexts {
    QtTwoTexts() {
        window.resize(kWindowSize);
        window.show();
        settle();
    }
    double open(const QString& left, const QString& right) {
        QWidget* screen = nullptr;
        const double ms = lumio::bench::millisecondsOf([&] {
            screen = new QWidget(&window);
            screen->setGeometry(window.rect());
            const int half = kWindowSize.width() / 2;
            for (const auto& [x, text] : {std::pair{0, &left}, std::pair{half, &right}}) {
                auto* edit = new QTextEdit(screen);
                edit->setReadOnly(true);
                edit->setGeometry(x, 0, half, kWindowSize.height());
                edit->setMarkdown(*text);
            }
            screen->show();
            window.repaint();
        });
        delete screen;
        settle();
        return ms;
    }
    QWidget window;
};

void compareOpening(const char* name, double goal, std::function<QString()> leftText,
                    std::function<QString()> rightText) {
    lumio::bench::compare(
        {name, "two QTextEdits with setMarkdown, shown", goal, [=] {
             const QString left = leftText();
             const QString right = rightText();
             if (left.isEmpty() || right.isEmpty())
                 return lumio::bench::Sides::failure("the lessons could not be read");
             auto world = std::make_shared<BenchWorld>(kAssetDir);
             if (!world->load(benchEntry().leftPath, left, benchEntry().rightPath, right))
                 return lumio::bench::Sides::failure("the texts could not be preloaded");
             auto window = std::make_shared<BenchWindow>();
             const QString fault = firstFrameFault(name, *world, window->widget);
             if (!fault.isEmpty())
                 return lumio::bench::Sides::failure("a pane was not complete in the first frame");
             auto qt = std::make_shared<QtTwoTexts>();
             return lumio::bench::Sides{
                 [=] {
                     lumio::SubjectScreen* screen = nullptr;
                     const auto prepared = prepareScreen(*world, window->widget);
                     const double ms = lumio::bench::millisecondsOf(
                         [&] { screen = openScreen(*world, window->widget, prepared.get()); });
                     delete screen;
                     settle();
                     return ms;
                 },
                 [=] { return qt->open(left, right); }};
         }});
}

// Qt's own way of making a pane document: QTextDocument importing the lesson with
// setMarkdown and laying it out, all in one go.
double qtImportInOneGo(const QString& text, double width) {
    return lumio::bench::millisecondsOf([&] {
        QTextDocument document;
        document.setTextWidth(width);
        document.setMarkdown(text);
        document.size();
    });
}

// The longest step of making one lesson's pane document: its parse, a slice of its build or
// of its layout; against Qt importing the same lesson and laying it out, all in one go.
void comparePreparing(const char* name, double goal, std::function<QString()> lesson) {
    lumio::bench::compare(
        {name, "QTextDocument::setMarkdown + layout, in one go", goal, [=] {
             const QString text = lesson();
             if (text.isEmpty())
                 return lumio::bench::Sides::failure("the lesson could not be read");
             auto world = std::make_shared<BenchWorld>(kAssetDir);
             const lumio::StyleSheet sheet =
                 lumio::StyleSheet::subject(lumio::SubjectState::kShownFontSize);
             const double width = lumio::ReaderPane::textWidthFor(kWindowSize.width() / 2);
             const QString rendered = lumio::renderedText(text, QString(), true);
             return lumio::bench::Sides{
                 [=] {
                     lumio::PreparedDocument document(rendered, sheet, &world->assets, width,
                                                      lumio::ReaderPane::kSideInset);
                     double longest = 0;
                     for (bool more = true; more;) {
                         longest = std::max(longest, lumio::bench::millisecondsOf(
                                                         [&] { more = document.step(); }));
                     }
                     return longest;
                 },
                 [=] { return qtImportInOneGo(text, width); }};
         }});
}

// The longest turn of the event loop while both panes' documents are made, as the transition
// runs them: one slice per turn through the real scheduler, Qt's timers firing between them.
double longestPreparationTurn(BenchWorld& world, const QSize& windowSize) {
    auto prepared = lumio::SubjectScreen::prepare(world.services, benchEntry(), windowSize);
    double longest = 0;
    QElapsedTimer clock;
    clock.start();
    // On after the last slice for as long as a 60 Hz frame, for a timer step still due.
    qint64 doneAt = -1;
    while (doneAt < 0 || clock.elapsed() - doneAt < 17) {
        longest = std::max(longest, lumio::bench::millisecondsOf([] {
                               QCoreApplication::processEvents(QEventLoop::AllEvents);
                           }));
        if (doneAt < 0 && prepared->isDone())
            doneAt = clock.elapsed();
    }
    return longest;
}

void comparePreparingInTheLoop(const char* name, double goal, std::function<QString()> lesson) {
    lumio::bench::compare(
        {name, "QTextDocument::setMarkdown + layout, in one go", goal,
         [=] {
             const QString text = lesson();
             if (text.isEmpty())
                 return lumio::bench::Sides::failure("the lesson could not be read");
             auto world = std::make_shared<BenchWorld>(kAssetDir);
             if (!world->load(benchEntry().leftPath, text, benchEntry().rightPath, text))
                 return lumio::bench::Sides::failure("the texts could not be preloaded");
             const double width = lumio::ReaderPane::textWidthFor(kWindowSize.width() / 2);
             return lumio::bench::Sides{[=] { return longestPreparationTurn(*world, kWindowSize); },
                                        [=] { return qtImportInOneGo(text, width); }};
         },
         7});
}

// Where the n-th step of a scroll comparison starts: spread over the whole text, so that
// the steps together pass its tables and pictures as well as its running text.
int stepStart(int n, int top, int maximum) {
    const int span = std::max(1, maximum - top - lumio::ReaderPane::kKeyStep);
    return top + static_cast<int>((static_cast<long long>(n) * 7919) % span);
}

// One key step (16 px) of a pane, painted at once, from a place further down each time.
struct LumioScroll {
    explicit LumioScroll(const QString& text)
        : world(kAssetDir) {
        ok = world.load(benchEntry().leftPath, text, benchEntry().rightPath, text);
        screen = openScreen(world, window.widget, nullptr);
        settle();
        view = screen->leftPane()->view();
        top = screen->leftPane()->topInset();
        relayouts = view->relayoutCount();
    }
    ~LumioScroll() { delete screen; }
    double step() {
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(stepStart(n++, top, bar->maximum()));
        view->viewport()->repaint();
        const double ms = lumio::bench::millisecondsOf([&] {
            bar->setValue(bar->value() + lumio::ReaderPane::kKeyStep);
            view->viewport()->repaint();
        });
        // Scrolling never lays the text out again; a step that did fails the comparison.
        return view->relayoutCount() == relayouts ? ms : -1;
    }
    BenchWorld world;
    BenchWindow window;
    lumio::SubjectScreen* screen = nullptr;
    lumio::MarkdownView* view = nullptr;
    bool ok = false;
    int top = 0;
    int relayouts = 0;
    int n = 0;
};

// Qt's own way: a QTextEdit of the pane's size holding the same text, stepped the same way.
struct QtScroll {
    explicit QtScroll(const QString& text) {
        window.resize(kWindowSize);
        edit.setGeometry(0, 0, kWindowSize.width() / 2, kWindowSize.height());
        edit.setReadOnly(true);
        edit.setMarkdown(text);
        window.show();
        settle();
    }
    double step() {
        QScrollBar* bar = edit.verticalScrollBar();
        bar->setValue(stepStart(n++, 0, bar->maximum()));
        edit.viewport()->repaint();
        return lumio::bench::millisecondsOf([&] {
            bar->setValue(bar->value() + lumio::ReaderPane::kKeyStep);
            edit.viewport()->repaint();
        });
    }
    QWidget window;
    QTextEdit edit{&window};
    int n = 0;
};

void compareScroll(const char* name, double goal, std::function<QString()> lesson) {
    lumio::bench::compare(
        {name, "QTextEdit with setMarkdown, the same step", goal,
         [=] {
             const QString text = lesson();
             if (text.isEmpty())
                 return lumio::bench::Sides::failure("no lesson to scroll");
             auto ours = std::make_shared<LumioScroll>(text);
             if (!ours->ok)
                 return lumio::bench::Sides::failure("the texts could not be preloaded");
             if (ours->view->verticalScrollBar()->maximum() <=
                 ours->top + lumio::ReaderPane::kKeyStep)
                 return lumio::bench::Sides::failure("the lesson is shorter than the pane");
             auto qt = std::make_shared<QtScroll>(text);
             return lumio::bench::Sides{[=] { return ours->step(); }, [=] { return qt->step(); }};
         },
         200});
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumio::bench::QuietLog log;
    // The application's style and emoji font, so that text is shaped as it is for a reader.
    lumio::applyTheme(app, kAssetDir, log);
    compareOpening(
        "openSubjectRealLessons", kGoalOpenReal,
        [] { return realLesson("Sub7_L.md", kLessonBytes); },
        [] { return realLesson("Sub7_R.md", kLessonBytes); });
    compareOpening(
        "openSubjectSyntheticLessons", kGoalOpenSynthetic,
        [] { return lumio::bench::lessonText(kLessonBytes); },
        [] { return lumio::bench::lessonText(kLessonBytes); });
    comparePreparing("prepareSubjectRealLesson", kGoalPrepareSlice,
                     [] { return realLesson("Sub7_L.md", kLessonBytes); });
    comparePreparingInTheLoop("prepareSubjectLongLessonsInTheLoop", kGoalPrepareLongTurn,
                              [] { return realLesson("Sub7_L.md", kLongLessonBytes); });
    compareScroll("scrollRealLesson", kGoalScrollReal,
                  [] { return realLesson("Sub7_L.md", kLongLessonBytes); });
    compareScroll("scrollSyntheticLesson", kGoalScrollSynthetic,
                  [] { return lumio::bench::lessonText(kLongLessonBytes); });
    return lumio::bench::runComparisons(argc, argv);
}
