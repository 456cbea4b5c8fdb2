#include "audio_pulse_daemon.h"
#include "bench/search/budget.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/file_asset_reader.h"
#include "platform/mp3_decoder.h"
#include "platform/qt_audio_backend.h"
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

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSource>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// Budgets: from a tap on a preloaded clip to its sound at the output within 50 ms
// (median), measured at a PulseAudio null sink's monitor as heard (the decoder drops the
// silence the encoder puts before the first sample; the counter shows what is left); reading the
// 240 clips keeps every event-loop turn under 16 ms (the longest turn of a whole preload).
// QMediaPlayer, started the same way, is measured beside it for comparison and has no budget.

using namespace lumio;

namespace {

// Hears what the null sink plays, as a microphone on its monitor would.
class Monitor final {
public:
    Monitor() {
        QAudioDevice monitor;
        for (const QAudioDevice& d : QMediaDevices::audioInputs()) {
            if (d.id() == PulseDaemon::monitorSource().toUtf8())
                monitor = d;
        }
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        source_ = std::make_unique<QAudioSource>(monitor, format);
        source_->setBufferSize(format.bytesForDuration(5000));
        device_ = source_->start();
    }
    bool ok() const { return device_ != nullptr; }

    // Spins the event loop until a sample louder than the noise floor arrives.
    bool waitForSound(int timeoutMs) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (loud(device_->readAll()))
                return true;
        }
        return false;
    }
    // Spins until `quietMs` have passed without sound.
    void waitForSilence(int quietMs) {
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < quietMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (loud(device_->readAll()))
                quiet.restart();
        }
    }

private:
    static bool loud(const QByteArray& pcm) {
        const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
        for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
            if (std::abs(s[i]) > 500)
                return true;
        }
        return false;
    }
    std::unique_ptr<QAudioSource> source_;
    QIODevice* device_ = nullptr;
};

QByteArray toneClip() {
    QFile f(QStringLiteral(LUMIO_AUDIO_FIXTURES "/tone.mp3"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real platform pieces a screen's clip player reaches, over a folder of 240 clips.
struct RealServices {
    explicit RealServices(const QString& assetRoot)
        : assets(assetRoot) {}
    struct Lines final : DebugLog {
        void write(const QString& line) override {
            lines << line;
            at.push_back(timer.nsecsElapsed());
        }
        QStringList lines;
        std::vector<qint64> at;
        QElapsedTimer timer;
    } log;
    FileAssetReader assets;
    QtScheduler scheduler;
    QtClipboard clipboard;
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

Monitor* monitor = nullptr;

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

void ClipTapToSound(benchmark::State& state) {
    RealServices real(assetRoot());
    QObject screen;
    ClipPlayer player(real.services, &screen);
    player.preloadAudioFiles();
    while (player.clipCache().size() < 2)
        QCoreApplication::processEvents();
    const QString clips[] = {defaultClipPaths().at(0), defaultClipPaths().at(1)};
    const double silenceMs = leadingSilenceMs();
    state.counters["leading_silence_ms"] = silenceMs;
    int next = 0;
    for (auto _ : state) {
        const QString& clip = clips[next++ % 2];
        QElapsedTimer t;
        t.start();
        player.playPreloadedAudio(clip);
        if (!monitor->waitForSound(2000)) {
            state.SkipWithError("no sound arrived");
            break;
        }
        const double heardMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
        state.SetIterationTime(heardMs / 1e3);
        player.playPreloadedAudio(clip); // pause, then let the output fall silent
        monitor->waitForSilence(150);
    }
}

void QMediaPlayerPlayToSound(benchmark::State& state) {
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    QBuffer buffer;
    buffer.setData(toneClip());
    buffer.open(QIODevice::ReadOnly);
    player.setSourceDevice(&buffer, QUrl(QStringLiteral("tone.mp3")));
    QElapsedTimer loading;
    loading.start();
    while (player.mediaStatus() != QMediaPlayer::LoadedMedia && loading.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        player.play();
        if (!monitor->waitForSound(3000)) {
            state.SkipWithError("no sound arrived");
            break;
        }
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
        player.stop();
        monitor->waitForSilence(150);
    }
}

void PreloadLongestTurn(benchmark::State& state) {
    for (auto _ : state) {
        RealServices real(assetRoot());
        QObject screen;
        ClipPlayer player(real.services, &screen);
        real.log.timer.start();
        const qint64 begin = real.log.timer.nsecsElapsed();
        player.preloadAudioFiles();
        while (player.clipCache().size() + 0 < defaultClipPaths().size())
            QCoreApplication::processEvents();
        // One line per read, so the gaps between lines bound the turns that read.
        qint64 longest = 0;
        qint64 previous = begin;
        for (const qint64 at : real.log.at) {
            longest = std::max(longest, at - previous);
            previous = at;
        }
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
    }
}

} // namespace

BENCHMARK(ClipTapToSound)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3);
BENCHMARK(QMediaPlayerPlayToSound)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3);
BENCHMARK(PreloadLongestTurn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);

int main(int argc, char** argv) {
    PulseDaemon pulse;
    if (!pulse.start()) {
        std::printf("SKIP audio bench: no audio server could be started: %s\n",
                    qPrintable(pulse.error()));
        return 0;
    }
    // Qt's GStreamer media backend cannot build its pipeline here and ends the process;
    // the FFmpeg one is measured unless another is asked for.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    Monitor heard;
    if (!heard.ok()) {
        std::printf("SKIP audio bench: the null sink's monitor cannot be recorded\n");
        return 0;
    }
    monitor = &heard;
    return lumio::bench::runWithBudgets(argc, argv,
                                        {{"ClipTapToSound", 50.0}, {"PreloadLongestTurn", 16.0}});
}
