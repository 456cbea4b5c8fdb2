#include "platform/pulse_audio_backend.h"

#include "platform/mp3_decoder.h"

#include <QTimer>
#include <algorithm>

namespace lumio {

// The PCM of one clip, decoded as far as it has been played so far.
struct DecodedClip {
    int sampleRate = 0;
    int channels = 0;
    QByteArray pcm;
    std::unique_ptr<Mp3Decoder> decoder; // null once the clip is fully decoded

    // Reads the clip's format; null with `error` set when it is no MP3.
    static std::shared_ptr<DecodedClip> open(const QByteArray& mp3, QString* error);
    // How long `bytes` of its signed 16-bit PCM play.
    qint64 msForBytes(qint64 bytes) const {
        const qint64 perSecond = qint64(sampleRate) * channels * 2;
        return perSecond > 0 ? bytes * 1000 / perSecond : 0;
    }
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
    clip->sampleRate = decoder->sampleRate();
    clip->channels = decoder->channelCount();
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

PulseAudioBackend::PulseAudioBackend(int answerTimeoutMs)
    : context_(std::make_unique<QObject>())
    , output_(answerTimeoutMs)
    , feeder_(new QTimer(context_.get()))
    , tail_(new QTimer(context_.get())) {
    feeder_->setInterval(kFeedMs);
    feeder_->setTimerType(Qt::PreciseTimer);
    QObject::connect(feeder_, &QTimer::timeout, context_.get(), [this] { feed(); });
    tail_->setSingleShot(true);
    QObject::connect(tail_, &QTimer::timeout, context_.get(), [this] { finish(); });
}

PulseAudioBackend::~PulseAudioBackend() {
    halt();
    context_.reset();
}

void PulseAudioBackend::setFinishedHandler(std::function<void()> handler) {
    finished_ = std::move(handler);
}

std::shared_ptr<DecodedClip> PulseAudioBackend::decoded(const QByteArray& clip, QString* error) {
    if (const auto it = clips_.constFind(clip); it != clips_.constEnd())
        return *it;
    auto entry = DecodedClip::open(clip, error);
    if (entry)
        clips_.insert(clip, entry);
    return entry;
}

void PulseAudioBackend::start(const QByteArray& clip, Answer answer) {
    // Whatever was held is replaced, also when the new clip cannot be played.
    halt();
    held_.reset();
    QString error;
    const auto entry = decoded(clip, &error);
    if (!entry) {
        answer(error);
        return;
    }
    // Held from now on, so that a stop before the output is open keeps it for a resume.
    held_ = entry;
    playFromStart(entry, [this, answer = std::move(answer)](const QString& error) {
        if (!error.isEmpty())
            held_.reset();
        answer(error);
    });
}

void PulseAudioBackend::playFromStart(const std::shared_ptr<DecodedClip>& clip, Answer answer) {
    halt();
    lost_ = false;
    // A fresh stream for every start; the connection under it is made again if it was lost.
    output_.open(clip->sampleRate, clip->channels, kBufferMs,
                 [this, clip, answer = std::move(answer)](const QString& error) {
                     if (!error.isEmpty()) {
                         answer(error);
                         return;
                     }
                     playing_ = clip;
                     position_ = 0;
                     playedBeforeMs_ = 0;
                     playClock_.start();
                     feed(); // the first sound leaves now
                     if (!playing_) {
                         answer(QStringLiteral("the audio output failed while writing"));
                         return;
                     }
                     feeder_->start();
                     answer({});
                 });
}

void PulseAudioBackend::feed() {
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

void PulseAudioBackend::noticeLoss() {
    // Silent for good: no end is reported, and the next start opens the output afresh.
    halt();
    lost_ = true;
}

bool PulseAudioBackend::lost() const {
    return lost_ || output_.lost();
}

void PulseAudioBackend::startTail() {
    // The stream may take data faster than it plays, so the clip's own length bounds the
    // end as well as what the stream still holds.
    const qint64 bufferedMs = playing_->msForBytes(output_.bufferBytes());
    const qint64 clipMs = playing_->msForBytes(playing_->pcm.size());
    const qint64 leftMs = std::max(bufferedMs, clipMs - playedMs());
    tail_->start(static_cast<int>(leftMs) + 10);
}

QString PulseAudioBackend::pause() {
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

void PulseAudioBackend::resume(Answer answer) {
    if (!held_) {
        answer(QStringLiteral("no clip is paused"));
        return;
    }
    if (output_.isOpen() && playing_ && output_.lost())
        noticeLoss();
    // A stopped, ended or cut-off clip has no position left to go on from: it plays again.
    if (!output_.isOpen() || !playing_) {
        playFromStart(held_, std::move(answer));
        return;
    }
    if (paused_) {
        output_.resume();
        paused_ = false;
        playClock_.start();
        if (tailLeftMs_ >= 0) {
            tail_->start(tailLeftMs_);
            tailLeftMs_ = -1;
        } else {
            feeder_->start();
        }
    }
    answer({});
}

QString PulseAudioBackend::stop() {
    halt();
    return {};
}

void PulseAudioBackend::halt() {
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

qint64 PulseAudioBackend::playedMs() const {
    return playedBeforeMs_ + (playClock_.isValid() ? playClock_.elapsed() : 0);
}

void PulseAudioBackend::finish() {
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
    return [] { return std::unique_ptr<AudioBackend>(std::make_unique<PulseAudioBackend>()); };
}

} // namespace lumio
