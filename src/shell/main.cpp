#include "reader/column_offsets.h"
#include "reader/qt_audio_backend.h"
#include "shell/application.h"
#include "shell/routes.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "testscreen/answer_key.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

int main(int argc, char** argv) {
    // What outlives every screen: each screen's tool-column position and the answer slots
    // of the answer text read last.
    lumio::ColumnOffsets columnOffsets;
    lumio::AnswerSlots expectedAnswers;

    // The route table's screens. This is the one place that names concrete screens.
    auto makeScreen = [&](const lumio::Route& route, lumio::Services& services,
                          QWidget* parent) -> lumio::BuiltScreen {
        if (route.kind == lumio::Route::Kind::Test) {
            auto* screen = new lumio::TestScreen(services, expectedAnswers, &columnOffsets, parent);
            return {screen, screen->state()};
        }
        const lumio::SubjectEntry* entry = lumio::SubjectCatalogue::find(route.subject);
        if (!entry)
            return {};
        auto* screen = new lumio::SubjectScreen(services, *entry, columnOffsets, parent);
        return {screen, screen->state()};
    };

    lumio::Application app(argc, argv);
    if (!app.start(makeScreen, lumio::qtAudioBackendFactory()))
        return 1;
    return app.exec();
}
