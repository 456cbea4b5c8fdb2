#include "reader/reader_screen.h"

#include "controls/icon_button.h"
#include "markdown/markdown_view.h"
#include "platform/scheduler.h"
#include "reader/reader_pane.h"
#include "reader/tool_column.h"
#include "shell/cover_image.h"
#include "shell/first_paint.h"
#include "shell/navigator.h"
#include "shell/services.h"

#include <QFocusEvent>
#include <QPainter>

namespace lumio {

ReaderScreen::ReaderScreen(Services& services, const QString& leftTextName,
                           const QString& rightTextName, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , left_(new ReaderPane(services.scheduler, services.clipboard, &services.assets, this))
    , right_(new ReaderPane(services.scheduler, services.clipboard, &services.assets, this))
    , panel_(new ResultPanel(this)) {
    setFocusPolicy(Qt::StrongFocus);
    left_->setObjectName(QStringLiteral("leftPane"));
    right_->setObjectName(QStringLiteral("rightPane"));
    left_->view()->setObjectName(QStringLiteral("leftText"));
    right_->view()->setObjectName(QStringLiteral("rightText"));
    panel_->setObjectName(QStringLiteral("resultPanel"));
    left_->view()->setAccessibleName(leftTextName);
    right_->view()->setAccessibleName(rightTextName);
    // No tooltip over text that is being read; screen readers get the keys instead.
    left_->view()->setAccessibleDescription(
        QStringLiteral("The Left arrow key scrolls this text down"));
    right_->view()->setAccessibleDescription(
        QStringLiteral("The Right arrow key scrolls this text down"));
}

void ReaderScreen::callAfterFirstFrame(QObject* context, std::function<void()> afterFirstFrame) {
    callAfterFirstPaint(*this, services_.scheduler, context, std::move(afterFirstFrame));
}

void ReaderScreen::disposeWhenPopped(QObject* state, std::function<void()> dispose) {
    // Nothing of a closed screen runs after it has left the stack.
    connect(&services_.navigator, &Navigator::popped, state,
            [state, dispose = std::move(dispose)](QObject* entry) {
                if (entry == state)
                    dispose();
            });
}

ToolColumn* ReaderScreen::buildColumn(const QList<QWidget*>& controls) {
    column_ = new ToolColumn(controls, this);
    QList<QWidget*> order{left_->view()};
    order += controls;
    order << right_->view() << panel_->closeButton();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    return column_;
}

void ReaderScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (column_)
        layoutRow();
}

void ReaderScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void ReaderScreen::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A screen that is shown starts the learner at the beginning of the left text, where
    // the screen's keys work as well. On the next turn: a screen reader hears of the
    // screen's own focus after this handler, and would take that as the last word.
    if (event->reason() != Qt::OtherFocusReason)
        return;
    services_.scheduler.singleShot(0, this, [this] {
        if (hasFocus() && left_->view()->isVisible())
            left_->view()->setFocus(Qt::OtherFocusReason);
    });
}

void ReaderScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Cover the whole screen, centred, cropped, never tiled.
    p.drawImage(0, 0, services_.background.coverFor(size(), devicePixelRatioF()));
}

} // namespace lumio
