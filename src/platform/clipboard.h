#pragma once

#include "platform/read.h"

#include <QString>
#include <functional>

class QObject;

namespace lumio {

// The system clipboard as plain text.
class Clipboard {
public:
    // Called with the outcome of a read; the text is empty when the clipboard holds none.
    using ReadDone = std::function<void(const Read<QString>& read)>;
    // Called once a write has finished; `error` is empty on success.
    using WriteDone = std::function<void(const QString& error)>;

    virtual ~Clipboard() = default;
    // Asks for the clipboard's text without waiting for the program that owns it; `done`
    // runs on the calling thread once the answer is in, unless `context` is gone by then.
    virtual void readText(QObject* context, ReadDone done) = 0;
    virtual void writeText(const QString& text, WriteDone done) = 0;
};

} // namespace lumio
