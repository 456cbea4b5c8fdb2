#include "app_fixture.h"
#include "controls/focus_ring.h"
#include "controls/outlined_button.h"
#include "reader/tool_column.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using lumio::contrastRatio;
using lumio::test::AppFixture;

namespace {

// What the window shows of `area`, `scale` device pixels to the logical one, over white.
QImage picture(QWidget& window, const QRect& area, qreal scale) {
    QImage image((QSizeF(area.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    window.render(&image, QPoint(), QRegion(area));
    return image;
}

// The device pixels that stand 3:1 at least from what the same place showed before.
int pixelsStandingOut(const QImage& before, const QImage& after) {
    int count = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (contrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3)
                ++count;
        }
    }
    return count;
}

// The controls on the top screen (or, with a dialog open, in the dialog) that Tab reaches.
QList<QWidget*> keyboardControls(QWidget& within) {
    QList<QWidget*> controls;
    for (QWidget* w : within.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
        if (control && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            controls << w;
    }
    return controls;
}

} // namespace

class FocusRingTest final : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_followsTheLuminanceFormula_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("alike") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
        // The grey that just passes for small text on white.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
        QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }

    void contrastRatio_followsTheLuminanceFormula() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b))));
        QCOMPARE(contrastRatio(b, a), contrastRatio(a, b));
    }

    // The ring's colour stands out from every surface a focusable control is drawn on,
    // hovered and pressed tints included.
    void ringColour_standsOutFromEverySurface_data() {
        QTest::addColumn<QColor>("surface");
        const QColor sand = lumio::ToolColumn::kSand;
        const lumio::OutlinedButtonStyle button;
        QColor tint = button.foreground;
        tint.setAlphaF(0.12F);
        QTest::newRow("tool column") << sand;
        QTest::newRow("tool button pressed") << lumio::composite(QColor(0, 0, 0, 30), sand);
        QTest::newRow("TL button pressed") << lumio::composite(tint, sand);
        QTest::newRow("home toolbar") << QApplication::palette().color(QPalette::Window);
        QTest::newRow("home toolbar button hovered") << lumio::composite(
            QColor(0, 0, 0, 30), QApplication::palette().color(QPalette::Window));
        QTest::newRow("dialog card and field") << QColor(Qt::white);
    }

    void ringColour_standsOutFromEverySurface() {
        QFETCH(QColor, surface);
        QVERIFY2(contrastRatio(lumio::kFocusRingColor, surface) >= 3,
                 qPrintable(QString::number(contrastRatio(lumio::kFocusRingColor, surface))));
    }

    // Each control Tab reaches, focused, shows a ring of pixels that stand 3:1 at least from
    // what the same place shows while the window has the keyboard elsewhere.
    void everyFocusedControl_showsARingThatStandsOut_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 2.0}) {
            const QByteArray at = ", " + QByteArray::number(scale * 100) + " %";
            QTest::newRow("home toolbar" + at) << QString() << false << scale;
            QTest::newRow("library search field" + at) << QString() << true << scale;
            QTest::newRow("subject tool column" + at)
                << QStringLiteral("/subject1") << false << scale;
            QTest::newRow("subject search field" + at)
                << QStringLiteral("/subject1") << true << scale;
            QTest::newRow("test column, TL and TR" + at)
                << QStringLiteral("/subject20") << false << scale;
            QTest::newRow("test search field" + at)
                << QStringLiteral("/subject20") << true << scale;
        }
    }

    void everyFocusedControl_showsARingThatStandsOut() {
        QFETCH(QString, route);
        QFETCH(bool, dialog);
        QFETCH(qreal, scale);
        AppFixture f;
        if (!route.isEmpty())
            QVERIFY(f.open(route));
        QList<QWidget*> controls;
        if (dialog) {
            QWidget* field = f.openSearch();
            QVERIFY(qobject_cast<QLineEdit*>(field));
            controls << field;
        } else {
            controls = keyboardControls(*f.window->currentScreen());
        }
        QVERIFY(!controls.isEmpty());
        // Another window takes the keyboard in between: the control keeps its place in its
        // own window, as it does when the learner looks at another application.
        QWidget elsewhere;
        elsewhere.setGeometry(0, 0, 10, 10);
        elsewhere.show();
        for (QWidget* control : controls) {
            control->setFocus(Qt::TabFocusReason);
            // Tab scrolls a column to the control it reaches; so does the test.
            for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
                if (auto* column = qobject_cast<QScrollArea*>(up))
                    column->ensureWidgetVisible(control);
            }
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(!control->hasFocus());
            const QRect area(control->mapTo(f.window.get(), QPoint(0, 0)), control->size());
            const QImage before = picture(*f.window, area, scale);
            QApplication::setActiveWindow(f.window.get());
            QVERIFY2(control->hasFocus(), qPrintable(control->objectName()));
            const QImage after = picture(*f.window, area, scale);
            // At least half a ring's worth of a one-pixel line round the control.
            const int least = int((area.width() + area.height()) * scale);
            const int standing = pixelsStandingOut(before, after);
            QVERIFY2(standing >= least,
                     qPrintable(QStringLiteral("%1: %2 pixels stand out, %3 wanted")
                                    .arg(control->objectName())
                                    .arg(standing)
                                    .arg(least)));
        }
    }
};

int runFocusRingTest(int argc, char** argv) {
    FocusRingTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "focus_ring_test.moc"
