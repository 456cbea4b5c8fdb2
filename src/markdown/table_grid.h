#pragma once

#include "markdown/style_sheet.h"

#include <vector>

class QPainter;
class QRectF;
class QTextDocument;

namespace lumio {

// The rules of one laid-out table, in document coordinates: the edges between its columns
// and between its rows, the outer ones included. Each rule is a line of the sheet's width
// just before (left of, above) its edge.
struct TableGrid {
    std::vector<double> columns; // left edge of each column, then the right edge of the last
    std::vector<double> rows;    // top edge of each row, then the bottom edge of the last
};

// Tables carry no border of their own (Qt's layout resolves collapsed borders per cell edge,
// the dearest part of laying out a table); their cells leave room for the rules, which are
// painted from these edges. Computed once per layout of `doc`, which must be laid out.
std::vector<TableGrid> tableGrids(const QTextDocument& doc);

// Paints the rules of the grids that reach into `visible` (document coordinates): the outer
// frame in the sheet's table colour, the rules inside it twice over, a shade darker, as a
// collapsed border of two cells looks.
void paintTableGrids(QPainter& painter, const std::vector<TableGrid>& grids,
                     const StyleSheet& sheet, const QRectF& visible);

} // namespace lumio
