#pragma once

#include "platform/asset_reader.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/file_asset_reader.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_scheduler.h"
#include "platform/system_url_launcher.h"
#include "reader/column_offsets.h"
#include "shell/content_repository.h"
#include "shell/cover_image.h"
#include "shell/navigator.h"
#include "shell/notice_queue.h"
#include "shell/services.h"
#include "shell/settings.h"

#include <QHash>

namespace lumio::bench {

// The packaged assets, except for the texts put in their place: the benches read lessons
// of a chosen size where the catalogue names a subject's two texts.
class LessonAssets final : public AssetReader {
public:
    explicit LessonAssets(const QString& assetDir)
        : files_(assetDir) {}

    void setText(const QString& path, const QString& text) { texts_.insert(path, text); }

    Read<QString> readText(const QString& path) override;
    Read<QByteArray> readBytes(const QString& path) override;

private:
    FileAssetReader files_;
    QHash<QString, QString> texts_;
};

// The screens log every clip they read; a bench has no use for the lines.
class QuietLog final : public DebugLog {
public:
    void write(const QString&) override {}
};

// The real platform seams and shell objects a subject screen is built over, as the
// application wires them, without its window.
struct BenchWorld {
    explicit BenchWorld(const QString& assetDir);

    // Puts the texts at the subject's two paths and preloads every text; false on failure.
    bool load(const QString& leftPath, const QString& leftText, const QString& rightPath,
              const QString& rightText);

    LessonAssets assets;
    QtScheduler scheduler;
    QtClipboard clipboard{scheduler};
    QuietLog log;
    SystemUrlLauncher urls{log};
    SystemClock clock;
    NoticeQueue notices{scheduler};
    Navigator navigator{log};
    ContentRepository content;
    LinkSettings links;
    // Decoded once for the run, from the start, as the application does.
    CoverImage background;
    ColumnOffsets offsets;
    Services services;
};

// A real lesson of the asset folder repeated and cut at a paragraph end, so that its
// tables, images and code weigh as they do, to at most `bytes` UTF-8 bytes.
QString lessonOfSize(const QString& assetDir, const QString& name, qsizetype bytes);

} // namespace lumio::bench
