#include "app/screen_table.h"

#include "home/main_app.h"
#include "home/main_app_state.h"
#include "platform/scheduler.h"
#include "reader/pane_preparation.h"
#include "shell/services.h"
#include "subject/subject_catalogue.h"
#include "subject/subject_screen.h"
#include "subject/subject_state.h"
#include "testscreen/test_screen.h"
#include "testscreen/test_state.h"

namespace lumio {

namespace {

// A screen made ahead for another route: it goes at once, and, hidden with no area left,
// repaints nothing as it goes.
void dropScreen(QWidget* screen) {
    if (!screen)
        return;
    screen->setGeometry(QRect());
    delete screen;
}

} // namespace

ScreenTable::ScreenTable() = default;

ScreenTable::~ScreenTable() {
    dropScreen(preparedScreen_);
}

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
    const bool preparedFor = prepared_ && preparedRoute_ == route;
    SubjectScreen* screen = preparedScreen_;
    preparedScreen_.clear();
    if (!preparedFor || !screen || screen->parentWidget() != parent) {
        dropScreen(screen);
        screen = new SubjectScreen(services, columnOffsets_, parent);
    }
    if (preparedFor)
        screen->offerPrepared(*prepared_);
    prepared_.reset();
    preparedRoute_.reset();
    // The state is created now, as the route is pushed; the screen draws it once shown.
    screen->open(*entry);
    return {screen, screen->state()};
}

void ScreenTable::prepare(const Route& route, Services& services, QWidget* parent,
                          QSize screenSize) {
    prepared_.reset();
    preparedRoute_.reset();
    dropScreen(preparedScreen_);
    const SubjectEntry* entry =
        route.kind == Route::Kind::Subject ? SubjectCatalogue::find(route.subject) : nullptr;
    if (!entry)
        return;
    prepared_ = SubjectScreen::prepare(services, *entry, screenSize);
    preparedRoute_ = route;
    // Made on the next turn, so that the transition's first frame does not wait for it.
    // Polished now too: showing it later lays out and draws only.
    const QPointer<QWidget> host = parent;
    services.scheduler.singleShot(0, prepared_.get(), [this, &services, host] {
        if (!host)
            return;
        dropScreen(preparedScreen_);
        preparedScreen_ = new SubjectScreen(services, columnOffsets_, host);
        preparedScreen_->ensurePolished();
    });
}

ScreenPreparer ScreenTable::preparer() {
    return [this](const Route& route, Services& services, QWidget* parent, QSize screenSize) {
        prepare(route, services, parent, screenSize);
    };
}

ScreenMaker ScreenTable::maker() {
    return [this](const Route& route, Services& services, QWidget* parent) {
        return make(route, services, parent);
    };
}

} // namespace lumio
