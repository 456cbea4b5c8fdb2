#pragma once

#include "test_services.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class QWidget;

namespace lumio::test {

// Fills every content path with a one-paragraph stand-in ("1} Text of <path>"), puts
// `bytes` at their paths exactly as a file would hold them, and preloads the repository.
void preloadWith(TestServices& world, const QHash<QString, QByteArray>& bytes);

// The search button of `screen`, `query` typed into the dialog, Enter, and the loading
// transition waited out. False when the dialog did not open.
bool searchThroughDialog(QWidget* screen, TestServices& world, const QString& query);

// Clicks the tool button named `name` of `screen`; false when there is none.
bool clickButton(QWidget* screen, const QString& name);

// Runs deferred deletions, as the event loop would between two user actions.
void flushDeletes();

} // namespace lumio::test
