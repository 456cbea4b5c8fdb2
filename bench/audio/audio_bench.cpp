#include "audio_monitor.h"
#include "audio_pulse_daemon.h"
#include "bench/support/comparison.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/file_asset_reader.h"
#include "platform/mp3_decoder.h"
#include "platform/pulse_audio_backend.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_scheduler.h"
#include "platform/system_url_launcher.h"
#include "reader/clip_player.h"
#include "shell/content_repository.h"
#include "shell/cover_image.h"
#include "shell/navigator.h"
#include "shell/notice_queue.h"
#include "shell/services.h"
#include "shell/settings.h"

#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

// Sound clips, each against Qt's own way or a minimal equivalent, interleaved:
// - from a tap on a preloaded clip to its sound at the output, measured at a PulseAudio null
//   sink's monitor as heard (the decoder drops the silence the encoder puts before the
//   first sample; the run prints what is left), against a QAudioSink playing the same
//   sound from PCM decoded beforehand;
// - the longest event-loop turn while the 240 clips are read, against a zero timer reading
//   one clip file per turn; reported beside, not judged (a turn of some tens of microseconds
//   is at the mercy of whatever else the machine runs).

using namespace lumio;

namespace {

QByteArray toneClip() {
    QFile f(QStringLiteral(LUMIO_AUDIO_FIXTURES "/tone.mp3"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real platform pieces a screen's clip player reaches, over a folder of 240 clips.
struct RealServices {
    explicit RealServices(const QString& assetRoot)
        : assets(assetRoot) {}
    struct Lines final : DebugLog {
        void write(const QString& line) override { lines << line; }
        QStringList lines;
    } log;
    FileAssetReader assets;
    QtScheduler scheduler;
    QtClipboard clipboard{scheduler};
    SystemUrlLauncher urls{log};
    SystemClock clock;
    NoticeQueue notices{scheduler};
    Navigator navigator{log};
    ContentRepository content;
    LinkSettings links;
    CoverImage background;
    Services services{assets, scheduler, clipboard, urls,      qtAudioBackendFactory(),
                      clock,  log,       notices,   navigator, content,
                      links,  background};
};

QTemporaryDir* clipFolder() {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        QDir().mkpath(dir.path() + QStringLiteral("/assets"));
        const QByteArray clip = toneClip();
        for (const QString& path : defaultClipPaths()) {
            QFile f(dir.path() + QLatin1Char('/') + path);
            f.open(QIODevice::WriteOnly);
            f.write(clip);
        }
        made = true;
    }
    return &dir;
}

QString assetRoot() {
    return clipFolder()->path() + QStringLiteral("/assets");
}

AudioMonitor* monitor = nullptr;

// Where the clip's sound begins in its decoded form, after the decoder has dropped the
// encoder's leading silence.
double leadingSilenceMs() {
    int rate = 0;
    int channels = 0;
    const QByteArray pcm = Mp3Decoder::decodeAll(toneClip(), &rate, &channels, nullptr);
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
        if (std::abs(s[i]) > 500)
            return 1000.0 * static_cast<double>(i / channels) / rate;
    }
    return 0;
}

// Goals, Lumio's median over the reference's. Lumio decodes the clip as it plays it, yet
// feeds the output in short steps, so its first sample is heard sooner.
constexpr double kGoalTapToSound = 0.8;
// Lumio's preload reads one clip per event-loop turn, as the reference does; the goal
// allows for the debug line and the cache bookkeeping of each read.
constexpr double kGoalPreloadTurn = 1.5;

// A tap on a preloaded clip to its sound at the output, the clip then paused and the
// output left to fall silent (outside the timing). Two clips in turn.
struct LumioTap {
    LumioTap()
        : real(assetRoot())
        , player(real.services, &screen) {
        player.preloadAudioFiles();
        while (player.clipCache().size() < 2)
            QCoreApplication::processEvents();
    }
    double tap() {
        const QString& clip = defaultClipPaths().at(next++ % 2);
        QElapsedTimer t;
        t.start();
        player.playPreloadedAudio(clip);
        if (!monitor->waitForSound(2000))
            return -1;
        const double heardMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
        player.playPreloadedAudio(clip); // pause
        monitor->waitForQuiet(150, 3000);
        return heardMs;
    }
    RealServices real;
    QObject screen;
    ClipPlayer player;
    int next = 0;
};

// Qt's own way of playing the same sound: a QAudioSink started on the clip's PCM, decoded
// beforehand and held in memory.
struct QtSinkTap {
    QtSinkTap() {
        int rate = 0;
        int channels = 0;
        pcm = Mp3Decoder::decodeAll(toneClip(), &rate, &channels, nullptr);
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
    }
    double tap() {
        QBuffer buffer(&pcm);
        buffer.open(QIODevice::ReadOnly);
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        QElapsedTimer t;
        t.start();
        sink.start(&buffer);
        if (!monitor->waitForSound(2000))
            return -1;
        const double heardMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
        sink.stop();
        monitor->waitForQuiet(150, 3000);
        return heardMs;
    }
    QByteArray pcm;
    QAudioFormat format;
};

// The longest event-loop turn from `start` until `done`: a zero timer beats once per turn,
// and the longest gap between two beats is the longest turn. The loop is left to settle
// first, so that only the reading is measured.
double longestTurnMs(const std::function<void()>& start, const std::function<bool()>& done) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QElapsedTimer clock;
    QTimer beat;
    beat.setInterval(0);
    qint64 previous = 0;
    qint64 longest = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - previous);
        previous = now;
    });
    clock.start();
    beat.start();
    start();
    while (!done())
        QCoreApplication::processEvents();
    return static_cast<double>(longest) / 1e6;
}

