#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace lumio {

struct LinkSettings;

// The longest address handed to the system's opener: Linux passes one argument of at
// most 128 KiB, its terminating NUL included.
inline constexpr qsizetype kMaxLookupAddressBytes = 128 * 1024 - 1;

// The four addresses of the look-up menu for one copied text.
struct LookupAddresses {
    QUrl search;
    QUrl translate;
    QUrl reverso;
    QUrl wiktionary;
    // How many characters of the copied text `search` and `translate` carry when the
    // whole of it would have made them too long to open; none while they carry it whole.
    std::optional<qsizetype> searchCut;
    std::optional<qsizetype> translateCut;
};

// Web search and translation of `plain` (encoded as a URI component after the settings'
// base addresses, cut after its last whole character that keeps the address within
// kMaxLookupAddressBytes); Reverso and Wiktionary open their fixed pages.
LookupAddresses lookupAddresses(const QString& plain, const LinkSettings& links);

// The debug line written when an address opens with only the first `characters`
// characters of the copied text.
QString lookupCutLine(qsizetype characters);

} // namespace lumio
