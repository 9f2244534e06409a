#pragma once
// The player's figures: for the game since the last bankruptcy (or the start)
// and for all time on this machine, with the cash after each of the last 200
// rounds, and apart from them the all-time figures of the practice rounds
// (Play > Practice Mode, on a bankroll of their own). The all-time figures and the cash history
// live in a file of their own beside the hi-score list, written whole or not at all, and shared by
// every copy of the game running: a save adds this copy's rounds to the file.

#include <cstdint>
#include <deque>
#include <string>

class TBlackjackRound;

// What one settled round did for the statistics.
struct TRoundRecord {
    enum TResult { rrWon, rrLost, rrPushed };
    TResult Result = rrPushed;
    std::int64_t CashChange = 0; // in dollars; a double down lost from the top of the
                                 // cash's range is more than an int holds
    int CashAfter = 0;           // before a bankruptcy starts the game anew
    bool Blackjack = false;      // the player's
    bool Busted = false;         // the player's
    bool DoubledDown = false;
};

// Read from the round at the end of its settlement, before a bankruptcy
// resets the bankroll; cashBefore is the cash the round started with.
TRoundRecord RecordOfSettledRound(const TBlackjackRound& round, int cashBefore);

// The figures a statistics file may hold: counts from 0 to MaxFigure, dollar
// sums within MaxFigure either way. Far beyond any play, and small enough that
// adding three of them, or negating one, stays within 64 bits.
constexpr std::int64_t MaxFigure = 1'000'000'000'000'000'000;

// a + b kept within -MaxFigure .. MaxFigure, for any two values: the figures
// stop at their bounds instead of wrapping round.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

struct TFigures {
    std::int64_t Rounds = 0;
    std::int64_t Won = 0;
    std::int64_t Lost = 0;
    std::int64_t Pushed = 0;
    std::int64_t Blackjacks = 0;
    std::int64_t Busts = 0;
    std::int64_t DoubleDowns = 0;
    std::int64_t DoubleDownNet = 0; // dollars won less dollars lost on doubled rounds
    std::int64_t Net = 0;           // dollars
    std::int64_t BestCash = 0;      // the most cash after a round, or at the start
    std::int64_t LongestStreak = 0; // rounds won in a row; a loss or a push ends a streak
    std::int64_t Streak = 0;        // the streak going on now
    std::int64_t AdvisedPlays = 0;  // plays made while the advice was shown
    std::int64_t BestPlays = 0;     // of those, the ones it marked best

    bool operator==(const TFigures&) const = default;

    // What counted rounds always give: every count within 0 .. MaxFigure and
    // the dollars within MaxFigure either way; won, lost and pushed add up to
    // the rounds; blackjacks, busts and double downs are rounds; a streak is
    // no longer than the longest and that no longer than the rounds won; the
    // best plays are advised plays; the best cash is at least the starting
    // cash and no more than the cash can be.
    bool Consistent() const;
};

struct TCashPoint {
    int Cash = 0;
    bool Bankrupt = false; // the round that ended a game

    bool operator==(const TCashPoint&) const = default;
};

class TGameStatistics {
public:
    static constexpr int StartCash = 100;
    static constexpr std::size_t HistoryLength = 200;
    // A statistics file is a few kilobytes; anything much bigger is not one.
    static constexpr std::int64_t MaxFileSize = 64 * 1024;

    TGameStatistics();

    void RecordRound(const TRoundRecord& round);
    // A play made while the advice was shown; best: the one it marked best.
    void RecordPlay(bool best);
    // A practice round and a decision the trainer judged in one, counted
    // apart: in Practice() alone, never in the game's or the all-time figures
    // nor the cash history.
    void RecordPracticeRound(const TRoundRecord& round);
    void RecordPracticePlay(bool best);
    // The practice bankroll starts afresh (at the starting cash).
    void StartPracticeGame() { practiceCash_ = StartCash; }
    // All-time figures and cash history start afresh; the current game's stay.
    void ResetAllTime();
    // The player gave up the game: its figures start afresh, as after a
    // bankruptcy, with the starting cash; the all-time figures stay.
    void StartNewGame();

    const TFigures& Game() const { return game_; }
    const TFigures& AllTime() const { return allTime_; }
    const std::deque<TCashPoint>& History() const { return history_; }
    const TFigures& Practice() const { return practice_; }
    // The cash the next round starts with, and the next practice round.
    int Cash() const { return cash_; }
    int PracticeCash() const { return practiceCash_; }

    // The all-time figures and the history as the file holds them, and back.
    // Parse leaves everything as it was and returns false on anything that is
    // not such a text, or holds figures no play gives (see Consistent; a cash
    // point is marked as a bankruptcy exactly when it is 0 or less). The
    // practice figures follow the history as a section of their own, written
    // only once a practice round or play has been counted, so that a file of
    // a player who never practised keeps the first layout; a file without the
    // section reads with fresh practice figures.
    std::string Format() const;
    bool Parse(const std::string& text);

    // Reads the file: true when it is missing (fresh figures) or read; false
    // when it is damaged, too big, unreadable, or not a file of ours (a link,
    // a FIFO, a device: never opened as one), leaving fresh figures.
    bool LoadFromFile(const std::string& path);
    // Writes the file whole or not at all; false when it cannot be written.
    // Another copy of the game may have saved since this one loaded: under the
    // file's lock (Platform::TFileLock) the file is read again and this copy's
    // rounds since its last save are added to what it holds (MergeFile), so
    // that neither copy's rounds are lost. After ResetAllTime the next save
    // writes the fresh figures over the file instead; a file that cannot be
    // read or is damaged is written over too.
    bool SaveToFile(const std::string& path);

    // What a save adds to the file: the all-time figures of the rounds and
    // plays since the last save (or the start) counted from zero, and their
    // cash history.
    const TFigures& Unsaved() const { return unsaved_; }
    const std::deque<TCashPoint>& UnsavedHistory() const { return unsavedHistory_; }
    // The all-time figures and the history become those of file, a text as
    // Format gives, with the unsaved rounds counted after its own. False, and
    // nothing changed, when file is not such a text.
    bool MergeFile(const std::string& file);

private:
    void NoteUnsaved(const TRoundRecord& round, bool bankrupt);

    TFigures game_;
    TFigures allTime_;
    std::deque<TCashPoint> history_;
    int cash_ = StartCash;
    TFigures unsaved_{};
    std::deque<TCashPoint> unsavedHistory_;
    TFigures practice_;
    TFigures unsavedPractice_{};
    std::int64_t unsavedPracticeLeadingWins_ = 0;
    int practiceCash_ = StartCash;
    std::int64_t unsavedLeadingWins_ =
        0;                     // the unsaved rounds' wins before their first loss or push
    bool replaceFile_ = false; // the all-time figures were reset since the last save
};
