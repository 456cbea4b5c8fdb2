#pragma once

// What the executable and the sound module agree on: the module's file name and the name of
// its one entry point, `AudioBackend* lumio_make_audio_backend()`, which hands over a new
// PulseAudioBackend.
namespace lumio {

inline constexpr const char* kAudioModuleFile = "liblumio-audio.so";
inline constexpr const char* kAudioModuleEntry = "lumio_make_audio_backend";

} // namespace lumio
