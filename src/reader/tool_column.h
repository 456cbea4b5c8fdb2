#pragma once

#include <QColor>
#include <QList>
#include <QScrollArea>

namespace lumio {

// The middle column of a reader screen: its controls stacked top to bottom, centred, on
// sand behind the controls only, scrollable when the screen is shorter than the column.
class ToolColumn final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolColumn)

public:
    static constexpr int kTopGap = 16;
    static constexpr int kSpacing = 20;
    static constexpr int kStep = 50;
    static inline const QColor kSand = QColor::fromRgba(0xFFF0DCA0);

    explicit ToolColumn(const QList<QWidget*>& controls, QWidget* parent = nullptr);

    // Height of the whole column of controls.
    int contentHeight() const;
    int contentWidth() const;
    int scrollOffset() const;
    int maximumOffset() const;
    // Jumps to `offset`, kept within the column's range (also once it is laid out).
    void setScrollOffset(int offset);
    // The up and down keys: ±50 at once, kept within range.
    void scrollBy(int delta);

    QSize sizeHint() const override;

signals:
    void scrolled(int offset);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    int wanted_ = 0;
};

} // namespace lumio
