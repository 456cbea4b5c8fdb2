#include "app/application.h"

#include "app/app_theme.h"
#include "platform/file_asset_reader.h"
#include "platform/session_bus.h"
#include "shell/first_paint.h"
#include "shell/navigator.h"
#include "shell/notice_queue.h"
#include "shell/services.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <system_error>

namespace lumio {

namespace {

QtMessageHandler messagesBeforeToolkit = nullptr;

// While the toolkit opens its display, its one fatal message is that it could open none
// (a DISPLAY whose server has gone, a Wayland socket that does not answer): said plainly,
// and an exit rather than an abort with a core dump and advice to reinstall.
void toolkitStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (messagesBeforeToolkit)
            messagesBeforeToolkit(type, context, text);
        return;
    }
    std::fprintf(stderr,
                 "lumio: the display could not be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n",
                 qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
    std::_Exit(1);
}

std::unique_ptr<QApplication> startToolkit(int& argc, char** argv) {
    messagesBeforeToolkit = qInstallMessageHandler(toolkitStarting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(messagesBeforeToolkit);
    return app;
}

} // namespace

Application::Application(int& argc, char** argv)
    : app_(startToolkit(argc, argv)) {
    QCoreApplication::setApplicationName(QStringLiteral("lumio"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lumio.Lumio"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The first widget given a name would wait for it; by then it is open.
    sessionBus_ = connectSessionBusAhead();
}

Application::~Application() {
    window_.reset();
    services_.reset();
}

bool Application::start(ScreenTable& screens, AudioBackendFactory audio,
                        std::function<void()> afterFirstFrame) {
    assetDir_ = FileAssetReader::locateAssetDir(QCoreApplication::applicationDirPath());
    assets_ = std::make_unique<FileAssetReader>(assetDir_);

    // The background decodes beside everything else from here on, for the size and the
    // pixels the window opens with, so that the first paint scales nothing.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize opening =
        screen ? windowGeometryFor(screen->availableGeometry(), MainWindow::kDefaultSize,
                                   MainWindow::kMinimumSize)
                     .geometry.size()
               : MainWindow::kDefaultSize;
    background_.load(*assets_, backgroundAsset(), opening,
                     screen ? screen->devicePixelRatio() : 1.0);
    // Reading every text and filling the font database are the slowest steps before the
    // window, and independent: they run side by side. Nothing else touches the repository
    // or the reader until the reading is done.
    const auto readTexts = [this] { return content_.preloadAllContent(*assets_); };
    std::future<Read<bool>> preloading;
    try {
        preloading = std::async(std::launch::async, readTexts);
    } catch (const std::system_error&) {
        // No thread to spare: the reading runs after the fonts, on this thread.
        preloading = std::async(std::launch::deferred, readTexts);
    }
    applyTheme(*app_, assetDir_, log_);
    const Read<bool> preload = preloading.get();
    if (!preload.ok()) {
        log_.write(preload.error);
        return false;
    }
    // Landscape orientation is all a desktop window has; there is nothing to ask for.

    notices_ = std::make_unique<NoticeQueue>(scheduler_);
    navigator_ = std::make_unique<Navigator>(log_);
    services_ = std::make_unique<Services>(Services{*assets_, scheduler_, clipboard_, urls_,
                                                    std::move(audio), clock_, log_, *notices_,
                                                    *navigator_, content_, links_, background_});
    window_ = std::make_unique<MainWindow>(*services_, *notices_, screens.maker());
    window_->setScreenPreparer(screens.preparer());
    const BuiltScreen home = screens.makeHome(*services_, window_->screenHost());
    home_ = home.widget;
    window_->setHome(home);
    window_->fitToScreen();
    if (afterFirstFrame && home_)
        callAfterFirstPaint(*home_, scheduler_, home_, std::move(afterFirstFrame));
    window_->show();
    return true;
}

int Application::exec() {
    return QApplication::exec();
}

} // namespace lumio
