#pragma once
// A picture that acts as a link: a hand pointer over it, and a left click
// (press and release on the picture) raises Clicked.

#include <QLabel>

class TLinkImage : public QLabel {
    Q_OBJECT

public:
    explicit TLinkImage(QWidget* parent = nullptr);

    // Shows the picture with the colour of its bottom-left pixel see-through,
    // and takes its size (logical, at the picture's ratio); a null picture
    // leaves the control empty. On a screen of another ratio (deviceRatio,
    // 0 for the picture's own) it is scaled smoothly to the screen's pixels
    // once its colour is see-through, so its edges blend into what lies
    // behind and not into that colour.
    void SetTransparentPicture(const QImage& picture, double deviceRatio = 0);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
