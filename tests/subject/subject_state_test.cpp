#include "subject/subject_catalogue.h"
#include "subject/subject_state.h"
#include "test_main.h"
#include "test_services.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumio;
using lumio::test::TestServices;

namespace {

const QString kLeft = QStringLiteral("1} The cat sat.\n\n2} A dog and a cat.\n");
const QString kRight = QStringLiteral("7} Le chat.\n\n8} The cat again.\n");
const QString kNoHit = QStringLiteral("\u274C\u274C\u274C");

} // namespace

class SubjectStateTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void catalogue_listsNineteenSubjectsWithTheirTexts();
    void newState_startsWithInitialValues();
    void missingText_showsFallbackInThatPaneOnly();

    void paneSwitches_followCountersAndLastSwitch_data();
    void paneSwitches_followCountersAndLastSwitch();
    void paneSwitch_closedDuringTransition_doesNotHappen();

    void performSearch_searchesTextsOfPaneState_data();
    void performSearch_searchesTextsOfPaneState();
    void search_withHits_showsCentredPanelAndLogs();
    void search_withoutHits_logsCrossAndReplacesNotices();
    void search_emptyQuery_onlyClearsTerm();
    void search_spacesOnly_isSearchedAndLoggedAsTyped();
    void submitSearch_runsAfterTransitionUnlessClosed();
    void panel_dragAddsDeltaAndCloseKeepsText();

    void copyStats_emptyLog_saysNothingToCopy();
    void copyStats_writesLogThenNoticeAfterWrite();
    void copyStats_noticeOnlyWhileMounted();
    void copyStats_failedWrite_showsNothingAndLogsError();
    void goBack_putsExactStatisticsOnClipboardAndCloses();

    void dispose_stopsClipboardWatchAndPlayer();

private:
    std::unique_ptr<SubjectState> open(int subject = 1);

    std::unique_ptr<TestServices> t;
    QObject home;
};

void SubjectStateTest::init() {
    t = std::make_unique<TestServices>();
    QHash<QString, QString> texts;
    texts.insert(QStringLiteral("assets/md/Sub1_L.md"), kLeft);
    texts.insert(QStringLiteral("assets/md/Sub1_R.md"), kRight);
    t->loadContent(texts);
    t->navigator.setRoot(&home);
}

void SubjectStateTest::cleanup() {
    t.reset();
}

std::unique_ptr<SubjectState> SubjectStateTest::open(int subject) {
    auto state = std::make_unique<SubjectState>(t->services, *SubjectCatalogue::find(subject));
    t->navigator.pushOverlay(state.get());
    state->initState();
    return state;
}

void SubjectStateTest::catalogue_listsNineteenSubjectsWithTheirTexts() {
    const auto& entries = SubjectCatalogue::entries();
    QCOMPARE(entries.size(), std::size_t(19));
    QSet<QString> paths;
    for (int n = 1; n <= 19; ++n) {
        const SubjectEntry& e = entries[std::size_t(n - 1)];
        QCOMPARE(e.number, n);
        QCOMPARE(e.name, QStringLiteral("Subject%1").arg(n));
        QCOMPARE(e.route, QStringLiteral("/subject%1").arg(n));
        QCOMPARE(e.leftPath, QStringLiteral("assets/md/Sub%1_L.md").arg(n));
        QCOMPARE(e.rightPath, QStringLiteral("assets/md/Sub%1_R.md").arg(n));
        paths << e.leftPath << e.rightPath;
    }
    QCOMPARE(paths.size(), 38);
    QCOMPARE(SubjectCatalogue::find(10)->leftPath, QStringLiteral("assets/md/Sub10_L.md"));
    QVERIFY(!SubjectCatalogue::find(0));
    QVERIFY(!SubjectCatalogue::find(20));
}

