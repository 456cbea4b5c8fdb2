#include "markdown/markdown_view.h"
#include "pathological_texts.h"
#include "reader/column_offsets.h"
#include "reader/reader_pane.h"
#include "reader/result_panel.h"
#include "screen_world.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "suites.h"
#include "text/literal_pattern.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextDocument>
#include <memory>

using namespace lumio;
using namespace lumio::test;

namespace {

const QString kLeftPath = QStringLiteral("assets/md/Sub1_L.md");

// Subject 1 on a fake world, opened by its route above a home screen, in a shown window.
struct SubjectWorld {
    explicit SubjectWorld(const QHash<QString, QByteArray>& bytes) {
        preloadWith(t, bytes);
        t.navigator.setRoot(&home);
        t.navigator.setRouteBuilder([this](const Route& route) -> QObject* {
            screen = std::make_unique<SubjectScreen>(
                t.services, *SubjectCatalogue::find(route.subject), offsets);
            return screen->state();
        });
    }

    bool open() {
        if (!t.navigator.pushRoute(QStringLiteral("/subject1")))
            return false;
        screen->resize(1000, 700);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            return false;
        t.scheduler.runDue();
        return true;
    }

    QString shown(const ReaderPane* pane) const { return pane->view()->document()->toPlainText(); }

    TestServices t;
    ColumnOffsets offsets;
    QObject home;
    std::unique_ptr<SubjectScreen> screen;
};

// While it stands, the toolkit's complaint about a search pattern too large to compile is
// counted, not printed: it quotes the whole pattern, megabytes of it.
class OversizedPatternWarnings final {
public:
    OversizedPatternWarnings() {
        previous_ = qInstallMessageHandler(&OversizedPatternWarnings::handle);
    }
    ~OversizedPatternWarnings() { qInstallMessageHandler(previous_); }
    OversizedPatternWarnings(const OversizedPatternWarnings&) = delete;
    OversizedPatternWarnings& operator=(const OversizedPatternWarnings&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("invalid QRegularExpression object")))
            return;
        previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace

// The subject screen with a hostile left text: it opens, shows, searches and goes on working.
class SubjectRobustnessTest final : public QObject {
    Q_OBJECT

public:
    explicit SubjectRobustnessTest(InputSet inputs)
        : inputs_(inputs) {}

private slots:
    void pathologicalLeftText_opensRendersSearchesAndKeepsWorking_data();
    void pathologicalLeftText_opensRendersSearchesAndKeepsWorking();

private:
    InputSet inputs_;
};

void SubjectRobustnessTest::pathologicalLeftText_opensRendersSearchesAndKeepsWorking_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const PathologicalText& text : inputsOf(inputs_))
        QTest::newRow(text.name) << text.bytes;
}

void SubjectRobustnessTest::pathologicalLeftText_opensRendersSearchesAndKeepsWorking() {
    QFETCH(QByteArray, bytes);
    QElapsedTimer timer;
    timer.start();

    SubjectWorld w({{kLeftPath, bytes}});
    QVERIFY(w.open());
    SubjectScreen& screen = *w.screen;
    QVERIFY(w.shown(screen.leftPane()).contains(kNeedle));
    QVERIFY(w.shown(screen.rightPane()).contains(QStringLiteral("Text of")));

    // The in-document search finds the labelled word and highlights it in the pane.
    QVERIFY(searchThroughDialog(&screen, w.t, kNeedle));
    QCOMPARE(screen.state()->session().searchTerm(), kNeedle);
    QVERIFY2(
        screen.state()->session().resultText().startsWith(QStringLiteral("\u2199\uFE0FPph: 1}")),
        qPrintable(screen.state()->session().resultText().left(80)));
    QVERIFY(screen.resultPanel()->isVisible());
    QVERIFY(w.shown(screen.leftPane()).contains(kNeedle));

    // The rest of the screen still answers: a pane switch, a key step, another search.
    QVERIFY(clickButton(&screen, QStringLiteral("leftArrowButton")));
    w.t.scheduler.advance(1000);
    QVERIFY(screen.leftPane()->isVisible());
    QVERIFY(!screen.rightPane()->isVisible());
    QTest::keyClick(&screen, Qt::Key_Left);
    w.t.scheduler.advance(400);
    QCOMPARE(screen.leftPane()->scrollOffset(), ReaderPane::kKeyStep);
    QVERIFY(clickButton(&screen, QStringLiteral("leftArrowButton")));
    w.t.scheduler.advance(1000);
    QVERIFY(screen.rightPane()->isVisible());
    QVERIFY(searchThroughDialog(&screen, w.t, QStringLiteral("Text of")));
    QCOMPARE(screen.state()->session().resultText(), QStringLiteral("\u2198\uFE0FPph: 1}"));

    QVERIFY(clickButton(&screen, QStringLiteral("backButton")));
    QVERIFY(w.t.clipboard.text.startsWith(QStringLiteral("- lumen:\n  \u2199\uFE0FPph: 1}")));
    QVERIFY(w.t.clipboard.text.endsWith(QStringLiteral("- Text of:\n  \u2198\uFE0FPph: 1}\n")));
    QCOMPARE(w.t.navigator.depth(), 1);
    qInfo("%s", elapsedMessage(timer).constData());
}