double lumioPreloadTurnMs() {
    RealServices real(assetRoot());
    QObject screen;
    ClipPlayer player(real.services, &screen);
    return longestTurnMs([&] { player.preloadAudioFiles(); },
                         [&] { return player.clipCache().size() == defaultClipPaths().size(); });
}

// The minimal equivalent: a zero timer reads one clip file per event-loop turn into a hash.
double plainPreloadTurnMs() {
    const QString root = clipFolder()->path() + QLatin1Char('/');
    QHash<QString, QByteArray> cache;
    std::function<void(qsizetype)> readFrom = [&](qsizetype index) {
        const QString& path = defaultClipPaths().at(index);
        QFile file(root + path);
        if (file.open(QIODevice::ReadOnly))
            cache.insert(path, file.readAll());
        // None scheduled after the last: nothing may outlive this function.
        if (index + 1 < defaultClipPaths().size())
            QTimer::singleShot(0, [&readFrom, index] { readFrom(index + 1); });
    };
    return longestTurnMs([&] { QTimer::singleShot(0, [&readFrom] { readFrom(0); }); },
                         [&] { return cache.size() == defaultClipPaths().size(); });
}

} // namespace

int main(int argc, char** argv) {
    // No audio server, no monitor: the bench cannot measure and fails, loudly.
    PulseDaemon pulse;
    if (!pulse.start()) {
        std::printf("VERDICT audio: no audio server could be started: %s\n",
                    qPrintable(pulse.error()));
        return 1;
    }
    QGuiApplication app(argc, argv);
    AudioMonitor heard;
    if (!heard.ok()) {
        std::printf("VERDICT audio: the null sink's monitor cannot be recorded\n");
        return 1;
    }
    monitor = &heard;
    lumio::bench::compare(
        {"clipTapToSound", "QAudioSink on PCM decoded beforehand", kGoalTapToSound,
         [] {
             auto ours = std::make_shared<LumioTap>();
             auto qt = std::make_shared<QtSinkTap>();
             std::printf("leading silence of the clip after decoding: %.1f ms\n",
                         leadingSilenceMs());
             return lumio::bench::Sides{[=] { return ours->tap(); }, [=] { return qt->tap(); }};
         },
         20});
    lumio::bench::Comparison preloadTurn{
        "preloadLongestTurn", "a zero timer reading one clip file per turn", kGoalPreloadTurn,
        [] {
            return lumio::bench::Sides{lumioPreloadTurnMs, plainPreloadTurnMs};
        },
        9};
    // Both sides' longest turns last some tens of microseconds, so one preemption by another
    // process on a shared machine decides the ratio: it is printed, not judged.
    preloadTurn.judged = false;
    lumio::bench::compare(std::move(preloadTurn));
    return lumio::bench::runComparisons(argc, argv);
}
