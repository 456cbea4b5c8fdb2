#pragma once

#include "fakes.h"
#include "manual_scheduler.h"
#include "shell/content_repository.h"
#include "shell/cover_image.h"
#include "shell/navigator.h"
#include "shell/notice_queue.h"
#include "shell/services.h"
#include "shell/settings.h"

#include <memory>
#include <vector>

namespace lumio::test {

// A complete set of fakes wired into a Services value. Notices go through the real
// queue on the manual scheduler; audio backends made for screens are kept in `backends`.
struct TestServices {
    FakeAssetReader assets;
    ManualScheduler scheduler;
    FakeClipboard clipboard;
    RecordingUrlLauncher urls;
    FixedClock clock;
    RecordingLog log;
    NoticeQueue notices{scheduler};
    Navigator navigator{log};
    ContentRepository content;
    LinkSettings links;
    CoverImage background;                   // none unless a test loads one
    std::vector<FakeAudioBackend*> backends; // owned by the screens that made them

    Services services{assets,
                      scheduler,
                      clipboard,
                      urls,
                      [this] {
                          auto backend = std::make_unique<FakeAudioBackend>();
                          backends.push_back(backend.get());
                          return std::unique_ptr<AudioBackend>(std::move(backend));
                      },
                      clock,
                      log,
                      notices,
                      navigator,
                      content,
                      links,
                      background};

    // Puts `text` at every path of the repository's list (or the given ones) and preloads.
    void loadContent(const QHash<QString, QString>& texts = {});
};

} // namespace lumio::test
