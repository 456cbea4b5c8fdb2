#include "reader/clip_player.h"

#include "platform/asset_reader.h"
#include "platform/debug_log.h"
#include "platform/notices.h"
#include "platform/scheduler.h"
#include "shell/services.h"

namespace lumio {

const QStringList& defaultClipPaths() {
    static const QStringList paths = [] {
        QStringList list;
        list.reserve(kClipCount);
        for (int i = 1; i <= kClipCount; ++i)
            list << QStringLiteral("assets/a") + QString::number(i) + QStringLiteral(".mp3");
        return list;
    }();
    return paths;
}

ClipPlayer::ClipPlayer(Services& services, QObject* context)
    : services_(services)
    , context_(context)
    , backend_(services.audio ? services.audio() : nullptr)
    , self_(std::make_shared<ClipPlayer*>(this))
    , clipPaths_(defaultClipPaths()) {
    // One handler for the player's whole life: the end of a clip concerns that clip only.
    if (backend_)
        backend_->setFinishedHandler([this] { onFinished(); });
}

ClipPlayer::~ClipPlayer() {
    dispose();
}

void ClipPlayer::preloadAudioFiles() {
    if (preloading_ || disposed_)
        return;
    preloading_ = true;
    scheduleRead(0);
}

void ClipPlayer::scheduleRead(int index) {
    if (index >= clipPaths_.size())
        return;
    std::weak_ptr<ClipPlayer*> weak = self_;
    services_.scheduler.singleShot(0, context_, [weak, index] {
        if (const auto self = weak.lock())
            (*self)->preloadFrom(index);
    });
}

void ClipPlayer::preloadFrom(int index) {
    if (disposed_)
        return;
    const QString& path = clipPaths_.at(index);
    const Read<QByteArray> read = services_.assets.readBytes(path);
    if (read.ok()) {
        clipCache_.insert(path, *read.value);
        services_.log.write(QStringLiteral("Audio preloaded: ") + path);
    } else {
        services_.log.write(QStringLiteral("Error loading audio file: ") + path +
                            QStringLiteral(", ") + read.error);
    }
    scheduleRead(index + 1);
}

void ClipPlayer::playPreloadedAudio(const QString& clipPath) {
    if (disposed_)
        return;
    const int taps = ++clipPlayState_[clipPath];

    if (currentClip_ == clipPath) {
        // The output is still being opened for this clip: the request under way answers
        // this tap as well, and the clip plays once it is open.
        if (awaiting_ != 0)
            return;
        // An output that could not be opened or went away holds nothing to pause or go on
        // from: the tap plays the clip from its beginning on an output opened afresh.
        if (outputFailed_ || (backend_ && backend_->lost())) {
            startClip(clipPath);
            return;
        }
        if (taps % 2 == 1) {
            resumeClip(clipPath, taps);
        } else {
            const QString error = backend_ ? backend_->pause() : QStringLiteral("no audio output");
            if (error.isEmpty())
                services_.notices.announce(QStringLiteral("Paused"));
            services_.log.write(error.isEmpty() ? QStringLiteral("Audio paused: ") + clipPath
                                                : QStringLiteral("Error pausing audio: ") + error);
        }
        return;
    }

    if (currentClip_) {
        // A stop that fails ends the tap: starting over it could play two clips at once.
        if (!backend_ || !backend_->stop().isEmpty())
            return;
        startedClip_.reset();
        awaiting_ = 0; // the stop ended whatever was under way: it is never answered
    }
    if (!clipCache_.contains(clipPath)) {
        services_.log.write(QStringLiteral("Audio file not preloaded: ") + clipPath);
        return;
    }
    startClip(clipPath);
}

int ClipPlayer::await() {
    awaiting_ = ++requests_;
    return awaiting_;
}

bool ClipPlayer::answered(int request) {
    if (request != awaiting_)
        return false;
    awaiting_ = 0;
    return true;
}

void ClipPlayer::startClip(const QString& clipPath) {
    currentClip_ = clipPath;
    if (!backend_) {
        onStarted(clipPath, QStringLiteral("no audio output"));
        return;
    }
    const int request = await();
    backend_->start(clipCache_.value(clipPath), [this, request, clipPath](const QString& error) {
        if (answered(request))
            onStarted(clipPath, error);
    });
}

void ClipPlayer::onStarted(const QString& clipPath, const QString& error) {
    outputFailed_ = !error.isEmpty();
    if (outputFailed_) {
        services_.log.write(QStringLiteral("Error playing audio: ") + error);
        return;
    }
    // Playing from the beginning is the first tap of a new cycle, so the next tap pauses.
    clipPlayState_[clipPath] = 1;
    startedClip_ = clipPath;
    services_.notices.announce(QStringLiteral("Playing"));
    services_.log.write(QStringLiteral("Audio playing: ") + clipPath);
}

void ClipPlayer::resumeClip(const QString& clipPath, int taps) {
    if (!backend_) {
        onResumed(clipPath, taps, QStringLiteral("no audio output"));
        return;
    }
    const int request = await();
    backend_->resume([this, request, clipPath, taps](const QString& error) {
        if (answered(request))
            onResumed(clipPath, taps, error);
    });
}

void ClipPlayer::onResumed(const QString& clipPath, int taps, const QString& error) {
    // A clip stopped by a tap on a missing one plays again from its beginning, and its end
    // is then reported for it like any other.
    if (error.isEmpty()) {
        // Taps while the output was being opened were answered by this resume.
        clipPlayState_[clipPath] = taps;
        startedClip_ = clipPath;
        services_.notices.announce(QStringLiteral("Resumed"));
    }
    services_.log.write(error.isEmpty() ? QStringLiteral("Audio resumed: ") + clipPath
                                        : QStringLiteral("Error resuming audio: ") + error);
}

void ClipPlayer::onFinished() {
    if (disposed_ || !startedClip_)
        return;
    const QString ended = *startedClip_;
    startedClip_.reset();
    currentClip_.reset();
    clipPlayState_[ended] = 0;
    services_.log.write(QStringLiteral("Audio finished: ") + ended);
}

void ClipPlayer::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    backend_.reset();
}

} // namespace lumio
