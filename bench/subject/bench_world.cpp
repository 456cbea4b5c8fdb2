#include "bench_world.h"

#include "platform/pulse_audio_backend.h"
#include "shell/main_window.h"

#include <QFile>

namespace lumio::bench {

Read<QString> LessonAssets::readText(const QString& path) {
    const auto text = texts_.constFind(path);
    if (text != texts_.constEnd())
        return Read<QString>::success(*text);
    return files_.readText(path);
}

Read<QByteArray> LessonAssets::readBytes(const QString& path) {
    const auto text = texts_.constFind(path);
    if (text != texts_.constEnd())
        return Read<QByteArray>::success(text->toUtf8());
    return files_.readBytes(path);
}

BenchWorld::BenchWorld(const QString& assetDir)
    : assets(assetDir)
    , services{assets, scheduler, clipboard, urls,      qtAudioBackendFactory(),
               clock,  log,       notices,   navigator, content,
               links,  background} {
    background.load(assets, backgroundAsset(), MainWindow::kDefaultSize);
}

bool BenchWorld::load(const QString& leftPath, const QString& leftText, const QString& rightPath,
                      const QString& rightText) {
    assets.setText(leftPath, leftText);
    assets.setText(rightPath, rightText);
    return content.preloadAllContent(assets).ok();
}

QString lessonOfSize(const QString& assetDir, const QString& name, qsizetype bytes) {
    QFile file(assetDir + QStringLiteral("/md/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray one = file.readAll().trimmed() + "\n\n";
    QByteArray text;
    while (text.size() < bytes)
        text += one;
    // Cut at the last paragraph end within the limit, so no block is left half open.
    const qsizetype end = text.lastIndexOf("\n\n", bytes - 2);
    text.truncate(end > 0 ? end + 2 : bytes);
    return QString::fromUtf8(text);
}

} // namespace lumio::bench
