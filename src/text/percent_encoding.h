#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace lumio::text {

// `text`'s UTF-8 bytes, every one but ASCII letters, digits and the bytes of `kept` written
// as "%" and two upper-case hex digits. A lone surrogate, which UTF-8 cannot hold, is
// encoded as "?" is ("%3F").
QByteArray percentEncoded(QStringView text, QByteArrayView kept = {});

// `text` as a URI component: everything percent-encoded but ASCII letters, digits and
// - _ . ! ~ * ' ( ).
QByteArray encodeUriComponent(QStringView text);

} // namespace lumio::text
