#pragma once

#include "markdown/document_builder.h"

class QPainter;
class QRectF;

namespace lumio {

// Paints the bullets, numbers and task boxes of the list items inside `visible` (document
// coordinates), each on the baseline of its block's first line, a gap before the text.
void paintMarkers(QPainter& painter, const BuiltDocument& built, const StyleSheet& sheet,
                  const QRectF& visible);

} // namespace lumio
