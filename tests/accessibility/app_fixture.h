#pragma once

#include "app/screen_table.h"
#include "shell/main_window.h"
#include "test_services.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QMenu;

namespace lumio {
class MainApp;
}

namespace lumio::test {

// The whole window over fakes, as the application builds it: the home screen at the
// bottom, the real subject and test screens on their routes, the notice bar along the
// bottom. The window is shown and active, so that focus and keys behave as for a learner.
class AppFixture final {
public:
    AppFixture();
    ~AppFixture();

    // Opens a route the way a home link does, without the loading transition, and
    // returns the screen it shows.
    QWidget* open(const QString& route);
    // The search button of the screen on top, then the dialog's field (or null).
    QWidget* openSearch();
    // Types `query` into the open dialog's field, presses Enter and waits out the
    // loading transition where there is one.
    void submit(const QString& query);
    // Types `term` into the search field key by key, as a learner does (the screen keeps what
    // was typed), submits it, and opens the search again: the field that has the keyboard.
    QLineEdit* searchAndReopen(const QString& term);
    // A new clipboard text, seen by the subject screen's next poll: the look-up menu.
    QMenu* copyAndWaitForMenu(const QString& text);

    QWidget* focused() const;
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs deferred deletions, as the event loop would between two user actions.
    static void flushDeletes();

    template <typename T = QWidget> T* find(const QString& name) const {
        return window->findChild<T*>(name);
    }

    TestServices ts;
    ScreenTable screens;
    std::unique_ptr<MainWindow> window;
    MainApp* home = nullptr;
};

} // namespace lumio::test
