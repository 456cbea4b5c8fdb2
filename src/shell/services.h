#pragma once

#include "platform/audio_backend.h"

namespace lumio {

class AssetReader;
class Scheduler;
class Clipboard;
class UrlLauncher;
class Clock;
class DebugLog;
class Notices;
class Navigator;
class ContentRepository;
class CoverImage;
struct LinkSettings;

// Everything a screen's state reaches the world through. The real ones wrap Qt;
// tests pass fakes (tests/support).
struct Services {
    AssetReader& assets;
    Scheduler& scheduler;
    Clipboard& clipboard;
    UrlLauncher& urls;
    AudioBackendFactory audio;
    Clock& clock;
    DebugLog& log;
    Notices& notices;
    Navigator& navigator;
    const ContentRepository& content;
    const LinkSettings& links;
    // The picture behind every screen, decoded once for the run and shared by all.
    CoverImage& background;
};

} // namespace lumio
