#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace lumio {

// Plays one clip at a time from bytes held in memory. Every request answers with an empty
// string on success or the text of the error: pause and stop at once; start and resume,
// which may have to open the output and so wait for the sound server, through an answer
// called at once or later on the same thread. An answer is never called once a later start,
// resume or stop has replaced its request, nor after the backend is gone. Destroying the
// backend stops any sound for good.
class AudioBackend {
public:
    using Answer = std::function<void(const QString& error)>;

    virtual ~AudioBackend() = default;

    // Loads the clip (an MP3 file's bytes) and plays it from its beginning; answered once it
    // plays.
    virtual void start(const QByteArray& clip, Answer answer) = 0;
    virtual QString pause() = 0;
    // Goes on where the clip was paused, or plays it again from its beginning when it has
    // no position left; answered once it plays.
    virtual void resume(Answer answer) = 0;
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
