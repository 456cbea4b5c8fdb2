#include "markdown/markdown_view.h"
#include "pathological_texts.h"
#include "reader/result_panel.h"
#include "screen_world.h"
#include "suites.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextDocument>

using namespace lumio;
using namespace lumio::test;

namespace {

// The test screen in a shown 1000×700 window above a home screen; every answer text but
// the first has the key "key<n>" in slot 1.
struct TestWorld {
    explicit TestWorld(const QHash<QString, QByteArray>& bytes) {
        QHash<QString, QByteArray> all = bytes;
        for (int n = 2; n <= kTestCount; ++n)
            all.insert(answerTextPath(n), "Answers\n\n# 1} key" + QByteArray::number(n) + '\n');
        preloadWith(t, all);
        t.navigator.setRoot(&home);
        window.resize(1000, 700);
        screen = new TestScreen(t.services, answers, &window);
        screen->resize(window.size());
        t.navigator.pushOverlay(screen->state());
        window.show();
    }

    QString shown(const char* pane) const {
        return screen->findChild<MarkdownView*>(QLatin1String(pane))->document()->toPlainText();
    }

    TestServices t;
    AnswerSlots answers;
    QObject home;
    QWidget window;
    TestScreen* screen = nullptr;
};

} // namespace

// The test screen with a hostile answer text: shown, its key read, searched, still usable.
class TestScreenRobustnessTest final : public QObject {
    Q_OBJECT

public:
    explicit TestScreenRobustnessTest(InputSet inputs)
        : inputs_(inputs) {}

private slots:
    void pathologicalAnswerText_opensReadsKeySearchesAndKeepsWorking_data();
    void pathologicalAnswerText_opensReadsKeySearchesAndKeepsWorking();

private:
    InputSet inputs_;
};

void TestScreenRobustnessTest::pathologicalAnswerText_opensReadsKeySearchesAndKeepsWorking_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const PathologicalText& text : inputsOf(inputs_))
        QTest::newRow(text.name) << withKeyLine(text.bytes, "key");
}

void TestScreenRobustnessTest::pathologicalAnswerText_opensReadsKeySearchesAndKeepsWorking() {
    QFETCH(QByteArray, bytes);
    QElapsedTimer timer;
    timer.start();

    TestWorld w({{answerTextPath(1), bytes}});
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.t.scheduler.runDue();
    QVERIFY(w.shown("rightText").contains(kNeedle));
    QVERIFY(w.shown("leftText").contains(QStringLiteral("Text of")));
    // The key line after the hostile text is read into its slot.
    QCOMPARE(w.answers.at(7), QStringLiteral("key"));

    QVERIFY(searchThroughDialog(w.screen, w.t, kNeedle));
    QVERIFY2(w.screen->state()->session().resultText().contains(QStringLiteral("Pph: 1}")),
             qPrintable(w.screen->state()->session().resultText().left(80)));
    QVERIFY(w.screen->resultPanel()->isVisible());
    QVERIFY(searchThroughDialog(w.screen, w.t, QStringLiteral("key")));
    QVERIFY(w.screen->state()->session().resultText().contains(QStringLiteral("7}")));

    // Another test and answer text still open and bring their own key.
    QVERIFY(clickButton(w.screen, QStringLiteral("TL2")));
    QVERIFY(clickButton(w.screen, QStringLiteral("TR2")));
    QVERIFY(w.shown("leftText").contains(QStringLiteral("Test2_L")));
    QCOMPARE(w.answers.at(1), QStringLiteral("key2"));
    QVERIFY(w.answers.at(7).isEmpty());

    QVERIFY(clickButton(w.screen, QStringLiteral("backButton")));
    QVERIFY(w.t.clipboard.text.startsWith(QStringLiteral("EXPECTED RESULTS:\n- key2\n")));
    QVERIFY(w.t.clipboard.text.contains(QStringLiteral("YOUR TEXT:\n- lumen\n- key\n")));
    QCOMPARE(w.t.navigator.top(), &w.home);
    qInfo("%s", elapsedMessage(timer).constData());
}

LUMIO_INPUT_SUITE(TestScreenRobustnessTest, runTestScreenRobustnessTests)
#include "testscreen_robustness_test.moc"
