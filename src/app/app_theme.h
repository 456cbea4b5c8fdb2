#pragma once

#include <QString>

class QApplication;

namespace lumio {

class DebugLog;

// The application theme: the Fusion style with its standard light palette, so Lumio
// looks the same on every desktop, and the emoji font of the asset folder under the
// family "Twemoji". A font that cannot be loaded is logged; emoji then come from the system.
void applyTheme(QApplication& app, const QString& assetDir, DebugLog& log);

// The emoji font file inside an asset folder.
QString emojiFontFile(const QString& assetDir);

} // namespace lumio
