#include "game/AdvicePanel.h"

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/BlackjackRound.h"
#include "game/TableSize.h"
#include "platform/SkinData.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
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

// A chance in the player's language: "12.5%", "12,5 %".
QString Percent(double chance) {
    return TAdvicePanel::tr("%1%", "a chance in per cent")
        .arg(QLocale().toString(100 * chance, 'f', 1));
}

// The expected result with the player's decimal point; the sign and the
// rounding are FormatAdviceValue's.
QString AdviceValue(double value) {
    return QString::fromStdString(FormatAdviceValue(value))
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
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
    setToolTip(tr("Exact odds from the cards you can see. The dealer's face-down card is not "
                  "used: it counts as one of the unseen cards."));
    setAccessibleName(tr("Advice", "the advice panel"));
    setAccessibleDescription(toolTip());

    CaptionLabel = AddLabel(this, "AdviceCaption", "framedLabel", 1, 1, PanelWidth - 2);
    CaptionLabel->setText(tr("Advice: expected result per $1 bet"));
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
    DealerCaptionLabel->setText(tr("If you hold, the dealer finishes on:"));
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
    const auto put = [&](QLabel* label, const QString& play, const std::optional<double>& value,
                         bool best) {
        label->setVisible(value.has_value());
        if (!value)
            return;
        const QString figure = AdviceValue(*value);
        const QString text =
            best ? tr("%1: %2  (best)", "a play, its expected result, the best of them")
                       .arg(play, figure)
                 : tr("%1: %2", "a play, then its expected result").arg(play, figure);
        // Bold only: the size is the window's, at every table size.
        QFont font;
        font.setBold(best);
        label->setFont(font);
        label->setText(text);
    };
    put(HitLabel, tr("Hit", "the play: take a card"), advice->Hit, advice->Best == Advice::plHit);
    put(HoldLabel, tr("Hold", "the play: stand, take no more cards"), advice->Hold,
        advice->Best == Advice::plHold);
    put(DoubleDownLabel, tr("Double Down", "the play"), advice->DoubleDown,
        advice->Best == Advice::plDoubleDown);
    put(SplitLabel, tr("Split", "the play: split a pair"), advice->Split,
        advice->Best == Advice::plSplit);
    put(SurrenderLabel, tr("Surrender", "the play: give up half the bet"), advice->Surrender,
        advice->Best == Advice::plSurrender);
    // Even money on a blackjack is a play (the hand has no other); insurance
    // beside a hand is a bet of its own, marked when it is worth taking.
    const bool evenMoney = advice->Insurance && !advice->Hit;
    put(InsuranceLabel,
        evenMoney ? tr("Even Money", "the play: a blackjack paid 1 to 1 against the dealer's ace")
                  : tr("Insurance", "the side bet against the dealer's blackjack"),
        advice->Insurance,
        advice->Best == Advice::plInsurance ||
            (!evenMoney && advice->Insurance && *advice->Insurance > 0));
    const bool casinoPlays = advice->Split || advice->Surrender || advice->Insurance;
    DealerCaptionLabel->setVisible(!casinoPlays);

    QStringList odds;
    double shortOfSeventeen = 0; // only when the stack runs out
    for (int total = 2; total < 17; ++total)
        shortOfSeventeen += advice->Dealer[total];
    if (shortOfSeventeen > 0)
        odds << tr("under 17 %1", "the dealer's chance to end under 17")
                    .arg(Percent(shortOfSeventeen));
    for (int total = 17; total <= 21; ++total)
        odds << tr("%1 %2", "a dealer's total, then its chance")
                    .arg(total)
                    .arg(Percent(advice->Dealer[total]));
    odds << tr("bust %1", "the dealer's chance to go over 21").arg(Percent(advice->Dealer[0]));
    if (advice->DealerBlackjack > 0) // no hole card: the dealer's second card is still to come
        odds << tr("blackjack %1", "the dealer's chance of a blackjack")
                    .arg(Percent(advice->DealerBlackjack));
    // The plays side by side at their English places when they fit (Hit,
    // Hold and Double Down on a row, the casino rules' Split, Surrender and
    // insurance on the next, where the dealer's caption is otherwise), each
    // as wide as its text asks; a longer language's that do not fit go on a
    // row more, and the dealer's chances, closer together, on two lines: the
    // panel grows upwards by the rows it needs. All in logical pixels,
    // placed through TableSize, so a table size keeps them.
    const auto logical = [this](int pixels) { return TableSize::Logical(this, pixels); };
    const QFontMetrics metrics = DealerLabel->fontMetrics();
    const int lineStep = logical(metrics.lineSpacing()) + 2;
    const int right = PanelWidth - 8;
    // The English widths: the last takes the rest of the row.
    const int englishWidths[] = {PlayWidth, PlayWidth, right - 8 - 2 * (PlayWidth + 2)};
    // A row of three from top; the height of the rows more it took.
    const auto layOutRow = [&](std::initializer_list<QLabel*> labels, int top, QLabel* kept) {
        int left = 8, row = 0, index = 0;
        for (QLabel* label : labels) {
            label->ensurePolished();
            const int width =
                std::max(englishWidths[index++],
                         logical(label->fontMetrics().horizontalAdvance(label->text())) + 2);
            const bool shown = !label->isHidden() || label == kept;
            if (shown && left > 8 && left + width > right) {
                left = 8;
                ++row;
            }
            TableSize::Place(label, left, top + row * lineStep, std::min(width, right - left), 17);
            if (shown)
                left += width + 2;
        }
        return row * lineStep;
    };
    const int playsExtra = layOutRow({HitLabel, HoldLabel, DoubleDownLabel}, 22, HitLabel);
    const int casinoExtra = casinoPlays ? layOutRow({SplitLabel, SurrenderLabel, InsuranceLabel},
                                                    44 + playsExtra, nullptr)
                                        : 0;
    const int room = logical(DealerLabel->contentsRect().width());
    QString line;
    bool fits = false;
    for (const char* gap : {"   ", "  ", " "}) {
        line = odds.join(QString::fromLatin1(gap));
        fits = logical(metrics.horizontalAdvance(line)) <= room;
        if (fits)
            break;
    }
    int lines = 1;
    if (!fits) {
        // Two lines of half the chances each, or as many as a longer
        // language's need.
        const qsizetype half = (odds.size() + 1) / 2;
        const QString first = odds.mid(0, half).join(QStringLiteral("  "));
        const QString second = odds.mid(half).join(QStringLiteral("  "));
        if (logical(std::max(metrics.horizontalAdvance(first),
                             metrics.horizontalAdvance(second))) <= room) {
            line = first + QLatin1Char('\n') + second;
            lines = 2;
        } else {
            QStringList rows{odds.front()};
            for (qsizetype i = 1; i < odds.size(); ++i) {
                const QString longer = rows.back() + QStringLiteral("  ") + odds[i];
                if (logical(metrics.horizontalAdvance(longer)) <= room)
                    rows.back() = longer;
                else
                    rows << odds[i];
            }
            line = rows.join(QLatin1Char('\n'));
            lines = static_cast<int>(rows.size());
        }
    }
    const int dealerExtra = (lines - 1) * logical(metrics.lineSpacing());
    const QRect place = TableSize::LogicalGeometry(this);
    const int bottom = place.bottom() + 1;
    const int height = PanelHeight + playsExtra + casinoExtra + dealerExtra;
    TableSize::Place(this, place.x(), bottom - height, PanelWidth, height);
    const QRect caption = TableSize::LogicalGeometry(DealerCaptionLabel);
    TableSize::Place(DealerCaptionLabel, caption.x(), 44 + playsExtra, caption.width(),
                     caption.height());
    const QRect dealer = TableSize::LogicalGeometry(DealerLabel);
    TableSize::Place(DealerLabel, dealer.x(), 62 + playsExtra + casinoExtra, dealer.width(),
                     17 + dealerExtra);
    DealerLabel->setText(line);
    show();
    raise();
}
