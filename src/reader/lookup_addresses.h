#pragma once

#include <QString>
#include <QUrl>

namespace lumio {

struct LinkSettings;

// The four addresses of the look-up menu for one copied text.
struct LookupAddresses {
    QUrl search;
    QUrl translate;
    QUrl reverso;
    QUrl wiktionary;
};

// Web search and translation of `plain` (encoded as a URI component after the settings'
// base addresses); Reverso and Wiktionary open their fixed pages.
LookupAddresses lookupAddresses(const QString& plain, const LinkSettings& links);

} // namespace lumio
