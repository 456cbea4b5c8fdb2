#include "mp3_probe.h"

#include <array>
#include <memory>
#include <mpg123.h>

namespace lumio::check {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

Handle openFeed(QString& fault) {
    static const bool initialised = mpg123_init() == MPG123_OK;
    int error = MPG123_OK;
    Handle handle(initialised ? mpg123_new(nullptr, &error) : nullptr);
    if (!handle) {
        fault = QStringLiteral("the decoder could not start");
        return nullptr;
    }
    // The checker reports faults itself; the decoder must not write to the terminal.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    if (mpg123_open_feed(handle.get()) != MPG123_OK) {
        fault = QString::fromUtf8(mpg123_strerror(handle.get()));
        return nullptr;
    }
    return handle;
}

} // namespace

QString mp3DecodeFault(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    QString fault;
    const Handle handle = openFeed(fault);
    if (!handle)
        return fault;
    std::array<unsigned char, 16384> pcm{};
    const auto* input = reinterpret_cast<const unsigned char*>(bytes.constData());
    auto inputSize = static_cast<size_t>(bytes.size());
    size_t decoded = 0;
    for (;;) {
        size_t done = 0;
        const int result =
            mpg123_decode(handle.get(), input, inputSize, pcm.data(), pcm.size(), &done);
        input = nullptr; // everything was fed with the first call
        inputSize = 0;
        decoded += done;
        if (result == MPG123_NEED_MORE || result == MPG123_DONE)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return QString::fromUtf8(mpg123_strerror(handle.get()));
    }
    if (decoded == 0)
        return QStringLiteral("no MPEG audio frame found");
    return {};
}

} // namespace lumio::check
