#include "app/app_theme.h"
#include "controls/outlined_button.h"
#include "controls/progress_ring.h"
#include "manual_scheduler.h"
#include "shell/cover_background.h"
#include "shell/theme.h"
#include "shell_tests.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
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