void SubjectStateTest::newState_startsWithInitialValues() {
    const auto s = open();
    QCOMPARE(s->session().panelOffset(), QPointF(0, 0));
    QVERIFY(!s->session().panelVisible());
    QVERIFY(s->session().resultText().isEmpty());
    QVERIFY(s->session().searchLog().isEmpty());
    QCOMPARE(s->fontSize(), 20.0);
    QCOMPARE(s->rightPaneToggles(), 0);
    QCOMPARE(s->leftPaneToggles(), 0);
    QVERIFY(!s->clipPlayer().currentClip());
    QVERIFY(s->clipPlayer().clipPlayState().isEmpty());
    QCOMPARE(s->leftText(), kLeft);
    QCOMPARE(s->rightText(), kRight);
    QVERIFY(s->session().searchField().isEmpty());
    QVERIFY(s->session().searchTerm().isEmpty());
    QVERIFY(s->clipPlayer().clipCache().isEmpty());
    QCOMPARE(s->clipPlayer().clipPaths().size(), 240);
    QCOMPARE(s->clipPlayer().clipPaths().first(), QStringLiteral("assets/a1.mp3"));
    QCOMPARE(s->clipPlayer().clipPaths().last(), QStringLiteral("assets/a240.mp3"));
    QVERIFY(s->clipboardWatch().isRunning());
}

void SubjectStateTest::missingText_showsFallbackInThatPaneOnly() {
    // A repository that holds no right text of subject 3.
    TestServices other;
    for (const QString& path : ContentRepository::mdFiles()) {
        if (path != QStringLiteral("assets/md/Sub3_R.md"))
            other.assets.setText(path, QStringLiteral("1} ") + path);
    }
    // Preloading stops at the missing text; the texts before it are held.
    other.content.preloadAllContent(other.assets);
    SubjectState s(other.services, *SubjectCatalogue::find(3));
    QCOMPARE(s.leftText(), QStringLiteral("1} assets/md/Sub3_L.md"));
    QCOMPARE(s.rightText(), ContentRepository::fallbackText(QStringLiteral("assets/md/Sub3_R.md")));
}

void SubjectStateTest::paneSwitches_followCountersAndLastSwitch_data() {
    QTest::addColumn<QString>("presses"); // R = red left arrow, G = green right arrow
    QTest::addColumn<bool>("leftShown");
    QTest::addColumn<bool>("rightShown");
    QTest::addColumn<double>("fontSize");

    QTest::newRow("red once") << "R" << true << false << 22.0;
    QTest::newRow("red twice") << "RR" << true << true << 20.0;
    QTest::newRow("green once") << "G" << false << true << 22.0;
    QTest::newRow("green then red") << "GR" << false << false << 22.0;
    QTest::newRow("green, red, green") << "GRG" << true << false << 20.0;
    QTest::newRow("red, green, green: last switch decides") << "RGG" << true << false << 20.0;
}

void SubjectStateTest::paneSwitches_followCountersAndLastSwitch() {
    QFETCH(QString, presses);
    QFETCH(bool, leftShown);
    QFETCH(bool, rightShown);
    QFETCH(double, fontSize);

    const auto s = open();
    for (const QChar press : presses) {
        if (press == QLatin1Char('R'))
            s->requestLeftTap();
        else
            s->requestRightTap();
        t->scheduler.advance(999);
        const qint64 before = s->rightPaneToggles() + s->leftPaneToggles();
        t->scheduler.advance(1);
        QCOMPARE(s->rightPaneToggles() + s->leftPaneToggles(), before + 1);
    }
    QCOMPARE(s->leftPaneShown(), leftShown);
    QCOMPARE(s->rightPaneShown(), rightShown);
    QCOMPARE(s->fontSize(), fontSize);
}

void SubjectStateTest::paneSwitch_closedDuringTransition_doesNotHappen() {
    const auto s = open();
    s->requestLeftTap();
    t->navigator.pop(); // the loading dialog
    t->navigator.pop(); // the screen
    t->scheduler.advance(2000);
    QCOMPARE(s->rightPaneToggles(), 0);
}

void SubjectStateTest::performSearch_searchesTextsOfPaneState_data() {
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("result");

    const QString left = QStringLiteral("\u2199\uFE0FPph: 1}, 2}\n");
    const QString right = QStringLiteral("  \u2198\uFE0FPph: 8}\n");
    QTest::newRow("both shown") << "" << left + right;
    QTest::newRow("right hidden") << "R" << left;
    QTest::newRow("both hidden: left text") << "RG" << left;
    QTest::newRow("left hidden") << "G" << right;
}

void SubjectStateTest::performSearch_searchesTextsOfPaneState() {
    QFETCH(QString, presses);
    QFETCH(QString, result);
    const auto s = open();
    for (const QChar press : presses)
        press == QLatin1Char('R') ? s->handleLeftTap() : s->handleRightTap();
    QCOMPARE(s->performSearch(QStringLiteral("cat")).resultText, result);
}

