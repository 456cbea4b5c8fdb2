#include "platform/qt_audio_backend.h"

#include "platform/mp3_decoder.h"

#include <QTimer>
#include <algorithm>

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

QtAudioBackend::QtAudioBackend()
    : context_(std::make_unique<QObject>())
    , feeder_(new QTimer(context_.get()))
    , tail_(new QTimer(context_.get())) {
    feeder_->setInterval(kFeedMs);
    feeder_->setTimerType(Qt::PreciseTimer);
    QObject::connect(feeder_, &QTimer::timeout, context_.get(), [this] { feed(); });
    tail_->setSingleShot(true);
    QObject::connect(tail_, &QTimer::timeout, context_.get(), [this] { finish(); });
}

QtAudioBackend::~QtAudioBackend() {
    halt();
    context_.reset();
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

QString QtAudioBackend::start(const QByteArray& clip) {
    // Whatever was held is replaced, also when the new clip cannot be played.
    halt();
    held_.reset();
    QString error;
    const auto entry = decoded(clip, &error);
    if (!entry)
        return error;
    if (error = playFromStart(entry); !error.isEmpty())
        return error;
    held_ = entry;
    return {};
}

QString QtAudioBackend::playFromStart(const std::shared_ptr<DecodedClip>& clip) {
    halt();
    lost_ = false;
    // A fresh stream for every start; the connection under it is made again if it was lost.
    if (QString error =
            output_.open(clip->format.sampleRate(), clip->format.channelCount(), kBufferMs);
        !error.isEmpty())
        return error;
    playing_ = clip;
    position_ = 0;
    playedBeforeMs_ = 0;
    playClock_.start();
    feed(); // the first sound leaves now
    if (!playing_)
        return QStringLiteral("the audio output failed while writing");
    feeder_->start();
    return {};
}

void QtAudioBackend::feed() {
    if (!output_.isOpen() || !playing_)
        return;
    if (output_.lost()) {
        noticeLoss();
        return;
    }
    const qint64 free = output_.bytesFree();
    if (free > 0) {
        playing_->decodeUpTo(position_ + free);
        const qint64 n = std::min(free, playing_->pcm.size() - position_);
        if (n > 0)
            position_ += output_.write(playing_->pcm.constData() + position_, n);
    }
    if (playing_->complete() && position_ >= playing_->pcm.size()) {
        feeder_->stop();
        output_.playAll();
        startTail();
    }
}

void QtAudioBackend::noticeLoss() {
    // Silent for good: no end is reported, and the next start opens the output afresh.
    halt();
    lost_ = true;
}

bool QtAudioBackend::lost() const {
    return lost_ || output_.lost();
}

void QtAudioBackend::startTail() {
    // The stream may take data faster than it plays, so the clip's own length bounds the
    // end as well as what the stream still holds.
    const QAudioFormat& format = playing_->format;
    const qint64 bufferedMs = format.durationForBytes(output_.bufferBytes()) / 1000;
    const qint64 clipMs = format.durationForBytes(playing_->pcm.size()) / 1000;
    const qint64 leftMs = std::max(bufferedMs, clipMs - playedMs());
    tail_->start(static_cast<int>(leftMs) + 10);
}

QString QtAudioBackend::pause() {
    if (!held_)
        return QStringLiteral("no clip is playing");
    // A stopped, ended or cut-off clip is silent already, and stays so.
    if (!output_.isOpen() || !playing_ || paused_)
        return {};
    if (output_.lost()) {
        noticeLoss();
        return {};
    }
    feeder_->stop();
    if (tail_->isActive()) {
        tailLeftMs_ = tail_->remainingTime();
        tail_->stop();
    }
    output_.suspend();
    paused_ = true;
    playedBeforeMs_ = playedMs();
    playClock_.invalidate();
    return {};
}

QString QtAudioBackend::resume() {
    if (!held_)
        return QStringLiteral("no clip is paused");
    if (output_.isOpen() && playing_ && output_.lost())
        noticeLoss();
    // A stopped, ended or cut-off clip has no position left to go on from: it plays again.
    if (!output_.isOpen() || !playing_)
        return playFromStart(held_);
    if (!paused_)
        return {};
    output_.resume();
    paused_ = false;
    playClock_.start();
    if (tailLeftMs_ >= 0) {
        tail_->start(tailLeftMs_);
        tailLeftMs_ = -1;
    } else {
        feeder_->start();
    }
    return {};
}

QString QtAudioBackend::stop() {
    halt();
    return {};
}

void QtAudioBackend::halt() {
    if (feeder_)
        feeder_->stop();
    if (tail_)
        tail_->stop();
    tailLeftMs_ = -1;
    playClock_.invalidate();
    playedBeforeMs_ = 0;
    playing_.reset();
    position_ = 0;
    paused_ = false;
    output_.close();
}

qint64 QtAudioBackend::playedMs() const {
    return playedBeforeMs_ + (playClock_.isValid() ? playClock_.elapsed() : 0);
}

void QtAudioBackend::finish() {
    // A server that went away while the tail played has cut the clip off: no end.
    if (output_.lost()) {
        noticeLoss();
        return;
    }
    halt();
    if (finished_)
        finished_();
}

AudioBackendFactory qtAudioBackendFactory() {
    return [] { return std::unique_ptr<AudioBackend>(std::make_unique<QtAudioBackend>()); };
}

} // namespace lumio
