#pragma once

#include <QByteArray>
#include <QString>

namespace lumio::check {

// Decodes `bytes` from start to end with the decoder the program plays clips with. Empty
// when it accepts them; otherwise why not, in the decoder's own words.
QString mp3DecodeFault(const QByteArray& bytes);

} // namespace lumio::check
