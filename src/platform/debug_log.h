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

// The longest line the log writes, in characters (code points).
inline constexpr qsizetype kDebugLineLimit = 2000;

// `line` as the log writes it: whole up to kDebugLineLimit characters, else its first
// kDebugLineLimit - 1 characters and "…". A surrogate pair is never split.
QString boundedDebugLine(const QString& line);

// Writes to the Qt logging category "lumio" (stderr by default), each line bounded.
class QtDebugLog final : public DebugLog {
public:
    void write(const QString& line) override;
};

} // namespace lumio
