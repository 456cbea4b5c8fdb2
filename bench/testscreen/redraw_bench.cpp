#include "bench/support/comparison.h"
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
#include <QTextEdit>
#include <memory>

// Pressing a "TR" button redraws the screen with the new answer text (its key read, the
// right pane's document rebuilt, laid out and painted), over the real answer texts of tests
// 1 to 19, against a QTextEdit importing and painting the same texts, interleaved.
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

// Goal, Lumio's median over Qt's: the redraw within three quarters of the time Qt takes to
// import the same answer text and paint it.
constexpr double kGoalRedraw = 0.75;

struct LumioTestScreen {
    LumioTestScreen() {
        world.loadContent(realTexts());
        world.navigator.setRoot(&home);
        window.resize(1280, 800);
        screen = new lumio::TestScreen(world.services, answers, &window);
        screen->resize(window.size());
        world.navigator.pushOverlay(screen->state());
        window.show();
    }
    void redraw(int test) {
        screen->state()->chooseAnswerText(test);
        lumio::MarkdownView* view = screen->rightPane()->view();
        // Where the text begins, so that the painting draws it.
        view->verticalScrollBar()->setValue(view->insets().top());
        if (frame.size() != view->viewport()->size())
            frame = QImage(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        view->viewport()->render(&frame);
    }
    lumio::test::TestServices world;
    lumio::AnswerSlots answers;
    QObject home;
    QWidget window;
    lumio::TestScreen* screen = nullptr;
    QImage frame;
};

// Qt's own way: a QTextEdit of the right pane's size imports the answer text and paints it.
struct QtAnswerPane {
    QtAnswerPane() {
        window.resize(1280, 800);
        edit.setGeometry(655, 0, 622, 800);
        edit.setReadOnly(true);
        window.show();
        frame = QImage(edit.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void redraw(const QString& text) {
        edit.setMarkdown(text);
        edit.viewport()->render(&frame);
    }
    QWidget window;
    QTextEdit edit{&window};
    QImage frame;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumio::bench::compare(
        {"redrawAnswerText", "QTextEdit::setMarkdown + paint", kGoalRedraw, [] {
             const QHash<QString, QString> texts = realTexts();
             QStringList answerTexts;
             for (int n = 1; n <= lumio::kTestCount; ++n)
                 answerTexts << texts.value(QStringLiteral("assets/md/Test%1_R.md").arg(n));
             if (answerTexts.contains(QString()))
                 return lumio::bench::Sides::failure("the answer texts could not be read");
             auto ours = std::make_shared<LumioTestScreen>();
             auto qt = std::make_shared<QtAnswerPane>();
             auto next = std::make_shared<int>(0);
             auto qtNext = std::make_shared<int>(0);
             return lumio::bench::Sides{
                 [=] {
                     const int test = (*next)++ % lumio::kTestCount + 1;
                     return lumio::bench::millisecondsOf([&] { ours->redraw(test); });
                 },
                 [=] {
                     const QString& text = answerTexts.at((*qtNext)++ % lumio::kTestCount);
                     return lumio::bench::millisecondsOf([&] { qt->redraw(text); });
                 }};
         }});
    return lumio::bench::runComparisons(argc, argv);
}
