#include "state_tests.h"

#include "test_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumio;

namespace {

const QString kCrosses = QString::fromUtf8("\xE2\x9D\x8C\xE2\x9D\x8C\xE2\x9D\x8C");

QHash<QString, QString> sevenTests() {
    QHash<QString, QString> texts;
    for (int n = 1; n <= 19; ++n) {
        texts.insert(testTextPath(n), QString("1} Test text %1.\n").arg(n));
        texts.insert(answerTextPath(n), QString("Answers %1\n# 1} key%1\n").arg(n));
    }
    return texts;
}

} // namespace

void StateTests::opening_showsTestOne_withItsKeyInForce() {
    TestScreenFixture f(sevenTests());
    QCOMPARE(f.state->leftText(), "1} Test text 1.\n");
    QCOMPARE(f.state->rightText(), "Answers 1\n# 1} key1\n");
    QCOMPARE(f.answers.at(1), "key1");
    QCOMPARE(f.state->missCount(), 0);
    QVERIFY(f.state->session().searchLog().isEmpty());
    QVERIFY(!f.state->session().panelVisible());
    QCOMPARE(f.state->rightButtonStyle().outline, QColor::fromRgba(0xFF036A06));
    QCOMPARE(f.state->leftButtonStyle().outline, QColor::fromRgba(0xFFB81105));
    QCOMPARE(f.state->clipPaths().size(), 240);
}

void StateTests::testFiveThenAnswerSeven_showsBoth_keyOfSeven() {
    TestScreenFixture f(sevenTests());
    QSignalSpy redraws(f.state.get(), &TestState::changed);
    f.state->chooseTestText(5);
    f.state->chooseAnswerText(7);
    QCOMPARE(f.state->leftText(), "1} Test text 5.\n");
    QCOMPARE(f.state->rightText(), "Answers 7\n# 1} key7\n");
    QCOMPARE(f.answers.at(1), "key7");
    QCOMPARE(redraws.count(), 2);
    QCOMPARE(testTextPath(9), "assets/md/Test9_L.md");
    QCOMPARE(answerTextPath(19), "assets/md/Test19_R.md");
}

void StateTests::testButton_changesOnlyTheLeftText() {
    TestScreenFixture f(sevenTests());
    f.search("key1");
    f.search("nothing here");
    f.state->chooseTestText(9);
    QCOMPARE(f.state->leftText(), "1} Test text 9.\n");
    QCOMPARE(f.answers.at(1), "key1");
    QCOMPARE(f.state->session().searchLog(), "- key1\n");
    QCOMPARE(f.state->missCount(), 1);
    QCOMPARE(f.state->session().searchTerm(), "nothing here");
    QVERIFY(f.state->session().panelVisible());
    f.state->chooseAnswerText(3);
    QCOMPARE(f.state->session().searchTerm(), "nothing here");
    QCOMPARE(f.state->session().searchLog(), "- key1\n");
}

void StateTests::sameAnswerTextAgain_changesNothing() {
    TestScreenFixture f(sevenTests());
    const auto before = f.answers.all();
    const QString right = f.state->rightText();
    f.state->chooseAnswerText(1);
    QCOMPARE(f.answers.all(), before);
    QCOMPARE(f.state->rightText(), right);
}

void StateTests::answerTextNotPreloaded_showsFallback_emptiesSlots() {
    TestScreenFixture f(sevenTests());
    f.state->loadData("assets/md/Test20_R.md");
    QCOMPARE(f.state->rightText(), ContentRepository::fallbackText("assets/md/Test20_R.md"));
    for (const QString& answer : f.answers.all())
        QVERIFY(answer.isEmpty());
}

void StateTests::hugeSlotNumber_stillReadsTheRestOfTheNewKey() {
    auto texts = sevenTests();
    texts.insert(answerTextPath(2), "# 10000000000000000000} x\n# 2} two\n");
    TestScreenFixture f(texts);
    f.state->chooseAnswerText(2);
    QVERIFY(f.answers.at(1).isEmpty());
    QCOMPARE(f.answers.at(2), "two");
}

void StateTests::search_readsBothTexts_andShowsPanelAtCentre() {
    TestScreenFixture f(
        {{testTextPath(1), "3} The word is here.\n"}, {answerTextPath(1), "# 4} word\n"}});
    f.search("word");
    QVERIFY(f.state->session().panelVisible());
    QCOMPARE(f.state->session().resultText(),
             QString::fromUtf8("\xE2\x86\x99\xEF\xB8\x8FPph: 3}\n  "
                               "\xE2\x86\x98\xEF\xB8\x8FPph: 4}"));
    f.state->dragPanel({30, -12});
    QCOMPARE(f.state->session().panelOffset(), QPointF(30, -12));
    f.search("here");
    QCOMPARE(f.state->session().panelOffset(), QPointF());
    QCOMPARE(f.state->session().searchLog(), "- word\n- here\n");
    f.state->closeResultPanel();
    QVERIFY(!f.state->session().panelVisible());
    QCOMPARE(f.state->session().resultText(), QString::fromUtf8("\xE2\x86\x99\xEF\xB8\x8FPph: 3}"));
}

