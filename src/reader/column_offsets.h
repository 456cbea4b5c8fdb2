#pragma once

#include <QHash>
#include <QString>

namespace lumio {

// The scroll offset of each screen's tool column, kept for the whole run so that a screen
// opened again shows its column where it was left. Owned by the window and handed to the
// screens it builds; keyed by the screen's name ("Subject7").
class ColumnOffsets final {
public:
    int offset(const QString& screen) const { return offsets_.value(screen, 0); }
    void setOffset(const QString& screen, int offset) { offsets_.insert(screen, offset); }

private:
    QHash<QString, int> offsets_;
};

} // namespace lumio
