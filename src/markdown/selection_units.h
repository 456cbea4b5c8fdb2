#pragma once

#include "markdown/document_builder.h"

namespace lumio {

// The unit a selection starting at `pos` may not leave: the table cell, the innermost list
// item (with what is nested in it) or else the block that holds it.
TextRange selectionUnit(const BuiltDocument& built, int pos);

// `pos` moved into the unit of `anchor`.
int clampToUnit(const BuiltDocument& built, int anchor, int pos);

} // namespace lumio
