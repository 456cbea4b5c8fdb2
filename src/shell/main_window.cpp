#include "shell/main_window.h"

#include "shell/announcer.h"
#include "shell/loading_dialog.h"
#include "shell/modal_barrier.h"
#include "shell/notice_bar.h"
#include "shell/notice_queue.h"
#include "shell/services.h"
#include "shell/shell_accessibility.h"
#include "shell/window_geometry.h"

#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>
#include <algorithm>

namespace lumio {
namespace {

// Hides a widget that leaves the window and deletes it at the next turn of the event loop.
// Its area is repainted as it hides; Qt repaints a deleted child's whole area once more,
// shown or not, which would draw the screen below a second time a frame after the first.
// A widget with no area left repaints nothing when it goes.
void dropFromWindow(QWidget* widget) {
    widget->hide();
    widget->setGeometry(QRect());
    widget->deleteLater();
}

} // namespace

MainWindow::MainWindow(Services& services, NoticeQueue& notices, ScreenMaker makeScreen,
                       QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , makeScreen_(std::move(makeScreen)) {
    installShellAccessibility();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Lumio"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);

    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("screenStack"));
    noticeBar_ = new NoticeBar(notices, this);
    connect(noticeBar_, &NoticeBar::relayoutWanted, this, &MainWindow::placeNoticeBar);
    auto* announcer = new Announcer(this);
    connect(&notices, &NoticeQueue::announced, announcer, &Announcer::say);

    Navigator& navigator = services_.navigator;
    navigator.setRouteBuilder([this](const Route& route) { return buildRoute(route); });
    navigator.setOverlayBuilder([this](Overlay kind) { return buildOverlay(kind); });
    navigator.setRoutePreparer([this](const Route& route) {
        if (prepareScreen_)
            prepareScreen_(route, services_, stack_, stack_->contentsRect().size());
    });
    connect(&navigator, &Navigator::pushed, this, &MainWindow::onPushed);
    connect(&navigator, &Navigator::popped, this, &MainWindow::onPopped);
}

MainWindow::~MainWindow() {
    // The navigator outlives the window; it must not call back into it.
    services_.navigator.setRouteBuilder({});
    services_.navigator.setOverlayBuilder({});
    services_.navigator.setRoutePreparer({});
    disconnect(&services_.navigator, nullptr, this, nullptr);
}

void MainWindow::fitToScreen() {
    QScreen* on = screen();
    if (!on)
        return;
    watchScreen(on);
    fitted_ = true;
    fittedFrame_ = frameMargins();
    const WindowGeometry fit =
        windowGeometryFor(on->availableGeometry(), kDefaultSize, kMinimumSize, fittedFrame_);
    setMinimumSize(fit.minimum);
    setGeometry(fit.geometry);
}

void MainWindow::watchScreen(QScreen* screen) {
    if (screen == watchedScreen_)
        return;
    disconnect(areaWatch_);
    watchedScreen_ = screen;
    // A screen made smaller (or a panel added) must not leave the window hanging off it.
    areaWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] {
        if (windowState() == Qt::WindowNoState)
            fitToScreen();
    });
}

QMargins MainWindow::frameMargins() const {
    const QWindow* handle = windowHandle();
    return handle && handle->isVisible() ? handle->frameMargins() : QMargins();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* handle = windowHandle();
    if (!handle)
        return;
    // The frame is known only once the window manager has taken the window; its news
    // comes as a move, a resize or an exposure of the window.
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
    connect(handle, &QWindow::screenChanged, this, &MainWindow::watchScreen, Qt::UniqueConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && fitted_ && windowState() == Qt::WindowNoState) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) &&
            frameMargins() != fittedFrame_)
            fitToScreen();
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* MainWindow::screenHost() const {
    return stack_;
}

QWidget* MainWindow::currentScreen() const {
    return stack_->currentWidget();
}

void MainWindow::setHome(BuiltScreen home) {
    if (!home.widget)
        return;
    QObject* state = home.state ? home.state : home.widget;
    stack_->setGeometry(rect());
    home.widget->setGeometry(stack_->contentsRect());
    stack_->addWidget(home.widget);
    screens_.insert(screens_.begin(), Entry{state, home.widget});
    services_.navigator.setRoot(state);
    showTopScreen();
}

QObject* MainWindow::buildRoute(const Route& route) {
    if (!makeScreen_)
        return nullptr;
    const BuiltScreen built = makeScreen_(route, services_, stack_);
    if (!built.widget)
        return nullptr;
    QObject* state = built.state ? built.state : built.widget;
    built.widget->setGeometry(stack_->contentsRect());
    stack_->addWidget(built.widget);
    screens_.push_back(Entry{state, built.widget});
    return state;
}

QObject* MainWindow::buildOverlay(Overlay kind) {
    if (kind == Overlay::Loading)
        return makeLoadingOverlay(services_.scheduler, this);
    return nullptr;
}

void MainWindow::onPushed(QObject* entry) {
    const bool isScreen = std::any_of(screens_.begin(), screens_.end(),
                                      [entry](const Entry& e) { return e.state.data() == entry; });
    if (isScreen) {
        showTopScreen();
        return;
    }
    auto* overlay = qobject_cast<QWidget*>(entry);
    if (!overlay || (overlay->parentWidget() && overlay->parentWidget() != this))
        return;
    if (!overlay->parentWidget())
        overlay->setParent(this);
    overlays_.emplace_back(overlay);
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
}

void MainWindow::onPopped(QObject* entry) {
    // Compare addresses only: another listener may already have deleted the entry.
    for (auto it = screens_.begin(); it != screens_.end(); ++it) {
        if (it->state.data() != entry || it == screens_.begin())
            continue;
        if (QWidget* widget = it->widget) {
            stack_->removeWidget(widget);
            dropFromWindow(widget);
        }
        screens_.erase(it);
        showTopScreen();
        return;
    }
    for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
        if (it->data() != entry)
            continue;
        if (QWidget* overlay = *it)
            dropFromWindow(overlay);
        overlays_.erase(it);
        return;
    }
}

void MainWindow::showTopScreen() {
    screens_.erase(std::remove_if(screens_.begin(), screens_.end(),
                                  [](const Entry& e) { return e.widget.isNull(); }),
                   screens_.end());
    if (screens_.empty())
        return;
    QWidget* top = screens_.back().widget;
    stack_->setCurrentWidget(top);
    if (isVisible())
        top->setFocus(Qt::OtherFocusReason);
}

void MainWindow::placeNoticeBar() {
    if (!noticeBar_->isVisibleTo(this))
        return;
    const int wanted = noticeBar_->hasHeightForWidth() ? noticeBar_->heightForWidth(width())
                                                       : noticeBar_->sizeHint().height();
    // However small the window, the notice stays inside it, its top edge included.
    const int height = std::min(wanted, this->height());
    noticeBar_->setGeometry(0, this->height() - height, width(), height);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    stack_->setGeometry(rect());
    // Screens take their size now rather than when the stack's layout next runs, so that
    // none is ever laid out, or painted, at a passing size.
    for (const Entry& screen : screens_) {
        if (screen.widget)
            screen.widget->setGeometry(stack_->contentsRect());
    }
    placeNoticeBar();
    for (const auto& overlay : overlays_) {
        if (overlay)
            overlay->setGeometry(rect());
    }
}

} // namespace lumio
