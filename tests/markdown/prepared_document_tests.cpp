#include "doc_helpers.h"
#include "fakes.h"
#include "manual_scheduler.h"
#include "markdown/document_builder.h"
#include "markdown/markdown_view.h"
#include "markdown/prepared_document.h"
#include "suites.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace lumio;

namespace {

// Every kind of block a pane shows, long enough to take many slices.
QString mixedText() {
    QString text;
    for (int n = 1; n <= 150; ++n) {
        text += QStringLiteral("## Part %1\n\n%1} Running text with **bold**, _italic_, "
                               "`code` and [a link](https://example.org/%1) that wraps "
                               "over more than one line of the pane.\n\n")
                    .arg(n);
        text += QStringLiteral("- one item\n- two items\n  1. nested\n\n> A quote %1\n\n").arg(n);
        if (n % 5 == 0) {
            text += QStringLiteral("| a | b |\n|---|---|\n| %1 | x |\n\n```\nint x = %1;\n```\n\n"
                                   "![picture](assets/div/p.png#200x100)\n\n")
                        .arg(n);
        }
    }
    return text;
}

// Where each block stands, and how many lines it has.
QList<QRectF> blockRects(const QTextDocument& doc) {
    QList<QRectF> rects;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QRectF r = doc.documentLayout()->blockBoundingRect(b);
        r.setWidth(r.width() + b.layout()->lineCount()); // a line more or less shows too
        rects << r;
    }
    return rects;
}

} // namespace

class PreparedDocumentTests final : public QObject {
    Q_OBJECT

private slots:
    void init() {
        assets_.setBytes(QStringLiteral("assets/div/p.png"), test::pngOf({40, 20}, Qt::red));
    }
    void slices_layOutAsOneBuildDoes();
    void buildSteps_makeTheDocumentOneBuildMakes_data();
    void buildSteps_makeTheDocumentOneBuildMakes();
    void qtLazyLayout_laysNothingOutBetweenSlices();
    void view_takesMatchingDocumentOnly_data();
    void view_takesMatchingDocumentOnly();

private:
    test::FakeAssetReader assets_;
};

void PreparedDocumentTests::slices_layOutAsOneBuildDoes() {
    const QString text = mixedText();
    const StyleSheet sheet = StyleSheet::subject(20);
    const BuiltDocument whole = buildDocument(text, sheet, &assets_, 480, 2);
    PreparedDocument prepared(text, sheet, &assets_, 480, 2);
    int steps = 0;
    while (prepared.step())
        ++steps;
    // One build step, then the layout in several slices: no step does the whole text.
    QVERIFY2(steps > 3, qPrintable(QString::number(steps)));
    QVERIFY(prepared.isDone());
    const BuiltDocument sliced = prepared.take();
    QCOMPARE(sliced.document->toPlainText(), whole.document->toPlainText());
    QCOMPARE(sliced.document->size(), whole.document->size());
    QCOMPARE(blockRects(*sliced.document), blockRects(*whole.document));
    QCOMPARE(sliced.codeBlocks, whole.codeBlocks);
    QCOMPARE(sliced.markerBlocks, whole.markerBlocks);
}

void PreparedDocumentTests::buildSteps_makeTheDocumentOneBuildMakes_data() {
    QTest::addColumn<int>("events");
    QTest::newRow("one event a step") << 1;
    QTest::newRow("a few events, steps ending inside lists and tables") << 7;
    QTest::newRow("a slice's worth") << PreparedDocument::kSliceEvents;
}

