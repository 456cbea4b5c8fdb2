#pragma once

#include <QImage>
#include <QSize>
#include <future>

namespace lumio {

class AssetReader;

// The picture behind every screen.
inline QString backgroundAsset() {
    return QStringLiteral("assets/div/bgr.png");
}

// The same picture drawn at twice the size, for dense screens: "bgr.png" -> "bgr@2x.png".
QString highDensityAsset(const QString& path);

// A background picture that covers an area. Decoding a large picture is the slowest step
// of showing the first screen, so it runs beside the interface thread from the moment it is
// loaded, together with the copy for the area's expected size; the first paint takes it.
// Screens of one size share the same copy (QImage shares its pixels).
class CoverImage final {
public:
    CoverImage() = default;
    CoverImage(const CoverImage&) = delete;
    CoverImage& operator=(const CoverImage&) = delete;

    // Reads the asset now and decodes it in the background; a failed read leaves no image.
    // On a dense screen (`devicePixelRatio` above 1) it reads the picture drawn for one
    // where there is one, since a picture scaled up is blurred; `expectedSize` is in
    // logical pixels.
    void load(AssetReader& assets, const QString& path, const QSize& expectedSize,
              qreal devicePixelRatio = 1.0);

    // The picture scaled to cover `size` logical pixels at `devicePixelRatio` (centred, cut
    // off where the proportions differ), to be drawn at the area's top left; null when there
    // is no picture.
    const QImage& coverFor(const QSize& size, qreal devicePixelRatio = 1.0);
    bool isNull();

private:
    struct Decoded {
        QImage image;
        QImage cover;
    };
    void settle();

    std::future<Decoded> pending_;
    QImage image_;
    QImage cover_;
};

} // namespace lumio
