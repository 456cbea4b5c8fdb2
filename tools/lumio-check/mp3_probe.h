#pragma once

#include <QByteArray>
#include <QString>

namespace lumio::check {

// Decodes `bytes` as MPEG audio from start to end. Empty when they decode to sound;
// otherwise why they do not (the decoder's own words where it has any).
QString mp3DecodeFault(const QByteArray& bytes);

} // namespace lumio::check
