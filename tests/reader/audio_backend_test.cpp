#include "audio_pulse_daemon.h"
#include "platform/mp3_decoder.h"
#include "platform/qt_audio_backend.h"
#include "test_main.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTest>

using namespace lumio;

namespace {

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(LUMIO_AUDIO_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pulseError;

// The length of word.mp3, as encoded.
constexpr qint64 clipMs = 30890 * 1000 / 22050;

// Counts a backend's reports of a natural end and times the last one.
struct EndWatch {
    explicit EndWatch(QtAudioBackend& backend) {
        backend.setFinishedHandler([this] {
            ++count;
            at = clock.elapsed();
        });
    }
    int count = 0;
    qint64 at = -1; // since clock.start()
    QElapsedTimer clock;
};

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
        QtAudioBackend backend;
        QVERIFY(!backend.start(bytes).isEmpty());
        QVERIFY(!backend.pause().isEmpty()); // nothing is playing
    }

    void realClip_playsPausesResumes_andEndsOnceAfterDraining() {
        QVERIFY2(pulseError.isEmpty(),
                 qPrintable("no audio server could be started: " + pulseError));
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "the null sink is not seen");

        const QByteArray clip = fixture("word.mp3");
        QtAudioBackend backend;
        EndWatch ends(backend);

        ends.clock.start();
        QCOMPARE(backend.start(clip), QString());
        QTest::qWait(300);
        QCOMPARE(backend.pause(), QString());
        QTest::qWait(400); // paused: the clip does not advance
        QCOMPARE(ends.count, 0);
        QCOMPARE(backend.resume(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count, 1, 5000);
        // The end came after the whole clip had played, the pause not counted.
        QVERIFY2(ends.at >= clipMs + 400 - 60, qPrintable(QString::number(ends.at)));
        QVERIFY2(ends.at <= clipMs + 400 + 600, qPrintable(QString::number(ends.at)));
        QTest::qWait(300);
        QCOMPARE(ends.count, 1);

        // Played again from its decoded form, stopped before the end: no completion.
        QCOMPARE(backend.start(clip), QString());
        QTest::qWait(200);
        QCOMPARE(backend.stop(), QString());
        QTest::qWait(clipMs);
        QCOMPARE(ends.count, 1);
    }

    void stoppedClip_pauseIsAccepted_resumePlaysItAgainFromItsBeginning() {
        if (!pulseError.isEmpty())
            QSKIP(qPrintable("no audio server could be started: " + pulseError));
        QtAudioBackend backend;
        EndWatch ends(backend);
        QCOMPARE(backend.start(fixture("word.mp3")), QString());
        QCOMPARE(backend.stop(), QString());
        QCOMPARE(backend.pause(), QString()); // silent already, and stays so
        ends.clock.start();
        QCOMPARE(backend.resume(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count, 1, 5000);
        // The whole clip played after the resume: it began again at its beginning.
        QVERIFY2(ends.at >= clipMs - 60, qPrintable(QString::number(ends.at)));
        // Ended by itself, it is still held: a resume plays it once more.
        ends.clock.start();
        QCOMPARE(backend.resume(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count, 2, 5000);
        QVERIFY2(ends.at >= clipMs - 60, qPrintable(QString::number(ends.at)));
    }
};

int main(int argc, char** argv) {
    // The server must exist before the application's audio engine looks for one.
    PulseDaemon pulse;
    if (!pulse.start())
        pulseError = pulse.error();
    QGuiApplication app(argc, argv);
    AudioBackendTest test;
    return lumio::test::runTests(argc, argv, {&test});
}

#include "audio_backend_test.moc"
