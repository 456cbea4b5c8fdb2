#pragma once

#include <QString>

namespace lumio {

class DebugLog;
class UrlLauncher;

// Opens a tapped link's target in an outside application: parsed strictly as an address and
// handed to `urls`, its launch started, not awaited. A target that does not parse writes
// `failure` and the parser's reason to `log` instead.
void openOutsideLink(const QString& target, UrlLauncher& urls, DebugLog& log,
                     const QString& failure = QStringLiteral("Error opening link: "));

} // namespace lumio
