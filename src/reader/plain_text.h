#pragma once

#include <QString>
#include <QStringView>

namespace lumio {

// The plain form of a copied text: the formatting marks and superscript letters the
// lesson texts use are deleted, every run of white space becomes one space, and the
// ends are trimmed.
QString convertToPlainText(QStringView text);

// True for the characters `convertToPlainText` deletes.
bool isRemovedFromPlainText(char32_t c);

} // namespace lumio
