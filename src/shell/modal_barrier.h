#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace lumio {

// The dimmed layer under a modal dialog: it covers the window, swallows every pointer
// and key event meant for the screen below, and holds the dialog's content. A barrier
// that is dismissible asks to close on a click outside its content or on Escape.
class ModalBarrier final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalBarrier)

public:
    enum class Dismissal { Ignored, OnClickOrEscape };

    explicit ModalBarrier(Dismissal dismissal, QWidget* parent = nullptr);

    // Places `content` (which the barrier then owns) at `alignment`, `margins` from the edges.
    void setContent(QWidget* content, Qt::Alignment alignment, const QMargins& margins = {});
    QWidget* content() const { return content_; }

    // The toolkit's standard barrier colour: black at 54 %.
    static QColor dimColor() { return {0, 0, 0, 0x8A}; }

signals:
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Dismissal dismissal_;
    QVBoxLayout* box_ = nullptr;
    QWidget* content_ = nullptr;
    QPointer<QWidget> focusBefore_;
};

} // namespace lumio
