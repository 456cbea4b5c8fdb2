#pragma once

#include "controls/tool_metrics.h"

#include <QAbstractButton>
#include <QColor>

namespace lumio {

// The icons Lumio draws itself: they stay sharp at any scale and need no icon theme.
enum class IconGlyph { Search, Back, CircledRight, CircledLeft, Close, Book };

// A flat button that is only its icon, drawn with QPainter at a fixed size; an optional
// second colour is used while the pointer is over it. With a touch area the button is
// larger than its icon and hovering shows a round highlight behind it.
class IconButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IconButton)

public:
    IconButton(IconGlyph glyph, QColor color, int size, QWidget* parent = nullptr);

    void setHoverColor(QColor color) { hoverColor_ = color; }
    // A square of `side` px with the icon at its centre, and the round `highlight` behind
    // the icon while hovered (a little stronger while pressed).
    void setTouchArea(int side, QColor highlight = QColor(0, 0, 0, 20));
    // Names the control for tests, screen readers and its tooltip at once.
    void describe(const QString& objectName, const QString& text);

    IconGlyph glyph() const { return glyph_; }
    QColor color() const { return color_; }
    // The colour it is drawn in right now.
    QColor currentColor() const;

    QSize sizeHint() const override { return {side_, side_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    IconGlyph glyph_;
    QColor color_;
    QColor hoverColor_;
    QColor highlight_;
    int size_;
    int side_;
    bool hovered_ = false;
};

inline const QColor kSearchIconColor = QColor::fromRgba(0xFF000000);
inline const QColor kBackIconColor = QColor::fromRgba(0xFF9C27B0);   // purple
inline const QColor kRightArrowColor = QColor::fromRgba(0xFF036A06); // green
inline const QColor kLeftArrowColor = QColor::fromRgba(0xFFB81105);  // red
inline const QColor kCloseColor = QColor::fromRgba(0xFFF44336);      // red
inline const QColor kCloseHoverColor = QColor::fromRgba(0xFFFFEB3B); // yellow
inline constexpr int kCloseIconSize = 20;

} // namespace lumio
