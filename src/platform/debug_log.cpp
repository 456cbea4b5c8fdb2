#include "platform/debug_log.h"

namespace lumio {

Q_LOGGING_CATEGORY(lumioLog, "lumio")

void QtDebugLog::write(const QString& line) {
    qCDebug(lumioLog).noquote() << line;
}

} // namespace lumio
