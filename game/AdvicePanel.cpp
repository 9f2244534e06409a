#include "game/AdvicePanel.h"

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/BlackjackRound.h"
#include "game/TableSize.h"
#include "platform/SkinData.h"

#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <utility>

std::optional<Advice::TPosition> SeenPosition(const TBlackjackRound& round, const TCardDeck& deck) {
    const bool insurance = round.Phase() == TBlackjackRound::phInsurance;
    if (round.Phase() != TBlackjackRound::phPlayerTurn && !insurance)
        return std::nullopt;
    const std::vector<TCard*>& hand = round.ActiveHandCards();
    // With a hole card the dealer's first card lies face down and the second
    // is the up card; without one the first is the up card.
    const std::vector<TCard*>& dealer = round.DealerCards();
    const bool peek = round.PlayRules().HoleCard == Rules::THoleCard::hcPeek;
    if (hand.size() < 2 || dealer.size() < (peek ? 2u : 1u))
        return std::nullopt;
    const TCard* up = dealer[peek ? 1 : 0];
    const TCard* hole = peek && round.HoleCardDown() ? dealer[0] : nullptr;
    Advice::TPosition position;
    // The stack is a shoe of whole decks (two for the game's second deck).
    position.Unseen = Advice::FullShoe(std::max(deck.CardCount / 52, 1));
    for (int slot = 1; slot <= deck.DealtCount && slot <= deck.CardCount; ++slot) {
        const TCard* card = deck.Cards[slot].get();
        if (card && card != hole)
            --position.Unseen[CardPoints(*card) - 1];
    }
    position.Rules = round.PlayRules();
    position.PlayerTotal = round.PlayerTotal;
    position.PlayerHasAce = round.PlayerHasAce;
    position.DealerUpPoints = CardPoints(*up);
    // Double down is open from the hand's two cards until its first Hit, with
    // cards left; the rules' limits are the advice's to apply.
    position.CanDoubleDown = hand.size() == 2 && deck.CardsLeft() > 0;
    const int first = CardPoints(*hand[0]);
    if (hand.size() == 2 && first == CardPoints(*hand[1]))
        position.PairPoints = first;
    position.Hands = round.HandCount();
    position.SplitHand = round.ActiveHandFromSplit();
    position.SplitAces = round.ActiveHandSplitAces();
    position.InsuranceOpen = insurance;
    return position;
}

std::string FormatAdviceValue(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%+.2f", value);
    // A small loss rounds to "-0.00", which reads as a loss the figure does
    // not show: whatever rounds to nothing is "+0.00".
    if (std::string(text) == "-0.00")
        return "+0.00";
    return text;
}

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const char* role, int left, int top,
                 int width) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    TableSize::Place(label, left, top, width, 17);
    TspSkinData::SetSkinRole(label, role);
    return label;
}

QString Percent(double chance) {
    return QString::number(100 * chance, 'f', 1) + "%";
}

} // namespace

TAdviceWorker::TAdviceWorker(TReceiver receiver, QObject* parent)
    : QObject(parent), receiver_(std::move(receiver)), evaluator_(&Advice::Evaluate) {}

TAdviceWorker::~TAdviceWorker() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void TAdviceWorker::Request(const Advice::TPosition& position) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = position;
        waitingRequest_ = ++latest_;
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void TAdviceWorker::Cancel() {
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    ++latest_;
}

void TAdviceWorker::SetEvaluator(TEvaluator evaluator) {
    const std::lock_guard lock(mutex_);
    evaluator_ = std::move(evaluator);
}

void TAdviceWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || waiting_; });
        if (stop_)
            return;
        const Advice::TPosition position = *waiting_;
        waiting_.reset();
        const std::uint64_t request = waitingRequest_;
        const TEvaluator evaluate = evaluator_;
        lock.unlock();
        std::optional<Advice::TAdvice> advice;
        try {
            advice = evaluate(position);
        } catch (...) {
            advice.reset(); // no advice rather than a wrong one (out of memory)
        }
        QMetaObject::invokeMethod(
            this, [this, request, advice] { Deliver(request, advice); }, Qt::QueuedConnection);
        lock.lock();
    }
}

void TAdviceWorker::Deliver(std::uint64_t request, const std::optional<Advice::TAdvice>& advice) {
    if (request == latest_)
        receiver_(advice);
}

