#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;

// Hears what the private PulseAudio server's null sink plays, as a microphone on its
// monitor would, and keeps, per 10 ms of sound, whether it was loud. The sink plays on
// without pause (a silent stream keeps it awake), so the frames the monitor delivers are
// the audio clock: a test waits for so many milliseconds of sound to have passed at the
// output rather than for time on the wall clock.
class AudioMonitor final {
public:
    static constexpr int kChunkMs = 10;
    // A sample louder than this is sound; a silent stream's noise floor stays below it.
    static constexpr int kLoud = 500;

    AudioMonitor();
    ~AudioMonitor();
    AudioMonitor(const AudioMonitor&) = delete;
    AudioMonitor& operator=(const AudioMonitor&) = delete;

    // False when the monitor cannot be recorded.
    bool ok() const { return device_ != nullptr; }

    // Runs the event loop until a loud chunk arrives; false after `timeoutMs`.
    bool waitForSound(int timeoutMs);
    // Runs the event loop until `ms` more of sound (loud or not) have arrived at the
    // output; false after `timeoutMs` on the wall clock, which only bounds a stalled server.
    bool waitForOutput(int ms, int timeoutMs);
    // Runs the event loop until the last `ms` of output were quiet; false after `timeoutMs`.
    bool waitForQuiet(int ms, int timeoutMs);

    // The chunks heard so far, oldest first.
    const std::vector<bool>& loudChunks() {
        read();
        return chunks_;
    }
    // Index of the last loud chunk, -1 before any.
    int lastLoudChunk();
    // Chunks from the first loud one to the last, less the longest quiet run between them
    // (a pause): how long the sound lasted as heard, in ms.
    int heardMsWithoutLongestGap();

private:
    void read();

    std::unique_ptr<QAudioSource> source_;
    QIODevice* device_ = nullptr;
    QByteArray pending_;
    std::vector<bool> chunks_;
};