void PreparedDocumentTests::buildSteps_makeTheDocumentOneBuildMakes() {
    QFETCH(int, events);
    // Footnotes and link definitions are read from the end of the text: the whole text is
    // parsed before the first step builds anything.
    const QString text =
        mixedText() + QStringLiteral("A note[^n] and a [reference][r].\n\n[^n]: The note.\n\n"
                                     "[r]: https://example.org/r\n");
    const StyleSheet sheet = StyleSheet::subject(20);
    const BuiltDocument whole = buildUnlaidDocument(text, sheet, &assets_, 2);
    UnlaidDocumentBuild build(text, sheet, &assets_, 2);
    int steps = 1;
    while (build.step(events))
        ++steps;
    QVERIFY2(events >= PreparedDocument::kSliceEvents ? steps > 3 : steps > 1000,
             qPrintable(QString::number(steps)));
    const BuiltDocument stepped = build.finish();
    QCOMPARE(stepped.document->toHtml(), whole.document->toHtml());
    QCOMPARE(stepped.items.size(), whole.items.size());
    QCOMPARE(stepped.codeBlocks, whole.codeBlocks);
    QCOMPARE(stepped.markerBlocks, whole.markerBlocks);
}

void PreparedDocumentTests::qtLazyLayout_laysNothingOutBetweenSlices() {
    const QString text = mixedText();
    PreparedDocument prepared(text, StyleSheet::subject(20), &assets_, 480, 2);
    while (!prepared.document() || prepared.document()->textWidth() != 480)
        QVERIFY(prepared.step());
    const QTextDocument& doc = *prepared.document();
    const auto laidOutTo = [&doc] {
        int end = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (b.layout() && b.layout()->lineCount() > 0)
                end = b.position() + b.length();
        }
        return end;
    };
    const int before = laidOutTo();
    QVERIFY(before < PreparedDocument::kSliceCharacters);
    // Qt's own lazy layout runs on a timer of the document's layout, each step twice the
    // last: a few of its turns would lay the whole text out at once.
    QObject* layout = doc.documentLayout();
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(layout);
    QVERIFY(!timers.isEmpty());
    for (int turn = 0; turn < 8; ++turn) {
        for (const auto& timer : timers) {
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(layout, &event);
        }
    }
    QCOMPARE(laidOutTo(), before);
    // The slices still lay it all out, and then Qt's timer is let be again.
    while (prepared.step()) {
    }
    QCOMPARE(laidOutTo(), doc.characterCount());
}

void PreparedDocumentTests::view_takesMatchingDocumentOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("widthChange");
    QTest::addColumn<bool>("taken");
    QTest::newRow("same text, sheet and width") << "# Same" << 20 << 0 << true;
    QTest::newRow("other text") << "# Other" << 20 << 0 << false;
    QTest::newRow("other sheet") << "# Same" << 22 << 0 << false;
    QTest::newRow("other width") << "# Same" << 20 << 10 << false;
}

void PreparedDocumentTests::view_takesMatchingDocumentOnly() {
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(int, widthChange);
    QFETCH(bool, taken);
    test::ManualScheduler scheduler;
    test::FakeClipboard clipboard;
    MarkdownView view(scheduler, clipboard);
    view.setAssetReader(&assets_);
    view.setInsets(QMargins(2, 0, 2, 0));
    view.resize(500, 300);
    // Without a bar the text's width is the view's less the insets, whatever its length.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const double width = view.contentsRect().width() - 4;
    view.offerPrepared(std::make_unique<PreparedDocument>(
        QStringLiteral("# Same"), StyleSheet::subject(20), &assets_, width + widthChange, 2));
    view.setMarkdown(text, StyleSheet::subject(fontSize));
    QCOMPARE(view.preparedCount(), taken ? 1 : 0);
    QCOMPARE(view.rebuildCount(), 1);
    QVERIFY(view.document()->toPlainText().contains(text.mid(2)));
    QCOMPARE(view.document()->textWidth(), width);
    // An offer is for the next build only.
    view.setMarkdown(QStringLiteral("# Same"), StyleSheet::subject(20));
    view.setMarkdown(QStringLiteral("# Later"), StyleSheet::subject(20));
    QCOMPARE(view.preparedCount(), taken ? 1 : 0);
}

LUMIO_TEST_SUITE(PreparedDocumentTests, runPreparedDocumentTests)

#include "prepared_document_tests.moc"
