#pragma once
// The player's decisions, as the trainer judged them: the position, the play
// made, the best play and what the choice cost in expected value. They live
// in a file of their own beside the statistics ("Decisions.txt"), the last
// MaxDecisions of them, written whole or not at all and shared by every copy
// of the game running: a save adds this copy's decisions to the file's under
// its lock (platform/FileLock). A damaged line is skipped, not the file.

#include "game/Trainer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// One decision. A best play costs nothing.
struct TDecision {
    Trainer::TPositionKey Key;
    Trainer::TPlayKind Made = Trainer::TPlayKind::pkHold;
    Trainer::TPlayKind Best = Trainer::TPlayKind::pkHold;
    int CostBasisPoints = 0; // ten-thousandths of the bet: 0 .. MaxCost

    static constexpr int CostScale = 10000;       // basis points per bet
    static constexpr int MaxCost = 4 * CostScale; // no play costs more than 4 bets

    bool BestMade() const { return Made == Best; }
    double Cost() const { return static_cast<double>(CostBasisPoints) / CostScale; }
    bool operator==(const TDecision&) const = default;
};

// The decision of a verdict in a position.
TDecision DecisionOf(const Trainer::TPositionKey& key, const Trainer::TVerdict& verdict);

// The share of best plays and the expected value lost per decision over one
// block of decisions, oldest block first.
struct TAccuracyPoint {
    int Decisions = 0;
    double BestShare = 0;       // 0 .. 1
    double CostPerDecision = 0; // in units of the bet

    bool operator==(const TAccuracyPoint&) const = default;
};

// A position the player missed: how often, and what it cost in all, in bets.
struct TMissedPosition {
    Trainer::TPositionKey Key;
    int Times = 0;
    double Cost = 0;
};

class TDecisionLog {
public:
    static constexpr std::size_t MaxDecisions = 5000;
    // The longest line is 17 bytes: a larger file is not one of ours.
    static constexpr std::int64_t MaxFileSize = 256 * 1024;
    static constexpr int BlockSize = 50;

    void Record(const TDecision& decision);
    const std::deque<TDecision>& Decisions() const { return decisions_; }
    const std::deque<TDecision>& Unsaved() const { return unsaved_; }

    // The decisions per BlockSize, the last block as far as it goes.
    std::vector<TAccuracyPoint> Accuracy() const;
    // The positions missed most often (then at the most cost), at most count.
    std::vector<TMissedPosition> MostMissed(std::size_t count) const;

    // The file's text, and back. Parse takes every line that is a decision
    // and skips the rest; false, and nothing changed, when the text is not a
    // decisions file at all (its first line is not ours).
    struct TParsed {
        bool Read = false;
        int Skipped = 0; // damaged lines
    };
    std::string Format() const;
    TParsed Parse(const std::string& text);

    // Reads the file: missing gives no decisions; one too big, unreadable, or
    // not a file of ours (a link, a FIFO, a device: never opened) is refused,
    // leaving none.
    struct TLoaded {
        bool Refused = false;
        int Skipped = 0;
    };
    TLoaded LoadFromFile(const std::string& path);
    // Under the file's lock reads it again, adds this copy's decisions since
    // the last save to the ones it holds (a file refused is written over),
    // keeps the last MaxDecisions and writes it whole. False when it cannot
    // be written: the unsaved decisions wait for the next save.
    bool SaveToFile(const std::string& path);

private:
    std::deque<TDecision> decisions_;
    std::deque<TDecision> unsaved_;
};
