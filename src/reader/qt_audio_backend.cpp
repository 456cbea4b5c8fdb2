#include "reader/qt_audio_backend.h"

#include "reader/mp3_decoder.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>

namespace lumio {

// The PCM of one clip, decoded as far as it has been played so far.
struct DecodedClip {
    QAudioFormat format;
    QByteArray pcm;
    std::unique_ptr<Mp3Decoder> decoder; // null once the clip is fully decoded

    // Reads the clip's format; null with `error` set when it is no MP3.
    static std::shared_ptr<DecodedClip> open(const QByteArray& mp3, QString* error);
    // Makes at least `end` bytes of PCM available, fewer only at the clip's end.
    void decodeUpTo(qint64 end);
    bool complete() const { return !decoder; }
};

// Feeds one play of a clip to the audio sink, decoding just ahead of what it is asked for.
class ClipStream final : public QIODevice {
    Q_DISABLE_COPY_MOVE(ClipStream)

public:
    explicit ClipStream(std::shared_ptr<DecodedClip> clip, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;
    // The PCM decoded so far: the whole clip once `atEnd()`.
    qint64 decodedBytes() const { return clip_->pcm.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<DecodedClip> clip_;
    qint64 position_ = 0;
};

std::shared_ptr<DecodedClip> DecodedClip::open(const QByteArray& mp3, QString* error) {
    auto decoder = std::make_unique<Mp3Decoder>(mp3);
    if (!decoder->open()) {
        if (error)
            *error = decoder->error();
        return nullptr;
    }
    auto clip = std::make_shared<DecodedClip>();
    clip->format.setSampleRate(decoder->sampleRate());
    clip->format.setChannelCount(decoder->channelCount());
    clip->format.setSampleFormat(QAudioFormat::Int16);
    clip->decoder = std::move(decoder);
    return clip;
}

void DecodedClip::decodeUpTo(qint64 end) {
    if (!decoder || pcm.size() >= end)
        return;
    // A damaged tail ends the clip where the damage starts: what decoded still plays.
    decoder->decode(pcm, end - pcm.size());
    if (decoder->atEnd())
        decoder.reset();
}

ClipStream::ClipStream(std::shared_ptr<DecodedClip> clip, QObject* parent)
    : QIODevice(parent)
    , clip_(std::move(clip)) {}

bool ClipStream::atEnd() const {
    return clip_->complete() && position_ >= clip_->pcm.size();
}

qint64 ClipStream::bytesAvailable() const {
    return clip_->pcm.size() - position_ + QIODevice::bytesAvailable();
}

qint64 ClipStream::readData(char* data, qint64 maxSize) {
    clip_->decodeUpTo(position_ + maxSize);
    const qint64 n = std::min(maxSize, clip_->pcm.size() - position_);
    if (n <= 0)
        return 0;
    std::memcpy(data, clip_->pcm.constData() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

namespace {

QString sinkErrorText(QAudio::Error error) {
    switch (error) {
    case QAudio::NoError:
        return {};
    case QAudio::OpenError:
        return QStringLiteral("the audio output could not be opened");
    case QAudio::IOError:
        return QStringLiteral("the audio output failed while writing");
    case QAudio::UnderrunError:
        return QStringLiteral("the audio output ran out of data");
    case QAudio::FatalError:
        return QStringLiteral("the audio output is not available");
    }
    return QStringLiteral("unknown audio output error");
}

} // namespace

QtAudioBackend::QtAudioBackend()
    : context_(std::make_unique<QObject>())
    , tail_(new QTimer(context_.get())) {
    tail_->setSingleShot(true);
    QObject::connect(tail_, &QTimer::timeout, context_.get(), [this] { finish(); });
}

QtAudioBackend::~QtAudioBackend() {
    // Signals stop with the context; the sink is stopped now and deleted by the event
    // loop, because deleting a sink may run pending events.
    context_.reset();
    tail_ = nullptr;
    halt();
    if (sink_) {
        sink_->disconnect();
        sink_->deleteLater();
    }
}

void QtAudioBackend::setFinishedHandler(std::function<void()> handler) {
    finished_ = std::move(handler);
}

std::shared_ptr<DecodedClip> QtAudioBackend::decoded(const QByteArray& clip, QString* error) {
    if (const auto it = clips_.constFind(clip); it != clips_.constEnd())
        return *it;
    auto entry = DecodedClip::open(clip, error);
    if (entry)
        clips_.insert(clip, entry);
    return entry;
}

QString QtAudioBackend::sinkFor(const QAudioFormat& format) {
    if (sink_ && sinkFormat_ == format)
        return {};
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return QStringLiteral("no audio output device");
    if (sink_) {
        sink_->disconnect();
        sink_->deleteLater();
    }
    sink_ = new QAudioSink(device, format, context_.get());
    sinkFormat_ = format;
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    QObject::connect(sink_, &QAudioSink::stateChanged, context_.get(),
                     [this] { onStateChanged(); });
    return {};
}

QString QtAudioBackend::start(const QByteArray& clip) {
    QString error;
    const auto entry = decoded(clip, &error);
    if (!entry)
        return error;
    halt();
    if (error = sinkFor(entry->format); !error.isEmpty())
        return error;
    stream_ = std::make_unique<ClipStream>(entry);
    stream_->open(QIODevice::ReadOnly);
    sink_->start(stream_.get());
    if (const QString failed = sinkErrorText(sink_->error()); !failed.isEmpty()) {
        halt();
        return failed;
    }
    playedBeforeMs_ = 0;
    playClock_.start();
    return {};
}

QString QtAudioBackend::pause() {
    if (!sink_ || !stream_ || sink_->state() == QAudio::StoppedState)
        return QStringLiteral("no clip is playing");
    if (sink_->state() == QAudio::SuspendedState)
        return {};
    if (tail_->isActive()) {
        tailLeftMs_ = tail_->remainingTime();
        tail_->stop();
    }
    sink_->suspend();
    playedBeforeMs_ = playedMs();
    playClock_.invalidate();
    return sinkErrorText(sink_->error());
}

QString QtAudioBackend::resume() {
    if (!sink_ || !stream_ || sink_->state() == QAudio::StoppedState)
        return QStringLiteral("no clip is paused");
    if (sink_->state() != QAudio::SuspendedState)
        return {};
    sink_->resume();
    playClock_.start();
    if (tailLeftMs_ >= 0) {
        tail_->start(tailLeftMs_);
        tailLeftMs_ = -1;
    }
    return sinkErrorText(sink_->error());
}

QString QtAudioBackend::stop() {
    halt();
    return {};
}

void QtAudioBackend::halt() {
    if (tail_)
        tail_->stop();
    tailLeftMs_ = -1;
    playClock_.invalidate();
    playedBeforeMs_ = 0;
    if (sink_)
        sink_->stop();
    stream_.reset();
}

qint64 QtAudioBackend::playedMs() const {
    return playedBeforeMs_ + (playClock_.isValid() ? playClock_.elapsed() : 0);
}

void QtAudioBackend::onStateChanged() {
    // Idle with the whole clip handed over: what the sink still buffers plays out, then
    // the clip has ended. Idle in the middle is an underrun, and the sink recovers.
    if (!sink_ || !stream_ || sink_->state() != QAudio::IdleState || !stream_->atEnd() ||
        tail_->isActive())
        return;
    // The sink may take data faster than it plays it, so the clip's own length bounds the
    // end as well as what the sink holds.
    const qint64 bufferedMs = sinkFormat_.durationForBytes(sink_->bufferSize()) / 1000;
    const qint64 clipMs = sinkFormat_.durationForBytes(stream_->decodedBytes()) / 1000;
    const qint64 leftMs = std::max(bufferedMs, clipMs - playedMs());
    tail_->start(static_cast<int>(leftMs) + 10);
}

void QtAudioBackend::finish() {
    halt();
    if (finished_)
        finished_();
}

AudioBackendFactory qtAudioBackendFactory() {
    return [] { return std::unique_ptr<AudioBackend>(std::make_unique<QtAudioBackend>()); };
}

} // namespace lumio
