// The sound module's entry point; the module is this file and the static PulseAudioBackend.
#include "platform/audio_module_entry.h"

#include "platform/pulse_audio_backend.h"

extern "C" __attribute__((visibility("default"))) lumio::AudioBackend* lumio_make_audio_backend() {
    return new lumio::PulseAudioBackend;
}
