#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace lumio {

// Decodes an MP3 file held in memory to interleaved signed 16-bit PCM, a piece at a
// time, so that a caller on the interface thread decodes no more than it is about to
// play. Backed by libmpg123, which decodes gaplessly and needs no event loop.
class Mp3Decoder final {
public:
    explicit Mp3Decoder(QByteArray mp3);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Reads the stream's first frame; false with `error()` when it is no MP3.
    bool open();
    int sampleRate() const { return rate_; }
    int channelCount() const { return channels_; }

    // Appends at least `bytes` bytes of PCM to `out`, fewer only at the end of the
    // stream. False with `error()` when the stream is broken.
    bool decode(QByteArray& out, qint64 bytes);
    bool atEnd() const { return done_; }
    const QString& error() const { return error_; }

    // The whole clip at once; empty with `error` set on failure.
    static QByteArray decodeAll(const QByteArray& mp3, int* rate, int* channels, QString* error);

private:
    bool fail(const QString& what);
    // Appends decoded PCM, leaving out the silence that leads into the clip.
    void append(QByteArray& out, const char* pcm, qsizetype size);

    QByteArray mp3_;
    struct Handle;
    std::unique_ptr<Handle> handle_;
    int rate_ = 0;
    int channels_ = 0;
    bool done_ = false;
    QString error_;
    QByteArray pending_; // PCM of the first frame, read while opening
    bool leadIn_ = true; // still before the first audible sample
    qint64 dropped_ = 0; // bytes of leading silence left out so far
};

} // namespace lumio