void StateTests::miss_replacesShownNotices_withCrossesForThreeSeconds() {
    TestScreenFixture f;
    f.world.notices.show({"first", 4000, false});
    f.world.notices.show({"second", 4000, false});
    f.search("absent");
    QCOMPARE(f.world.notices.current()->text, kCrosses);
    QVERIFY(f.world.notices.current()->emoji);
    QCOMPARE(f.world.notices.waiting(), 0);
    f.world.scheduler.advance(2999);
    QVERIFY(f.world.notices.current().has_value());
    f.world.scheduler.advance(1);
    QVERIFY(!f.world.notices.current().has_value());
    QVERIFY(!f.state->session().panelVisible());
}

void StateTests::emptyQuery_onlyClearsHighlight() {
    TestScreenFixture f;
    f.search("Text");
    f.search("");
    QVERIFY(f.state->session().searchTerm().isEmpty());
    QCOMPARE(f.state->missCount(), 0);
    QCOMPARE(f.state->session().searchLog(), "- Text\n");
    QVERIFY(!f.world.notices.current().has_value());
}

void StateTests::searchAfterScreenClosed_doesNothing() {
    TestScreenFixture f;
    f.state->submitSearch("absent");
    QCOMPARE(f.state->session().searchField(), "absent");
    // The loading dialog is on top; the screen goes before the second is over.
    f.world.navigator.pop();
    f.world.navigator.pop();
    f.world.scheduler.advance(1000);
    QCOMPARE(f.state->missCount(), 0);
    QVERIFY(!f.world.notices.current().has_value());
}

void StateTests::clips_preloadOnlyAfterFirstFrame() {
    TestScreenFixture f;
    f.world.assets.setBytes("assets/a1.mp3", "clip");
    f.world.scheduler.runDue();
    QVERIFY(f.state->clips().clipCache().isEmpty());
    f.state->afterFirstFrame();
    f.state->afterFirstFrame();
    f.world.scheduler.runDue();
    QCOMPARE(f.state->clips().clipCache().value("assets/a1.mp3"), "clip");
}

void StateTests::dispose_silencesThePlayer() {
    TestScreenFixture f;
    f.state->dispose();
    QVERIFY(f.state->isDisposed());
    QVERIFY(f.state->clips().isDisposed());
}

void StateTests::soundLink_playsTheClip() {
    TestScreenFixture f;
    f.world.assets.setBytes("assets/a12.mp3", "twelve");
    f.state->afterFirstFrame();
    for (int i = 0; i < 240; ++i)
        f.world.scheduler.runDue();
    f.state->handleMarkdownLink(QString("a12.mp3"));
    QCOMPARE(f.state->currentClip(), std::optional<QString>("assets/a12.mp3"));
    QCOMPARE(f.state->clipPlayState().value("assets/a12.mp3"), 1);
    f.state->handleMarkdownLink(QString("https://example.org/page"));
    QCOMPARE(f.world.urls.opened.size(), std::size_t(1));
}

namespace {

QStringList announced(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& call : spy)
        texts << call.at(0).toString();
    return texts;
}

} // namespace

// The buttons show another text; a screen reader hears which, by its drawn title (the
// invisible key headings never count as one).
void StateTests::chosenText_isAnnouncedByItsShownTitle() {
    TestScreenFixture f({{testTextPath(5), "## Test 5: *Food*\n\n1} A fruit.\n"},
                         {answerTextPath(7), "# 1} apple\n\n## Answer sheet: Test 7\n"}});
    QSignalSpy said(&f.world.notices, &NoticeQueue::announced);
    f.state->chooseTestText(5);
    f.state->chooseAnswerText(7);
    QCOMPARE(announced(said), (QStringList{"Test 5: Food", "Answer sheet: Test 7"}));
    QVERIFY(!f.world.notices.current().has_value());
}

void StateTests::foundAnswer_isAnnouncedAsAMissIsShown() {
    TestScreenFixture f(
        {{testTextPath(1), "3} The word is here.\n"}, {answerTextPath(1), "# 4} word\n"}});
    QSignalSpy said(&f.world.notices, &NoticeQueue::announced);
    f.search("word");
    QCOMPARE(announced(said), QStringList{"Answer found: word"});
    f.search("absent");
    QCOMPARE(said.size(), 1); // a miss has its own notice
    QCOMPARE(f.world.notices.current()->text, kCrosses);
}
