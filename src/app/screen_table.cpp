#include "app/screen_table.h"

#include "home/main_app.h"
#include "home/main_app_state.h"
#include "reader/pane_preparation.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

namespace lumio {

ScreenTable::ScreenTable() = default;

ScreenTable::~ScreenTable() = default;

BuiltScreen ScreenTable::makeHome(Services& services, QWidget* parent) {
    auto* home = new MainApp(services, parent);
    return {home, home->state()};
}

BuiltScreen ScreenTable::make(const Route& route, Services& services, QWidget* parent) {
    if (route.kind == Route::Kind::Test) {
        auto* screen = new TestScreen(services, expectedAnswers_, &columnOffsets_, parent);
        return {screen, screen->state()};
    }
    const SubjectEntry* entry = SubjectCatalogue::find(route.subject);
    if (!entry)
        return {};
    auto* screen = new SubjectScreen(services, *entry, columnOffsets_, parent);
    if (prepared_ && preparedRoute_ == route)
        screen->offerPrepared(*prepared_);
    prepared_.reset();
    preparedRoute_.reset();
    return {screen, screen->state()};
}

void ScreenTable::prepare(const Route& route, Services& services, QSize screenSize) {
    prepared_.reset();
    preparedRoute_.reset();
    const SubjectEntry* entry =
        route.kind == Route::Kind::Subject ? SubjectCatalogue::find(route.subject) : nullptr;
    if (!entry)
        return;
    prepared_ = SubjectScreen::prepare(services, *entry, screenSize);
    preparedRoute_ = route;
}

ScreenPreparer ScreenTable::preparer() {
    return [this](const Route& route, Services& services, QSize screenSize) {
        prepare(route, services, screenSize);
    };
}

ScreenMaker ScreenTable::maker() {
    return [this](const Route& route, Services& services, QWidget* parent) {
        return make(route, services, parent);
    };
}

} // namespace lumio
