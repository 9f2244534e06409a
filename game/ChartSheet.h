#pragma once
// What the statistics window's charts share: a light sheet of their own with
// a frame, so they read the same in every skin, the one font they write in,
// and a record of each text the last paint drew (for checking).

#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

class TChartSheet : public QWidget {
public:
    explicit TChartSheet(QWidget* parent = nullptr);

    struct TDrawnText {
        QRect Box;
        QString Text;
    };
    const std::vector<TDrawnText>& DrawnTexts() const { return drawnTexts_; }

    static constexpr QRgb Sheet = 0xfffbfbf5;
    static constexpr QRgb Ink = 0xff202020;

protected:
    // Starts a paint: the texts' record emptied, the font set, the sheet and
    // its frame drawn.
    void StartSheet(QPainter& painter);
    // Writes a text in a colour and records where it went.
    void DrawText(QPainter& painter, const QRect& box, int flags, const QString& text,
                  QRgb color = Ink);

private:
    std::vector<TDrawnText> drawnTexts_;
};
