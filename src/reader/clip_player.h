#pragma once

#include "platform/audio_backend.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace lumio {

struct Services;

// How many sound clips the lessons link to.
inline constexpr int kClipCount = 240;

// "assets/a1.mp3" … "assets/a240.mp3", in preload order.
const QStringList& defaultClipPaths();

// The sound clips of one screen: reads every clip into memory after the first frame
// and turns taps on clip links into play, pause and resume requests on the screen's own
// backend. Shared by the subject and test screens; `dispose` silences it for good.
class ClipPlayer final {
    Q_DISABLE_COPY_MOVE(ClipPlayer)

public:
    // `context` is the screen's state: nothing is read or stored once it has gone.
    ClipPlayer(Services& services, QObject* context);
    ~ClipPlayer();

    // Reads the clips one after another, each in its own event-loop turn, so that the
    // screen stays usable meanwhile. Call once, right after the screen's first frame.
    void preloadAudioFiles();

    // A tap on the clip link whose clip path is `clipPath` ("assets/a12.mp3").
    void playPreloadedAudio(const QString& clipPath);

    // Releases the backend: any clip stops, no further completion, no further reads.
    void dispose();

    const QStringList& clipPaths() const { return clipPaths_; }
    const QHash<QString, QByteArray>& clipCache() const { return clipCache_; }
    const std::optional<QString>& currentClip() const { return currentClip_; }
    const QHash<QString, int>& clipPlayState() const { return clipPlayState_; }
    // Taps on `clipPath` since it last finished (0 when never tapped).
    int tapCount(const QString& clipPath) const { return clipPlayState_.value(clipPath); }
    bool isDisposed() const { return disposed_; }

private:
    void preloadFrom(int index);
    void scheduleRead(int index);
    // A start or resume now awaits the backend's answer; the request's number.
    int await();
    // Whether the answer to `request` is the one awaited; it is awaited no more.
    bool answered(int request);
    void startClip(const QString& clipPath);
    void onStarted(const QString& clipPath, const QString& error);
    // `taps` is the clip's count at the tap that asked.
    void resumeClip(const QString& clipPath, int taps);
    void onResumed(const QString& clipPath, int taps, const QString& error);
    void onFinished();

    Services& services_;
    QObject* context_;
    std::unique_ptr<AudioBackend> backend_;
    // Scheduled reads hold a weak reference, so a player that is gone reads nothing.
    std::shared_ptr<ClipPlayer*> self_;

    QStringList clipPaths_;
    QHash<QString, QByteArray> clipCache_;
    std::optional<QString> currentClip_;
    QHash<QString, int> clipPlayState_;
    // The clip the backend is playing or holds paused; its natural end is reported for it.
    std::optional<QString> startedClip_;
    // The last start was refused: the current clip is not held, so its next tap starts it.
    bool outputFailed_ = false;
    // The start or resume awaiting the backend's answer (0 when none), and the last one asked.
    int awaiting_ = 0;
    int requests_ = 0;
    bool preloading_ = false;
    bool disposed_ = false;
};

} // namespace lumio
