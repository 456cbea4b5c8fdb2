#include "home/main_app_state.h"
#include "home_tests.h"
#include "test_services.h"

#include <QSignalSpy>
#include <QTest>

using lumio::MainAppState;
using lumio::Notice;

namespace {

struct StateFixture {
    lumio::test::TestServices ts;
    MainAppState state{ts.services};
    StateFixture() {
        ts.loadContent();
        ts.navigator.setRoot(&state);
    }
    void searchFor(const QString& term) {
        state.setSearchField(term);
        state.search();
    }
};

} // namespace

void HomeStateTest::loadMarkdown_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("textState");
    QTest::addColumn<QString>("shown");
    QTest::newRow("read") << true << "# Home" << int(MainAppState::TextState::Ready) << "# Home";
    QTest::newRow("empty text shows No content")
        << true << "" << int(MainAppState::TextState::Ready) << "No content";
    QTest::newRow("missing") << false << "" << int(MainAppState::TextState::Failed) << "";
}

void HomeStateTest::loadMarkdown() {
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(int, textState);
    QFETCH(QString, shown);
    lumio::test::TestServices ts;
    if (present)
        ts.assets.setText(MainAppState::homeTextPath(), text);
    MainAppState state(ts.services);
    QCOMPARE(state.textState(), MainAppState::TextState::Pending);
    QSignalSpy changed(&state, &MainAppState::changed);
    state.loadMarkdown();
    QCOMPARE(int(state.textState()), textState);
    QCOMPARE(state.homeText(), shown);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ts.assets.reads, QStringList{"assets/md/main.md"});
}

void HomeStateTest::blankTerm_searchesAndShowsNothing() {
    StateFixture f;
    f.ts.assets.reads.clear();
    f.searchFor(QStringLiteral("  \t"));
    QVERIFY(f.ts.assets.reads.isEmpty());
    QVERIFY(!f.ts.notices.current());
    QVERIFY(!f.state.panelVisible());
}

void HomeStateTest::noHits_replacesEveryNoticeWithTheCrosses() {
    StateFixture f;
    f.ts.notices.show(Notice{QStringLiteral("Statistics copied to Clipboard")});
    f.ts.notices.show(Notice{QStringLiteral("waiting")});
    f.searchFor(QStringLiteral("zebra"));
    QCOMPARE(*f.ts.notices.current(), (Notice{QStringLiteral("❌❌❌"), 3000, true}));
    QCOMPARE(f.ts.notices.waiting(), 0);
    QVERIFY(!f.state.panelVisible());

    // A second miss while the first notice stands takes it away; they never pile up.
    f.ts.scheduler.advance(2000);
    f.searchFor(QStringLiteral("yak"));
    QCOMPARE(f.ts.notices.current()->text, QStringLiteral("❌❌❌"));
    QCOMPARE(f.ts.notices.waiting(), 0);
    f.ts.scheduler.advance(2999);
    QVERIFY(f.ts.notices.current());
    f.ts.scheduler.advance(1);
    QVERIFY(!f.ts.notices.current());
}

void HomeStateTest::hits_showThePanelAtTheCornerAndReplaceItsLabels() {
    StateFixture f;
    f.ts.assets.setText(QStringLiteral("assets/md/Sub17_L.md"), QStringLiteral("a zebra"));
    f.ts.assets.setText(QStringLiteral("assets/md/Sub18_R.md"), QStringLiteral("zebras"));
    f.ts.assets.setText(QStringLiteral("assets/md/Sub2_L.md"), QStringLiteral("a yak"));
    QCOMPARE(f.state.panelOffset(), QPointF(0, 0));
    f.searchFor(QStringLiteral("zebra"));
    QVERIFY(f.state.panelVisible());
    QCOMPARE(f.state.resultLabels(), (QStringList{"~Sub-17_L", "~Sub-18_R"}));
    QCOMPARE(f.state.panelOffset(), QPointF(10, 10));

    f.state.dragPanel(QPointF(-300, -20));
    f.searchFor(QStringLiteral("yak"));
    QCOMPARE(f.state.resultLabels(), QStringList{"~Sub-2_L"});
    QCOMPARE(f.state.panelOffset(), QPointF(10, 10));

    // A miss or a blank term leaves the panel as it was.
    f.state.dragPanel(QPointF(-5, 0));
    f.searchFor(QStringLiteral("okapi"));
    f.searchFor(QStringLiteral(" "));
    QVERIFY(f.state.panelVisible());
    QCOMPARE(f.state.resultLabels(), QStringList{"~Sub-2_L"});
    QCOMPARE(f.state.panelOffset(), QPointF(15, 10));

    f.state.closePanel();
    QVERIFY(!f.state.panelVisible());
    QCOMPARE(f.state.resultLabels(), QStringList{"~Sub-2_L"});
    QCOMPARE(f.state.panelOffset(), QPointF(15, 10));
}

void HomeStateTest::drag_subtractsTheMovement() {
    StateFixture f;
    f.state.showResultsDialog({QStringLiteral("~Sub-1_L")});
    f.state.dragPanel(QPointF(-100, -50));
    QCOMPARE(f.state.panelOffset(), QPointF(110, 60));
    f.state.dragPanel(QPointF(2000, 3000));
    QCOMPARE(f.state.panelOffset(), QPointF(-1890, -2940));
}
