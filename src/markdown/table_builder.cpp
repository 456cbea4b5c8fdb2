#include "markdown/table_builder.h"

#include "markdown/text_format.h"

#include <QTextTable>

namespace lumio {

namespace {

QTextTableFormat tableFormat(const StyleSheet& sheet, int columns, double indent) {
    // No border of Qt's own: the rules are painted from the laid-out edges (table_grid.h).
    // The room around the cells puts their text where a collapsed one-pixel grid would:
    // each rule takes half a pixel from the padding on either side, the outer frame sits
    // one pixel in from the table's edge.
    const double rule = sheet.tableBorderWidth;
    QTextTableFormat f;
    f.setBorder(0);
    f.setCellSpacing(0);
    f.setCellPadding(sheet.cellPaddingY + rule / 2);
    f.setLeftMargin(indent + 2 * rule);
    f.setRightMargin(2 * rule);
    f.setTopMargin(2 * rule);
    f.setBottomMargin(sheet.blockSpacing + 2 * rule);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints(
        QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
    return f;
}

Qt::Alignment cellAlignment(bool header, char align) {
    if (header || align == 'c')
        return Qt::AlignHCenter;
    return align == 'r' ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

void insertTable(QTextCursor& cursor, TableBuffer& table, const StyleSheet& sheet, double indent,
                 InlineRuns& runs) {
    const int rows = static_cast<int>(table.rows.size());
    const int columns = qMax(1, table.columns);
    cursor.insertTable(rows, columns, tableFormat(sheet, columns, indent));
    // Each empty cell holds one character; filled from the last, every earlier cell keeps
    // its position, so no cell needs looking up. The cell padding gives the top and bottom
    // inset; the block margins add the rest at the sides.
    const int first = cursor.position();
    QTextBlockFormat cellBlock;
    const double side = qMax(0.0, sheet.cellPaddingX - sheet.cellPaddingY);
    cellBlock.setLeftMargin(side);
    cellBlock.setRightMargin(side);
    const QTextCharFormat head = charFormat(sheet.tableHead.over(sheet.base));
    const QTextCharFormat body = charFormat(sheet.tableBody.over(sheet.base));
    QTextCursor cell(cursor.document());
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = columns - 1; c >= 0; --c) {
            const char align = c < table.alignments.size() ? table.alignments[c] : 0;
            cellBlock.setAlignment(cellAlignment(table.header[r], align));
            cell.setPosition(first + r * columns + c);
            cell.setBlockFormat(cellBlock);
            const bool filled =
                c < static_cast<int>(table.rows[r].size()) && !table.rows[r][c].empty();
            if (filled) {
                runs.put(std::move(table.rows[r][c]));
                runs.insert(cell);
            } else {
                // Only an empty cell's line takes its height from the block's own format.
                // A filled cell keeps the bare one: the cell's first block shares its format
                // with the cell, and the table's layout copies that format over a hundred
                // times a cell, so every property in it costs.
                cell.setBlockCharFormat(table.header[r] ? head : body);
            }
        }
    }
}

std::vector<Run> joinedRow(const std::vector<std::vector<Run>>& row,
                           const QTextCharFormat& separator) {
    size_t used = row.size();
    while (used > 0 && row[used - 1].empty())
        --used;
    std::vector<Run> joined;
    for (size_t c = 0; c < used; ++c) {
        if (c > 0)
            joined.push_back({QStringLiteral(" | "), -1, separator});
        joined.insert(joined.end(), row[c].begin(), row[c].end());
    }
    return joined;
}

} // namespace lumio
