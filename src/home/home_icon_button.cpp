#include "home/home_icon_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumio {
namespace {

// Each glyph is drawn in a 24-unit box, then scaled to the icon size.
void drawMagnifier(QPainter& p) {
    p.setPen(QPen(p.brush().color(), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 9.5), 6, 6);
    p.setPen(QPen(p.pen().color(), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.2, 14.2), QPointF(20, 20));
}

void drawBook(QPainter& p) {
    // An open book: two pages meeting at the spine, with lines of text.
    const QColor ink = p.brush().color();
    QPainterPath pages;
    pages.moveTo(12, 6.5);
    pages.cubicTo(9.5, 4.8, 5.5, 4.5, 2, 5.2);
    pages.lineTo(2, 19);
    pages.cubicTo(5.5, 18.3, 9.5, 18.6, 12, 20.3);
    pages.cubicTo(14.5, 18.6, 18.5, 18.3, 22, 19);
    pages.lineTo(22, 5.2);
    pages.cubicTo(18.5, 4.5, 14.5, 4.8, 12, 6.5);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pages);
    p.drawLine(QPointF(12, 6.5), QPointF(12, 20.3));
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {9.0, 12.0, 15.0}) {
        p.drawLine(QPointF(4.5, y - 0.6), QPointF(9.5, y + 0.2));
        p.drawLine(QPointF(14.5, y + 0.2), QPointF(19.5, y - 0.6));
    }
}

void drawCross(QPainter& p) {
    p.setPen(QPen(p.brush().color(), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

} // namespace

HomeIconButton::HomeIconButton(Glyph glyph, int iconSize, const QColor& color, QWidget* parent)
    : QAbstractButton(parent)
    , glyph_(glyph)
    , iconSize_(iconSize)
    , color_(color) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HomeIconButton::setHoverColor(const QColor& color) {
    hover_ = color;
    update();
}

QSize HomeIconButton::sizeHint() const {
    // The toolkit's icon buttons keep 8 px of touch area around a 24 px icon.
    const int side = std::max(48, iconSize_ + 16);
    return {side, side};
}

void HomeIconButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HomeIconButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HomeIconButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HomeIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hovered_ || isDown() || hasFocus()) {
        QColor highlight = hover_;
        if (isDown())
            highlight.setAlphaF(std::min(1.0, highlight.alphaF() * 1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(highlight);
        const qreal side = std::min(width(), height()) - 4;
        p.drawEllipse(QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    }
    p.translate((width() - iconSize_) / 2.0, (height() - iconSize_) / 2.0);
    p.scale(iconSize_ / 24.0, iconSize_ / 24.0);
    p.setBrush(color_);
    switch (glyph_) {
    case Glyph::Magnifier:
        drawMagnifier(p);
        break;
    case Glyph::Book:
        drawBook(p);
        break;
    case Glyph::Close:
        drawCross(p);
        break;
    }
}

} // namespace lumio
