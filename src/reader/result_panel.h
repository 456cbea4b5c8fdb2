#pragma once

#include <QPointF>
#include <QTextDocument>
#include <QWidget>
#include <optional>

class QScrollArea;

namespace lumio {

class IconButton;

// The floating result panel of a reader screen: a raised card centred in its host and
// displaced by an offset, as large as its text within 40 % of the window's width and
// 70 % of its height, scrolling inside when longer. Dragging it reports the movement;
// the state moves it.
class ResultPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultPanel)

public:
    static constexpr double kMaxWidthShare = 0.4;
    static constexpr double kMaxHeightShare = 0.7;
    static constexpr int kRadius = 12;
    static constexpr int kElevation = 8;
    static constexpr int kInset = 10;
    static constexpr int kTopExtra = 20;
    static constexpr int kTextSize = 16;

    explicit ResultPanel(QWidget* host);

    // Shows `text` at `offset` from the host's centre, or hides the panel.
    void showResult(const QString& text, QPointF offset, bool visible);
    // Sizes and places the panel for the current window size.
    void place();

    const QTextDocument& document() const { return document_; }
    IconButton* closeButton() const { return close_; }
    // Where the card stands inside the widget, which keeps room for its shadow, and
    // where it stands in its host.
    QRect cardRect() const;
    QRect cardGeometry() const { return cardRect().translated(pos()); }

signals:
    void dragged(QPointF delta);
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(const QString& text);

    QTextDocument document_;
    QScrollArea* scroll_;
    QWidget* text_;
    IconButton* close_;
    QString shownText_;
    QPointF offset_;
    std::optional<QPointF> dragFrom_;
};

} // namespace lumio
