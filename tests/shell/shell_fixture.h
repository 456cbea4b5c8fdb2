#pragma once

#include "shell/main_window.h"
#include "test_services.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace lumio::test {

// A window over fakes whose route screens are plain widgets that remember their route.
struct ShellFixture {
    TestServices ts;
    std::vector<Route> built;
    std::unique_ptr<MainWindow> window;
    QWidget* home = nullptr;

    ShellFixture() {
        window = std::make_unique<MainWindow>(
            ts.services, ts.notices, [this](const Route& route, Services&, QWidget* parent) {
                built.push_back(route);
                auto* screen = new QWidget(parent);
                screen->setObjectName(route.name);
                return BuiltScreen{screen, screen};
            });
        home = new QWidget(window->screenHost());
        home->setObjectName(QStringLiteral("home"));
        window->setHome(BuiltScreen{home, home});
    }
    ~ShellFixture() { window.reset(); }
};

} // namespace lumio::test
