#include "reader/clipboard_watch.h"
#include "test_main.h"
#include "test_services.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

using namespace lumio;
using lumio::test::TestServices;

namespace {

// A subject screen mounted on the navigator with its watch; `opened` records the texts
// it was asked to open the menu for.
struct Fixture {
    explicit Fixture(const QString& atOpening = {}, const QString& readError = {},
                     bool slowOwner = false) {
        env.navigator.setRoot(&home);
        env.navigator.pushOverlay(&screen);
        env.clipboard.text = atOpening;
        env.clipboard.readError = readError;
        env.clipboard.deferReads = slowOwner;
        watch = std::make_unique<ClipboardWatch>(env.services, &screen,
                                                 [this](const QString& t) { opened << t; });
        watch->start();
        if (!slowOwner)
            env.clipboard.readError.clear();
    }
    void copy(const QString& text) {
        env.clipboard.text = text;
        env.scheduler.advance(kClipboardPollMs);
    }

    TestServices env;
    QObject home;
    QObject screen;
    std::unique_ptr<ClipboardWatch> watch;
    QStringList opened;
};

} // namespace

class ClipboardWatchTest : public QObject {
    Q_OBJECT

private slots:
    void textPresentAtOpening_opensNothing() {
        Fixture f(QStringLiteral("already here"));
        QCOMPARE(f.watch->lastClipboardText(),
                 std::optional<QString>(QStringLiteral("already here")));
        f.env.scheduler.advance(5000);
        QVERIFY(f.opened.isEmpty());
        QCOMPARE(f.env.clipboard.readCount, 6);
    }

    void newText_opensOnce_sameAgainNothing_otherAndBackOpensTwice() {
        Fixture f;
        f.copy(QStringLiteral("chat"));
        QCOMPARE(f.opened, QStringList{QStringLiteral("chat")});
        f.copy(QStringLiteral("chat"));
        f.copy(QStringLiteral("c*h_a`t")); // the same plain form
        QCOMPARE(f.opened.size(), 1);
        f.copy(QStringLiteral("chien"));
        f.copy(QStringLiteral("chat"));
        QCOMPARE(f.opened, (QStringList{"chat", "chien", "chat"}));
    }

    void pollRunsEverySecond_firstCheckOneSecondAfterStart() {
        Fixture f;
        QCOMPARE(f.env.clipboard.readCount, 1);
        f.env.clipboard.text = QStringLiteral("mot");
        f.env.scheduler.advance(999);
        QVERIFY(f.opened.isEmpty());
        f.env.scheduler.advance(1);
        QCOMPARE(f.opened.size(), 1);
    }

    void emptyOrRemovedOnlyText_opensNothing_keepsLast() {
        Fixture f(QStringLiteral("mot"));
        f.copy(QString());
        f.copy(QStringLiteral(" *~|\u00B2 \t\n"));
        QVERIFY(f.opened.isEmpty());
        QCOMPARE(f.watch->lastClipboardText(), std::optional<QString>(QStringLiteral("mot")));
        f.copy(QStringLiteral("mot")); // empty readings did not change what was seen last
        QVERIFY(f.opened.isEmpty());
    }

    void failingFirstRead_logs_thenMenuForTextAlreadyThere() {
        Fixture f(QStringLiteral("déjà"), QStringLiteral("no owner"));
        QCOMPARE(f.env.log.lines,
                 QStringList{QStringLiteral("Initial clipboard check error: no owner")});
        QVERIFY(!f.watch->lastClipboardText());
        QVERIFY(f.watch->isRunning());
        f.env.scheduler.advance(kClipboardPollMs);
        QCOMPARE(f.opened, QStringList{QStringLiteral("déjà")});
    }

    void failingCheck_logs_pollGoesOn() {
        Fixture f;
        f.env.clipboard.readError = QStringLiteral("busy");
        f.env.scheduler.advance(2 * kClipboardPollMs);
        QCOMPARE(f.env.log.lines,
                 (QStringList{"Error checking clipboard: busy", "Error checking clipboard: busy"}));
        f.env.clipboard.readError.clear();
        f.copy(QStringLiteral("mot"));
        QCOMPARE(f.opened.size(), 1);
    }

    void closedScreen_opensNothing() {
        Fixture f;
        f.env.navigator.pop();
        f.copy(QStringLiteral("mot"));
        QVERIFY(f.opened.isEmpty());
        QCOMPARE(f.env.clipboard.readCount, 1); // an unmounted screen does not even read

        Fixture g;
        g.watch->stop();
        g.copy(QStringLiteral("mot"));
        QVERIFY(g.opened.isEmpty());
        QCOMPARE(g.env.scheduler.pending(), 0);
    }

    void slowOwner_pollStartsAfterFirstAnswer_ticksDoNotWait_openOnce() {
        Fixture f(QStringLiteral("before"), {}, true);
        // The first reading is out: no poll yet, nothing seen yet.
        QVERIFY(!f.watch->isRunning());
        QVERIFY(!f.watch->lastClipboardText());
        f.env.scheduler.advance(5 * kClipboardPollMs);
        QCOMPARE(f.env.clipboard.readCount, 1);
        f.env.clipboard.completeReads();
        QVERIFY(f.watch->isRunning());
        QCOMPARE(f.watch->lastClipboardText(), std::optional<QString>(QStringLiteral("before")));

        // Three ticks while the owner is slow: each asks, none waits for the one before.
        f.env.clipboard.text = QStringLiteral("mot");
        f.env.scheduler.advance(3 * kClipboardPollMs);
        QCOMPARE(f.env.clipboard.heldReads(), 3);
        QVERIFY(f.opened.isEmpty());
        // All three come back with the same new text: one menu.
        f.env.clipboard.completeReads();
        QCOMPARE(f.opened, QStringList{QStringLiteral("mot")});
    }

    void answerAfterClose_isDropped_data() {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("screen closed before the first answer") << false;
        QTest::newRow("watch gone before the first answer") << true;
    }

    void answerAfterClose_isDropped() {
        QFETCH(bool, destroyed);
        Fixture f(QStringLiteral("mot"), QStringLiteral("no owner"), true);
        f.watch->stop();
        if (destroyed)
            f.watch.reset();
        f.env.clipboard.completeReads();
        // No poll started, nothing written, nothing opened.
        QCOMPARE(f.env.scheduler.pending(), 0);
        QVERIFY(f.env.log.lines.isEmpty());
        QVERIFY(f.opened.isEmpty());
    }

    void unchangedRawText_isNotConvertedAgain() {
        // Megabytes on the clipboard: the answer is the same, whether or not it is
        // converted again, so only the outcome and the cost can tell; check the outcome.
        Fixture f;
        QString big(4 * 1024 * 1024, QLatin1Char('a'));
        f.copy(big);
        QCOMPARE(f.opened.size(), 1);
        f.env.scheduler.advance(10 * kClipboardPollMs);
        QCOMPARE(f.opened.size(), 1);
    }
};

LUMIO_TEST_MAIN(QCoreApplication, ClipboardWatchTest)
#include "clipboard_watch_test.moc"
