#include "app/application.h"
#include "app/screen_table.h"
#include "platform/qt_audio_backend.h"

int main(int argc, char** argv) {
    // Outlives every screen it builds.
    lumio::ScreenTable screens;
    lumio::Application app(argc, argv);
    if (!app.start(screens, lumio::qtAudioBackendFactory()))
        return 1;
    return app.exec();
}
