#include "platform/audio_module.h"

#include "platform/audio_module_entry.h"
#include "platform/debug_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace lumio {

AudioModule::AudioModule(DebugLog& log, QString file)
    : log_(log)
    , file_(std::move(file)) {}

bool AudioModule::load() {
    if (tried_)
        return make_ != nullptr;
    tried_ = true;
    if (file_.isEmpty()) {
        file_ = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral(LUMIO_AUDIO_MODULE_DIR "/") +
                                              QLatin1String(kAudioModuleFile)));
    }
    // A path with a slash: dlopen takes it as it is and searches nowhere. The module stays
    // loaded for the whole run.
    void* module = dlopen(QFile::encodeName(file_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module)
        make_ = reinterpret_cast<MakeBackend>(dlsym(module, kAudioModuleEntry));
    if (!make_) {
        const char* error = dlerror();
        log_.write(QStringLiteral("Audio module could not be loaded: ") +
                   (error ? QString::fromLocal8Bit(error) : file_));
    }
    return make_ != nullptr;
}

AudioBackendFactory AudioModule::factory() {
    return [this]() -> std::unique_ptr<AudioBackend> {
        if (!load())
            return nullptr;
        return std::unique_ptr<AudioBackend>(make_());
    };
}

} // namespace lumio
