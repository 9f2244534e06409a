/*
 * A label that shows a picture with one colour made transparent, and turns a left press and
 * release over itself into Clicked.
 */
#include "windows/LinkImage.h"

#include <QMouseEvent>
#include <QPixmap>

TLinkImage::TLinkImage(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void TLinkImage::SetTransparentPicture(const QImage& picture, double deviceRatio) {
    if (picture.isNull()) {
        clear();
        return;
    }
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel sets the transparent colour; every pixel equal to it, wherever it
    // lies, is cleared.
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    // A picture of a higher pixel ratio takes its logical size.
    const QSize logical = picture.deviceIndependentSize().toSize();
    if (deviceRatio > 0 && deviceRatio != picture.devicePixelRatio()) {
        // For example, 158x246 pixels at ratio 2 are 79x123 logical, so a ratio of 1.5 gives
        // 119x185.
        const QSize device(qRound(logical.width() * deviceRatio),
                           qRound(logical.height() * deviceRatio));
        // Scaling comes after the clearing: smoothing blends neighbouring pixels, and blended
        // edges would no longer match the key.
        shown = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(deviceRatio);
    }
    setPixmap(QPixmap::fromImage(shown));
    resize(logical);
}

void TLinkImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TLinkImage::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the picture before letting go cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Clicked();
}
