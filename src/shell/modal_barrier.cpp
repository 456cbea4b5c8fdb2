#include "shell/modal_barrier.h"

#include "shell/shell_accessibility.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumio {

ModalBarrier::ModalBarrier(Dismissal dismissal, QWidget* parent)
    : QWidget(parent)
    , dismissal_(dismissal) {
    installShellAccessibility(); // a modal dialog to screen readers
    setObjectName(QStringLiteral("modalBarrier"));
    // It takes the keyboard when shown, but a click on it must not pull focus from its content.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    box_ = new QVBoxLayout(this);
    box_->setContentsMargins(0, 0, 0, 0);
}

void ModalBarrier::setContent(QWidget* content, Qt::Alignment alignment, const QMargins& margins) {
    if (content_) {
        box_->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    box_->setContentsMargins(margins);
    box_->addWidget(content, 0, alignment);
}

void ModalBarrier::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), dimColor());
}

void ModalBarrier::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const bool outside = !content_ || !content_->geometry().contains(event->position().toPoint());
    if (outside && dismissal_ == Dismissal::OnClickOrEscape)
        emit dismissRequested();
}

void ModalBarrier::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void ModalBarrier::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void ModalBarrier::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ModalBarrier::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void ModalBarrier::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape && dismissal_ == Dismissal::OnClickOrEscape)
        emit dismissRequested();
}

void ModalBarrier::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Keys must not reach the screen below either; the content may take focus after this.
    QWidget* focused = QApplication::focusWidget();
    if (focused && !isAncestorOf(focused) && focused != this)
        focusBefore_ = focused;
    setFocus(Qt::OtherFocusReason);
}

void ModalBarrier::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
}

} // namespace lumio
