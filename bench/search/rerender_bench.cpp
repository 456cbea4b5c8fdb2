#include "bench/search/budget.h"
#include "bench/search/lesson_text.h"
#include "markdown/markdown_view.h"
#include "markdown/presentation.h"
#include "markdown/style_sheet.h"
#include "platform/qt_scheduler.h"
#include "reader/reader_pane.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>

// Budget: after a search, both panes of a subject screen re-render with the new highlight
// (rebuild and lay out two 30 KB lessons at 620 px) in at most 30 ms (median).
namespace {

// A real lesson repeated up to `bytes`, so that tables, images and code weigh as they do.
QString lesson(const char* name, qsizetype bytes) {
    QFile file(QStringLiteral(LUMIO_ASSET_DIR "/md/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return lumio::bench::lessonText(bytes);
    const QString one = QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
    QString text;
    while (text.toUtf8().size() < bytes)
        text += one;
    return text;
}

void rerenderBothPanes(benchmark::State& state, const QString& left, const QString& right) {
    lumio::QtScheduler scheduler;
    QWidget host;
    host.resize(1280, 800);
    lumio::ReaderPane leftPane(scheduler, nullptr, &host);
    lumio::ReaderPane rightPane(scheduler, nullptr, &host);
    leftPane.setGeometry(3, 0, 622, 800);
    rightPane.setGeometry(655, 0, 622, 800);
    host.show();
    const lumio::StyleSheet sheet = lumio::StyleSheet::subject(20);
    const QString terms[] = {QStringLiteral("the"), QStringLiteral("weather")};
    int i = 0;
    for (auto _ : state) {
        const QString& term = terms[i++ % 2];
        leftPane.setContent(lumio::renderedText(left, term, true), sheet);
        rightPane.setContent(lumio::renderedText(right, term, true), sheet);
        benchmark::DoNotOptimize(leftPane.view()->contentHeight());
        benchmark::DoNotOptimize(rightPane.view()->contentHeight());
    }
}

void rerenderSyntheticLessons(benchmark::State& state) {
    const QString text = lumio::bench::lessonText(30 * 1024);
    rerenderBothPanes(state, text, text);
}

void rerenderRealLessons(benchmark::State& state) {
    rerenderBothPanes(state, lesson("Sub7_L.md", 30 * 1024), lesson("Sub7_R.md", 30 * 1024));
}

} // namespace

BENCHMARK(rerenderSyntheticLessons)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(rerenderRealLessons)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lumio::bench::runWithBudgets(
        argc, argv, {{"rerenderSyntheticLessons", 30.0}, {"rerenderRealLessons", 30.0}});
}
