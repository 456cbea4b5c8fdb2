#pragma once

#include "diagnostic.h"

#include <QString>
#include <QStringList>

namespace lumio::check {

// The 77 texts the application reads: the home page, then the 76 subject and test texts
// in the content repository's order.
QStringList libraryTexts();

// Checks the asset folder `assetDir` (the folder that "assets/" names) as the screens
// read it: every text, its links, labels and answer key, and the 240 clips.
Findings checkLibrary(const QString& assetDir);

} // namespace lumio::check
