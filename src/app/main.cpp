#include "app/application.h"
#include "app/screen_table.h"
#include "platform/audio_module.h"
#include "platform/debug_log.h"

int main(int argc, char** argv) {
    // Outlives every screen it builds.
    lumio::ScreenTable screens;
    lumio::QtDebugLog log;
    lumio::AudioModule audio(log);
    lumio::Application app(argc, argv);
    // The sound module is loaded once the home page is on the screen, long before a
    // lesson's first clip can be tapped.
    if (!app.start(screens, audio.factory(), [&audio] { audio.load(); }))
        return 1;
    return app.exec();
}