TAdvicePanel::TAdvicePanel(QWidget* parent) : QFrame(parent) {
    worker_ = new TAdviceWorker(
        [this](const std::optional<Advice::TAdvice>& advice) { AdviceReady(advice); }, this);
    setObjectName("AdvicePanel");
    resize(PanelWidth, PanelHeight);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    TspSkinData::SetSkinRole(this, "panel");
    setToolTip("Exact odds from the cards you can see. The dealer's face-down card is not "
               "used: it counts as one of the unseen cards.");
    setAccessibleName("Advice");
    setAccessibleDescription(toolTip());

    CaptionLabel = AddLabel(this, "AdviceCaption", "framedLabel", 1, 1, PanelWidth - 2);
    CaptionLabel->setText("Advice: expected result per $1 bet");
    CaptionLabel->setAlignment(Qt::AlignCenter);
    CaptionLabel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const int inner = PanelWidth - 16;
    HitLabel = AddLabel(this, "AdviceHit", "stdLabel", 8, 22, 136);
    HoldLabel = AddLabel(this, "AdviceHold", "stdLabel", 146, 22, 136);
    DoubleDownLabel = AddLabel(this, "AdviceDoubleDown", "stdLabel", 284, 22, inner - 276);
    SplitLabel = AddLabel(this, "AdviceSplit", "stdLabel", 8, 44, 136);
    SurrenderLabel = AddLabel(this, "AdviceSurrender", "stdLabel", 146, 44, 136);
    InsuranceLabel = AddLabel(this, "AdviceInsurance", "stdLabel", 284, 44, inner - 276);
    for (QLabel* label : {SplitLabel, SurrenderLabel, InsuranceLabel})
        label->hide();
    DealerCaptionLabel = AddLabel(this, "AdviceDealerCaption", "stdLabel", 8, 44, inner);
    DealerCaptionLabel->setText("If you hold, the dealer finishes on:");
    DealerLabel = AddLabel(this, "AdviceDealer", "stdLabel", 8, 62, inner);
    hide();
}

void TAdvicePanel::ShowPosition(const std::optional<Advice::TPosition>& position) {
    if (position == asked_)
        return;
    asked_ = position;
    shownBest_.reset();
    pending_ = position.has_value();
    if (!position) {
        worker_->Cancel();
        DimValues(false);
        hide();
        return;
    }
    DimValues(true);
    worker_->Request(*position);
}

void TAdvicePanel::AdviceReady(const std::optional<Advice::TAdvice>& advice) {
    pending_ = false;
    DimValues(false);
    shownBest_ = advice ? std::optional(advice->Best) : std::nullopt;
    ShowAdvice(advice);
}

void TAdvicePanel::DimValues(bool dim) {
    for (QLabel* label : {HitLabel, HoldLabel, DoubleDownLabel, SplitLabel, SurrenderLabel,
                          InsuranceLabel, DealerLabel})
        label->setEnabled(!dim);
}

void TAdvicePanel::ShowAdvice(const std::optional<Advice::TAdvice>& advice) {
    if (!advice) {
        hide();
        return;
    }
    const auto put = [&](QLabel* label, const char* play, const std::optional<double>& value,
                         bool best) {
        label->setVisible(value.has_value());
        if (!value)
            return;
        QString text = QString(play) + ": " + QString::fromStdString(FormatAdviceValue(*value));
        if (best)
            text += "  (best)";
        // Bold only: the size is the window's, at every table size.
        QFont font;
        font.setBold(best);
        label->setFont(font);
        label->setText(text);
    };
    put(HitLabel, "Hit", advice->Hit, advice->Best == Advice::plHit);
    put(HoldLabel, "Hold", advice->Hold, advice->Best == Advice::plHold);
    put(DoubleDownLabel, "Double Down", advice->DoubleDown, advice->Best == Advice::plDoubleDown);
    put(SplitLabel, "Split", advice->Split, advice->Best == Advice::plSplit);
    put(SurrenderLabel, "Surrender", advice->Surrender, advice->Best == Advice::plSurrender);
    // Even money on a blackjack is a play (the hand has no other); insurance
    // beside a hand is a bet of its own, marked when it is worth taking.
    const bool evenMoney = advice->Insurance && !advice->Hit;
    put(InsuranceLabel, evenMoney ? "Even Money" : "Insurance", advice->Insurance,
        advice->Best == Advice::plInsurance ||
            (!evenMoney && advice->Insurance && *advice->Insurance > 0));
    DealerCaptionLabel->setVisible(!advice->Split && !advice->Surrender && !advice->Insurance);

    QString odds;
    double shortOfSeventeen = 0; // only when the stack runs out
    for (int total = 2; total < 17; ++total)
        shortOfSeventeen += advice->Dealer[total];
    if (shortOfSeventeen > 0)
        odds += "under 17 " + Percent(shortOfSeventeen) + "   ";
    for (int total = 17; total <= 21; ++total)
        odds += QString::number(total) + " " + Percent(advice->Dealer[total]) + "   ";
    odds += "bust " + Percent(advice->Dealer[0]);
    if (advice->DealerBlackjack > 0) // no hole card: the dealer's second card is still to come
        odds += "   blackjack " + Percent(advice->DealerBlackjack);
    DealerLabel->setText(odds);
    show();
    raise();
}
