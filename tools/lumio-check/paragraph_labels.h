#pragma once

#include "diagnostic.h"

#include <QString>

namespace lumio::check {

// Warns about every top-level or quoted paragraph of a subject text that does not open
// with a paragraph label ("12}", "4₁}"): the in-document search reports hits by the label
// before them, so such a paragraph is reported under a neighbour's label, or never.
// Headings, list items, table cells, code and footnotes need no label.
void checkParagraphLabels(const QString& path, const QString& markdown, Findings& findings);

} // namespace lumio::check
