#include "app/app_theme.h"
#include "controls/banded_scroll_bar.h"
#include "controls/outlined_button.h"
#include "controls/progress_ring.h"
#include "fakes.h"
#include "manual_scheduler.h"
#include "shell/cover_background.h"
#include "shell/cover_image.h"
#include "shell/theme.h"
#include "shell_tests.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QScrollBar>
#include <QTest>

using lumio::CustomOutlinedButton;
using lumio::OutlinedButtonStyle;

void WidgetsTest::outlinedButton_showsItsLabelAndRunsOnEachPress() {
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

void WidgetsTest::outlinedButton_takesItsStyle() {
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

void WidgetsTest::coverSource_data() {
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

void WidgetsTest::coverSource() {
    QFETCH(QSize, image);
    QFETCH(QSize, area);
    QFETCH(QRectF, source);
    QCOMPARE(lumio::coverSource(image, area), source);
}

void WidgetsTest::coverImage_decodesForTheScreensPixels_data() {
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

void WidgetsTest::coverImage_decodesForTheScreensPixels() {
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

void WidgetsTest::coverImage_readsAPictureWhoseNameIsWrongAboutIt() {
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

void WidgetsTest::theme_registersTheEmojiFamily() {
    const QString assets = qEnvironmentVariable("LUMIO_TEST_ASSETS");
    const QString file = lumio::emojiFontFile(assets);
    QVERIFY2(QFileInfo::exists(file),
             qPrintable("the built asset folder has no emoji font: " + file));
    QVERIFY(lumio::theme::registerEmojiFont(file));
    const QFontInfo info(lumio::theme::emojiFont(20));
    QVERIFY2(info.family().contains(QStringLiteral("Emoji"), Qt::CaseInsensitive) ||
                 info.family() == QStringLiteral("Twemoji"),
             qPrintable(info.family()));
    // Emoji labels ask for the family the file carries, so the lookup matches it at once;
    // "Twemoji" still reaches the same font.
    QCOMPARE(info.family(), lumio::theme::emojiFamily());
    QVERIFY(info.exactMatch());
    QCOMPARE(QFontInfo(QFont(lumio::theme::kEmojiFamily)).family(), info.family());
}

void WidgetsTest::progressRing_turnsOnlyWhileShown() {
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

void WidgetsTest::bandedScrollBar_startsNoThreadToPaint() {
    // Painted as Qt paints a bar by itself, this reaches the raster engine's thread pool,
    // whose threads stay: the process would have more of them after the paint.
    BarWindow window(true, QPoint(0, 0));
    const int before = threadsOfThisProcess();
    QVERIFY(before > 0);
    const QImage picture = window.picture(1.0, false);
    QVERIFY(!picture.isNull());
    QCOMPARE(threadsOfThisProcess(), before);
}

void WidgetsTest::bandedScrollBar_drawsTheStylesPixels_data() {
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

void WidgetsTest::bandedScrollBar_drawsTheStylesPixels() {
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
