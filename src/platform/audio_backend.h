#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace lumio {

// Plays one clip at a time from bytes held in memory. Every request answers at once
// with an empty string on success or the text of the error. Destroying the backend
// stops any sound for good.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads the clip (an MP3 file's bytes) and plays it from its beginning.
    virtual QString start(const QByteArray& clip) = 0;
    virtual QString pause() = 0;
    virtual QString resume() = 0;
    virtual QString stop() = 0;
    // Whether the output went away under the clip last started (the sound server stopped or
    // restarted): the clip is silent and has no position left, and only a start plays it
    // again, on an output opened afresh.
    virtual bool lost() const = 0;
    // Called each time a started clip has played to its end by itself.
    virtual void setFinishedHandler(std::function<void()> handler) = 0;
};

// Each screen makes its own backend.
using AudioBackendFactory = std::function<std::unique_ptr<AudioBackend>()>;

} // namespace lumio
