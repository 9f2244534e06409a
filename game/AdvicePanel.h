#pragma once
// The advice during the player's turn: the exact value of each play open now
// in units of the bet, the best one marked, and the dealer's chances of each
// finishing total if the player holds. It lies on the table below the
// player's cards and works only from what the player can see. The values are
// worked out on a thread of their own and shown when ready, so the advice
// never holds up a command or a frame.

#include "game/advice/Advice.h"

#include <QFrame>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QLabel;
class TBlackjackRound;
class TCardDeck;

// What the player sees during the turn or the insurance question: every card
// dealt since the shoe was last shuffled except the dealer's face-down card is
// known; the rest is unseen. The position is the hand being played (after a
// split the active hand, its place among the hands, split aces) on the rules
// the round plays by, with the dealer's up card wherever the deal put it (no
// hole card: the first). Nothing outside the player's turn and the question.
std::optional<Advice::TPosition> SeenPosition(const TBlackjackRound& round, const TCardDeck& deck);

// A value in units of the bet as the panel shows it: "+0.12", "-1.05"; one
// that rounds to zero is "+0.00", never "-0.00".
std::string FormatAdviceValue(double value);

// Works out the advice for the latest position asked for, on a thread of
// its own started at the first request. A request still waiting when a newer
// one comes is never worked out; each result comes back through the event loop
// of this object's thread, and one for a position that is no longer the
// latest (or after Cancel) is dropped. Destroying it waits for the position
// under way, if any.
class TAdviceWorker : public QObject {
public:
    using TEvaluator = std::function<std::optional<Advice::TAdvice>(const Advice::TPosition&)>;
    using TReceiver = std::function<void(const std::optional<Advice::TAdvice>&)>;

    TAdviceWorker(TReceiver receiver, QObject* parent = nullptr);
    ~TAdviceWorker() override;

    void Request(const Advice::TPosition& position);
    void Cancel();
    // What works the values out (Advice::Evaluate unless replaced, as tests do
    // to hold a result back); it runs on the worker's thread.
    void SetEvaluator(TEvaluator evaluator);

private:
    void Run();
    void Deliver(std::uint64_t request, const std::optional<Advice::TAdvice>& advice);

    const TReceiver receiver_;
    std::uint64_t latest_ = 0; // the request whose result is wanted; this object's thread only
    std::mutex mutex_;         // guards what follows
    std::condition_variable wake_;
    std::optional<Advice::TPosition> waiting_;
    std::uint64_t waitingRequest_ = 0;
    TEvaluator evaluator_;
    bool stop_ = false;
    std::thread thread_;
};

class TAdvicePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 460;
    // A play's label, wider only for a longer text.
    static constexpr int PlayWidth = 136;
    static constexpr int PanelHeight = 86;

    explicit TAdvicePanel(QWidget* parent = nullptr);

    // The advice for this position, shown when it is worked out; meanwhile the
    // values of the position before are dimmed (a panel not yet shown waits
    // hidden). Nothing hides the panel at once. The same position again
    // changes nothing.
    void ShowPosition(const std::optional<Advice::TPosition>& position);
    // The play the values shown mark best, if they are those of the position
    // last asked for.
    std::optional<Advice::TPlay> ShownBest() const { return shownBest_; }
    // Whether the values for the position last asked for are still to come.
    bool AdvicePending() const { return pending_; }
    TAdviceWorker& Worker() { return *worker_; }

    // Shows the values, or hides the panel for nothing.
    void ShowAdvice(const std::optional<Advice::TAdvice>& advice);

    QLabel* CaptionLabel = nullptr;
    QLabel* HitLabel = nullptr;
    QLabel* HoldLabel = nullptr;
    QLabel* DoubleDownLabel = nullptr;
    // The plays other rule sets open, on the line of the dealer's caption,
    // which gives way to them.
    QLabel* SplitLabel = nullptr;
    QLabel* SurrenderLabel = nullptr;
    QLabel* InsuranceLabel = nullptr;
    QLabel* DealerCaptionLabel = nullptr;
    QLabel* DealerLabel = nullptr;

private:
    void AdviceReady(const std::optional<Advice::TAdvice>& advice);
    void DimValues(bool dim);

    TAdviceWorker* worker_; // a child
    std::optional<Advice::TPosition> asked_;
    std::optional<Advice::TPlay> shownBest_;
    bool pending_ = false;
};
