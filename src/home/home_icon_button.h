#pragma once

#include <QAbstractButton>
#include <QColor>

namespace lumio {

// A round icon button of the home screen whose icon is drawn, not loaded: it stays
// sharp at any scale and needs no icon theme. Hover and press show a round highlight.
class HomeIconButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeIconButton)

public:
    enum class Glyph { Magnifier, Book, Close };

    HomeIconButton(Glyph glyph, int iconSize, const QColor& color, QWidget* parent = nullptr);

    // The highlight behind the icon while hovered (pressed draws it a little stronger).
    void setHoverColor(const QColor& color);
    Glyph glyph() const { return glyph_; }
    QColor color() const { return color_; }
    bool isHovered() const { return hovered_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Glyph glyph_;
    int iconSize_;
    QColor color_;
    QColor hover_{0, 0, 0, 20};
    bool hovered_ = false;
};

} // namespace lumio
