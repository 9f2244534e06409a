#include "windows/LinkImage.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPixmap>

TLinkImage::TLinkImage(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void TLinkImage::SetTransparentPicture(const QImage& picture) {
    if (picture.isNull()) {
        clear();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(key, Qt::MaskOutColor)));
    setPixmap(pixmap);
    resize(picture.size());
}

void TLinkImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TLinkImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Clicked();
}
