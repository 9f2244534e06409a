#pragma once
// The list of the best results: a player's name and the cash he ended with, in
// descending order, HiScoreCount ranks, stored in the hi-score file.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The number of ranks the game keeps.
constexpr int HiScoreCount = 5;

// The longest name the player-name field takes (its edit's maximum length, in
// UTF-16 code units), and the most bytes such a name takes as UTF-8 text: three
// per code unit (a character of four bytes takes two units).
constexpr int MaxPlayerNameLength = 32767;
constexpr std::size_t MaxPlayerNameBytes = 3 * static_cast<std::size_t>(MaxPlayerNameLength);

struct TScoreObj {
    std::string Name;
    int Score = 0;
};

// One rank as the Hi Scores window shows it. The file keeps a rank without an
// entry as score 0 with no name; such a rank shows its number alone.
struct TScoreRow {
    int Rank = 0;
    bool Empty = true;
    std::string Name;
    // The score in decimal; empty for an empty rank.
    std::string Cash;
    // The result the last submission entered.
    bool Entered = false;
};

// Owns its entries: an entry removed from the list is freed.
class TScores {
public:
    TScores();

    int MaxCount = HiScoreCount;

    int Count() const { return static_cast<int>(items_.size()); }
    const TScoreObj& Items(int index) const { return *items_.at(static_cast<size_t>(index)); }
    void Clear() {
        items_.clear();
        enteredRank_ = 0;
    }

    // Inserts the entry in front of the first one with a strictly smaller score
    // (so below every equal score) and returns its 0-based position.
    int AddSorted(std::unique_ptr<TScoreObj> entry);

    // Replaces the list with the file's MaxCount ranks. A missing or
    // unreadable file, anything but a regular file, a file bigger than any the
    // game writes (MaxFileSize), a missing rank or key and a score that is not
    // a number read as score 0 and an empty name. Removes temporary files a
    // save that died left beside the file.
    void LoadFromFile(const std::string& fileName);
    // Five ranks with names of the longest kind, with room for hand edits.
    static constexpr std::size_t MaxFileSize = HiScoreCount * (MaxPlayerNameBytes + 64) + 64 * 1024;
    // Writes all MaxCount ranks, whole or not at all; raises EFCreateError
    // "Unable to write to <file>" when the file cannot be written.
    void SaveToFile(const std::string& fileName) const;
    // The file's text: "[Rank n]", "Score=", "Name=" for every rank, CRLF lines.
    std::string FileText() const;

    // Enters a result; returns its 1-based rank, or 0 when it does not beat
    // the lowest of the full list.
    int Submit(int score, const std::string& name);
    // The rank the last Submit gave, until the list is loaded again: 0 when
    // that result did not enter or nothing was submitted since.
    int EnteredRank() const { return enteredRank_; }
    // Enters a result into the list as the file holds it now, which another
    // copy of the game may have changed since it was loaded, and writes the
    // file; the file's lock (Platform::TFileLock) is held from the reading to
    // the writing. The list is then the merged one, also when the writing
    // raises EFCreateError as SaveToFile does. Returns Submit's rank.
    int SubmitToFile(int score, const std::string& name, const std::string& fileName);

    // One line per rank: the score right-aligned in 6 characters, two blanks,
    // the name.
    void FillLines(std::vector<std::string>& lines) const;
    // The MaxCount ranks for the window, enteredRank (1-based; 0: none)
    // marked. Score 0 with no name is an empty rank, unless it is the entered
    // result.
    std::vector<TScoreRow> Rows(int enteredRank) const;

private:
    std::vector<std::unique_ptr<TScoreObj>> items_;
    int enteredRank_ = 0;
};

// "%6d  %s".
std::string FormatScoreLine(int score, const std::string& name);
