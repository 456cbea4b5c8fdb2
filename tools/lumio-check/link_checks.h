#pragma once

#include "diagnostic.h"
#include "text_kind.h"

#include <QSet>
#include <QString>

namespace lumio {
class FileAssetReader;
}

namespace lumio::check {

// What the link checks of every text share: the clips that exist, the asset folder the
// images come from, and the clips linked so far (filled in by the checks).
struct LinkContext {
    const QSet<QString>& packagedClips; // clip paths, "assets/a12.mp3"
    const FileAssetReader& assets;
    QSet<QString>& linkedClips;
};

// Checks the sound links, image targets and "subject" links of one text, reading them
// as the parser and the link handlers of its screen do.
void checkLinks(const QString& path, TextKind kind, const QString& markdown, LinkContext& context,
                Findings& findings);

} // namespace lumio::check
