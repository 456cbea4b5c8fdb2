#pragma once

#include "platform/read.h"

#include <QString>
#include <functional>

namespace lumio {

// The system clipboard as plain text.
class Clipboard {
public:
    // Called once a write has finished; `error` is empty on success.
    using WriteDone = std::function<void(const QString& error)>;

    virtual ~Clipboard() = default;
    // The clipboard's text; an empty string when it holds none.
    virtual Read<QString> readText() = 0;
    virtual void writeText(const QString& text, WriteDone done) = 0;
};

} // namespace lumio
