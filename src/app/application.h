#pragma once

#include "app/screen_table.h"
#include "platform/audio_backend.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_scheduler.h"
#include "platform/system_url_launcher.h"
#include "shell/content_repository.h"
#include "shell/cover_image.h"
#include "shell/main_window.h"
#include "shell/settings.h"

#include <functional>
#include <future>
#include <memory>

class QApplication;

namespace lumio {

class FileAssetReader;
class Navigator;
class NoticeQueue;

// Lumio's start-up and the objects that live for the whole run: the toolkit, the real
// platform seams, the content repository, the navigator and the window.
class Application final {
public:
    // Step one: the toolkit, before anything else exists, and the session bus connection
    // that its accessibility bridge will want: opened beside the rest of the start-up where
    // the session has a bus, and tried at once where it has none (see session_bus.h).
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The remaining steps: find the assets, preload every text, build the theme, and show
    // the window with the home screen of `screens` at the bottom. When preloading fails it
    // writes "Failed to preload content: " and the error to the debug log, shows nothing
    // and returns false. `screens` must outlive the window. `afterFirstFrame`, when given,
    // runs once, on the event-loop turn after the home screen's first frame: work that the
    // first picture must not wait for.
    bool start(ScreenTable& screens, AudioBackendFactory audio,
               std::function<void()> afterFirstFrame = {});
    int exec();

    MainWindow* window() const { return window_.get(); }
    QWidget* homeScreen() const { return home_; }
    Services& services() { return *services_; }

private:
    std::unique_ptr<QApplication> app_;
    std::future<bool> sessionBus_; // joined before the toolkit goes
    QtDebugLog log_;
    QString assetDir_;
    std::unique_ptr<FileAssetReader> assets_;
    QtScheduler scheduler_;
    QtClipboard clipboard_{scheduler_};
    SystemUrlLauncher urls_{log_};
    SystemClock clock_;
    std::unique_ptr<NoticeQueue> notices_;
    std::unique_ptr<Navigator> navigator_;
    ContentRepository content_;
    LinkSettings links_;
    CoverImage background_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<MainWindow> window_;
    QWidget* home_ = nullptr;
};

} // namespace lumio
