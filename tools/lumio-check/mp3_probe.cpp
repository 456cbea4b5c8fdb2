#include "mp3_probe.h"

#include "platform/mp3_decoder.h"

namespace lumio::check {

QString mp3DecodeFault(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    QString error;
    Mp3Decoder::decodeAll(bytes, nullptr, nullptr, &error);
    return error;
}

} // namespace lumio::check
