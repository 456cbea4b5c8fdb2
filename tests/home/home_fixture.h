#pragma once

#include "home/main_app.h"
#include "home/main_app_state.h"
#include "shell/main_window.h"
#include "test_services.h"

#include <memory>
#include <vector>

namespace lumio::test {

// The home screen in a window over fakes, as the application builds it. Route screens are
// plain widgets that remember their route.
struct HomeFixture {
    TestServices ts;
    std::vector<Route> built;
    std::unique_ptr<MainWindow> window;
    MainApp* home = nullptr;

    explicit HomeFixture(
        const QString& homeText = QStringLiteral("# Welcome\n\n[Food](subject3)\n")) {
        ts.loadContent();
        if (!homeText.isNull())
            ts.assets.setText(MainAppState::homeTextPath(), homeText);
        window = std::make_unique<MainWindow>(
            ts.services, ts.notices, [this](const Route& route, Services&, QWidget* parent) {
                built.push_back(route);
                auto* screen = new QWidget(parent);
                screen->setObjectName(route.name);
                return BuiltScreen{screen, screen};
            });
        home = new MainApp(ts.services, window->screenHost());
        window->setHome(BuiltScreen{home, home->state()});
    }
    ~HomeFixture() { window.reset(); }

    MainAppState& state() { return *home->state(); }
};

} // namespace lumio::test
