#pragma once

#include "shell/navigator.h"
#include "shell/routes.h"
#include "shell/window_geometry.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QScreen;
class QStackedWidget;

namespace lumio {

class NoticeBar;
class NoticeQueue;
struct Services;

// A screen as the window holds it: the widget it shows and the state object that stands
// for it on the navigator's stack (the widget itself when it has no separate state).
struct BuiltScreen {
    QWidget* widget = nullptr;
    QObject* state = nullptr;
};

// Builds the screen of a route as a child of `parent`; an empty result opens nothing.
using ScreenMaker =
    std::function<BuiltScreen(const Route& route, Services& services, QWidget* parent)>;

// Starts making ahead what the screen of `route` needs, for a screen of `screenSize` that
// will be a child of `parent`.
using ScreenPreparer =
    std::function<void(const Route& route, Services& services, QWidget* parent, QSize screenSize)>;

// The application's single window: the screens of the navigator's stack (the topmost
// shown, filling it), the notice bar along its bottom and the modal overlays over all.
// Every overlay widget pushed on the navigator without a parent of its own is adopted:
// shown over the whole window and deleted when it is popped.
class MainWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    static constexpr QSize kDefaultSize = kDefaultWindowSize;
    static constexpr QSize kMinimumSize = kMinimumWindowSize;

    MainWindow(Services& services, NoticeQueue& notices, ScreenMaker makeScreen,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens at the designed size where the free area of the window's screen allows it,
    // else as large as fits with the same proportions, centred on that screen, the window
    // manager's frame included. Fits again by the same rule whenever that free area changes
    // and once the window manager has told the frame's size.
    void fitToScreen();
    // Called for each route the navigator is asked to prepare.
    void setScreenPreparer(ScreenPreparer prepare) { prepareScreen_ = std::move(prepare); }
    // The home screen, at the bottom of the stack for the whole run.
    void setHome(BuiltScreen home);
    // Where screens are built; the home screen's widget is made a child of it.
    QWidget* screenHost() const;
    QWidget* currentScreen() const;
    NoticeBar* noticeBar() const { return noticeBar_; }
    int screenCount() const { return static_cast<int>(screens_.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QObject> state;
        QPointer<QWidget> widget;
    };

    QObject* buildRoute(const Route& route);
    QObject* buildOverlay(Overlay kind);
    void onPushed(QObject* entry);
    void onPopped(QObject* entry);
    void placeNoticeBar();
    void showTopScreen();
    void watchScreen(QScreen* screen);
    QMargins frameMargins() const;

    Services& services_;
    ScreenMaker makeScreen_;
    ScreenPreparer prepareScreen_;
    QStackedWidget* stack_ = nullptr;
    NoticeBar* noticeBar_ = nullptr;
    std::vector<Entry> screens_;
    std::vector<QPointer<QWidget>> overlays_;
    QPointer<QScreen> watchedScreen_;
    QMetaObject::Connection areaWatch_;
    QMargins fittedFrame_;
    bool fitted_ = false;
};

} // namespace lumio
