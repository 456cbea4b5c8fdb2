#include "controls/accessible_text_run.h"
#include "controls/banded_scroll_bar.h"
#include "controls/line_edit_accessible.h"
#include "controls/outlined_button.h"
#include "controls/progress_ring.h"
#include "manual_scheduler.h"
#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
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
    void wholeTextRun_coversTheTextAtEveryOffset_data();
    void wholeTextRun_coversTheTextAtEveryOffset();
    void lineEditAccessible_readsTheTextWhole_data();
    void lineEditAccessible_readsTheTextWhole();
    void lineEditAccessible_editsAsTyping();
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

void ControlsTest::wholeTextRun_coversTheTextAtEveryOffset_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("one letter") << 1;
    QTest::newRow("a word") << 5;
    QTest::newRow("a long line") << 400;
}

// Every offset, the end too, lies in one run that is the whole text: never an empty run.
void ControlsTest::wholeTextRun_coversTheTextAtEveryOffset() {
    QFETCH(int, length);
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        lumio::wholeTextRun(length, offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    int start = -1;
    int end = -1;
    lumio::wholeTextRun(0, 0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 0);
}

void ControlsTest::lineEditAccessible_readsTheTextWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("read");
    QTest::newRow("last term, selected") << "hello" << 5 << true << "hello";
    QTest::newRow("caret inside") << "hello" << 2 << false << "hello";
    QTest::newRow("two words") << "good morning" << 12 << false << "good morning";
    QTest::newRow("one letter") << "h" << 1 << false << "h";
}

void ControlsTest::lineEditAccessible_readsTheTextWhole() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, selectAll);
    QFETCH(QString, read);
    QLineEdit edit;
    edit.setAccessibleName(QStringLiteral("Search term"));
    edit.setText(text);
    edit.setCursorPosition(cursor);
    if (selectAll)
        edit.selectAll();
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    lumio::LineEditAccessible field(&edit);
    QCOMPARE(field.role(), QAccessible::EditableText);
    QCOMPARE(field.text(QAccessible::Name), QStringLiteral("Search term"));
    QCOMPARE(field.text(QAccessible::Value), read);
    QVERIFY(field.state().editable);
    QVERIFY(field.editableTextInterface());
    QAccessibleTextInterface* t = field.textInterface();
    QVERIFY(t);
    const int size = int(read.size());
    QCOMPARE(t->characterCount(), size);
    QCOMPARE(t->text(0, size), read);
    QCOMPARE(t->cursorPosition(), cursor);
    QCOMPARE(t->selectionCount(), selectAll ? 1 : 0);
    int start = -1;
    int end = -1;
    t->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), selectAll ? QPair(0, size) : QPair(0, 0));
    // A run that ends where it starts makes a screen reader cut the last letter off.
    for (int offset = 0; offset <= size; ++offset) {
        QCOMPARE(t->attributes(offset, &start, &end), QString());
        QVERIFY2(start <= offset && offset <= end && start < end,
                 qPrintable(QStringLiteral("run [%1, %2) at %3").arg(start).arg(end).arg(offset)));
        QCOMPARE(t->text(start, end), read);
    }
    QCOMPARE(t->textAtOffset(size - 1, QAccessible::LineBoundary, &start, &end), read);
    QCOMPARE(t->textAtOffset(size - 1, QAccessible::CharBoundary, &start, &end), read.right(1));
    // Each letter is where it is drawn, one after another along the line.
    const QRect first = t->characterRect(0);
    const QRect last = t->characterRect(size - 1);
    QVERIFY(first.width() > 0 && first.height() > 0);
    QVERIFY(QRect(edit.mapToGlobal(QPoint(0, 0)), edit.size()).contains(first));
    QVERIFY(size == 1 || last.left() > first.left());
    QCOMPARE(t->offsetAtPoint(QPoint(last.left() + 1, last.center().y())), size - 1);
}

// An edit made through the screen reader is one the field hears as typed.
void ControlsTest::lineEditAccessible_editsAsTyping() {
    QLineEdit edit;
    edit.setMaxLength(8);
    edit.setText(QStringLiteral("hello"));
    QStringList edited;
    connect(&edit, &QLineEdit::textEdited, this, [&](const QString& t) { edited << t; });
    lumio::LineEditAccessible field(&edit);
    QAccessibleEditableTextInterface* e = field.editableTextInterface();
    e->insertText(5, QStringLiteral(" you"));
    e->deleteText(0, 1);
    e->replaceText(0, 4, QStringLiteral("Jell"));
    field.setText(QAccessible::Value, QStringLiteral("morning"));
    QCOMPARE(edited, (QStringList{"hello yo", "ello yo", "Jell yo", "morning"}));
    field.textInterface()->setSelection(0, 1, 3);
    QCOMPARE(edit.selectedText(), QStringLiteral("or"));
    field.textInterface()->removeSelection(0);
    QVERIFY(!edit.hasSelectedText());
    edit.setReadOnly(true);
    e->insertText(0, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("morning"));
    QVERIFY(field.state().readOnly && !field.state().editable);
}

LUMIO_TEST_MAIN(QApplication, ControlsTest)
#include "controls_test.moc"
