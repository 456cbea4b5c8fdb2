#include "bench/search/lesson_text.h"
#include "bench/support/comparison.h"
#include "markdown/markdown_view.h"
#include "markdown/prepared_document.h"
#include "markdown/presentation.h"
#include "markdown/style_sheet.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_scheduler.h"
#include "reader/reader_pane.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

// After a search, both panes of a subject screen re-render with the new highlight (rebuild
// and lay out two 30 KB lessons at 622 px), against Qt importing and showing the same texts,
// interleaved (goals below). The screen makes the two documents during the search's loading
// transition, outside the timing here; the "prepared" comparisons time what is left after
// it, the re-render the learner waits for, the others the whole of the building.
namespace {

// A real lesson repeated up to `bytes`, so that tables, images and code weigh as they do.
QString lesson(const char* name, qsizetype bytes) {
    QFile file(QStringLiteral(LUMIO_ASSET_DIR "/md/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {}; // and the comparison fails: it measures real lessons or nothing
    const QString one = QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
    QString text;
    while (text.toUtf8().size() < bytes)
        text += one;
    return text;
}

// Goals, Lumio's median over Qt's: both panes re-rendered in at most the time Qt takes to
// import the same two texts and show them (real lessons: the figure learners meet); the
// synthetic lessons, plain running text, within 0.7 of it.
constexpr double kGoalRealLessons = 1.0;
constexpr double kGoalSyntheticLessons = 0.7;

constexpr QRect kLeftPane{3, 0, 622, 800};
constexpr QRect kRightPane{655, 0, 622, 800};

const QString& termOfRound(int round) {
    static const QString terms[] = {QStringLiteral("the"), QStringLiteral("weather")};
    return terms[round % 2];
}

// Both panes of a subject screen re-rendered with a new highlight, as after a search.
struct LumioPanes {
    LumioPanes() {
        host.resize(1280, 800);
        left.setGeometry(kLeftPane);
        right.setGeometry(kRightPane);
        host.show();
    }
    // What the screen does during the transition: both documents made, slice by slice.
    void prepare(const QString& leftText, const QString& rightText, const QString& term) {
        for (auto [pane, text] : {std::pair{&left, &leftText}, std::pair{&right, &rightText}}) {
            auto document = std::make_unique<lumio::PreparedDocument>(
                lumio::renderedText(*text, term, true), sheet, nullptr,
                lumio::ReaderPane::textWidthFor(pane->width()), lumio::ReaderPane::kSideInset);
            while (document->step()) {
            }
            pane->offerPrepared(std::move(document));
        }
    }
    void rerender(const QString& leftText, const QString& rightText, const QString& term) {
        left.setContent(lumio::renderedText(leftText, term, true), sheet);
        right.setContent(lumio::renderedText(rightText, term, true), sheet);
        benchmark::DoNotOptimize(left.view()->contentHeight());
        benchmark::DoNotOptimize(right.view()->contentHeight());
    }
    lumio::QtScheduler scheduler;
    lumio::QtClipboard clipboard{scheduler};
    QWidget host;
    lumio::ReaderPane left{scheduler, clipboard, nullptr, &host};
    lumio::ReaderPane right{scheduler, clipboard, nullptr, &host};
    const lumio::StyleSheet sheet = lumio::StyleSheet::subject(20);
};

// Qt's own way: each text imported by QTextDocument::setMarkdown and set on a QTextEdit of
// the pane's size, laid out in full.
struct QtPanes {
    QtPanes() {
        host.resize(1280, 800);
        left.setGeometry(kLeftPane);
        right.setGeometry(kRightPane);
        for (QTextEdit* edit : {&left, &right}) {
            edit->setReadOnly(true);
            edit->setFrameShape(QFrame::NoFrame);
        }
        host.show();
    }
    static void show(QTextEdit& edit, const QString& markdown) {
        auto* document = new QTextDocument(&edit);
        document->setMarkdown(markdown);
        // The edit's first document belongs to it and goes with setDocument; the ones set
        // here are the edit's children and are deleted once replaced.
        QTextDocument* old = edit.document();
        const bool setHere = old->parent() == &edit;
        edit.setDocument(document);
        if (setHere)
            delete old;
        benchmark::DoNotOptimize(document->size());
    }
    QWidget host;
    QTextEdit left{&host};
    QTextEdit right{&host};
};

void compareRerender(const char* name, double goal, std::function<QString()> leftText,
                     std::function<QString()> rightText, bool prepared = false) {
    lumio::bench::compare(
        {name, "QTextDocument::setMarkdown + QTextEdit::setDocument", goal, [=] {
             const QString left = leftText();
             const QString right = rightText();
             if (left.isEmpty() || right.isEmpty())
                 return lumio::bench::Sides::failure("the lessons could not be read");
             // Qt is given the very texts Lumio shows, highlight and all.
             const QStringList rendered[] = {{lumio::renderedText(left, termOfRound(0), true),
                                              lumio::renderedText(right, termOfRound(0), true)},
                                             {lumio::renderedText(left, termOfRound(1), true),
                                              lumio::renderedText(right, termOfRound(1), true)}};
             auto ours = std::make_shared<LumioPanes>();
             auto qt = std::make_shared<QtPanes>();
             auto lumioRound = std::make_shared<int>(0);
             auto qtRound = std::make_shared<int>(0);
             return lumio::bench::Sides{[=] {
                                            const QString& term = termOfRound((*lumioRound)++);
                                            if (prepared)
                                                ours->prepare(left, right, term);
                                            return lumio::bench::millisecondsOf(
                                                [&] { ours->rerender(left, right, term); });
                                        },
                                        [=] {
                                            const QStringList& texts = rendered[(*qtRound)++ % 2];
                                            return lumio::bench::millisecondsOf([&] {
                                                QtPanes::show(qt->left, texts[0]);
                                                QtPanes::show(qt->right, texts[1]);
                                            });
                                        }};
         }});
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    compareRerender(
        "rerenderRealLessons", kGoalRealLessons, [] { return lesson("Sub7_L.md", 30 * 1024); },
        [] { return lesson("Sub7_R.md", 30 * 1024); });
    compareRerender(
        "rerenderSyntheticLessons", kGoalSyntheticLessons,
        [] { return lumio::bench::lessonText(30 * 1024); },
        [] { return lumio::bench::lessonText(30 * 1024); });
    compareRerender(
        "rerenderPreparedRealLessons", kGoalRealLessons,
        [] { return lesson("Sub7_L.md", 30 * 1024); },
        [] { return lesson("Sub7_R.md", 30 * 1024); }, true);
    return lumio::bench::runComparisons(argc, argv);
}
