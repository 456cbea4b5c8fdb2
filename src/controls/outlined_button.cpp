#include "controls/outlined_button.h"

#include "controls/focus_ring.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace lumio {

CustomOutlinedButton::CustomOutlinedButton(std::function<void()> onPressed,
                                           const OutlinedButtonStyle& style, const QString& label,
                                           QWidget* parent)
    : QAbstractButton(parent)
    , style_(style)
    , onPressed_(std::move(onPressed)) {
    setText(label);
    setFont(style_.font);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onPressed_)
            onPressed_();
    });
}

QSize CustomOutlinedButton::sizeHint() const {
    // Layouts ask several times while the window is first shown; shaping an emoji label in
    // a colour font each time costs a tenth of a millisecond, so measure each label once.
    if (hintText_ != text() || !hint_.isValid()) {
        const QFontMetrics fm(style_.font);
        const QSize label(fm.horizontalAdvance(text()), fm.height());
        hint_ = label.grownBy(style_.padding).expandedTo(style_.minimumSize);
        hintText_ = text();
    }
    return hint_;
}

void CustomOutlinedButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CustomOutlinedButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CustomOutlinedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CustomOutlinedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = style_.outlineWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal radius = style_.radius < 0 ? box.height() / 2 : style_.radius;

    QColor fill = style_.background;
    if (isDown() || hovered_ || hasFocus()) {
        // The label's colour, faintly, as the toolkit's state layer.
        QColor tint = style_.foreground;
        tint.setAlphaF(isDown() ? 0.12 : 0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(style_.background);
        p.drawRoundedRect(box, radius, radius);
        fill = tint;
    }
    p.setBrush(fill);
    p.setPen(style_.outlineWidth > 0 ? QPen(style_.outline, style_.outlineWidth) : QPen(Qt::NoPen));
    p.drawRoundedRect(box, radius, radius);

    p.setFont(style_.font);
    p.setPen(style_.foreground);
    p.drawText(rect().marginsRemoved(style_.padding), Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus())
        paintFocusRing(p, rect(), style_.radius < 0 ? rect().height() / 2.0 : style_.radius);
}

} // namespace lumio
