#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace lumio {

// The plain form of a copied text: the formatting marks and superscript letters the
// lesson texts use are deleted, every run of white space becomes one space, and the
// ends are trimmed.
QString convertToPlainText(QStringView text);

// True for the characters `convertToPlainText` deletes.
bool isRemovedFromPlainText(char32_t c);

// `text` as a URI component: its UTF-8 bytes, every one outside ASCII letters, digits
// and - _ . ! ~ * ' ( ) written as "%" and two upper-case hex digits.
QByteArray encodeUriComponent(QStringView text);

} // namespace lumio
