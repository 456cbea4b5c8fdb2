#include "controls/banded_scroll_bar.h"
#include "controls/outlined_button.h"
#include "controls/progress_ring.h"
#include "manual_scheduler.h"
#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

using lumio::CustomOutlinedButton;
using lumio::OutlinedButtonStyle;

class ControlsTest final : public QObject {
    Q_OBJECT
private slots:
    void outlinedButton_showsItsLabelAndRunsOnEachPress();
    void outlinedButton_takesItsStyle();
    void progressRing_turnsOnlyWhileShown();
    void bandedScrollBar_startsNoThreadToPaint();
    void bandedScrollBar_drawsTheStylesPixels_data();
    void bandedScrollBar_drawsTheStylesPixels();
};

void ControlsTest::outlinedButton_showsItsLabelAndRunsOnEachPress() {
    int presses = 0;
    CustomOutlinedButton button([&] { ++presses; }, OutlinedButtonStyle{}, QStringLiteral("TL1"));
    button.show();
    QCOMPARE(button.label(), QStringLiteral("TL1"));
    QCOMPARE(button.text(), QStringLiteral("TL1"));
    QVERIFY(button.icon().isNull());
    QVERIFY(button.toolTip().isEmpty());
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(presses, 3);
}

void ControlsTest::outlinedButton_takesItsStyle() {
    OutlinedButtonStyle style;
    style.outline = QColor(0xFF036A06);
    style.padding = QMargins(5, 5, 5, 5);
    style.minimumSize = QSize(0, 0);
    style.font.setPixelSize(20);
    CustomOutlinedButton button({}, style, QStringLiteral("TR12"));
    QCOMPARE(button.style(), style);
    QCOMPARE(button.font().pixelSize(), 20);
    const QFontMetrics fm(style.font);
    QCOMPARE(button.sizeHint(),
             QSize(fm.horizontalAdvance(QStringLiteral("TR12")) + 10, fm.height() + 10));
    // The measured hint is kept, yet follows a new label.
    button.setText(QStringLiteral("TR12 and more"));
    QCOMPARE(button.sizeHint().width(), fm.horizontalAdvance(QStringLiteral("TR12 and more")) + 10);

    OutlinedButtonStyle roomy;
    CustomOutlinedButton wide({}, roomy, QStringLiteral("x"));
    QVERIFY(wide.sizeHint().width() >= 64);
    QVERIFY(wide.sizeHint().height() >= 40);
}

void ControlsTest::progressRing_turnsOnlyWhileShown() {
    lumio::test::ManualScheduler scheduler;
    lumio::ProgressRing ring(scheduler);
    scheduler.advance(500);
    QCOMPARE(ring.elapsedMs(), 0);
    ring.show();
    scheduler.advance(160);
    QCOMPARE(ring.elapsedMs(), 160);
    ring.hide();
    QCOMPARE(scheduler.pending(), 0);
    scheduler.advance(500);
    QCOMPARE(ring.elapsedMs(), 160);
}

namespace {

int threadsOfThisProcess() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// A bar of a text pane's height in a window, `offset` from its corner.
class BarWindow {
public:
    BarWindow(bool banded, QPoint offset)
        : bar_(new QScrollBar(Qt::Vertical, &window_)) {
        window_.resize(60, 800);
        if (banded)
            lumio::paintInRowBands(*bar_);
        bar_->setGeometry(QRect(offset, QSize(14, 751)));
        bar_->setRange(0, 3000);
        bar_->setPageStep(750);
        bar_->setValue(400);
    }

    // The bar drawn the way the window draws it, `scale` times denser than its logical
    // pixels, over no background of the window's: it is all that is drawn.
    QImage picture(qreal scale, bool handlePressed) {
        if (handlePressed)
            QTest::mousePress(bar_, Qt::LeftButton, {}, QPoint(7, 200));
        QImage picture(window_.size() * scale, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::white);
        window_.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        if (handlePressed)
            QTest::mouseRelease(bar_, Qt::LeftButton, {}, QPoint(7, 200));
        return picture;
    }

private:
    QWidget window_;
    QScrollBar* bar_;
};

} // namespace

void ControlsTest::bandedScrollBar_startsNoThreadToPaint() {
    // Painted as Qt paints a bar by itself, this reaches the raster engine's thread pool,
    // whose threads stay: the process would have more of them after the paint.
    BarWindow window(true, QPoint(0, 0));
    const int before = threadsOfThisProcess();
    QVERIFY(before > 0);
    const QImage picture = window.picture(1.0, false);
    QVERIFY(!picture.isNull());
    QCOMPARE(threadsOfThisProcess(), before);
}

void ControlsTest::bandedScrollBar_drawsTheStylesPixels_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("handlePressed");
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const QByteArray name = QByteArray::number(scale * 100) + " %";
        QTest::newRow(name + ", at the corner") << scale << QPoint(0, 0) << false;
        // At 150 % an odd offset puts the bar between device pixels: drawn in place.
        QTest::newRow(name + ", at an odd place") << scale << QPoint(3, 37) << false;
        QTest::newRow(name + ", handle pressed") << scale << QPoint(2, 1) << true;
    }
}

void ControlsTest::bandedScrollBar_drawsTheStylesPixels() {
    QFETCH(qreal, scale);
    QFETCH(QPoint, offset);
    QFETCH(bool, handlePressed);
    const QImage styled = BarWindow(false, offset).picture(scale, handlePressed);
    const QImage banded = BarWindow(true, offset).picture(scale, handlePressed);
    QCOMPARE(banded, styled);
    // The bar was drawn at all: its column is not the window's white.
    const QPoint inBar = QPoint(offset.x() + 7, offset.y() + 300) * scale;
    QVERIFY(banded.pixel(inBar) != QColor(Qt::white).rgb());
}

LUMIO_TEST_MAIN(QApplication, ControlsTest)
#include "controls_test.moc"
