#include "platform/pulse_output.h"

#include <pulse/pulseaudio.h>

namespace lumio {

namespace {

// Wakes whoever waits in PulseOutput::wait on the calling thread.
void wake(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void wakeStream(pa_stream*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

// Holds the client library's lock for one scope.
class Locked final {
public:
    explicit Locked(pa_threaded_mainloop* loop)
        : loop_(loop) {
        pa_threaded_mainloop_lock(loop_);
    }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

const QString kNoDevice = QStringLiteral("no audio output device");

} // namespace

PulseOutput::~PulseOutput() {
    disconnect();
}

bool PulseOutput::wait(bool (*done)(PulseOutput&), bool (*failed)(PulseOutput&)) {
    // Called with the lock held; each state change of the context or stream wakes it.
    while (!done(*this)) {
        if (failed(*this))
            return false;
        pa_threaded_mainloop_wait(loop_);
    }
    return true;
}

QString PulseOutput::connect() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return kNoDevice;
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return QStringLiteral("the audio output could not be opened");
    }
    bool ready = false;
    {
        Locked lock(loop_);
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Lumio");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "io.github.lumio.Lumio");
        context_ =
            pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Lumio", properties);
        pa_proplist_free(properties);
        if (context_) {
            pa_context_set_state_callback(context_, wake, loop_);
            // A refused connection fails at once; a server that is slow to answer is waited
            // for, as the client library's own timeout allows.
            ready = pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0 &&
                    wait(
                        [](PulseOutput& o) {
                            return pa_context_get_state(o.context_) == PA_CONTEXT_READY;
                        },
                        [](PulseOutput& o) {
                            return !PA_CONTEXT_IS_GOOD(pa_context_get_state(o.context_));
                        });
        }
    }
    if (!ready) {
        disconnect();
        return kNoDevice;
    }
    return {};
}

void PulseOutput::disconnect() {
    close();
    if (!loop_)
        return;
    {
        Locked lock(loop_);
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

QString PulseOutput::open(int sampleRate, int channels, int bufferMs) {
    close();
    // A connection that was lost (the server stopped or restarted) is made again.
    if (loop_) {
        bool good = false;
        {
            Locked lock(loop_);
            good = pa_context_get_state(context_) == PA_CONTEXT_READY;
        }
        if (!good)
            disconnect();
    }
    if (!loop_)
        if (QString error = connect(); !error.isEmpty())
            return error;

    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = static_cast<uint32_t>(sampleRate);
    format.channels = static_cast<uint8_t>(channels);
    if (!pa_sample_spec_valid(&format))
        return QStringLiteral("the audio output could not be opened");
    Locked lock(loop_);
    stream_ = pa_stream_new(context_, "Lumio clip", &format, nullptr);
    if (!stream_)
        return QStringLiteral("the audio output could not be opened");
    pa_stream_set_state_callback(stream_, wakeStream, loop_);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<uint32_t>(-1);
    attributes.tlength =
        static_cast<uint32_t>(pa_usec_to_bytes(bufferMs * PA_USEC_PER_MSEC, &format));
    attributes.prebuf = static_cast<uint32_t>(-1);
    attributes.minreq = static_cast<uint32_t>(-1);
    attributes.fragsize = static_cast<uint32_t>(-1);
    const bool ready =
        pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) >= 0 &&
        wait([](PulseOutput& o) { return pa_stream_get_state(o.stream_) == PA_STREAM_READY; },
             [](PulseOutput& o) {
                 return !PA_STREAM_IS_GOOD(pa_stream_get_state(o.stream_)) ||
                        !PA_CONTEXT_IS_GOOD(pa_context_get_state(o.context_));
             });
    if (!ready) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_unref(stream_);
        stream_ = nullptr;
        return QStringLiteral("the audio output could not be opened");
    }
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
    bufferBytes_ = granted ? granted->tlength : attributes.tlength;
    return {};
}

void PulseOutput::close() {
    if (!stream_)
        return;
    Locked lock(loop_);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))
        pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

bool PulseOutput::lost() const {
    if (!stream_)
        return false;
    Locked lock(loop_);
    return pa_stream_get_state(stream_) != PA_STREAM_READY ||
           pa_context_get_state(context_) != PA_CONTEXT_READY;
}

qint64 PulseOutput::bytesFree() const {
    if (!stream_)
        return 0;
    Locked lock(loop_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return 0;
    const size_t free = pa_stream_writable_size(stream_);
    return free == static_cast<size_t>(-1) ? 0 : static_cast<qint64>(free);
}

qint64 PulseOutput::write(const char* data, qint64 size) {
    if (!stream_ || size <= 0)
        return 0;
    Locked lock(loop_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return 0;
    return pa_stream_write(stream_, data, static_cast<size_t>(size), nullptr, 0, PA_SEEK_RELATIVE) <
                   0
               ? 0
               : size;
}

void PulseOutput::playAll() {
    if (!stream_)
        return;
    Locked lock(loop_);
    if (pa_operation* done = pa_stream_trigger(stream_, nullptr, nullptr))
        pa_operation_unref(done);
}

void PulseOutput::suspend() {
    cork(true);
}

void PulseOutput::resume() {
    cork(false);
}

void PulseOutput::cork(bool held) {
    if (!stream_)
        return;
    Locked lock(loop_);
    if (pa_operation* done = pa_stream_cork(stream_, held ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(done);
}

} // namespace lumio
