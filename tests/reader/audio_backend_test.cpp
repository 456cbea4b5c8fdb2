#include "audio_monitor.h"
#include "audio_pulse_daemon.h"
#include "platform/mp3_decoder.h"
#include "platform/pulse_audio_backend.h"
#include "silent_sound_server.h"
#include "test_main.h"

#include <QAudioDevice>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QTest>
#include <memory>
#include <optional>

using namespace lumio;

namespace {

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(LUMIO_AUDIO_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pulseError;
PulseDaemon* pulse = nullptr;

// Whether the sound server plays a stream of this process right now (not held), as the
// server itself tells.
bool serverPlaysOurStream() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return false;
    const QString pid =
        QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    bool playing = false;
    const QStringList lines = QString::fromLocal8Bit(pactl.readAllStandardOutput()).split('\n');
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Sink Input")))
            playing = false;
        else if (line.trimmed() == QLatin1String("Corked: no"))
            playing = true;
        else if (playing && line.trimmed() == pid)
            return true;
    }
    return false;
}

// How long a clip sounds, from its first loud 10 ms to its last, as the monitor hears it.
int loudSpanMs(const QByteArray& mp3) {
    int rate = 0;
    int channels = 0;
    const QByteArray pcm = Mp3Decoder::decodeAll(mp3, &rate, &channels, nullptr);
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype perChunk = rate / 1000 * AudioMonitor::kChunkMs * channels;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype chunk = 0; (chunk + 1) * perChunk <= pcm.size() / 2; ++chunk) {
        for (qsizetype i = chunk * perChunk; i < (chunk + 1) * perChunk; ++i) {
            if (qAbs(samples[i]) > AudioMonitor::kLoud) {
                first = first < 0 ? chunk : first;
                last = chunk;
                break;
            }
        }
    }
    return first < 0 ? 0 : static_cast<int>(last - first + 1) * AudioMonitor::kChunkMs;
}

// How long the monitor heard sound from chunk `from` on: its first loud chunk to its last.
int loudSpanMs(const std::vector<bool>& chunks, int from) {
    int first = -1;
    int last = -1;
    for (int i = from; i < static_cast<int>(chunks.size()); ++i) {
        if (chunks[i]) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return first < 0 ? 0 : (last - first + 1) * AudioMonitor::kChunkMs;
}

// What the monitor may be behind the output, and rounding to whole chunks.
constexpr int kHeardSlackMs = 60;

// The answer to a start or resume, once the event loop has brought it; "no answer" when it
// did not come within ten seconds.
QString answerTo(const std::function<void(AudioBackend::Answer)>& request) {
    auto answer = std::make_shared<std::optional<QString>>();
    request([answer](const QString& error) { *answer = error; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 10000))
        return QStringLiteral("no answer");
    return **answer;
}

QString started(AudioBackend& backend, const QByteArray& clip) {
    return answerTo([&](AudioBackend::Answer answer) { backend.start(clip, std::move(answer)); });
}

QString resumed(AudioBackend& backend) {
    return answerTo([&](AudioBackend::Answer answer) { backend.resume(std::move(answer)); });
}

} // namespace

class AudioBackendTest : public QObject {
    Q_OBJECT

private slots:
    void decoder_decodesWholeClipGaplessly() {
        int rate = 0;
        int channels = 0;
        QString error;
        const QByteArray pcm = Mp3Decoder::decodeAll(fixture("word.mp3"), &rate, &channels, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rate, 22050);
        QCOMPARE(channels, 1);
        // 30890 samples were encoded; what the decoder adds is less than two frames.
        QVERIFY2(qAbs(pcm.size() / 2 - 30890) < 2 * 1152,
                 qPrintable(QString::number(pcm.size() / 2)));
    }

    void decoder_dropsLeadingSilenceOnly() {
        int rate = 0;
        int channels = 0;
        const QByteArray pcm =
            Mp3Decoder::decodeAll(fixture("tone.mp3"), &rate, &channels, nullptr);
        QVERIFY(!pcm.isEmpty());
        // The first frame is already audible, so a tap is heard without delay...
        const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
        QVERIFY(qAbs(samples[0]) >= 64);
        // ...and no more than a quarter of a second of lead-in is ever left out.
        const QByteArray word =
            Mp3Decoder::decodeAll(fixture("word.mp3"), nullptr, nullptr, nullptr);
        QVERIFY(word.size() / 2 > 30890 - rate / 4);
    }

