#pragma once

#include <QWidget>

class QLabel;

namespace lumio {

class NoticeQueue;

// The window's one notice host: a bar along the bottom edge that shows the queue's
// current notice and hides while there is none.
class NoticeBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeBar)

public:
    explicit NoticeBar(NoticeQueue& queue, QWidget* parent = nullptr);

    QString shownText() const;

    static QColor surfaceColor() { return {0x32, 0x32, 0x32}; }
    static constexpr int kTextSize = 20;

signals:
    // The bar changed its size or visibility; its window places it again.
    void relayoutWanted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    NoticeQueue& queue_;
    QLabel* label_ = nullptr;
};

} // namespace lumio