// Hostile queries in the search dialog of a subject screen with a long text.
class QueryRobustnessTest final : public QObject {
    Q_OBJECT

private slots:
    void pathologicalQuery_searchesAndHighlightsInBoundedTime_data();
    void pathologicalQuery_searchesAndHighlightsInBoundedTime();
};

void QueryRobustnessTest::pathologicalQuery_searchesAndHighlightsInBoundedTime_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    const QString asterisks(100000, QLatin1Char('*'));
    QTest::newRow("100,000 asterisks") << asterisks << false;
    QTest::newRow("pattern characters") << QStringLiteral("(.*)+$[^\\1]{2,}|?") << false;
    QTest::newRow("NUL and a lone surrogate") << QString::fromUtf16(u"a\0b\xD800", 4) << false;
    QTest::newRow("backticks around the word") << QStringLiteral("`lumen`") << false;
    QTest::newRow("one megabyte of the word")
        << QString(kNeedle + QLatin1Char(' ')).repeated(200000) << false;
    QTest::newRow("the word, a regular search") << kNeedle << true;
    // Every one of 14,000 paragraphs is a hit: one long line in the panel and the log.
    QTest::newRow("a word of every paragraph") << QStringLiteral("running") << true;
}

void QueryRobustnessTest::pathologicalQuery_searchesAndHighlightsInBoundedTime() {
    QFETCH(QString, query);
    QFETCH(bool, found);
    QElapsedTimer timer;
    timer.start();
    SubjectWorld w({{kLeftPath, longLesson(2 * 1024 * 1024)}});
    QVERIFY(w.open());
    // The dialog's field takes the longest term a pattern always compiles; the search takes
    // what it holds.
    QVERIFY(searchThroughDialog(w.screen.get(), w.t, query));
    QCOMPARE(w.screen->state()->session().searchTerm(), query.left(text::kMaxTermLength));
    // Longer terms reach the state only from code: their pattern is too large to compile,
    // so they are found nowhere, and the screen goes on working.
    const OversizedPatternWarnings quiet;
    QCOMPARE(w.screen->resultPanel()->isVisible(), found);
    QCOMPARE(w.screen->state()->session().searchLog().endsWith(QStringLiteral("\u274C\n")), !found);
    // The whole query, as the state takes it, searches and highlights both texts as well.
    w.screen->state()->searchMarkdown(query);
    QCOMPARE(w.screen->state()->session().searchTerm(), query);
    QCOMPARE(w.screen->resultPanel()->isVisible(), found);
    // Whatever was asked, the screen still finds what is there.
    QVERIFY(searchThroughDialog(w.screen.get(), w.t, kNeedle));
    QVERIFY(w.screen->resultPanel()->isVisible());
    qInfo("%s", elapsedMessage(timer).constData());
}

LUMIO_INPUT_SUITE(SubjectRobustnessTest, runSubjectRobustnessTests)
LUMIO_TEST_SUITE(QueryRobustnessTest, runQueryRobustnessTests)
#include "subject_robustness_test.moc"
