#include "fakes.h"

#include <QBuffer>
#include <utility>

namespace lumio::test {

QByteArray pngOf(QSize size, QColor colour, QImage::Format format) {
    QImage image(size, format);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Read<QByteArray> FakeAssetReader::readBytes(const QString& path) {
    reads << path;
    if (const auto f = failures_.constFind(path); f != failures_.constEnd())
        return Read<QByteArray>::failure(*f);
    const auto it = bytes_.constFind(path);
    if (it == bytes_.constEnd())
        return Read<QByteArray>::failure(QStringLiteral("Unable to load asset: ") + path);
    return Read<QByteArray>::success(*it);
}

Read<QString> FakeAssetReader::readText(const QString& path) {
    auto bytes = readBytes(path);
    if (!bytes.ok())
        return Read<QString>::failure(bytes.error);
    return Read<QString>::success(QString::fromUtf8(*bytes.value));
}

Read<QString> FakeClipboard::answer() const {
    if (!readError.isEmpty())
        return Read<QString>::failure(readError);
    return Read<QString>::success(text);
}

void FakeClipboard::readText(QObject* context, ReadDone done) {
    ++readCount;
    if (deferReads) {
        heldReads_.emplace_back(context, std::move(done));
        return;
    }
    if (done)
        done(answer());
}

void FakeClipboard::completeReads() {
    auto held = std::move(heldReads_);
    heldReads_.clear();
    for (auto& [context, done] : held) {
        if (context && done)
            done(answer());
    }
}

void FakeClipboard::writeText(const QString& newText, WriteDone done) {
    if (writeError.isEmpty()) {
        text = newText;
        written << newText;
    }
    if (deferWrites) {
        held_.emplace_back(std::move(done), writeError);
        return;
    }
    if (done)
        done(writeError);
}

void FakeClipboard::completeWrites() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& [done, error] : held) {
        if (done)
            done(error);
    }
}

QString FakeAudioBackend::record(const QString& what) {
    requests << what;
    return failing.contains(what) ? what + QStringLiteral(" failed") : QString();
}

void FakeAudioBackend::whenOpen(bool start, std::function<void()> plays, Answer answer) {
    if (!answersHeld) {
        plays();
        answer({});
        return;
    }
    held_ = {std::move(plays), std::move(answer), start};
}

void FakeAudioBackend::answerHeld(const QString& error) {
    Held held = std::exchange(held_, {});
    if (!held.answer)
        return;
    if (error.isEmpty())
        held.plays();
    else if (held.start)
        holdsClip = false; // a failed start holds nothing
    held.answer(error);
}

void FakeAudioBackend::start(const QByteArray& clip, Answer answer) {
    held_ = {}; // replaced: never answered
    if (QString error = record(QStringLiteral("start")); !error.isEmpty()) {
        answer(error);
        return;
    }
    started.push_back(clip);
    lostOutput = false;
    holdsClip = true;
    loaded = clip;
    sound = Sound::Silent;
    whenOpen(
        true,
        [this] {
            sound = Sound::Playing;
            ++beginnings;
        },
        std::move(answer));
}

QString FakeAudioBackend::pause() {
    if (QString error = record(QStringLiteral("pause")); !error.isEmpty())
        return error;
    if (!holdsClip)
        return QStringLiteral("no clip is playing");
    if (sound == Sound::Playing)
        sound = Sound::Paused;
    return {};
}

void FakeAudioBackend::resume(Answer answer) {
    held_ = {};
    if (QString error = record(QStringLiteral("resume")); !error.isEmpty()) {
        answer(error);
        return;
    }
    if (!holdsClip) {
        answer(QStringLiteral("no clip is paused"));
        return;
    }
    if (sound != Sound::Silent) {
        sound = Sound::Playing;
        answer({});
        return;
    }
    // Silent: stopped or ended, so played again from its beginning on an output opened anew.
    whenOpen(
        false,
        [this] {
            ++beginnings;
            sound = Sound::Playing;
        },
        std::move(answer));
}

QString FakeAudioBackend::stop() {
    if (QString error = record(QStringLiteral("stop")); !error.isEmpty())
        return error;
    held_ = {}; // never answered
    sound = Sound::Silent;
    return {};
}

void FakeAudioBackend::loseOutput() {
    sound = Sound::Silent;
    lostOutput = true;
}

void FakeAudioBackend::finish() {
    sound = Sound::Silent;
    if (finished_)
        finished_();
}

} // namespace lumio::test
