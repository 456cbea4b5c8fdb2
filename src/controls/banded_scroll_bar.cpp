#include "controls/banded_scroll_bar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QtMath>

namespace lumio {

namespace {

// Qt splits a fill of n spans (runs of one row) into (n + 32) / 64 slices: under 96 spans
// it is one, filled where it is asked for. A rectangle's outline makes two spans a row, one
// for each side; bands of this many device rows stay under 96 spans with both.
constexpr qreal kBandRows = 44;

bool isWhole(qreal value) {
    return qAbs(value - qRound(value)) < 1e-6;
}

class BandedBarStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control != CC_ScrollBar || !option || !painter ||
            !paintBanded(*option, *painter, widget))
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // The style draws each band on an image of its own, whose edges clip what it draws (the
    // style sets clips of its own, so a clip of the painter's would not hold), then the band
    // is put where it belongs. Only where the bar and every band edge stand on whole device
    // pixels and the painter draws plainly: there each band holds exactly the pixels the
    // style draws in place, and is put back pixel for pixel.
    bool paintBanded(const QStyleOptionComplex& option, QPainter& painter,
                     const QWidget* widget) const {
        const QTransform& world = painter.worldTransform();
        const QTransform toDevice = painter.deviceTransform();
        const qreal ratio = toDevice.m11();
        const QRect rect = option.rect;
        const QPointF origin = world.map(QPointF(rect.topLeft()));
        const QPointF deviceOrigin = toDevice.map(QPointF(rect.topLeft()));
        const int band = bandHeight(ratio);
        if (rect.height() * ratio <= kBandRows || band == 0 ||
            world.type() > QTransform::TxTranslate || toDevice.type() > QTransform::TxScale ||
            toDevice.m22() != ratio || !isWhole(origin.x()) || !isWhole(origin.y()) ||
            !isWhole(deviceOrigin.x()) || !isWhole(deviceOrigin.y()) ||
            !isWhole(rect.width() * ratio) ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
            painter.opacity() != 1.0)
            return false;
        for (int top = 0; top < rect.height(); top += band) {
            const int rows = qMin(band, rect.height() - top);
            QImage image(qRound(rect.width() * ratio), qCeil(rows * ratio),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter bandPainter(&image);
            bandPainter.setRenderHints(painter.renderHints());
            bandPainter.setFont(painter.font());
            bandPainter.setPen(painter.pen());
            bandPainter.setBrush(painter.brush());
            // Whole logical pixels: the band's drawing is the bar's shifted by whole device
            // pixels, exactly.
            bandPainter.setWorldTransform(
                world * QTransform::fromTranslate(-origin.x(), -(origin.y() + top)));
            QProxyStyle::drawComplexControl(CC_ScrollBar, &option, &bandPainter, widget);
            bandPainter.end();
            painter.drawImage(QPointF(rect.left(), rect.top() + top), image);
        }
        return true;
    }

    // The most whole logical rows whose height in device pixels is whole and within
    // kBandRows; 0 at a scale with no such height.
    static int bandHeight(qreal ratio) {
        for (int rows = int(kBandRows / ratio); rows > 0; --rows) {
            if (isWhole(rows * ratio))
                return rows;
        }
        return 0;
    }
};

} // namespace

void paintInRowBands(QScrollBar& bar) {
    // One style for every bar of the application; it goes with the application.
    static QPointer<QStyle> shared;
    if (!shared) {
        QStyle* kind = QStyleFactory::create(QApplication::style()->name());
        if (!kind)
            return;
        shared = new BandedBarStyle(kind);
        shared->setParent(qApp);
    }
    bar.setStyle(shared);
}

} // namespace lumio
