#include "bench/search/budget.h"
#include "markdown/markdown_view.h"
#include "reader/reader_pane.h"
#include "test_services.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>

// Budget: pressing a "TR" button redraws the screen with the new answer text (its key read,
// the right pane's document rebuilt, laid out and painted) within 30 ms (median), taken
// over the real answer texts of tests 1 to 19.
namespace {

QHash<QString, QString> realTexts() {
    QHash<QString, QString> texts;
    const QDir md(QStringLiteral(LUMIO_ASSET_MD_DIR));
    for (const QString& path : lumio::ContentRepository::mdFiles()) {
        QFile file(md.filePath(path.section(QLatin1Char('/'), -1)));
        if (file.open(QIODevice::ReadOnly))
            texts.insert(path, QString::fromUtf8(file.readAll()));
    }
    return texts;
}

void redrawAnswerText(benchmark::State& state) {
    lumio::test::TestServices world;
    world.loadContent(realTexts());
    lumio::AnswerSlots answers;
    QObject home;
    world.navigator.setRoot(&home);
    QWidget window;
    window.resize(1280, 800);
    auto* screen = new lumio::TestScreen(world.services, answers, &window);
    screen->resize(window.size());
    world.navigator.pushOverlay(screen->state());
    window.show();
    lumio::MarkdownView* view = screen->rightPane()->view();
    QWidget* viewport = view->viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        screen->state()->chooseAnswerText(n % lumio::kTestCount + 1);
        // Where the text begins, so that the painting draws it.
        view->verticalScrollBar()->setValue(view->insets().top());
        viewport->render(&frame);
        ++n;
    }
    state.counters["rebuilds"] = view->rebuildCount();
}

} // namespace

BENCHMARK(redrawAnswerText)->Unit(benchmark::kMillisecond)->Repetitions(9);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lumio::bench::runWithBudgets(argc, argv, {{"redrawAnswerText", 30.0}});
}
