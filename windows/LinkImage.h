#pragma once
// A picture that acts as a link: a hand pointer over it, and a left click
// (press and release on the picture) raises Clicked.

#include <QLabel>

class TLinkImage : public QLabel {
    Q_OBJECT

public:
    explicit TLinkImage(QWidget* parent = nullptr);

    // Shows the picture with the colour of its bottom-left pixel see-through,
    // and takes its size; a null picture leaves the control empty.
    void SetTransparentPicture(const QImage& picture);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
