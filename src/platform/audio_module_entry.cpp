// The sound module's entry point; the module is this file and the static QtAudioBackend.
#include "platform/audio_module_entry.h"

#include "platform/qt_audio_backend.h"

extern "C" __attribute__((visibility("default"))) lumio::AudioBackend* lumio_make_audio_backend() {
    return new lumio::QtAudioBackend;
}
