// The subject screen's two frame budgets, offscreen at the default window size:
// - Opening: from building the screen to the end of its first frame, both panes' documents
//   (two 30 KB lessons) built and laid out before that frame; at most 30 ms (median).
// - Scrolling: a pane holding a 100 KB lesson moves one key step (16 px) and repaints,
//   without laying the text out again; at most 8 ms (median).
#include "app/app_theme.h"
#include "bench/search/budget.h"
#include "bench/search/lesson_text.h"
#include "bench_world.h"
#include "first_frame_check.h"
#include "markdown/markdown_view.h"
#include "reader/reader_pane.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <cstdio>
#include <set>

namespace {

using lumio::bench::BenchWorld;

constexpr qsizetype kLessonBytes = 30 * 1024;
constexpr qsizetype kLongLessonBytes = 100 * 1024;
constexpr QSize kWindowSize{1280, 800};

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

// What a route does after the transition: the screen is built over the window and shown,
// and the window draws its next frame at once.
lumio::SubjectScreen* openScreen(BenchWorld& world, QWidget& window,
                                 lumio::bench::FirstFrameCheck** check = nullptr) {
    auto* screen = new lumio::SubjectScreen(world.services, benchEntry(), world.offsets, &window);
    if (check)
        *check = new lumio::bench::FirstFrameCheck(*screen);
    screen->setGeometry(window.rect());
    screen->show();
    window.repaint();
    return screen;
}

// Once per benchmark, outside the timing: is the first frame the complete screen?
bool firstFrameComplete(benchmark::State& state, const char* name, BenchWorld& world,
                        QWidget& window) {
    lumio::bench::FirstFrameCheck* check = nullptr;
    lumio::SubjectScreen* screen = openScreen(world, window, &check);
    const QString verdict = check->verdict();
    delete check;
    delete screen;
    settle();
    static std::set<std::string> reported;
    if (!verdict.isEmpty()) {
        std::printf("FIRST FRAME %s: %s\n", name, qPrintable(verdict));
        state.SkipWithError("a pane was not complete in the first frame");
        return false;
    }
    if (reported.insert(name).second)
        std::printf("FIRST FRAME %s: both panes built and laid out before their first paint\n",
                    name);
    return true;
}

void openSubject(benchmark::State& state, const char* name, const QString& left,
                 const QString& right) {
    BenchWorld world(kAssetDir);
    if (!world.load(benchEntry().leftPath, left, benchEntry().rightPath, right)) {
        state.SkipWithError("the texts could not be preloaded");
        return;
    }
    BenchWindow window;
    if (!firstFrameComplete(state, name, world, window.widget))
        return;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        lumio::SubjectScreen* screen = openScreen(world, window.widget);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        delete screen;
        settle();
    }
}

void openSubjectRealLessons(benchmark::State& state) {
    openSubject(state, "openSubjectRealLessons", realLesson("Sub7_L.md", kLessonBytes),
                realLesson("Sub7_R.md", kLessonBytes));
}

void openSubjectSyntheticLessons(benchmark::State& state) {
    const QString text = lumio::bench::lessonText(kLessonBytes);
    openSubject(state, "openSubjectSyntheticLessons", text, text);
}

// Key steps through the left pane, down to the end and back up, each painted at once.
void scrollLesson(benchmark::State& state, const QString& text) {
    BenchWorld world(kAssetDir);
    if (!world.load(benchEntry().leftPath, text, benchEntry().rightPath, text)) {
        state.SkipWithError("the texts could not be preloaded");
        return;
    }
    BenchWindow window;
    lumio::SubjectScreen* screen = openScreen(world, window.widget);
    settle();
    lumio::ReaderPane* pane = screen->leftPane();
    lumio::MarkdownView* view = pane->view();
    QScrollBar* bar = view->verticalScrollBar();
    // The text begins one window height down; the steps move through the text itself.
    const int top = pane->topInset();
    if (bar->maximum() <= top + lumio::ReaderPane::kKeyStep) {
        state.SkipWithError("the lesson is shorter than the pane");
        delete screen;
        return;
    }
    // Each run starts a fifth further down than the one before, so that the runs together
    // step through the whole lesson, its tables and pictures as well as its running text.
    static int repetition = 0;
    const int span = bar->maximum() - top;
    bar->setValue(top + span * (repetition++ % 5) / 5);
    window.widget.repaint();
    const int relayouts = view->relayoutCount();
    int step = lumio::ReaderPane::kKeyStep;
    for (auto _ : state) {
        const int next = bar->value() + step;
        if (next > bar->maximum() || next < top)
            step = -step;
        bar->setValue(bar->value() + step);
        view->viewport()->repaint();
    }
    state.counters["relayouts"] = view->relayoutCount() - relayouts;
    if (view->relayoutCount() != relayouts)
        state.SkipWithError("scrolling laid the lesson out again");
    delete screen;
}

void scrollRealLesson(benchmark::State& state) {
    scrollLesson(state, realLesson("Sub7_L.md", kLongLessonBytes));
}

void scrollSyntheticLesson(benchmark::State& state) {
    scrollLesson(state, lumio::bench::lessonText(kLongLessonBytes));
}

} // namespace

BENCHMARK(openSubjectRealLessons)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(openSubjectSyntheticLessons)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK(scrollRealLesson)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(scrollSyntheticLesson)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumio::bench::QuietLog log;
    // The application's style and emoji font, so that text is shaped as it is for a reader.
    lumio::applyTheme(app, kAssetDir, log);
    return lumio::bench::runWithBudgets(argc, argv,
                                        {{"openSubjectRealLessons", 30.0},
                                         {"openSubjectSyntheticLessons", 30.0},
                                         {"scrollRealLesson", 8.0},
                                         {"scrollSyntheticLesson", 8.0}});
}
