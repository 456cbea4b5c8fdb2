#include "doc_helpers.h"
#include "markdown/table_grid.h"
#include "suites.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>

using namespace lumio;

namespace {

// A header, a wrapped cell, a right-aligned column, an empty cell, and text after the table.
const char* kTable = "Before.\n\n| Head | Wide head | Right |\n|---|---|--:|\n"
                     "| 1 | a cell whose text wraps over more than one line of its column | 3 |\n"
                     "| 4 |  | 6 |\n\nAfter.\n";

QTextTable* firstTable(const QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The same text drawn by Qt's own collapsed one-pixel border, as the panes once drew tables.
std::unique_ptr<QTextDocument> withQtBorders(const QTextDocument& doc, const StyleSheet& sheet) {
    std::unique_ptr<QTextDocument> copy(doc.clone());
    QTextTable* table = firstTable(*copy);
    if (!table)
        return copy;
    QTextTableFormat f = table->format();
    f.setBorder(sheet.tableBorderWidth);
    f.setBorderBrush(sheet.tableBorder);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setCellPadding(sheet.cellPaddingY);
    f.setLeftMargin(0);
    f.setRightMargin(0);
    f.setTopMargin(0);
    f.setBottomMargin(sheet.blockSpacing);
    table->setFormat(f);
    copy->setTextWidth(doc.textWidth());
    return copy;
}

QImage drawn(const QTextDocument& doc, double scale, const StyleSheet* gridSheet) {
    QImage image((QSizeF(doc.textWidth(), doc.size().height()) * scale).toSize() + QSize(2, 2),
                 QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.documentLayout()->draw(&painter, {});
    if (gridSheet)
        paintTableGrids(painter, tableGrids(doc), *gridSheet, QRectF(QPointF(0, 0), doc.size()));
    return image;
}

} // namespace

class TableGridTests final : public QObject {
    Q_OBJECT

private slots:
    void grid_looksAsQtsCollapsedBorder_data();
    void grid_looksAsQtsCollapsedBorder();
    void grid_followsTheLayout();
};

void TableGridTests::grid_looksAsQtsCollapsedBorder_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("scale");
    QTest::newRow("500 px") << 500.0 << 1.0;
    QTest::newRow("433.5 px") << 433.5 << 1.0;
    QTest::newRow("500 px at 200 %") << 500.0 << 2.0;
}

void TableGridTests::grid_looksAsQtsCollapsedBorder() {
    QFETCH(double, width);
    QFETCH(double, scale);
    const StyleSheet sheet = StyleSheet::subject(20);
    const auto built = test::build(QString::fromUtf8(kTable), sheet);
    QTextDocument& doc = *built.document;
    doc.setTextWidth(width);
    const QTextTable* table = firstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->format().border(), 0.0); // Qt resolves no border for any cell
    const auto reference = withQtBorders(doc, sheet);
    // Every cell's text, and the text after the table, stand where they stood.
    QCOMPARE(doc.size(), reference->size());
    for (QTextBlock a = doc.begin(), b = reference->begin(); a.isValid();
         a = a.next(), b = b.next())
        QCOMPARE(doc.documentLayout()->blockBoundingRect(a),
                 reference->documentLayout()->blockBoundingRect(b));
    // And the rules are the same pixels, the outer frame and the darker inner lines.
    const QImage ours = drawn(doc, scale, &sheet);
    QCOMPARE(ours, drawn(*reference, scale, nullptr));
    QVERIFY(ours != drawn(doc, scale, nullptr));
}

void TableGridTests::grid_followsTheLayout() {
    const StyleSheet sheet = StyleSheet::subject(20);
    const auto built = test::build(QString::fromUtf8(kTable), sheet);
    QTextDocument& doc = *built.document;
    doc.setTextWidth(500);
    std::vector<TableGrid> grids = tableGrids(doc);
    QCOMPARE(grids.size(), size_t(1));
    QCOMPARE(grids[0].columns.size(), size_t(4));
    QCOMPARE(grids[0].rows.size(), size_t(4));
    const double wideRow = grids[0].rows[2] - grids[0].rows[1];
    // Narrower, the wrapped cell takes more lines and its row grows; the columns shrink.
    doc.setTextWidth(300);
    grids = tableGrids(doc);
    QVERIFY(grids[0].rows[2] - grids[0].rows[1] > wideRow);
    QVERIFY(grids[0].columns.back() <= 300);
    // A table inside a quotation is found in the quotation's frame.
    const auto quoted = test::build(QStringLiteral("> | a |\n> |---|\n> | b |\n"), sheet);
    quoted.document->setTextWidth(400);
    QCOMPARE(tableGrids(*quoted.document).size(), size_t(1));
}

LUMIO_TEST_SUITE(TableGridTests, runTableGridTests)

#include "table_grid_tests.moc"
