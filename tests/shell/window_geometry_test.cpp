#include "shell/window_geometry.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QTest>

using lumio::WindowGeometry;
using lumio::windowGeometryFor;

namespace {

constexpr QSize kPreferred{1280, 800};
constexpr QSize kMinimum{800, 560};

} // namespace

class WindowGeometryTest final : public QObject {
    Q_OBJECT

private slots:
    void geometry_fitsTheScreensFreeArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");
        // Room enough: the designed size, centred.
        QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QRect(320, 140, 1280, 800)
                                 << kMinimum;
        QTest::newRow("exactly the designed size")
            << QRect(0, 0, 1280, 800) << QRect(0, 0, 1280, 800) << kMinimum;
        // Too short: the height decides, 8:5 kept.
        QTest::newRow("1366x768 without bars")
            << QRect(0, 0, 1366, 768) << QRect(69, 0, 1228, 768) << kMinimum;
        QTest::newRow("1366x768 under a top bar and over a dock")
            << QRect(0, 32, 1366, 688) << QRect(133, 32, 1100, 688) << kMinimum;
        QTest::newRow("1280x720") << QRect(0, 0, 1280, 720) << QRect(64, 0, 1152, 720) << kMinimum;
        // Too narrow: the width decides.
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(0, 64, 1024, 640) << kMinimum;
        // The fitted size is below the minimum, which still fits: the minimum wins.
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(0, 20, 800, 560) << kMinimum;
        // Smaller than the minimum: the minimum shrinks to the free area.
        QTest::newRow("800x560 under a bar")
            << QRect(0, 28, 800, 532) << QRect(0, 28, 800, 532) << QSize(800, 532);
        QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480)
                                 << QSize(640, 480);
        QTest::newRow("portrait 600x1024")
            << QRect(0, 0, 600, 1024) << QRect(0, 232, 600, 560) << QSize(600, 560);
        // A second screen right of the first: centred on it, not on the first.
        QTest::newRow("second screen")
            << QRect(1920, 0, 1366, 768) << QRect(1989, 0, 1228, 768) << kMinimum;
        QTest::newRow("screen above and left of the origin")
            << QRect(-1366, -768, 1366, 768) << QRect(-1297, -768, 1228, 768) << kMinimum;
        // Nothing sensible reported: still a window of at least one pixel.
        QTest::newRow("empty area") << QRect() << QRect(0, 0, 1, 1) << QSize(1, 1);
    }

    void geometry_fitsTheScreensFreeArea() {
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        const WindowGeometry fit = windowGeometryFor(available, kPreferred, kMinimum);
        QCOMPARE(fit.geometry, geometry);
        QCOMPARE(fit.minimum, minimum);
        if (!available.isEmpty())
            QVERIFY(available.contains(fit.geometry));
        QVERIFY(fit.geometry.width() >= fit.minimum.width());
        QVERIFY(fit.geometry.height() >= fit.minimum.height());
    }

    // Under a window manager the title bar and borders count: the whole frame stays on the
    // free area, centred, and the client inside it keeps the designed proportions.
    void geometry_keepsTheWholeFrameOnTheArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");
        const QMargins titled(1, 23, 1, 1);
        QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << titled << QRect(19, 23, 1241, 776)
                                  << kMinimum;
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << titled << QRect(88, 23, 1190, 744)
                                  << kMinimum;
        QTest::newRow("1920x1080, room for the designed size")
            << QRect(0, 0, 1920, 1080) << titled << QRect(320, 151, 1280, 800) << kMinimum;
        QTest::newRow("under a top bar and over a dock")
            << QRect(0, 32, 1366, 688) << titled << QRect(152, 55, 1062, 664) << kMinimum;
        QTest::newRow("640x480, the minimum shrinks to what the frame leaves")
            << QRect(0, 0, 640, 480) << titled << QRect(1, 23, 638, 456) << QSize(638, 456);
        QTest::newRow("a thick frame all round")
            << QRect(0, 0, 1280, 800) << QMargins(10, 10, 10, 10) << QRect(16, 10, 1248, 780)
            << kMinimum;
    }

    void geometry_keepsTheWholeFrameOnTheArea() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        const WindowGeometry fit = windowGeometryFor(available, kPreferred, kMinimum, frame);
        QCOMPARE(fit.geometry, geometry);
        QCOMPARE(fit.minimum, minimum);
        QVERIFY(available.contains(fit.geometry.marginsAdded(frame)));
    }
};

LUMIO_TEST_MAIN(QCoreApplication, WindowGeometryTest)
#include "window_geometry_test.moc"