void SubjectStateTest::search_withHits_showsCentredPanelAndLogs() {
    const auto s = open();
    QSignalSpy changed(s.get(), &SubjectState::changed);
    s->searchMarkdown(QStringLiteral("Cat"));
    QCOMPARE(s->session().searchTerm(), QStringLiteral("Cat"));
    QVERIFY(s->session().panelVisible());
    QCOMPARE(s->session().resultText(),
             QStringLiteral("\u2199\uFE0FPph: 1}, 2}\n  \u2198\uFE0FPph: 8}"));
    QCOMPARE(s->session().searchLog(),
             QStringLiteral("- Cat:\n  \u2199\uFE0FPph: 1}, 2}\n  \u2198\uFE0FPph: 8}\n"));
    QVERIFY(changed.count() >= 1);

    // Only the right text searched: its line loses the two leading spaces.
    s->handleRightTap();
    s->dragPanel(QPointF(30, -40));
    s->searchMarkdown(QStringLiteral("chat"));
    QCOMPARE(s->session().resultText(), QStringLiteral("\u2198\uFE0FPph: 7}"));
    QCOMPARE(s->session().panelOffset(), QPointF(0, 0));
}

void SubjectStateTest::search_withoutHits_logsCrossAndReplacesNotices() {
    const auto s = open();
    s->searchMarkdown(QStringLiteral("cat"));
    s->dragPanel(QPointF(5, 6));
    t->notices.show(Notice{QStringLiteral("shown")});
    t->notices.show(Notice{QStringLiteral("waiting")});

    s->searchMarkdown(QStringLiteral("zebra"));
    QVERIFY(s->session().searchLog().endsWith(QStringLiteral("- zebra:\n  \u274C\n")));
    QVERIFY(t->notices.current());
    QCOMPARE(*t->notices.current(), (Notice{kNoHit, 3000, true}));
    QCOMPARE(t->notices.waiting(), 0);
    // The panel keeps the last hits and its place.
    QVERIFY(s->session().panelVisible());
    QCOMPARE(s->session().panelOffset(), QPointF(5, 6));
    QCOMPARE(s->session().resultText(),
             QStringLiteral("\u2199\uFE0FPph: 1}, 2}\n  \u2198\uFE0FPph: 8}"));
    t->scheduler.advance(2999);
    QVERIFY(t->notices.current());
    t->scheduler.advance(1);
    QVERIFY(!t->notices.current());
}

void SubjectStateTest::search_emptyQuery_onlyClearsTerm() {
    const auto s = open();
    s->searchMarkdown(QStringLiteral("cat"));
    const QString log = s->session().searchLog();
    const QString result = s->session().resultText();
    s->searchMarkdown(QString());
    QVERIFY(s->session().searchTerm().isEmpty());
    QCOMPARE(s->session().searchLog(), log);
    QCOMPARE(s->session().resultText(), result);
    QVERIFY(!t->notices.current());
}

void SubjectStateTest::search_spacesOnly_isSearchedAndLoggedAsTyped() {
    const auto s = open();
    s->searchMarkdown(QStringLiteral("  "));
    QCOMPARE(s->session().searchLog(), QStringLiteral("-   :\n  \u274C\n"));
    QCOMPARE(s->session().searchTerm(), QStringLiteral("  "));
}

void SubjectStateTest::submitSearch_runsAfterTransitionUnlessClosed() {
    const auto s = open();
    s->submitSearch(QStringLiteral(" cat "));
    QVERIFY(s->session().searchTerm().isEmpty());
    t->scheduler.advance(1000);
    QCOMPARE(s->session().searchTerm(), QStringLiteral(" cat ")); // untrimmed
    QVERIFY(s->session().panelVisible());

    const auto closed = open(2);
    closed->submitSearch(QStringLiteral("Text"));
    t->navigator.pop();
    t->navigator.pop();
    t->scheduler.advance(1000);
    QVERIFY(closed->session().searchTerm().isEmpty());
    QVERIFY(closed->session().searchLog().isEmpty());
}

