#include "platform/mp3_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <mpg123.h>
#include <mutex>
#include <utility>

namespace lumio {

struct Mp3Decoder::Handle {
    mpg123_handle* mh = nullptr;
    ~Handle() {
        if (mh)
            mpg123_delete(mh);
    }
};

namespace {

void initLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

QString describe(mpg123_handle* mh, int code) {
    const char* text = mh ? mpg123_strerror(mh) : mpg123_plain_strerror(code);
    return QString::fromUtf8(text ? text : "unknown error");
}

} // namespace

Mp3Decoder::Mp3Decoder(QByteArray mp3)
    : mp3_(std::move(mp3))
    , handle_(std::make_unique<Handle>()) {}

Mp3Decoder::~Mp3Decoder() = default;

bool Mp3Decoder::fail(const QString& what) {
    error_ = what;
    done_ = true;
    return false;
}

bool Mp3Decoder::open() {
    initLibraryOnce();
    int code = MPG123_OK;
    handle_->mh = mpg123_new(nullptr, &code);
    mpg123_handle* mh = handle_->mh;
    if (!mh)
        return fail(QStringLiteral("cannot start the MP3 decoder: ") + describe(nullptr, code));
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // One output encoding for every clip: whatever rate and layout it has, 16-bit samples.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(mh) != MPG123_OK ||
        mpg123_feed(mh, reinterpret_cast<const unsigned char*>(mp3_.constData()),
                    static_cast<size_t>(mp3_.size())) != MPG123_OK)
        return fail(QStringLiteral("cannot read the clip: ") + describe(mh, 0));

    // Decode until the format is known; what comes with it is kept for the first read.
    unsigned char buffer[8192];
    for (;;) {
        size_t got = 0;
        code = mpg123_read(mh, buffer, sizeof buffer, &got);
        pending_.append(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(got));
        if (code == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(mh, &rate, &channels, &encoding);
            rate_ = static_cast<int>(rate);
            channels_ = channels;
            return true;
        }
        if (code == MPG123_OK && got > 0)
            continue;
        return fail(QStringLiteral("the clip is not an MP3 stream: ") +
                    (code == MPG123_NEED_MORE ? QStringLiteral("no audio frame found")
                                              : describe(mh, code)));
    }
}

void Mp3Decoder::append(QByteArray& out, const char* pcm, qsizetype size) {
    if (leadIn_) {
        // The encoder puts some 50 ms of silence before the first sample; a tap should be
        // heard at once, so near-silent frames at the very start are dropped (a quarter of
        // a second at most, so a clip that starts softly keeps its beginning).
        constexpr int kQuiet = 64; // about -54 dB of full scale
        const qsizetype frame = 2 * std::max(1, channels_);
        const qint64 limit = static_cast<qint64>(rate_) / 4 * frame;
        qsizetype skip = 0;
        while (skip + frame <= size && dropped_ + skip < limit) {
            bool quiet = true;
            for (qsizetype i = skip; i < skip + frame; i += 2) {
                const qint16 sample = static_cast<qint16>(
                    static_cast<quint16>(static_cast<unsigned char>(pcm[i])) |
                    static_cast<quint16>(static_cast<unsigned char>(pcm[i + 1]) << 8));
                quiet = quiet && std::abs(sample) < kQuiet;
            }
            if (!quiet)
                break;
            skip += frame;
        }
        dropped_ += skip;
        if (skip < size || dropped_ >= limit)
            leadIn_ = false;
        pcm += skip;
        size -= skip;
    }
    out.append(pcm, size);
}

bool Mp3Decoder::decode(QByteArray& out, qint64 bytes) {
    const qint64 target = out.size() + bytes;
    if (!pending_.isEmpty()) {
        const QByteArray first = std::exchange(pending_, QByteArray());
        append(out, first.constData(), first.size());
    }
    unsigned char buffer[8192];
    while (!done_ && out.size() < target) {
        size_t got = 0;
        const int code = mpg123_read(handle_->mh, buffer, sizeof buffer, &got);
        append(out, reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(got));
        if (code == MPG123_OK || code == MPG123_NEW_FORMAT)
            continue;
        // Every byte was fed at once, so asking for more means the stream has ended.
        done_ = true;
        if (code != MPG123_NEED_MORE && code != MPG123_DONE)
            return fail(QStringLiteral("the clip is damaged: ") + describe(handle_->mh, code));
    }
    return true;
}

QByteArray Mp3Decoder::decodeAll(const QByteArray& mp3, int* rate, int* channels, QString* error) {
    Mp3Decoder decoder(mp3);
    QByteArray pcm;
    if (decoder.open()) {
        while (!decoder.atEnd() && decoder.decode(pcm, 1 << 20)) {
        }
    }
    if (rate)
        *rate = decoder.sampleRate();
    if (channels)
        *channels = decoder.channelCount();
    if (error)
        *error = decoder.error();
    return decoder.error().isEmpty() ? pcm : QByteArray();
}

} // namespace lumio
