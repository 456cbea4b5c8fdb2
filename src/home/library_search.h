#pragma once

#include "home/file_labels.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumio {

class AssetReader;

// Web addresses ("https?://" and what follows up to white space): removed from a text
// before it is searched, so words inside them are never found.
QRegularExpression libraryWebAddressPattern();

// The labels of the texts that contain `term` (trimmed, literal, any letter case) outside
// web addresses, in the order of `files`, each once. A text that cannot be read is
// skipped. Empty for a blank term.
QStringList searchLibrary(AssetReader& assets, const FileLabels& files, const QString& term);

} // namespace lumio
