#pragma once

class QScrollBar;

namespace lumio {

// Qt's raster engine hands every fill of more than about 96 spans (runs of pixels on one
// device row) to its thread pool in slices of 64, however narrow the fill. A vertical
// scroll bar's groove, edges and handle are such fills: some ten thousand pixels of work
// sent to up to eight threads, whose start (on the first paint) and wake-ups cost over a
// millisecond each time the bar is drawn. A bar given this paints itself in bands of rows
// short enough to be filled on the painting thread; each band is the application style's
// own drawing, so the pixels are the style's. Without the application style's kind at
// hand, the bar is left as it is.
void paintInRowBands(QScrollBar& bar);

} // namespace lumio
