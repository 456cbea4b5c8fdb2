#pragma once

#include <QString>

namespace lumio {

// Why a clipboard read came back without text, in the words of the debug lines.
inline QString ownerDidNotAnswer() {
    return QStringLiteral("the program that owns the clipboard did not answer");
}
inline QString displayLost() {
    return QStringLiteral("the connection to the display was lost");
}

} // namespace lumio
