#pragma once

#include "platform/audio_backend.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <memory>

class QAudioSink;
class QObject;
class QTimer;

namespace lumio {

class ClipStream;
struct DecodedClip;

// The real sound output: a clip's MP3 bytes are decoded to PCM while its first start
// plays them, the PCM is kept for later starts, and a QAudioSink plays it. Pause and
// resume suspend and resume the sink; the natural end is reported once the sink has
// played everything it was given.
class QtAudioBackend final : public AudioBackend {
public:
    QtAudioBackend();
    ~QtAudioBackend() override;
    QtAudioBackend(const QtAudioBackend&) = delete;
    QtAudioBackend& operator=(const QtAudioBackend&) = delete;

    QString start(const QByteArray& clip) override;
    QString pause() override;
    QString resume() override;
    QString stop() override;
    void setFinishedHandler(std::function<void()> handler) override;

    // How much sound the sink is asked to hold ahead; it bounds the delay to sound.
    static constexpr int kBufferMs = 30;

private:
    std::shared_ptr<DecodedClip> decoded(const QByteArray& clip, QString* error);
    QString sinkFor(const QAudioFormat& format);
    void onStateChanged();
    void finish();
    void halt();
    qint64 playedMs() const;

    std::unique_ptr<QObject> context_; // receives the sink's signals; dies first
    QPointer<QAudioSink> sink_;
    QAudioFormat sinkFormat_;
    std::unique_ptr<ClipStream> stream_;
    QTimer* tail_ = nullptr; // child of context_: the last buffered sound still playing
    int tailLeftMs_ = -1;    // time the tail had left when it was paused
    // Time the current clip has been playing, pauses left out.
    QElapsedTimer playClock_;
    qint64 playedBeforeMs_ = 0;
    QHash<QByteArray, std::shared_ptr<DecodedClip>> clips_;
    std::function<void()> finished_;
};

// What main.cpp installs in Services: each screen gets its own QtAudioBackend.
AudioBackendFactory qtAudioBackendFactory();

} // namespace lumio
