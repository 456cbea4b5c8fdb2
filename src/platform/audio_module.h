#pragma once

#include "platform/audio_backend.h"

#include <QString>

namespace lumio {

class DebugLog;

// The real sound output lives in a module of its own, loaded at run time: the sound server's
// client and the MP3 decoder, with the libraries they bring, are slow to map, and nothing of
// them is needed before a lesson's first clip. Loading it
// once the first screen is drawn keeps them off the start-up path.
class AudioModule final {
public:
    // `file` is the module to load; empty, the one beside the executable (../lib/lumio from
    // its folder, as built and as installed), never looked up anywhere else.
    explicit AudioModule(DebugLog& log, QString file = {});
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // Loads the module once; later calls answer at once. On failure it writes "Audio module
    // could not be loaded: " and the loader's error to the debug log, once, and every
    // backend made afterwards is missing.
    bool load();

    // Each call makes a new backend, loading the module first if it is not yet; null when
    // the module cannot be loaded. The factory must not outlive this object.
    AudioBackendFactory factory();

private:
    using MakeBackend = AudioBackend* (*)();

    DebugLog& log_;
    QString file_;
    bool tried_ = false;
    MakeBackend make_ = nullptr;
};

} // namespace lumio
