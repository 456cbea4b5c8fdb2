#include "reader/reader_screen.h"

#include "controls/icon_button.h"
#include "markdown/markdown_view.h"
#include "platform/scheduler.h"
#include "reader/reader_pane.h"
#include "reader/result_panel.h"
#include "shell/cover_image.h"
#include "shell/services.h"

#include <QPainter>

namespace lumio {

ReaderScreen::ReaderScreen(Services& services, const QString& leftTextName,
                           const QString& rightTextName, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , left_(new ReaderPane(services.scheduler, services.clipboard, &services.assets, this))
    , right_(new ReaderPane(services.scheduler, services.clipboard, &services.assets, this)) {
    setFocusPolicy(Qt::StrongFocus);
    left_->setObjectName(QStringLiteral("leftPane"));
    right_->setObjectName(QStringLiteral("rightPane"));
    left_->view()->setObjectName(QStringLiteral("leftText"));
    right_->view()->setObjectName(QStringLiteral("rightText"));
    left_->view()->setAccessibleName(leftTextName);
    right_->view()->setAccessibleName(rightTextName);
    // No tooltip over text that is being read; screen readers get the keys instead.
    left_->view()->setAccessibleDescription(
        QStringLiteral("The Left arrow key scrolls this text down"));
    right_->view()->setAccessibleDescription(
        QStringLiteral("The Right arrow key scrolls this text down"));
}

void ReaderScreen::callAfterFirstFrame(QObject* context, std::function<void()> afterFirstFrame) {
    firstFrameContext_ = context;
    afterFirstFrame_ = std::move(afterFirstFrame);
}

void ReaderScreen::orderTabs(const QList<QWidget*>& controls) {
    QList<QWidget*> order{left_->view()};
    order += controls;
    order << right_->view() << panel_->closeButton();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ReaderScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutRow();
}

void ReaderScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void ReaderScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Cover the whole screen, centred, cropped, never tiled.
    p.drawImage(0, 0, services_.background.coverFor(size(), devicePixelRatioF()));
    if (painted_)
        return;
    painted_ = true;
    if (afterFirstFrame_ && firstFrameContext_) {
        // The scheduler drops the call when the context is gone before it is due.
        services_.scheduler.singleShot(0, firstFrameContext_, afterFirstFrame_);
    }
}

} // namespace lumio
