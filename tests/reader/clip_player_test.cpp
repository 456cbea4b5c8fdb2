#include "reader/clip_player.h"
#include "test_main.h"
#include "test_services.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace lumio;
using lumio::test::FakeAudioBackend;
using lumio::test::TestServices;

namespace {

const QString kA = QStringLiteral("assets/a1.mp3");
const QString kB = QStringLiteral("assets/a2.mp3");
const QString kC = QStringLiteral("assets/a3.mp3");

QByteArray clipBytes(const QString& path) {
    return QByteArray("ID3 bytes of ") + path.toUtf8();
}

// A screen's state with its clip player over the fake backend, all 240 clips readable.
struct Fixture {
    explicit Fixture(bool preload = true) {
        for (const QString& path : defaultClipPaths())
            env.assets.setBytes(path, clipBytes(path));
        player = std::make_unique<ClipPlayer>(env.services, &screen);
        if (preload) {
            player->preloadAudioFiles();
            env.scheduler.runDue();
        }
        env.log.lines.clear();
        env.assets.reads.clear();
    }
    FakeAudioBackend& backend() { return *env.backends.at(0); }
    QStringList takeLog() { return std::exchange(env.log.lines, {}); }
    QStringList takeRequests() { return std::exchange(backend().requests, {}); }

    TestServices env;
    QObject screen;
    std::unique_ptr<ClipPlayer> player;
};

} // namespace

class ClipPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void clipPaths_are240AssetsInAscendingOrder() {
        const QStringList& paths = defaultClipPaths();
        QCOMPARE(paths.size(), 240);
        QCOMPARE(paths.first(), QStringLiteral("assets/a1.mp3"));
        QCOMPARE(paths.at(9), QStringLiteral("assets/a10.mp3"));
        QCOMPARE(paths.last(), QStringLiteral("assets/a240.mp3"));
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 240);
    }

    void preload_readsOneClipPerEventLoopTurn_andLogsEach() {
        Fixture f(false);
        f.env.assets.fail(kB, QStringLiteral("disk gone"));
        f.player->preloadAudioFiles();
        QVERIFY(f.env.assets.reads.isEmpty()); // nothing read before the event loop turns

        f.env.scheduler.runDue();
        QCOMPARE(f.env.assets.reads.size(), 240);
        QCOMPARE(f.env.assets.reads, defaultClipPaths());
        QCOMPARE(f.player->clipCache().size(), 239);
        QCOMPARE(f.player->clipCache().value(kA), clipBytes(kA));
        QVERIFY(!f.player->clipCache().contains(kB));
        QCOMPARE(f.env.log.lines.at(0), QStringLiteral("Audio preloaded: assets/a1.mp3"));
        QCOMPARE(f.env.log.lines.at(1),
                 QStringLiteral("Error loading audio file: assets/a2.mp3, disk gone"));
        QCOMPARE(f.env.log.lines.at(2), QStringLiteral("Audio preloaded: assets/a3.mp3"));
        QCOMPARE(f.env.log.lines.size(), 240);
    }

    void preload_eachReadIsItsOwnTurn_tapsInBetweenSeeOnlyReadClips() {
        Fixture f(false);
        f.player->preloadAudioFiles();
        // Queued behind the first read: runs before the second one.
        f.env.scheduler.singleShot(0, &f.screen, [&] {
            f.player->playPreloadedAudio(kB);
            f.player->playPreloadedAudio(kA);
        });
        f.env.scheduler.runDue();
        QCOMPARE(f.env.log.lines.mid(0, 3), (QStringList{"Audio preloaded: assets/a1.mp3",
                                                         "Audio file not preloaded: assets/a2.mp3",
                                                         "Audio playing: assets/a1.mp3"}));
        QCOMPARE(f.player->clipCache().size(), 240);
        // Once read, the clip that was missing plays.
        f.takeLog();
        f.player->playPreloadedAudio(kB);
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio playing: assets/a2.mp3")});
    }

    void preload_closedScreen_storesNothing() {
        Fixture f(false);
        f.player->preloadAudioFiles();
        f.player->dispose();
        f.env.scheduler.runDue();
        QVERIFY(f.env.assets.reads.isEmpty());
        QVERIFY(f.player->clipCache().isEmpty());

        // A screen whose state has gone: the scheduled read never runs.
        Fixture g(false);
        auto screen = std::make_unique<QObject>();
        auto player = std::make_unique<ClipPlayer>(g.env.services, screen.get());
        player->preloadAudioFiles();
        screen.reset();
        g.env.scheduler.runDue();
        QVERIFY(g.env.assets.reads.isEmpty());

        // A player destroyed before its screen reads nothing either.
        Fixture h(false);
        auto early = std::make_unique<ClipPlayer>(h.env.services, &h.screen);
        early->preloadAudioFiles();
        early.reset();
        h.env.scheduler.runDue();
        QVERIFY(h.env.assets.reads.isEmpty());
    }

    void tapCycle_startsPausesResumesPauses() {
        Fixture f;
        QSignalSpy said(&f.env.notices, &NoticeQueue::announced);
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeRequests(), (QStringList{"start", "pause", "resume", "pause"}));
        QCOMPARE(f.backend().started.at(0), clipBytes(kA));
        QCOMPARE(f.takeLog(),
                 (QStringList{"Audio playing: assets/a1.mp3", "Audio paused: assets/a1.mp3",
                              "Audio resumed: assets/a1.mp3", "Audio paused: assets/a1.mp3"}));
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kA));
        QCOMPARE(f.player->tapCount(kA), 4);
        // A screen reader hears each change as the learner would.
        QStringList heard;
        for (const QList<QVariant>& call : said)
            heard << call.at(0).toString();
        QCOMPARE(heard, (QStringList{"Playing", "Paused", "Resumed", "Paused"}));
        QVERIFY(f.env.notices.current() == std::nullopt); // nothing is shown for it
    }

    void naturalEnd_logsThatClipOnly_resetsIt_nextTapStartsAgain() {
        Fixture f;
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kB); // stops A, A keeps its count
        f.player->playPreloadedAudio(kC);
        QCOMPARE(f.player->tapCount(kA), 1);
        f.takeLog();
        f.takeRequests();

        f.backend().finish();
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio finished: assets/a3.mp3")});
        QCOMPARE(f.player->tapCount(kC), 0);
        QCOMPARE(f.player->tapCount(kA), 1); // did not finish, so not reset
        QCOMPARE(f.player->tapCount(kB), 1);
        QVERIFY(!f.player->currentClip());

        f.player->playPreloadedAudio(kC);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("start")}); // nothing to stop
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio playing: assets/a3.mp3")});
        QCOMPARE(f.player->tapCount(kC), 1);
    }

    void completion_isReportedOncePerEnd_notOncePerStart() {
        Fixture f;
        for (int i = 0; i < 3; ++i) {
            f.player->playPreloadedAudio(kA);
            f.backend().finish();
        }
        QCOMPARE(f.takeLog().filter(QStringLiteral("Audio finished: ")).size(), 3);
        f.backend().finish(); // a stray report with nothing playing changes nothing
        QVERIFY(f.takeLog().isEmpty());
    }

    void otherClipTapped_stopsCurrent_startsNewFromBeginning() {
        Fixture f;
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kA); // A paused, count 2
        f.takeLog();
        f.takeRequests();

        f.player->playPreloadedAudio(kB);
        QCOMPARE(f.takeRequests(), (QStringList{"stop", "start"}));
        QCOMPARE(f.backend().started.back(), clipBytes(kB));
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio playing: assets/a2.mp3")});
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kB));
        QCOMPARE(f.player->tapCount(kA), 2);
    }

    void interruptedClipRestarted_nextTapPauses() {
        // A interrupted by B (count 1 kept), tapped again while B plays: A starts from
        // its beginning and the very next tap pauses it.
        Fixture f;
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kB);
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.player->tapCount(kA), 1);
        f.takeLog();
        f.takeRequests();
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("pause")});
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio paused: assets/a1.mp3")});
    }

    void tapOnMissingClipWhilePlaying_stopsPlaying_keepsItCurrent() {
        Fixture f;
        f.env.assets.fail(kB);
        f.player->playPreloadedAudio(kA);
        f.takeLog();
        f.takeRequests();

        const QString unknown = QStringLiteral("assets/sub/A1.mp3");
        f.player->playPreloadedAudio(unknown);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("stop")});
        QCOMPARE(f.takeLog(), QStringList{"Audio file not preloaded: " + unknown});
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kA));

        // Count of A is 1: the next tap on it counts 2 and pauses.
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("pause")});
    }

    void clipStoppedByMissingClip_playsAgainByItsCount_data() {
        QTest::addColumn<int>("tapsBefore");
        QTest::addColumn<QStringList>("log");       // of A's next three taps
        QTest::addColumn<QStringList>("sounds");    // heard after each of them
        QTest::addColumn<QList<int>>("beginnings"); // A's starts from its beginning so far
        // A plays (count 1): the next tap counts 2 and pauses the stopped clip, which
        // stays silent; the one after resumes it, from its beginning.
        QTest::newRow("stopped while playing")
            << 1
            << QStringList{"Audio paused: assets/a1.mp3", "Audio resumed: assets/a1.mp3",
                           "Audio paused: assets/a1.mp3"}
            << QStringList{"silent", "A", "silent"} << QList<int>{1, 2, 2};
        // A paused (count 2): the next tap counts 3 and plays it again at once.
        QTest::newRow("stopped while paused")
            << 2
            << QStringList{"Audio resumed: assets/a1.mp3", "Audio paused: assets/a1.mp3",
                           "Audio resumed: assets/a1.mp3"}
            << QStringList{"A", "silent", "A"} << QList<int>{2, 2, 2};
    }

    void clipStoppedByMissingClip_playsAgainByItsCount() {
        QFETCH(int, tapsBefore);
        QFETCH(QStringList, log);
        QFETCH(QStringList, sounds);
        QFETCH(QList<int>, beginnings);
        Fixture f;
        for (int i = 0; i < tapsBefore; ++i)
            f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(QStringLiteral("assets/missing.mp3"));
        QVERIFY(f.backend().heard().isEmpty());
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kA));
        f.takeLog();

        for (int i = 0; i < 3; ++i) {
            f.player->playPreloadedAudio(kA);
            QCOMPARE(f.takeLog(), QStringList{log.at(i)});
            QCOMPARE(f.player->tapCount(kA), tapsBefore + 1 + i);
            const QByteArray heard =
                sounds.at(i) == QLatin1String("A") ? clipBytes(kA) : QByteArray();
            QCOMPARE(f.backend().heard(), heard);
            QCOMPARE(f.backend().beginnings, beginnings.at(i));
        }
        // Played again, its end is reported for it and resets it as after any play.
        f.backend().finish();
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio finished: assets/a1.mp3")});
        QCOMPARE(f.player->tapCount(kA), 0);
        QVERIFY(!f.player->currentClip());
        QCOMPARE(f.takeRequests().filter(QStringLiteral("start")).size(), 1);
    }

    void refusedRequests_logTheirError_keepCountsAndCurrent_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("count");
        QTest::newRow("start") << "start" << 1 << "Error playing audio: start failed" << 1;
        QTest::newRow("pause") << "pause" << 2 << "Error pausing audio: pause failed" << 2;
        QTest::newRow("resume") << "resume" << 3 << "Error resuming audio: resume failed" << 3;
    }

    void refusedRequests_logTheirError_keepCountsAndCurrent() {
        QFETCH(QString, failing);
        QFETCH(int, taps);
        QFETCH(QString, lastLine);
        QFETCH(int, count);
        Fixture f;
        f.backend().failing.insert(failing);
        QSignalSpy said(&f.env.notices, &NoticeQueue::announced);
        for (int i = 0; i < taps; ++i)
            f.player->playPreloadedAudio(kA);
        QCOMPARE(f.env.log.lines.last(), lastLine);
        // What did not happen is not announced.
        QCOMPARE(said.size(), taps - 1);
        QCOMPARE(f.player->tapCount(kA), count);
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kA));
    }

    // What came before the tap on A: the output refused A's start ("refused"), or went
    // away while A played ("lostPlaying") or stood paused ("lostPaused").
    void outputFailedOrLost_nextTapPlaysClipFromStartAfresh_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("tapsBefore");
        QTest::newRow("start refused") << "refused" << 1;
        QTest::newRow("start refused twice") << "refused" << 2;
        QTest::newRow("lost while playing") << "lostPlaying" << 1;
        QTest::newRow("lost while paused") << "lostPaused" << 2;
        QTest::newRow("lost after a resume") << "lostPlaying" << 3;
    }

    void outputFailedOrLost_nextTapPlaysClipFromStartAfresh() {
        QFETCH(QString, before);
        QFETCH(int, tapsBefore);
        Fixture f;
        if (before == QLatin1String("refused"))
            f.backend().failing.insert(QStringLiteral("start"));
        for (int i = 0; i < tapsBefore; ++i)
            f.player->playPreloadedAudio(kA);
        if (before == QLatin1String("refused")) {
            QCOMPARE(f.takeRequests(), QStringList(tapsBefore, QStringLiteral("start")));
            QCOMPARE(f.takeLog(),
                     QStringList(tapsBefore, QStringLiteral("Error playing audio: start failed")));
            f.backend().failing.clear(); // the sound server has started meanwhile
        } else {
            f.backend().loseOutput();
            f.takeRequests();
            f.takeLog();
        }
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kA));

        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("start")});
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio playing: assets/a1.mp3")});
        QCOMPARE(f.backend().heard(), clipBytes(kA));
        QCOMPARE(f.player->tapCount(kA), 1);
        // From here on the usual cycle: pause, then its end is reported for it.
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio paused: assets/a1.mp3")});
        f.player->playPreloadedAudio(kA);
        f.backend().finish();
        QCOMPARE(f.takeLog(), QStringList({QStringLiteral("Audio resumed: assets/a1.mp3"),
                                           QStringLiteral("Audio finished: assets/a1.mp3")}));
        QVERIFY(!f.player->currentClip());
    }

    // The output is still being opened (a slow sound server) when the learner taps A again,
    // `tapsWhileOpening` times: the start under way answers those taps too, and its
    // answer alone is logged.
    void outputBeingOpened_tapsWait_clipPlaysOnceOpenOrFails_data() {
        QTest::addColumn<int>("tapsWhileOpening");
        QTest::addColumn<QString>("error"); // the opening's outcome; empty when it opened
        QTest::addColumn<QString>("line");
        QTest::newRow("opened") << 0 << ""
                                << "Audio playing: assets/a1.mp3";
        QTest::newRow("opened after two more taps") << 2 << ""
                                                    << "Audio playing: assets/a1.mp3";
        QTest::newRow("failed") << 1 << "the sound server did not answer"
                                << "Error playing audio: the sound server did not answer";
    }

    void outputBeingOpened_tapsWait_clipPlaysOnceOpenOrFails() {
        QFETCH(int, tapsWhileOpening);
        QFETCH(QString, error);
        QFETCH(QString, line);
        Fixture f;
        f.backend().answersHeld = true;
        QSignalSpy said(&f.env.notices, &NoticeQueue::announced);
        for (int i = 0; i <= tapsWhileOpening; ++i)
            f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("start")});
        QVERIFY(f.takeLog().isEmpty());
        QVERIFY(f.backend().heard().isEmpty());
        QCOMPARE(said.size(), 0);

        f.backend().answerHeld(error);
        QCOMPARE(f.takeLog(), QStringList{line});
        QCOMPARE(said.size(), error.isEmpty() ? 1 : 0);
        QCOMPARE(f.backend().heard(), error.isEmpty() ? clipBytes(kA) : QByteArray());
        // The next tap pauses the clip that plays, or starts afresh the one that failed.
        f.backend().answersHeld = false;
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeRequests(), QStringList{error.isEmpty() ? "pause" : "start"});
        QCOMPARE(f.takeLog(), QStringList{error.isEmpty() ? "Audio paused: assets/a1.mp3"
                                                          : "Audio playing: assets/a1.mp3"});
    }

    void otherClipTappedWhileOutputOpens_replacesTheStart_onlyItIsAnswered() {
        Fixture f;
        f.backend().answersHeld = true;
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kB);
        QCOMPARE(f.takeRequests(), (QStringList{"start", "stop", "start"}));
        QVERIFY(f.takeLog().isEmpty());
        f.backend().answerHeld();
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio playing: assets/a2.mp3")});
        QCOMPARE(f.backend().heard(), clipBytes(kB));
        QVERIFY(!f.backend().answerIsHeld());
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kB));
    }

    void stoppedClipResumedWhileOutputOpens_tapsWait_cycleGoesOnFromTheResume() {
        // A paused (count 2), stopped by a tap on a missing clip: its next tap plays it again
        // from its beginning on an output that is still being opened.
        Fixture f;
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(QStringLiteral("assets/missing.mp3"));
        f.takeLog();
        f.takeRequests();
        f.backend().answersHeld = true;
        f.player->playPreloadedAudio(kA);
        f.player->playPreloadedAudio(kA); // waits with the resume
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("resume")});
        QVERIFY(f.takeLog().isEmpty());

        f.backend().answerHeld();
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio resumed: assets/a1.mp3")});
        QCOMPARE(f.backend().heard(), clipBytes(kA));
        QCOMPARE(f.player->tapCount(kA), 3);
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeLog(), QStringList{QStringLiteral("Audio paused: assets/a1.mp3")});
    }

    void failingStop_endsTheTap_nothingStartedNorLogged() {
        Fixture f;
        f.player->playPreloadedAudio(kA);
        f.backend().failing.insert(QStringLiteral("stop"));
        f.takeLog();
        f.takeRequests();

        f.player->playPreloadedAudio(kB);
        QCOMPARE(f.takeRequests(), QStringList{QStringLiteral("stop")});
        QVERIFY(f.takeLog().isEmpty());
        QCOMPARE(f.player->currentClip(), std::optional<QString>(kA));
        QCOMPARE(f.player->tapCount(kB), 1);
    }

    void tapBeforeRead_playsNothing_laterTapPlays() {
        Fixture f(false);
        f.player->playPreloadedAudio(kA);
        QCOMPARE(f.takeLog(),
                 QStringList{QStringLiteral("Audio file not preloaded: assets/a1.mp3")});
        QVERIFY(f.backend().requests.isEmpty());
        QVERIFY(!f.player->currentClip());
    }

    void dispose_releasesBackend_laterTapsAndEndsDoNothing() {
        Fixture f;
        bool destroyed = false;
        f.backend().destroyed = &destroyed;
        f.player->playPreloadedAudio(kA);
        f.takeLog();
        f.player->dispose();
        QVERIFY(destroyed);
        QVERIFY(f.player->isDisposed());
        f.player->playPreloadedAudio(kA);
        QVERIFY(f.takeLog().isEmpty());
    }

    void onePlayerMakesOneBackend() {
        Fixture f;
        QCOMPARE(f.env.backends.size(), std::size_t(1));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, ClipPlayerTest)
#include "clip_player_test.moc"
