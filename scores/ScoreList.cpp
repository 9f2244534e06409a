/*
 * Keeps a short ranking of scores in memory and moves it to and from a text file with one section
 * per rank. Loading and submitting both insert through AddSorted, so the order holds whatever
 * order the file has. SubmitToFile chains lock, load, insert and save, while Rows and FillLines
 * only read the list for display. Positions in the list count from 0, ranks from 1.
 */
#include "scores/ScoreList.h"

#include "platform/Exceptions.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "scores/IniText.h"

#include <cstdio>

namespace {

// Reading and writing both build the section name here, so a change to it would leave ranks in
// existing files unfound.
std::string RankSection(int rank) {
    return "Rank " + std::to_string(rank);
}

// The whole file, or empty text when it is missing, unreadable, too big or
// not a file of ours (a link, a FIFO, a device).
std::string ReadWholeFile(const std::string& fileName) {
    std::string text;
    Platform::ReadRegularFile(fileName, TScores::MaxFileSize, text, Platform::TLinks::lkRefuse);
    return text;
}

} // namespace

TScores::TScores() = default;

// Equal scores keep their order of arrival: 300 put into 500, 300, 100 passes the first 300 and
// lands at position 2.
int TScores::AddSorted(std::unique_ptr<TScoreObj> entry) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Score < entry->Score) {
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), std::move(entry));
            return static_cast<int>(i);
        }
    items_.push_back(std::move(entry));
    return Count() - 1;
}

void TScores::LoadFromFile(const std::string& fileName) {
    // Forgets the entered rank too, so a load has to come before Submit, not after it.
    Clear();
    Platform::RemoveStaleTemporaryFiles(fileName);
    const TIniText ini = TIniText::Parse(ReadWholeFile(fileName));
    for (int rank = 1; rank <= MaxCount; ++rank) {
        auto entry = std::make_unique<TScoreObj>();
        entry->Score = ini.ReadInteger(RankSection(rank), "Score", 0);
        entry->Name = ini.ReadString(RankSection(rank), "Name", "");
        const int position = AddSorted(std::move(entry));
        if (position >= MaxCount)
            items_.erase(items_.begin() + position);
    }
}

std::string TScores::FileText() const {
    TIniText ini;
    for (int index = 0; index < MaxCount; ++index) {
        // A list shorter than MaxCount is padded with zero scores and empty names.
        const bool used = index < Count();
        ini.WriteString(RankSection(index + 1), "Score",
                        std::to_string(used ? Items(index).Score : 0));
        ini.WriteString(RankSection(index + 1), "Name", used ? Items(index).Name : "");
    }
    return ini.Text();
}

void TScores::SaveToFile(const std::string& fileName) const {
    // A new file replaces the old one in one step, so a failed save keeps the
    // old scores instead of losing them.
    if (!Platform::WriteFileAtomically(fileName, FileText()))
        throw EFCreateError(FormatMessage("Unable to write to %s", fileName));
}

// With 500, 400, 300, 200, 100 held, 300 gets position 3, drops the 100 and returns rank 4;
// another 100 gets position 5, is removed again and returns 0.
int TScores::Submit(int score, const std::string& name) {
    auto entry = std::make_unique<TScoreObj>();
    entry->Score = score;
    entry->Name = name;
    const int position = AddSorted(std::move(entry));
    if (position < MaxCount) {
        if (Count() > MaxCount)
            items_.erase(items_.begin() + MaxCount);
        enteredRank_ = position + 1;
    } else {
        items_.erase(items_.begin() + position);
        enteredRank_ = 0;
    }
    return enteredRank_;
}

int TScores::SubmitToFile(int score, const std::string& name, const std::string& fileName) {
    // Held until the function returns or throws, so two copies submitting in turn cannot overwrite
    // each other's result.
    const Platform::TFileLock lock(fileName);
    LoadFromFile(fileName);
    // Sets enteredRank_ before the save, so a caller catching the save's exception can still ask
    // EnteredRank.
    const int rank = Submit(score, name);
    SaveToFile(fileName);
    return rank;
}

std::string FormatScoreLine(int score, const std::string& name) {
    // Room for any 32-bit int: at most 11 characters and the terminator. Scores wider than six
    // characters widen the line and are not cut.
    char number[16];
    std::snprintf(number, sizeof number, "%6d", score);
    return std::string(number) + "  " + name;
}

void TScores::FillLines(std::vector<std::string>& lines) const {
    lines.clear();
    for (int index = 0; index < MaxCount; ++index)
        lines.push_back(index < Count() ? FormatScoreLine(Items(index).Score, Items(index).Name)
                                        : FormatScoreLine(0, ""));
}

std::vector<TScoreRow> TScores::Rows(int enteredRank) const {
    std::vector<TScoreRow> rows;
    for (int index = 0; index < MaxCount; ++index) {
        TScoreRow row;
        row.Rank = index + 1;
        row.Entered = row.Rank == enteredRank;
        if (index < Count()) {
            const TScoreObj& item = Items(index);
            // An entered result counts as filled even with score 0 and no name, so its row still
            // shows a figure.
            row.Empty = item.Score == 0 && item.Name.empty() && !row.Entered;
            if (!row.Empty) {
                row.Name = item.Name;
                row.Cash = std::to_string(item.Score);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
