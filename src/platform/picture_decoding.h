#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumio {

// Pictures are read as the format their name gives ("png" for "div/bgr.png"): asked to find
// the format itself, Qt first loads every image plugin installed (GIF, ICO, JPEG...) to ask
// each of them, before its own PNG reader. A picture whose name is wrong about it, or that
// has none, is still read, by asking them all. Both are safe off the interface thread.

// The picture's pixels; null when the bytes are no picture.
QImage decodePicture(const QByteArray& data, const QString& name);

// The picture's size, without decoding its pixels; empty when the bytes are no picture.
QSize pictureSize(const QByteArray& data, const QString& name);

} // namespace lumio
