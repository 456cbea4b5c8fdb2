#pragma once

#include <QByteArray>
#include <QStringView>

namespace lumio {

// `text` as a URI component: its UTF-8 bytes, every one outside ASCII letters, digits
// and - _ . ! ~ * ' ( ) written as "%" and two upper-case hex digits.
QByteArray encodeUriComponent(QStringView text);

} // namespace lumio
