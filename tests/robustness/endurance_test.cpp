#include "app/screen_table.h"
#include "home/main_app.h"
#include "home/main_app_state.h"
#include "markdown/markdown_view.h"
#include "reader/reader_pane.h"
#include "screen_world.h"
#include "shell/main_window.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "test_main.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <malloc.h>
#include <memory>
#include <unistd.h>

using namespace lumio;
using namespace lumio::test;

namespace {

// Every screen is opened 200 times, 4,000 openings in all: about 25 ms each in the
// optimised build (both lesson panes laid out, the search re-rendering both panes, the home
// screen shown again), so a little under two minutes. Under the sanitizers, several times
// slower, 20 rounds serve: a leak of one opening shows at exit however often it happened.
#ifdef LUMIO_SANITIZED_BUILD
constexpr int kRounds = 20;
#else
constexpr int kRounds = 200;
#endif

// Resident memory now, in bytes, after handing freed heap pages back to the system so
// that only what is still held counts.
qint64 residentBytes() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The shipped texts, clips and background when the build has them, else stand-ins.
void loadAssets(TestServices& t) {
    const QDir dir(qEnvironmentVariable("LUMIO_TEST_ASSETS"));
    preloadWith(t, {});
    if (!dir.exists(QStringLiteral("md/main.md"))) {
        for (int n = 1; n <= 240; ++n)
            t.assets.setBytes(QStringLiteral("assets/a%1.mp3").arg(n), QByteArray(4096, 'x'));
        return;
    }
    const auto load = [&](const QString& path) {
        QFile file(dir.filePath(path.mid(QStringLiteral("assets/").size())));
        if (file.open(QIODevice::ReadOnly))
            t.assets.setBytes(path, file.readAll());
    };
    for (const QString& path : ContentRepository::mdFiles())
        load(path);
    for (int n = 1; n <= 240; ++n)
        load(QStringLiteral("assets/a%1.mp3").arg(n));
    load(backgroundAsset());
    t.background.load(t.assets, backgroundAsset(), MainWindow::kDefaultSize);
    load(MainAppState::homeTextPath());
    t.content.preloadAllContent(t.assets);
}

// The application's window over fakes, with the real route table of screens.
struct AppWorld {
    AppWorld() {
        loadAssets(t);
        window = std::make_unique<MainWindow>(t.services, t.notices, screens.maker());
        home = new MainApp(t.services, window->screenHost());
        window->setHome(BuiltScreen{home, home->state()});
        window->show();
    }
    ~AppWorld() { window.reset(); }

    // What the fakes record grows with every opening; it is the test's, not Lumio's.
    void forgetRecords() {
        t.log.lines.clear();
        t.assets.reads.clear();
        t.clipboard.written.clear();
        t.urls.opened.clear();
        t.backends.clear();
    }

    TestServices t;
    ScreenTable screens;
    std::unique_ptr<MainWindow> window;
    MainApp* home = nullptr;
};

} // namespace

// Opening and closing every screen many times in one run: nothing piles up.
class EnduranceTest final : public QObject {
    Q_OBJECT

private slots:
    void everyScreenOpenedManyTimes_holdsMemoryAndTimersSteady();

private:
    void visit(AppWorld& w, int route);
};

void EnduranceTest::visit(AppWorld& w, int route) {
    // The home text's link: the loading transition, then the screen of the route.
    w.home->state()->handleMarkdownLink(QStringLiteral("subject%1").arg(route));
    w.t.scheduler.advance(1000);
    QWidget* screen = w.window->currentScreen();
    QVERIFY(screen && screen != w.home);
    QCOMPARE(w.t.navigator.depth(), 2);
    screen->repaint(); // the first frame starts the clip reading
    w.t.scheduler.runDue();

    // A clip from the left text, then a search through the dialog.
    auto* pane = screen->findChild<ReaderPane*>(QStringLiteral("leftPane"));
    QVERIFY(pane);
    emit pane->view()->linkActivated(QStringLiteral("a12.mp3"));
    QVERIFY(!w.t.backends.empty());
    QCOMPARE(w.t.backends.back()->started.size(), std::size_t(1));
    QVERIFY(searchThroughDialog(screen, w.t, QStringLiteral("the")));

    QVERIFY(clickButton(screen, QStringLiteral("backButton")));
    // What the event loop does between two visits: posted events delivered, closed
    // screens deleted.
    QCoreApplication::processEvents();
    flushDeletes();
    QCOMPARE(w.window->currentScreen(), w.home);
    QCOMPARE(w.t.navigator.depth(), 1);
    // Every notice has its time: the test result stands for 900 seconds.
    w.t.scheduler.advance(route == kSubjectCount + 1 ? 901'000 : 5000);
}

void EnduranceTest::everyScreenOpenedManyTimes_holdsMemoryAndTimersSteady() {
    AppWorld w;
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QElapsedTimer timer;
    timer.start();
    qint64 afterFirst = 0;
    int timersAfterFirst = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (int route = 1; route <= kSubjectCount + 1; ++route) {
            visit(w, route);
            if (QTest::currentTestFailed())
                return;
        }
        w.forgetRecords();
        if (round == 1) {
            afterFirst = residentBytes();
            timersAfterFirst = w.t.scheduler.pending();
        }
    }
    const qint64 afterAll = residentBytes();
    const QByteArray report =
        QByteArray::number(kRounds) + " rounds in " + QByteArray::number(timer.elapsed()) +
        " ms; resident after round 1: " + QByteArray::number(afterFirst / 1024) +
        " KiB, after the last: " + QByteArray::number(afterAll / 1024) + " KiB";
    qInfo("%s", report.constData());
    QVERIFY(afterFirst > 0);
#ifndef LUMIO_SANITIZED_BUILD
    // AddressSanitizer keeps freed blocks in its quarantine (256 MB by default), so resident
    // memory there grows with the work done, not with what is held; in that build a block
    // that is never freed is LeakSanitizer's to report at exit.
    QVERIFY2(afterAll * 10 <= afterFirst * 11, report);
#endif
    QCOMPARE(w.t.scheduler.pending(), timersAfterFirst);
}

LUMIO_TEST_MAIN(QApplication, EnduranceTest)

#include "endurance_test.moc"
