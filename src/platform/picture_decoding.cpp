#include "platform/picture_decoding.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace lumio {
namespace {

bool found(const QImage& image) {
    return !image.isNull();
}

bool found(QSize size) {
    return !size.isEmpty();
}

// Runs `read` on a reader of the format the name gives, then, if that found nothing, on one
// that asks every format.
template <typename Read> auto readPicture(const QByteArray& data, const QString& name, Read read) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImageReader named(&buffer, format);
        named.setAutoDetectImageFormat(false);
        auto result = read(named);
        if (found(result))
            return result;
        buffer.seek(0);
    }
    QImageReader any(&buffer);
    return read(any);
}

} // namespace

QImage decodePicture(const QByteArray& data, const QString& name) {
    return readPicture(data, name, [](QImageReader& reader) { return reader.read(); });
}

QSize pictureSize(const QByteArray& data, const QString& name) {
    return readPicture(data, name, [](QImageReader& reader) {
        return reader.canRead() ? reader.size() : QSize();
    });
}

} // namespace lumio