    void decoder_piecewiseEqualsWhole() {
        const QByteArray mp3 = fixture("word.mp3");
        const QByteArray whole = Mp3Decoder::decodeAll(mp3, nullptr, nullptr, nullptr);
        Mp3Decoder decoder(mp3);
        QVERIFY(decoder.open());
        QByteArray pieces;
        while (!decoder.atEnd()) {
            const qsizetype before = pieces.size();
            QVERIFY(decoder.decode(pieces, 441));
            QVERIFY(decoder.atEnd() || pieces.size() - before >= 441);
        }
        QCOMPARE(pieces, whole);
    }

    void notAnMp3_isReportedAsTextByDecoderAndStart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("# not a sound\n").repeated(50);
        QTest::newRow("zeros") << QByteArray(4096, '\0');
    }

    void notAnMp3_isReportedAsTextByDecoderAndStart() {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(Mp3Decoder::decodeAll(bytes, nullptr, nullptr, &error).isEmpty());
        QVERIFY(!error.isEmpty());
        PulseAudioBackend backend;
        QVERIFY(!started(backend, bytes).isEmpty());
        QVERIFY(!backend.pause().isEmpty()); // nothing is playing
    }

    // Time here is the output's: the null sink's monitor tells how much sound has passed.
    void realClip_playsPausesResumes_andEndsOnceAfterDraining() {
        QVERIFY2(pulseError.isEmpty(),
                 qPrintable("no audio server could be started: " + pulseError));
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "the null sink is not seen");
        AudioMonitor heard;
        QVERIFY2(heard.ok(), "the null sink's monitor cannot be recorded");

        const QByteArray clip = fixture("word.mp3");
        const int clipMs = 30890 * 1000 / 22050; // as encoded
        const int soundsMs = loudSpanMs(clip);
        PulseAudioBackend backend;
        int finished = 0;
        int heardAtFinishMs = -1;
        backend.setFinishedHandler([&] {
            ++finished;
            heardAtFinishMs = heard.heardMsWithoutLongestGap();
        });

        QCOMPARE(started(backend, clip), QString());
        QVERIFY2(heard.waitForSound(5000), "the clip was not heard");
        QVERIFY(heard.waitForOutput(300, 5000));
        QCOMPARE(backend.pause(), QString());
        // Once what the sink held has drained, nothing sounds while paused.
        QVERIFY(heard.waitForOutput(4 * PulseAudioBackend::kBufferMs, 5000));
        const int lastBeforePause = heard.lastLoudChunk();
        QVERIFY(heard.waitForOutput(400, 5000));
        QCOMPARE(heard.lastLoudChunk(), lastBeforePause);
        QCOMPARE(finished, 0);

        QCOMPARE(resumed(backend), QString());
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);
        // The end came once the whole clip had sounded, the pause not counted...
        QVERIFY2(
            heardAtFinishMs >= soundsMs - kHeardSlackMs,
            qPrintable(QStringLiteral("%1 ms of %2 heard").arg(heardAtFinishMs).arg(soundsMs)));
        // ...once, and the clip sounded once.
        QVERIFY(heard.waitForOutput(300, 5000));
        QCOMPARE(finished, 1);
        const int heardMs = heard.heardMsWithoutLongestGap();
        QVERIFY2(qAbs(heardMs - soundsMs) <= kHeardSlackMs,
                 qPrintable(QStringLiteral("%1 ms of %2 heard").arg(heardMs).arg(soundsMs)));

        // Played again from its decoded form, stopped before the end: no completion.
        QCOMPARE(started(backend, clip), QString());
        QVERIFY2(heard.waitForSound(5000), "the clip was not heard again");
        QVERIFY(heard.waitForOutput(200, 5000));
        QCOMPARE(backend.stop(), QString());
        QVERIFY(heard.waitForOutput(clipMs, 10000));
        QCOMPARE(finished, 1);
    }

    void stoppedClip_pauseIsAccepted_resumePlaysItAgainFromItsBeginning() {
        QVERIFY2(pulseError.isEmpty(),
                 qPrintable("no audio server could be started: " + pulseError));
        AudioMonitor heard;
        QVERIFY2(heard.ok(), "the null sink's monitor cannot be recorded");
        const QByteArray clip = fixture("word.mp3");
        const int soundsMs = loudSpanMs(clip);
        PulseAudioBackend backend;
        int finished = 0;
        backend.setFinishedHandler([&] { ++finished; });

        QCOMPARE(started(backend, clip), QString());
        QVERIFY2(heard.waitForSound(5000), "the clip was not heard");
        QVERIFY(heard.waitForOutput(300, 5000));
        QCOMPARE(backend.stop(), QString());
        // A pause of the stopped clip is accepted, and it stays silent.
        QCOMPARE(backend.pause(), QString());
        QVERIFY(heard.waitForQuiet(300, 5000));

        // The resume plays it again, the whole of it: from its beginning.
        const auto resumedAt = static_cast<int>(heard.loudChunks().size());
        QCOMPARE(resumed(backend), QString());
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);
        const int againMs = loudSpanMs(heard.loudChunks(), resumedAt);
        QVERIFY2(againMs >= soundsMs - kHeardSlackMs,
                 qPrintable(QStringLiteral("%1 ms of %2 heard").arg(againMs).arg(soundsMs)));
    }

    // A server that takes the connection and never answers, as a stopped one does: the
    // start returns without waiting for it and is answered with an error once the backend
    // stops waiting; the next start opens the output afresh, on a server that answers.
    void serverNeverAnswers_startAnsweredLaterWithError_nextStartPlays() {
        QVERIFY2(pulseError.isEmpty(),
                 qPrintable("no audio server could be started: " + pulseError));
        SilentSoundServer silent;
        QVERIFY2(silent.ok(), "no socket for the silent server");
        const QByteArray answering = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", silent.address().toUtf8());
        const QByteArray clip = fixture("word.mp3");
        PulseAudioBackend backend(300);
        auto answer = std::make_shared<std::optional<QString>>();
        backend.start(clip, [answer](const QString& error) { *answer = error; });
        qputenv("PULSE_SERVER", answering);
        QVERIFY2(!answer->has_value(), qPrintable("answered at once: " + answer->value_or("")));
        QTRY_COMPARE_WITH_TIMEOUT(silent.connections(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(answer->has_value(), 5000);
        QCOMPARE(**answer, QStringLiteral("the sound server did not answer"));

        QCOMPARE(started(backend, clip), QString());
        QTRY_VERIFY_WITH_TIMEOUT(serverPlaysOurStream(), 5000);
        QCOMPARE(backend.stop(), QString());
    }

    // Last: the server dies here, and Qt's own audio engine, which the monitor uses, does
    // not find it again.
    void serverKilledAndRestarted_lossIsNoticed_nextStartPlaysOnTheNewServer() {
        QVERIFY2(pulseError.isEmpty(),
                 qPrintable("no audio server could be started: " + pulseError));
        const QByteArray clip = fixture("word.mp3");
        PulseAudioBackend backend;
        int finished = 0;
        backend.setFinishedHandler([&] { ++finished; });
        QCOMPARE(started(backend, clip), QString());
        QVERIFY(!backend.lost());
        QTRY_VERIFY_WITH_TIMEOUT(serverPlaysOurStream(), 5000);

        pulse->kill();
        QTRY_VERIFY_WITH_TIMEOUT(backend.lost(), 5000);
        // Neither the cut-off clip's end nor a resume on the dead output is reported.
        QCOMPARE(finished, 0);
        QCOMPARE(started(backend, clip), QStringLiteral("no audio output device"));

        QVERIFY2(pulse->start(), qPrintable(pulse->error()));
        QCOMPARE(started(backend, clip), QString());
        QVERIFY(!backend.lost());
        QTRY_VERIFY_WITH_TIMEOUT(serverPlaysOurStream(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);
    }
};

int main(int argc, char** argv) {
    // The server must exist before the application's audio engine looks for one.
    PulseDaemon daemon;
    pulse = &daemon;
    if (!daemon.start())
        pulseError = daemon.error();
    QGuiApplication app(argc, argv);
    AudioBackendTest test;
    return lumio::test::runTests(argc, argv, {&test});
}

#include "audio_backend_test.moc"
