#pragma once

#include <QString>
#include <QtGlobal>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace lumio {

// One playback stream on the desktop's sound server, on a connection of this object's own.
// The connection is made when a stream is first opened and made again whenever it was
// lost, so that a server that starts late or restarts is found by the next open: Qt's own
// audio engine connects once per process and never again once that attempt failed.
// Every call is made on one thread; the client library's own thread only wakes it.
class PulseOutput final {
public:
    PulseOutput() = default;
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Opens a stream of 16-bit samples that holds about `bufferMs` ahead, replacing the
    // one open. Empty on success, else the error text.
    QString open(int sampleRate, int channels, int bufferMs);
    // Ends the stream at once; the connection stays for the next one.
    void close();

    bool isOpen() const { return stream_ != nullptr; }
    // The server went away or refused the stream since it was opened.
    bool lost() const;
    // How many bytes the stream takes now without waiting; 0 when it is lost.
    qint64 bytesFree() const;
    // Hands over `size` bytes (at most bytesFree()); how many it took.
    qint64 write(const char* data, qint64 size);
    // What the stream holds ahead when full, in bytes.
    qint64 bufferBytes() const { return bufferBytes_; }
    // Plays what was handed over even when it is less than the stream waits for before it
    // begins: the end of a clip.
    void playAll();
    // Holds the stream where it is, and lets it go on.
    void suspend();
    void resume();

private:
    QString connect();
    void disconnect();
    void cork(bool held);
    bool wait(bool (*done)(PulseOutput&), bool (*failed)(PulseOutput&));

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    qint64 bufferBytes_ = 0;
};

} // namespace lumio
