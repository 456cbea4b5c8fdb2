#include "controls/icon_button.h"
#include "fakes.h"
#include "manual_scheduler.h"
#include "reader/document_search_dialog.h"
#include "reader/result_lines.h"
#include "reader/result_panel.h"
#include "reader/step_scroller.h"
#include "reader/tool_column.h"
#include "shell/navigator.h"
#include "shell/theme.h"
#include "test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using namespace lumio;

namespace {

class FakeTarget final : public ScrollTarget {
public:
    int scrollValue() const override { return value; }
    int scrollMaximum() const override { return maximum; }
    void setScrollValue(int v) override { value = v; }
    int value = 0;
    int maximum = 1000;
};

// An active window for the search dialog to open over, with a navigator under it.
struct DialogHost {
    DialogHost() {
        navigator.setRoot(&root);
        host.resize(800, 500);
        host.show();
        QApplication::setActiveWindow(&host);
        active = QTest::qWaitForWindowActive(&host);
    }
    test::RecordingLog log;
    Navigator navigator{log};
    QObject root;
    QWidget host;
    bool active = false;
};

} // namespace

class ReaderPartsTest final : public QObject {
    Q_OBJECT

private slots:
    void resultLines_formatHitLinesAndKeepOthers_data();
    void resultLines_formatHitLinesAndKeepOthers();
    void easeOut_followsStandardCurve();
    void stepScroller_movesOverItsTimeAndNeverPastEnd();
    void toolColumn_holdsManyControlsAndClampsScrolling();
    void resultPanel_linesUseEmojiFontForArrowsOnly();
    void searchDialog_hintAndSubmitExactText();
    void searchDialog_opensWithTheLastTermSelected_data();
    void searchDialog_opensWithTheLastTermSelected();
};

void ReaderPartsTest::resultLines_formatHitLinesAndKeepOthers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("emoji");
    QTest::addColumn<QStringList>("rest");

    QTest::newRow("two hit lines")
        << QStringLiteral("\u2199\uFE0FPph: 1}, 2}\n  \u2198\uFE0FPph: 3}")
        << QStringList{"\u2199\uFE0F", "\u2198\uFE0F"} << QStringList{" Pph: 1}, 2}", " Pph: 3}"};
    QTest::newRow("other lines unchanged")
        << QStringLiteral("  plain  \n\u2199 no selector") << QStringList{"", ""}
        << QStringList{"  plain  ", "\u2199 no selector"};
    QTest::newRow("trailing white space trimmed")
        << QStringLiteral("\t\u2198\uFE0F  Pph: 9}  ") << QStringList{"\u2198\uFE0F"}
        << QStringList{" Pph: 9}"};
}

void ReaderPartsTest::resultLines_formatHitLinesAndKeepOthers() {
    QFETCH(QString, text);
    QFETCH(QStringList, emoji);
    QFETCH(QStringList, rest);
    const auto lines = resultLines(text);
    QCOMPARE(lines.size(), std::size_t(emoji.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].emoji, emoji[int(i)]);
        QCOMPARE(lines[i].text, rest[int(i)]);
    }
}

void ReaderPartsTest::easeOut_followsStandardCurve() {
    QCOMPARE(easeOut(0), 0.0);
    QCOMPARE(easeOut(1), 1.0);
    // Known points of cubic-bezier(0, 0, 0.58, 1).
    QVERIFY(qAbs(easeOut(0.25) - 0.3781) < 0.001);
    QVERIFY(qAbs(easeOut(0.5) - 0.6846) < 0.001);
    QVERIFY(qAbs(easeOut(0.75) - 0.9065) < 0.001);
    double last = 0;
    for (int i = 1; i <= 100; ++i) {
        const double v = easeOut(i / 100.0);
        QVERIFY(v >= last);
        last = v;
    }
}

void ReaderPartsTest::stepScroller_movesOverItsTimeAndNeverPastEnd() {
    test::ManualScheduler scheduler;
    QObject context;
    FakeTarget target;
    StepScroller scroller(scheduler, &context, target);
    scroller.step(16, 300);
    QCOMPARE(target.value, 0);
    scheduler.advance(144); // nine ticks, t = 0.48
    QCOMPARE(target.value, qRound(16 * easeOut(0.48)));
    scheduler.advance(144);
    QVERIFY(scroller.isRunning());
    scheduler.advance(16);
    QCOMPARE(target.value, 16);
    QVERIFY(!scroller.isRunning());

    target.maximum = 20;
    scroller.step(16, 300);
    scheduler.advance(400);
    QCOMPARE(target.value, 20);
}

