/*
 * Builds a pixmap with exactly the pixels a screen needs, from whichever of a picture's two files
 * suits.
 */
#include "platform/ScreenPictures.h"

#include <QFileInfo>
#include <QImage>

#include <cmath>

namespace Platform {

QString DoubleSizeName(const QString& resource) {
    const qsizetype dot = resource.lastIndexOf('.');
    const qsizetype slash = resource.lastIndexOf('/');
    // Without a dot in the last part of the path, as in "a.b/cash", the mark goes at the end.
    if (dot <= slash)
        return resource + QStringLiteral("@2x");
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

QPixmap ScreenPicture(const QString& resource, double scale, double deviceRatio) {
    const QImage plain(resource);
    if (plain.isNull())
        return {};
    const double ratio = (scale > 0 ? scale : 1.0) * (deviceRatio > 0 ? deviceRatio : 1.0);
    // A 40 by 30 picture at scale 1.25 and device ratio 2 needs 100 by 75 pixels.
    const QSize device(static_cast<int>(std::lround(plain.width() * ratio)),
                       static_cast<int>(std::lround(plain.height() * ratio)));
    QImage source = plain;
    if (ratio > 1.0) {
        const QString twice = DoubleSizeName(resource);
        if (QFileInfo::exists(twice)) {
            const QImage doubled(twice);
            if (!doubled.isNull())
                source = doubled;
        }
    }
    if (source.size() != device)
        source = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Only the device ratio is recorded, not the scale, so those 100 pixels are laid out 50 wide.
    source.setDevicePixelRatio(deviceRatio > 0 ? deviceRatio : 1.0);
    return QPixmap::fromImage(source);
}

} // namespace Platform
