#pragma once

#include "platform/audio_backend.h"
#include "platform/pulse_output.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <memory>

class QObject;
class QTimer;

namespace lumio {

struct DecodedClip;

// The real sound output: a clip's MP3 bytes are decoded to PCM while its first start
// plays them, the PCM is kept for later starts, and a stream on the sound server plays it.
// The stream is fed by this backend, so the first sound leaves at once. Pause and resume
// hold and release the stream; the natural end is reported once everything was handed
// over and has had the time to play. The clip last started stays held after a stop or its
// end: a resume then plays it again from its beginning, and a pause is accepted and leaves
// it silent. An output lost under a clip (the server stopped) silences it without an end
// report, and every start opens the output afresh when it was lost.
class PulseAudioBackend final : public AudioBackend {
public:
    explicit PulseAudioBackend(int answerTimeoutMs = PulseOutput::kAnswerTimeoutMs);
    ~PulseAudioBackend() override;
    PulseAudioBackend(const PulseAudioBackend&) = delete;
    PulseAudioBackend& operator=(const PulseAudioBackend&) = delete;

    // The output is opened for each start, so a start (or a resume that plays the clip
    // again) is answered once the sound server has answered, or failed to in time.
    void start(const QByteArray& clip, Answer answer) override;
    QString pause() override;
    void resume(Answer answer) override;
    QString stop() override;
    bool lost() const override;
    void setFinishedHandler(std::function<void()> handler) override;

    // How much sound the stream is asked to hold ahead; it bounds the delay to sound.
    static constexpr int kBufferMs = 30;
    // How often the stream is topped up: well inside the buffer.
    static constexpr int kFeedMs = 5;

private:
    std::shared_ptr<DecodedClip> decoded(const QByteArray& clip, QString* error);
    void playFromStart(const std::shared_ptr<DecodedClip>& clip, Answer answer);
    void noticeLoss();
    void feed();
    void startTail();
    void finish();
    void halt();
    qint64 playedMs() const;

    std::unique_ptr<QObject> context_; // owns the timers, receives their signals
    PulseOutput output_;
    bool paused_ = false;
    bool lost_ = false; // the output went away under the clip last started
    QTimer* feeder_ = nullptr;
    QTimer* tail_ = nullptr;               // runs once the whole clip was handed over
    int tailLeftMs_ = -1;                  // time the tail had left when it was paused
    std::shared_ptr<DecodedClip> held_;    // the clip last started, until another start
    std::shared_ptr<DecodedClip> playing_; // held_ while it sounds or is paused
    qint64 position_ = 0;                  // bytes of `playing_` handed to the output
    // Time the current clip has been playing, pauses left out.
    QElapsedTimer playClock_;
    qint64 playedBeforeMs_ = 0;
    QHash<QByteArray, std::shared_ptr<DecodedClip>> clips_;
    std::function<void()> finished_;
};

// What main.cpp installs in Services: each screen gets its own PulseAudioBackend.
AudioBackendFactory qtAudioBackendFactory();

} // namespace lumio
