#pragma once

#include "markdown/inline_runs.h"
#include "markdown/style_sheet.h"

#include <QByteArray>
#include <QTextCursor>
#include <vector>

namespace lumio {

// A table gathered while it is parsed: it is inserted whole once its size is known.
struct TableBuffer {
    int columns = 0;
    QByteArray alignments; // per column 'l', 'c', 'r' or 0
    std::vector<std::vector<std::vector<Run>>> rows;
    std::vector<bool> header;
};

// Inserts `table` at `cursor` (an empty block) `indent` from the left, with room for the
// thin rules around every cell (painted by table_grid.h), equal columns, the cell insets of
// `sheet` and centred header cells. The runs are moved out of `table`; `runs` supplies
// their formats.
void insertTable(QTextCursor& cursor, TableBuffer& table, const StyleSheet& sheet, double indent,
                 InlineRuns& runs);

// The row's cells joined by " | " in `separator`, its trailing empty cells left out.
std::vector<Run> joinedRow(const std::vector<std::vector<Run>>& row,
                           const QTextCharFormat& separator);

} // namespace lumio
