#pragma once

#include <QWidget>

namespace lumio {

class CustomOutlinedButton;

// The home screen's top bar: the search magnifier and the book on the left, the "🎈" and
// "🏡" buttons at the right end. It only reports presses; the screen decides what they do.
class HomeToolbar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeToolbar)

public:
    static constexpr int kHeight = 56;
    static constexpr int kMagnifierSize = 30;
    static constexpr int kEndGap = 32;

    explicit HomeToolbar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The bar's buttons from left to right, the order Tab visits them in.
    const QList<QWidget*>& controls() const { return controls_; }

signals:
    void searchPressed();
    void booksPressed();
    void vikidiaPressed();
    void homePagePressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QWidget*> controls_;
};

} // namespace lumio
