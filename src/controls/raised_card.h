#pragma once

#include <QWidget>

namespace lumio {

// A raised surface with rounded corners and a soft shadow. The shadow is drawn in an
// outer margin inside the widget, so its geometry is the card grown by `outerMargins()`.
class RaisedCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RaisedCard)

public:
    // `outer` is the free space around the card; at least the shadow's reach is kept.
    RaisedCard(int elevation, qreal radius, const QMargins& outer, QWidget* parent = nullptr);

    QMargins outerMargins() const { return outer_; }
    // The card's own surface, in widget coordinates.
    QRect surfaceRect() const { return rect().marginsRemoved(outer_); }
    int elevation() const { return elevation_; }
    qreal radius() const { return radius_; }
    void setSurfaceColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int elevation_;
    qreal radius_;
    QMargins outer_;
    QColor surface_;
};

} // namespace lumio
