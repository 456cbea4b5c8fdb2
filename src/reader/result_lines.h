#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lumio {

// One line of the result panel: an emoji arrow drawn in the emoji font (may be empty)
// followed by text drawn in the panel's own font.
struct ResultLine {
    QString emoji;
    QString text;
    bool operator==(const ResultLine&) const = default;
};

// The panel's lines: the text split at every line feed; a piece that begins (after
// leading white space) with "↙" or "↘" and U+FE0F becomes that arrow, a space and the
// trimmed rest; any other piece stays as it is.
std::vector<ResultLine> resultLines(const QString& resultText);

} // namespace lumio
