#include "markdown/table_grid.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace lumio {

namespace {

TableGrid gridOf(QAbstractTextDocumentLayout* layout, const QTextTable& table) {
    // A cell's content starts one padding inside its edges: the first block of each cell of
    // the first row gives the column edges, of the first column the row edges.
    const double pad = table.format().cellPadding();
    const int rows = table.rows();
    const int columns = table.columns();
    TableGrid grid;
    grid.columns.reserve(columns + 1);
    grid.rows.reserve(rows + 1);
    for (int c = 0; c < columns; ++c)
        grid.columns.push_back(
            layout->blockBoundingRect(table.cellAt(0, c).firstCursorPosition().block()).x() - pad);
    // The last column ends where its lines end, past the block's right margin.
    const QTextBlock last = table.cellAt(0, columns - 1).lastCursorPosition().block();
    const QTextLine line = last.layout()->lineAt(0);
    const double lineEnd = line.isValid() ? line.x() + line.width() : 0;
    grid.columns.push_back(layout->blockBoundingRect(last).x() + lineEnd +
                           last.blockFormat().rightMargin() + pad);
    for (int r = 0; r < rows; ++r)
        grid.rows.push_back(
            layout->blockBoundingRect(table.cellAt(r, 0).firstCursorPosition().block()).y() - pad);
    // The last row is as tall as its tallest cell.
    double bottom = grid.rows.back();
    for (int c = 0; c < columns; ++c) {
        const QTextBlock block = table.cellAt(rows - 1, c).lastCursorPosition().block();
        bottom = qMax(bottom, layout->blockBoundingRect(block).bottom());
    }
    grid.rows.push_back(bottom + pad);
    return grid;
}

void collect(QAbstractTextDocumentLayout* layout, const QTextFrame& frame,
             std::vector<TableGrid>& grids) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            if (table->rows() > 0 && table->columns() > 0)
                grids.push_back(gridOf(layout, *table));
        } else {
            collect(layout, *child, grids);
        }
    }
}

} // namespace

std::vector<TableGrid> tableGrids(const QTextDocument& doc) {
    std::vector<TableGrid> grids;
    collect(doc.documentLayout(), *doc.rootFrame(), grids);
    return grids;
}

void paintTableGrids(QPainter& painter, const std::vector<TableGrid>& grids,
                     const StyleSheet& sheet, const QRectF& visible) {
    if (grids.empty())
        return;
    const double w = sheet.tableBorderWidth;
    const QColor color = sheet.tableBorder;
    painter.save();
    // Rules on fractional device pixels (150 %) keep their weight, shared between two rows of
    // pixels, as Qt's own table borders do.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TableGrid& grid : grids) {
        if (grid.columns.size() < 2 || grid.rows.size() < 2)
            continue;
        const double top = grid.rows.front() - w;
        const double bottom = grid.rows.back();
        if (top > visible.bottom() || bottom < visible.top())
            continue;
        const size_t lastColumn = grid.columns.size() - 1;
        const size_t lastRow = grid.rows.size() - 1;
        // The vertical rules run the whole height; the horizontal ones stop at them.
        for (size_t i = 0; i <= lastColumn; ++i) {
            const QRectF rule(grid.columns[i] - w, top, w, bottom - top);
            painter.fillRect(rule, color);
            if (i != 0 && i != lastColumn)
                painter.fillRect(rule, color);
        }
        for (size_t j = 0; j <= lastRow; ++j) {
            const bool inner = j != 0 && j != lastRow;
            const double y = grid.rows[j] - w;
            if (y > visible.bottom() || y + w < visible.top())
                continue;
            for (size_t i = 0; i < lastColumn; ++i) {
                const QRectF rule(grid.columns[i], y, grid.columns[i + 1] - grid.columns[i] - w, w);
                painter.fillRect(rule, color);
                if (inner)
                    painter.fillRect(rule, color);
            }
        }
    }
    painter.restore();
}

} // namespace lumio
