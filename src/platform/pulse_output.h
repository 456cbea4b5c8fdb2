#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;
class QTimer;
struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace lumio {

// One playback stream on the desktop's sound server, on a connection of this object's own.
// The connection is made when a stream is first opened and made again whenever it was
// lost, so that a server that starts late or restarts is found by the next open: Qt's own
// audio engine connects once per process and never again once that attempt failed.
// Every call is made on one thread and none of them waits for the server: an open is
// answered later on that thread, from the client library's own thread, and a server that
// does not answer in time counts as gone.
class PulseOutput final {
public:
    using Opened = std::function<void(const QString& error)>;

    // How long a server may take to answer an open before it counts as gone.
    static constexpr int kAnswerTimeoutMs = 5000;

    explicit PulseOutput(int answerTimeoutMs = kAnswerTimeoutMs);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Opens a stream of 16-bit samples that holds about `bufferMs` ahead, replacing the
    // one open. `opened` is called once, at once or later on this thread, with an empty
    // text once the stream is ready, else the error text; never after a close, another
    // open or this object's end.
    void open(int sampleRate, int channels, int bufferMs, Opened opened);
    // Ends the stream, or the open under way, at once; the connection stays for the next.
    void close();

    bool isOpen() const { return phase_ == Phase::Open; }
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
    enum class Phase { Idle, Connecting, Creating, Open };

    QString connect();
    void disconnect();
    void wake();
    void advance();
    QString createStream();
    // Ends the open under way with `error`, and the connection too when it is of no use.
    void fail(const QString& error, bool connectionToo);
    void cork(bool held);

    std::unique_ptr<QObject> relay_; // receives the client library's wake-ups on this thread
    QTimer* deadline_ = nullptr;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    Phase phase_ = Phase::Idle;
    int sampleRate_ = 0;
    int channels_ = 0;
    int bufferMs_ = 0;
    qint64 bufferBytes_ = 0;
    Opened opened_;
};

} // namespace lumio
