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
};

} // namespace lumio
