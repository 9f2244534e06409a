/*
 * Timer ticks and pointer drags both go through MoveBlock, which shifts top_ and wraps it, and
 * paintEvent then draws the lines downwards from top_. Layout sets blockHeight_, on which the wrap
 * limits depend, so it runs again when the lines or the box size change. A drag leaves the timer
 * running; Step just skips its move while dragging_ is set.
 */
#include "windows/ScrollText.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TScrollText::TScrollText(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(IntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TScrollText::Step);
    Layout();
    top_ = height();
}

void TScrollText::SetLines(const QStringList& lines) {
    lines_ = lines;
    Layout();
    update();
}

void TScrollText::Layout() {
    const int textHeight = QFontMetrics(font()).lineSpacing() * static_cast<int>(lines_.size());
    blockHeight_ = std::max(textHeight, height());
}

void TScrollText::SetActive(bool active) {
    active_ = active;
    dragging_ = false;
    if (!active) {
        timer_.stop();
        return;
    }
    Layout();
    top_ = height();
    update();
    timer_.start();
}

// Keeps top_ above -blockHeight_ and at most height(). With a box of 100 and a block of 160 the
// period is 260: moving up to -160 gives 100, moving down to 101 gives -159.
void TScrollText::MoveBlock(int dy) {
    // The block and the box make one cycle: leaving through one edge is
    // entering through the other.
    const int period = blockHeight_ + height();
    top_ += dy;
    // With a zero period the loops below would never end.
    if (period <= 0)
        return;
    while (top_ <= -blockHeight_)
        top_ += period;
    while (top_ > height())
        top_ -= period;
    update();
}

void TScrollText::Step() {
    if (!dragging_)
        MoveBlock(-1);
}

void TScrollText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    painter.setFont(font());
    const int lineHeight = QFontMetrics(font()).lineSpacing();
    for (int i = 0; i < lines_.size(); ++i)
        painter.drawText(QRect(0, top_ + i * lineHeight, width(), lineHeight), Qt::AlignHCenter,
                         lines_[i]);
}

void TScrollText::mousePressEvent(QMouseEvent* event) {
    dragging_ = true;
    dragY_ = event->position().toPoint().y();
    event->accept();
}

void TScrollText::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    const int y = event->position().toPoint().y();
    MoveBlock(y - dragY_);
    dragY_ = y;
}

void TScrollText::mouseReleaseEvent(QMouseEvent* event) {
    // buttons() holds those still down, so the drag lasts until the last one is released.
    if (event->buttons() == Qt::NoButton)
        dragging_ = false;
}

void TScrollText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}
