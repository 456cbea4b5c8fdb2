#include "fakes.h"

namespace lumio::test {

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

Read<QString> FakeClipboard::readText() {
    ++readCount;
    if (!readError.isEmpty())
        return Read<QString>::failure(readError);
    return Read<QString>::success(text);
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

} // namespace lumio::test
