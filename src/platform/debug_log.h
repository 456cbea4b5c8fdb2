#pragma once

#include <QLoggingCategory>
#include <QString>

namespace lumio {

Q_DECLARE_LOGGING_CATEGORY(lumioLog)

// One-line messages for developers; never shown to the learner.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void write(const QString& line) = 0;
};

// Writes to the Qt logging category "lumio" (stderr by default).
class QtDebugLog final : public DebugLog {
public:
    void write(const QString& line) override;
};

} // namespace lumio
