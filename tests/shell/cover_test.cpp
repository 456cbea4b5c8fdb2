#include "fakes.h"
#include "shell/cover_background.h"
#include "shell/cover_image.h"
#include "shell_tests.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

void CoverTest::coverSource_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRectF>("source");
    QTest::newRow("wider image: sides cut")
        << QSize(200, 100) << QSize(100, 100) << QRectF(50, 0, 100, 100);
    QTest::newRow("taller image: top and bottom cut")
        << QSize(100, 200) << QSize(100, 100) << QRectF(0, 50, 100, 100);
    QTest::newRow("wide area") << QSize(100, 100) << QSize(200, 100) << QRectF(0, 25, 100, 50);
    QTest::newRow("same shape, larger area")
        << QSize(160, 100) << QSize(1280, 800) << QRectF(0, 0, 160, 100);
    QTest::newRow("no image") << QSize(0, 0) << QSize(100, 100) << QRectF();
}

void CoverTest::coverSource() {
    QFETCH(QSize, image);
    QFETCH(QSize, area);
    QFETCH(QRectF, source);
    QCOMPARE(lumio::coverSource(image, area), source);
}

void CoverTest::coverImage_decodesForTheScreensPixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("hasDenseCopy");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QColor>("drawnFrom");
    // The window's picture is 40 x 25 logical pixels; the plain copy is red, the one drawn
    // for dense screens blue.
    QTest::newRow("100 %: the plain picture") << 1.0 << true << QSize(40, 25) << QColor(Qt::red);
    QTest::newRow("200 %: the dense one, at the device size")
        << 2.0 << true << QSize(80, 50) << QColor(Qt::blue);
    QTest::newRow("150 %: the dense one, scaled down")
        << 1.5 << true << QSize(60, 38) << QColor(Qt::blue);
    QTest::newRow("200 % without a dense copy: the plain one, scaled up")
        << 2.0 << false << QSize(80, 50) << QColor(Qt::red);
}

void CoverTest::coverImage_decodesForTheScreensPixels() {
    QFETCH(qreal, ratio);
    QFETCH(bool, hasDenseCopy);
    QFETCH(QSize, pixels);
    QFETCH(QColor, drawnFrom);
    QCOMPARE(lumio::highDensityAsset(QStringLiteral("assets/div/bgr.png")),
             QStringLiteral("assets/div/bgr@2x.png"));
    lumio::test::FakeAssetReader assets;
    assets.setBytes(QStringLiteral("assets/div/bgr.png"),
                    lumio::test::pngOf({40, 25}, Qt::red, QImage::Format_RGB32));
    if (hasDenseCopy)
        assets.setBytes(QStringLiteral("assets/div/bgr@2x.png"),
                        lumio::test::pngOf({80, 50}, Qt::blue, QImage::Format_RGB32));
    lumio::CoverImage cover;
    cover.load(assets, QStringLiteral("assets/div/bgr.png"), {40, 25}, ratio);
    const QImage& image = cover.coverFor({40, 25}, ratio);
    QCOMPARE(image.size(), pixels);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.pixelColor(pixels.width() / 2, pixels.height() / 2), drawnFrom);
}

void CoverTest::coverImage_readsAPictureWhoseNameIsWrongAboutIt() {
    // Read as the format the name gives first; a BMP named ".png" still shows.
    QImage picture(40, 25, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "BMP"));
    lumio::test::FakeAssetReader assets;
    assets.setBytes(QStringLiteral("assets/div/bgr.png"), bmp);
    lumio::CoverImage cover;
    cover.load(assets, QStringLiteral("assets/div/bgr.png"), {40, 25}, 1.0);
    const QImage& image = cover.coverFor({40, 25}, 1.0);
    QCOMPARE(image.size(), QSize(40, 25));
    QCOMPARE(image.pixelColor(20, 12), QColor(Qt::green));
}
