#include "platform/pulse_output.h"

#include <QObject>
#include <QTimer>
#include <pulse/pulseaudio.h>
#include <utility>

namespace lumio {

namespace {

// Holds the client library's lock for one scope. Its own thread holds it only while it
// handles what arrived, never while it waits for the server, so taking it does not wait
// for the server either.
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
const QString kNotOpened = QStringLiteral("the audio output could not be opened");
const QString kNoAnswer = QStringLiteral("the sound server did not answer");

pa_sample_spec sampleSpec(int sampleRate, int channels) {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = static_cast<uint32_t>(sampleRate);
    format.channels = static_cast<uint8_t>(channels);
    return format;
}

} // namespace

PulseOutput::PulseOutput(int answerTimeoutMs)
    : relay_(std::make_unique<QObject>())
    , deadline_(new QTimer(relay_.get())) {
    deadline_->setSingleShot(true);
    deadline_->setInterval(answerTimeoutMs);
    QObject::connect(deadline_, &QTimer::timeout, relay_.get(), [this] {
        // The server took the connection but does not answer on it: a new one next time.
        fail(kNoAnswer, true);
    });
}

PulseOutput::~PulseOutput() {
    disconnect();
}

void PulseOutput::wake() {
    // Called on the client library's thread: what changed is looked at on ours.
    QMetaObject::invokeMethod(
        relay_.get(), [this] { advance(); }, Qt::QueuedConnection);
}

QString PulseOutput::connect() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return kNoDevice;
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return kNotOpened;
    }
    Locked lock(loop_);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Lumio");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "io.github.lumio.Lumio");
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Lumio", properties);
    pa_proplist_free(properties);
    if (!context_)
        return kNoDevice;
    pa_context_set_state_callback(
        context_, [](pa_context*, void* self) { static_cast<PulseOutput*>(self)->wake(); }, this);
    // A refused connection fails at once or soon after; one that is not answered, at the
    // deadline.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return kNoDevice;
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

void PulseOutput::open(int sampleRate, int channels, int bufferMs, Opened opened) {
    close();
    const pa_sample_spec format = sampleSpec(sampleRate, channels);
    if (!pa_sample_spec_valid(&format)) {
        opened(kNotOpened);
        return;
    }
    // A connection that was lost (the server stopped or restarted) is made again; one that
    // is still being made goes on.
    if (loop_) {
        bool good = false;
        {
            Locked lock(loop_);
            good = PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
        }
        if (!good)
            disconnect();
    }
    if (!loop_) {
        if (QString error = connect(); !error.isEmpty()) {
            disconnect();
            opened(error);
            return;
        }
    }
    sampleRate_ = sampleRate;
    channels_ = channels;
    bufferMs_ = bufferMs;
    opened_ = std::move(opened);
    phase_ = Phase::Connecting;
    deadline_->start();
    advance();
}

QString PulseOutput::createStream() {
    // Called with the lock held, once the connection is ready.
    const pa_sample_spec format = sampleSpec(sampleRate_, channels_);
    stream_ = pa_stream_new(context_, "Lumio clip", &format, nullptr);
    if (!stream_)
        return kNotOpened;
    pa_stream_set_state_callback(
        stream_, [](pa_stream*, void* self) { static_cast<PulseOutput*>(self)->wake(); }, this);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<uint32_t>(-1);
    attributes.tlength =
        static_cast<uint32_t>(pa_usec_to_bytes(bufferMs_ * PA_USEC_PER_MSEC, &format));
    attributes.prebuf = static_cast<uint32_t>(-1);
    attributes.minreq = static_cast<uint32_t>(-1);
    attributes.fragsize = static_cast<uint32_t>(-1);
    bufferBytes_ = attributes.tlength;
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        return kNotOpened;
    phase_ = Phase::Creating;
    return {};
}

void PulseOutput::advance() {
    if (phase_ != Phase::Connecting && phase_ != Phase::Creating)
        return;
    QString error;
    bool connectionLost = false;
    bool ready = false;
    {
        Locked lock(loop_);
        const pa_context_state_t context = pa_context_get_state(context_);
        connectionLost = !PA_CONTEXT_IS_GOOD(context);
        if (connectionLost)
            error = phase_ == Phase::Connecting ? kNoDevice : kNotOpened;
        else if (phase_ == Phase::Connecting && context == PA_CONTEXT_READY)
            error = createStream();
        if (error.isEmpty() && phase_ == Phase::Creating) {
            const pa_stream_state_t stream = pa_stream_get_state(stream_);
            if (!PA_STREAM_IS_GOOD(stream)) {
                error = kNotOpened;
            } else if (stream == PA_STREAM_READY) {
                if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_))
                    bufferBytes_ = granted->tlength;
                ready = true;
            }
        }
    }
    if (!error.isEmpty()) {
        fail(error, connectionLost);
    } else if (ready) {
        phase_ = Phase::Open;
        deadline_->stop();
        if (Opened opened = std::exchange(opened_, {}))
            opened(QString());
    }
}

void PulseOutput::fail(const QString& error, bool connectionToo) {
    // The answer is taken first: closing drops it.
    Opened opened = std::exchange(opened_, {});
    if (connectionToo)
        disconnect();
    else
        close();
    if (opened)
        opened(error);
}

void PulseOutput::close() {
    opened_ = {};
    deadline_->stop();
    phase_ = Phase::Idle;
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
    if (phase_ != Phase::Open)
        return false;
    Locked lock(loop_);
    return pa_stream_get_state(stream_) != PA_STREAM_READY ||
           pa_context_get_state(context_) != PA_CONTEXT_READY;
}

qint64 PulseOutput::bytesFree() const {
    if (phase_ != Phase::Open)
        return 0;
    Locked lock(loop_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return 0;
    const size_t free = pa_stream_writable_size(stream_);
    return free == static_cast<size_t>(-1) ? 0 : static_cast<qint64>(free);
}

qint64 PulseOutput::write(const char* data, qint64 size) {
    if (phase_ != Phase::Open || size <= 0)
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
    if (phase_ != Phase::Open)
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
    if (phase_ != Phase::Open)
        return;
    Locked lock(loop_);
    if (pa_operation* done = pa_stream_cork(stream_, held ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(done);
}

} // namespace lumio
