#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>
#include <functional>

namespace lumio {

// How an outlined button looks: the caller decides every part of it.
struct OutlinedButtonStyle {
    QColor outline{0x79, 0x74, 0x7E};
    qreal outlineWidth = 1;
    QColor foreground{0x67, 0x50, 0xA4}; // label, and the tint of hover and press
    QColor background = Qt::transparent;
    QMargins padding{24, 0, 24, 0};
    QFont font;
    QSize minimumSize{64, 40};
    qreal radius = -1; // below zero: fully rounded ends

    bool operator==(const OutlinedButtonStyle&) const = default;
};

// An outlined text button whose only content is its label; it runs `onPressed` on each
// press (click, or Space/Enter while focused).
class CustomOutlinedButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomOutlinedButton)

public:
    CustomOutlinedButton(std::function<void()> onPressed, const OutlinedButtonStyle& style,
                         const QString& label, QWidget* parent = nullptr);

    const OutlinedButtonStyle& style() const { return style_; }
    QString label() const { return text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    OutlinedButtonStyle style_;
    std::function<void()> onPressed_;
    bool hovered_ = false;
    // The size hint and the label it was measured for.
    mutable QSize hint_;
    mutable QString hintText_;
};

} // namespace lumio