void SubjectStateTest::panel_dragAddsDeltaAndCloseKeepsText() {
    const auto s = open();
    s->searchMarkdown(QStringLiteral("cat"));
    s->dragPanel(QPointF(-100, -50));
    s->dragPanel(QPointF(10.5, 0));
    QCOMPARE(s->session().panelOffset(), QPointF(-89.5, -50));
    s->closeResultPanel();
    QVERIFY(!s->session().panelVisible());
    QVERIFY(!s->session().resultText().isEmpty());
    QCOMPARE(s->session().panelOffset(), QPointF(-89.5, -50));
}

void SubjectStateTest::copyStats_emptyLog_saysNothingToCopy() {
    const auto s = open();
    s->copySearchStatsToClipboard();
    QCOMPARE(*t->notices.current(), (Notice{QStringLiteral("No statistics available to copy")}));
    QVERIFY(t->clipboard.written.isEmpty());
}

void SubjectStateTest::copyStats_writesLogThenNoticeAfterWrite() {
    const auto s = open();
    t->clipboard.deferWrites = true;
    s->searchMarkdown(QStringLiteral("cat"));
    const QString log = s->session().searchLog();
    s->copySearchStatsToClipboard();
    QCOMPARE(t->clipboard.written, QStringList{log});
    QVERIFY(s->session().searchLog().isEmpty());
    QVERIFY(!t->notices.current());
    t->clipboard.completeWrites();
    QCOMPARE(*t->notices.current(), (Notice{QStringLiteral("Statistics copied to Clipboard")}));
}

void SubjectStateTest::copyStats_noticeOnlyWhileMounted() {
    auto s = open();
    t->clipboard.deferWrites = true;
    s->searchMarkdown(QStringLiteral("cat"));
    s->goBack();
    QCOMPARE(t->navigator.depth(), 1);
    t->clipboard.completeWrites();
    QVERIFY(!t->notices.current());

    // Also when the state is gone altogether.
    auto other = open(2);
    other->searchMarkdown(QStringLiteral("Text"));
    other->copySearchStatsToClipboard();
    other.reset();
    t->clipboard.completeWrites();
    QVERIFY(!t->notices.current());
}

void SubjectStateTest::copyStats_failedWrite_showsNothingAndLogsError() {
    const auto s = open();
    t->clipboard.writeError = QStringLiteral("no owner");
    s->searchMarkdown(QStringLiteral("cat"));
    s->copySearchStatsToClipboard();
    QVERIFY(s->session().searchLog().isEmpty());
    QVERIFY(!t->notices.current());
    QVERIFY(t->log.lines.contains(QStringLiteral("Error copying statistics: no owner")));
}

void SubjectStateTest::goBack_putsExactStatisticsOnClipboardAndCloses() {
    auto s = open();
    s->searchMarkdown(QStringLiteral("cat"));
    s->searchMarkdown(QStringLiteral("12"));
    s->searchMarkdown(QStringLiteral("chat"));
    s->goBack();
    QCOMPARE(t->clipboard.text,
             QStringLiteral("- cat:\n  \u2199\uFE0FPph: 1}, 2}\n  \u2198\uFE0FPph: 8}\n"
                            "- 12:\n  \u274C\n"
                            "- chat:\n  \u2198\uFE0FPph: 7}\n"));
    QCOMPARE(t->navigator.depth(), 1);
    // It waits behind the "❌❌❌" of the search for 12.
    t->scheduler.advance(3000);
    QCOMPARE(*t->notices.current(), (Notice{QStringLiteral("Statistics copied to Clipboard")}));

    // A reopened screen starts from an empty log.
    s = open();
    t->notices.clearAll();
    s->goBack();
    QCOMPARE(*t->notices.current(), (Notice{QStringLiteral("No statistics available to copy")}));
    QCOMPARE(t->clipboard.written.size(), 1);
    QCOMPARE(t->navigator.depth(), 1);
}

void SubjectStateTest::dispose_stopsClipboardWatchAndPlayer() {
    const auto s = open();
    s->afterFirstFrame();
    s->dispose();
    QVERIFY(!s->clipboardWatch().isRunning());
    QVERIFY(s->clipPlayer().isDisposed());
    const int reads = t->clipboard.readCount;
    t->scheduler.advance(5000);
    QCOMPARE(t->clipboard.readCount, reads);
    QVERIFY(s->clipPlayer().clipCache().isEmpty());
}

int runSubjectStateTests(int argc, char** argv) {
    SubjectStateTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "subject_state_test.moc"
