#include "controls/raised_card.h"

#include "controls/elevation.h"

#include <QPainter>
#include <algorithm>

namespace lumio {

RaisedCard::RaisedCard(int elevation, qreal radius, const QMargins& outer, QWidget* parent)
    : QWidget(parent)
    , elevation_(elevation)
    , radius_(radius)
    , surface_(palette().color(QPalette::Base)) {
    const QMargins shadow = shadowMargins(elevation);
    outer_ = QMargins(std::max(outer.left(), shadow.left()), std::max(outer.top(), shadow.top()),
                      std::max(outer.right(), shadow.right()),
                      std::max(outer.bottom(), shadow.bottom()));
    setAttribute(Qt::WA_TranslucentBackground);
}

void RaisedCard::setSurfaceColor(const QColor& color) {
    surface_ = color;
    update();
}

void RaisedCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF card = surfaceRect();
    paintShadow(p, card, radius_, elevation_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(surface_);
    p.drawRoundedRect(card, radius_, radius_);
}

} // namespace lumio
