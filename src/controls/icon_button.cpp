#include "controls/icon_button.h"

#include "controls/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace lumio {
namespace {

constexpr qreal kSquareRingRadius = 6;

// Each glyph is drawn in a 24 × 24 box, scaled to the button.
void drawSearch(QPainter& p) {
    p.setPen(QPen(p.brush().color(), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 9.5), 6, 6);
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
}

void drawBack(QPainter& p) {
    QPainterPath path;
    path.moveTo(20, 11);
    path.lineTo(7.83, 11);
    path.lineTo(13.42, 5.41);
    path.lineTo(12, 4);
    path.lineTo(4, 12);
    path.lineTo(12, 20);
    path.lineTo(13.41, 18.59);
    path.lineTo(7.83, 13);
    path.lineTo(20, 13);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void drawCircledArrow(QPainter& p, bool right) {
    const QColor c = p.brush().color();
    p.setPen(QPen(c, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    if (!right) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QPainterPath arrow;
    arrow.moveTo(7, 11);
    arrow.lineTo(13, 11);
    arrow.lineTo(13, 8);
    arrow.lineTo(17, 12);
    arrow.lineTo(13, 16);
    arrow.lineTo(13, 13);
    arrow.lineTo(7, 13);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(arrow);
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

void drawClose(QPainter& p) {
    p.setPen(QPen(p.brush().color(), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

} // namespace

IconButton::IconButton(IconGlyph glyph, QColor color, int size, QWidget* parent)
    : QAbstractButton(parent)
    , glyph_(glyph)
    , color_(color)
    , size_(size)
    , side_(size) {
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it, a click does not take the keyboard from the screen's arrow keys.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void IconButton::describe(const QString& objectName, const QString& text) {
    setObjectName(objectName);
    setAccessibleName(text);
    setToolTip(text);
}

void IconButton::setTouchArea(int side, QColor highlight) {
    side_ = std::max(side, size_);
    highlight_ = highlight;
    setFixedSize(side_, side_);
    update();
}

QColor IconButton::currentColor() const {
    return hovered_ && hoverColor_.isValid() ? hoverColor_ : color_;
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (highlight_.isValid()) {
        if (hovered_ || isDown()) {
            QColor highlight = highlight_;
            if (isDown())
                highlight.setAlphaF(std::min(1.0F, highlight.alphaF() * 1.5F));
            p.setPen(Qt::NoPen);
            p.setBrush(highlight);
            p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        }
    } else if (isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawEllipse(rect());
    }
    // The keyboard's place must be seen at a glance, not guessed from a faint tint. A
    // button no larger than its icon gets a rounded square, which a round icon's own
    // outline cannot be mistaken for.
    if (hasFocus())
        paintFocusRing(p, rect(), highlight_.isValid() ? -1 : kSquareRingRadius);
    p.translate((width() - size_) / 2.0, (height() - size_) / 2.0);
    p.scale(size_ / 24.0, size_ / 24.0);
    p.setBrush(currentColor());
    switch (glyph_) {
    case IconGlyph::Search:
        drawSearch(p);
        break;
    case IconGlyph::Back:
        drawBack(p);
        break;
    case IconGlyph::CircledRight:
        drawCircledArrow(p, true);
        break;
    case IconGlyph::CircledLeft:
        drawCircledArrow(p, false);
        break;
    case IconGlyph::Close:
        drawClose(p);
        break;
    case IconGlyph::Book:
        drawBook(p);
        break;
    }
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void IconButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace lumio