void ReaderPartsTest::toolColumn_holdsManyControlsAndClampsScrolling() {
    QWidget host;
    QList<QWidget*> controls;
    for (int i = 0; i < 40; ++i) {
        auto* b = new QPushButton(QStringLiteral("TR%1").arg(i));
        b->setObjectName(QStringLiteral("control%1").arg(i));
        controls << b;
    }
    auto* column = new ToolColumn(controls, &host);
    host.resize(400, 300);
    column->setGeometry(0, 0, column->contentWidth(), 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(column->contentHeight() > 40 * 20);
    const int max = column->maximumOffset();
    QCOMPARE(max, column->contentHeight() - 300);
    column->scrollBy(50);
    QCOMPARE(column->scrollOffset(), 50);
    column->scrollBy(-50);
    column->scrollBy(-50);
    QCOMPARE(column->scrollOffset(), 0);
    for (int i = 0; i < 100; ++i)
        column->scrollBy(50);
    QCOMPARE(column->scrollOffset(), max);
    auto* first = host.findChild<QWidget*>(QStringLiteral("control0"));
    QCOMPARE(first->mapTo(column->widget(), QPoint(0, 0)).y(), ToolColumn::kTopGap);
}

void ReaderPartsTest::resultPanel_linesUseEmojiFontForArrowsOnly() {
    QWidget host;
    host.resize(1000, 600);
    host.show();
    ResultPanel panel(&host);
    panel.showResult(QStringLiteral("\u2199\uFE0FPph: 1}\n  \u2198\uFE0FPph: 2}"), {}, true);
    const QTextBlock first = panel.document().begin();
    QCOMPARE(first.text(), QStringLiteral("\u2199\uFE0F Pph: 1}"));
    auto it = first.begin();
    QCOMPARE(it.fragment().text(), QStringLiteral("\u2199\uFE0F"));
    QCOMPARE(it.fragment().charFormat().font().family(), lumio::theme::emojiFamily());
    ++it;
    QCOMPARE(it.fragment().charFormat().font().pixelSize(), 16);
    QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(Qt::black));
    QCOMPARE(panel.closeButton()->color(), kCloseColor);
    QCOMPARE(panel.closeButton()->width(), 20);
    QVERIFY(panel.closeButton()->geometry().right() >= panel.cardRect().right() - 10);
    QVERIFY(panel.closeButton()->geometry().top() <= panel.cardRect().top() + 10);
}

void ReaderPartsTest::searchDialog_hintAndSubmitExactText() {
    DialogHost h;
    QVERIFY(h.active);
    QString edited;
    QString submitted;
    auto* dialog = DocumentSearchDialog::open(
        &h.host, h.navigator, QString(), [&](const QString& t) { edited = t; },
        [&](const QString& t) { submitted = t; });
    QVERIFY(dialog->field()->hasFocus());
    QCOMPARE(h.navigator.depth(), 2);
    QTest::keyClicks(dialog->field(), QStringLiteral("  two words "));
    QCOMPARE(edited, QStringLiteral("  two words "));
    QTest::keyClick(dialog->field(), Qt::Key_Enter);
    QCOMPARE(submitted, QStringLiteral("  two words "));
    QCOMPARE(h.navigator.depth(), 1);
}

void ReaderPartsTest::searchDialog_opensWithTheLastTermSelected_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("submitted");
    // A second answer typed straight away is the answer, not the first one with it glued on.
    QTest::newRow("typing replaces it")
        << QList<int>{} << QStringLiteral("morning") << QStringLiteral("morning");
    QTest::newRow("End keeps it") << QList<int>{Qt::Key_End} << QStringLiteral("s")
                                  << QStringLiteral("hellos");
    QTest::newRow("Right keeps it")
        << QList<int>{Qt::Key_Right} << QStringLiteral("s") << QStringLiteral("hellos");
    QTest::newRow("Home keeps it")
        << QList<int>{Qt::Key_Home} << QStringLiteral("o") << QStringLiteral("ohello");
    QTest::newRow("Backspace clears it") << QList<int>{Qt::Key_Backspace} << QString() << QString();
}

void ReaderPartsTest::searchDialog_opensWithTheLastTermSelected() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(QString, submitted);
    DialogHost h;
    QVERIFY(h.active);
    QString edited = QStringLiteral("hello");
    QString got = QStringLiteral("nothing submitted");
    auto* dialog = DocumentSearchDialog::open(
        &h.host, h.navigator, QStringLiteral("hello"), [&](const QString& t) { edited = t; },
        [&](const QString& t) { got = t; });
    QCOMPARE(dialog->field()->selectedText(), QStringLiteral("hello"));
    for (const int key : keys)
        QTest::keyClick(dialog->field(), Qt::Key(key));
    QTest::keyClicks(dialog->field(), typed);
    QCOMPARE(edited, submitted);
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    QCOMPARE(got, submitted);
}

int runReaderPartsTests(int argc, char** argv) {
    ReaderPartsTest test;
    return lumio::test::exec(test, argc, argv);
}

#include "reader_parts_test.moc"
