#include "app/screen_table.h"
#include "reader/qt_audio_backend.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    // Outlives every screen it builds.
    lumio::ScreenTable screens;
    lumio::Application app(argc, argv);
    if (!app.start(screens.maker(), lumio::qtAudioBackendFactory()))
        return 1;
    return app.exec();
}
