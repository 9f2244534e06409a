#pragma once
// A box of slowly scrolling, centred lines. Made active, it lays the lines out
// again as one block at least as high as the box and starts it just below the
// bottom edge; every 50 ms the block moves up one pixel and, once its lower
// edge has left through the top, starts again at the bottom. While a mouse
// button is held on the text the scrolling pauses and the block follows the
// pointer, wrapping around at the edges the same way. Inactive, it freezes.

#include <QStringList>
#include <QTimer>
#include <QWidget>

class TScrollText : public QWidget {
    Q_OBJECT

public:
    static constexpr int IntervalMs = 50;

    explicit TScrollText(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }

    bool Active() const { return active_; }
    // Making it active restarts the text from the bottom, also when it was active.
    void SetActive(bool active);

    // Where the block's top edge is, in the box's coordinates, and its height.
    int BlockTop() const { return top_; }
    int BlockHeight() const { return blockHeight_; }
    bool Dragging() const { return dragging_; }

    // One move of the block, as the timer makes it.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void MoveBlock(int dy);

    QStringList lines_;
    QTimer timer_;
    bool active_ = false;
    bool dragging_ = false;
    int dragY_ = 0;
    int top_ = 0;
    int blockHeight_ = 0;
};
