#pragma once

#include <QUrl>

namespace lumio {

// Asks the system to open an address in an outside application (the browser).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // False when the address was not handed over.
    virtual bool open(const QUrl& url) = 0;
};

} // namespace lumio
