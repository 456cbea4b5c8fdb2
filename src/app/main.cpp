#include "app/application.h"
#include "app/display_presence.h"
#include "app/resource_limits.h"
#include "app/screen_table.h"
#include "platform/audio_module.h"
#include "platform/debug_log.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Without a display the toolkit aborts with a core dump and advice to reinstall; a
    // learner who started Lumio from a terminal is better told what is missing.
    if (const QString missing = lumio::missingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    for (const QString& shortOf :
         {lumio::raiseDescriptorLimit(), lumio::fitThreadsToAddressSpace()}) {
        if (!shortOf.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(shortOf));
            return 1;
        }
    }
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
