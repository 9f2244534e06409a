#pragma once
// The advice during the player's turn: the exact value of each play open now
// in units of the bet, the best one marked, and the dealer's chances of each
// finishing total if the player holds. It lies on the table below the
// player's cards and works only from what the player can see.

#include "game/advice/Advice.h"

#include <QFrame>

#include <optional>
#include <string>

class QLabel;
class TBlackjackRound;
class TCardDeck;

// What the player sees during the turn: every card dealt since the deck was
// last shuffled except the dealer's face-down card is known; the rest is
// unseen. Nothing outside the player's turn.
std::optional<Advice::TPosition> SeenPosition(const TBlackjackRound& round, const TCardDeck& deck);

// A value in units of the bet as the panel shows it: "+0.12", "-1.05"; one
// that rounds to zero is "+0.00", never "-0.00".
std::string FormatAdviceValue(double value);

class TAdvicePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 460;
    static constexpr int PanelHeight = 86;

    explicit TAdvicePanel(QWidget* parent = nullptr);

    // Shows the values, or hides the panel for nothing.
    void ShowAdvice(const std::optional<Advice::TAdvice>& advice);

    QLabel* CaptionLabel = nullptr;
    QLabel* HitLabel = nullptr;
    QLabel* HoldLabel = nullptr;
    QLabel* DoubleDownLabel = nullptr;
    QLabel* DealerCaptionLabel = nullptr;
    QLabel* DealerLabel = nullptr;
};
