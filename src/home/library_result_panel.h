#pragma once

#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace lumio {

class IconButton;
class RaisedCard;

// The floating panel that lists the library search's hits: a raised card with a close
// cross, the title "🎉" and one line per label. Pressing anywhere on it and moving drags
// it; the screen turns the reported movement into its offset.
class LibraryResultPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LibraryResultPanel)

public:
    static constexpr int kElevation = 8;
    static constexpr int kRadius = 12;
    static constexpr int kLabelSize = 18;
    static constexpr int kSideMargin = 16;

    explicit LibraryResultPanel(QWidget* parent = nullptr);

    void setLabels(const QStringList& labels);
    // Tells screen readers that the panel shows new results; each line is a label.
    // `stayedUp`: it was shown before these results, so Qt shows it to no one again.
    void announce(bool stayedUp);
    QStringList labels() const;
    // Widest line of the content plus its margins: the card's width when it fits.
    int naturalCardWidth() const;
    // Places the card inside a window of `window` size: its right and bottom edges stand
    // `offset` from the window's, 70 % of the height tall and at most 40 % of the width wide.
    void place(const QSize& window, const QPointF& offset);
    // The card's rectangle in the parent's coordinates.
    QRect cardGeometry() const;
    QWidget* closeButton() const;

    static QRect cardRect(const QSize& window, const QPointF& offset, int naturalWidth);

signals:
    void closePressed();
    void dragged(const QPointF& delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);

    RaisedCard* card_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* lines_ = nullptr;
    QVBoxLayout* linesLayout_ = nullptr;
    QLabel* title_ = nullptr;
    IconButton* close_ = nullptr;
    QList<QLabel*> labels_;
    std::optional<QPointF> lastPointer_;
};

} // namespace lumio
