#include "markdown/selection_units.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace lumio {

namespace {

TextRange blockRange(const QTextBlock& block) {
    return {block.position(), block.position() + qMax(0, block.length() - 1)};
}

} // namespace

TextRange selectionUnit(const BuiltDocument& built, int pos) {
    const QTextDocument& doc = *built.document;
    const QTextBlock block = doc.findBlock(pos);
    if (!block.isValid())
        return {pos, pos};
    QTextCursor at(block);
    if (at.currentTable())
        return blockRange(block);
    const TextRange* innermost = nullptr;
    for (const TextRange& item : built.items) {
        if (item.contains(pos) &&
            (!innermost || item.last - item.first < innermost->last - innermost->first))
            innermost = &item;
    }
    return innermost ? *innermost : blockRange(block);
}

int clampToUnit(const BuiltDocument& built, int anchor, int pos) {
    const TextRange unit = selectionUnit(built, anchor);
    return qBound(unit.first, pos, unit.last);
}

} // namespace lumio
