#include "game/GameStatistics.h"

#include "game/BlackjackRound.h"
#include "game/rules/Rules.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

TRoundRecord RecordOfSettledRound(const TBlackjackRound& round, int cashBefore) {
    // The settlement's winner: after a split, surrender or even money the
    // totals alone do not say it.
    TRoundRecord record;
    switch (round.LastOutcome().Winner) {
    case Rules::TWinner::wPlayer:
        record.Result = TRoundRecord::rrWon;
        break;
    case Rules::TWinner::wDealer:
        record.Result = TRoundRecord::rrLost;
        break;
    case Rules::TWinner::wPush:
        record.Result = TRoundRecord::rrPushed;
        break;
    }
    record.CashAfter = round.Cash;
    record.CashChange = static_cast<std::int64_t>(round.Cash) - cashBefore;
    record.Blackjack = round.PlayerBlackjack;
    record.Busted = round.PlayerTotal == 0;
    record.DoubledDown = round.DoubledDown;
    return record;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? -MaxFigure : MaxFigure;
    return std::clamp(sum, -MaxFigure, MaxFigure);
}

bool TFigures::Consistent() const {
    const auto count = [](std::int64_t n) { return n >= 0 && n <= MaxFigure; };
    const auto dollars = [](std::int64_t n) { return n >= -MaxFigure && n <= MaxFigure; };
    for (std::int64_t n : {Rounds, Won, Lost, Pushed, Blackjacks, Busts, DoubleDowns, LongestStreak,
                           Streak, AdvisedPlays, BestPlays})
        if (!count(n))
            return false;
    // Each count is at most MaxFigure, so the sum cannot overflow.
    return Won + Lost + Pushed == Rounds && Blackjacks <= Rounds && Busts <= Rounds &&
           DoubleDowns <= Rounds && Streak <= LongestStreak && LongestStreak <= Won &&
           BestPlays <= AdvisedPlays && dollars(Net) && dollars(DoubleDownNet) &&
           BestCash >= TGameStatistics::StartCash && BestCash <= std::numeric_limits<int>::max();
}

namespace {

// BestCash has to begin at the starting cash; a plain TFigures would begin it at 0.
TFigures FreshFigures() {
    TFigures figures;
    figures.BestCash = TGameStatistics::StartCash;
    return figures;
}

void Count(TFigures& figures, const TRoundRecord& round) {
    // Figures that have counted as many rounds as they hold count no more, so
    // that they stay consistent: every other count is at most the rounds.
    if (figures.Rounds >= MaxFigure)
        return;
    ++figures.Rounds;
    figures.Net = SaturatingAdd(figures.Net, round.CashChange);
    switch (round.Result) {
    case TRoundRecord::rrWon:
        ++figures.Won;
        ++figures.Streak;
        figures.LongestStreak = std::max(figures.LongestStreak, figures.Streak);
        break;
    case TRoundRecord::rrLost:
        ++figures.Lost;
        figures.Streak = 0;
        break;
    case TRoundRecord::rrPushed:
        ++figures.Pushed;
        figures.Streak = 0;
        break;
    }
    figures.Blackjacks += round.Blackjack;
    figures.Busts += round.Busted;
    if (round.DoubledDown) {
        ++figures.DoubleDowns;
        figures.DoubleDownNet = SaturatingAdd(figures.DoubleDownNet, round.CashChange);
    }
    figures.BestCash = std::max<std::int64_t>(figures.BestCash, round.CashAfter);
}

// The file: a first line naming it, then one figure a line as "name value",
// then "history" and the cash after each round, "!" marking a bankruptcy.
constexpr const char* Header = "VQBlackJack statistics 1";
// The practice rounds' figures, after the history, in the same lines.
constexpr const char* PracticeSection = "practice";

using TField = std::pair<const char*, std::int64_t TFigures::*>;
// Names and order are the file format. Parse expects these lines in exactly this order, so
// renaming, moving or adding an entry makes existing files unreadable.
const TField Fields[] = {
    {"rounds", &TFigures::Rounds},
    {"won", &TFigures::Won},
    {"lost", &TFigures::Lost},
    {"pushed", &TFigures::Pushed},
    {"blackjacks", &TFigures::Blackjacks},
    {"busts", &TFigures::Busts},
    {"doubledowns", &TFigures::DoubleDowns},
    {"doubledownnet", &TFigures::DoubleDownNet},
    {"net", &TFigures::Net},
    {"bestcash", &TFigures::BestCash},
    {"longeststreak", &TFigures::LongestStreak},
    {"streak", &TFigures::Streak},
    {"advisedplays", &TFigures::AdvisedPlays},
    {"bestplays", &TFigures::BestPlays},
};

// The whole text must be the number: "12x" stops before the end and fails, as do a leading space,
// a plus sign and a value too large for T.
template <class T> bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

} // namespace

TGameStatistics::TGameStatistics()
    : game_(FreshFigures()), allTime_(FreshFigures()), practice_(FreshFigures()) {}

void TGameStatistics::RecordRound(const TRoundRecord& round) {
    Count(game_, round);
    Count(allTime_, round);
    const bool bankrupt = round.CashAfter <= 0;
    NoteUnsaved(round, bankrupt);
    history_.push_back({round.CashAfter, bankrupt});
    while (history_.size() > HistoryLength)
        history_.pop_front();
    cash_ = round.CashAfter;
    if (bankrupt) {
        game_ = FreshFigures();
        cash_ = StartCash;
    }
}

void TGameStatistics::RecordPlay(bool best) {
    for (TFigures* figures : {&game_, &allTime_, &unsaved_}) {
        if (figures->AdvisedPlays >= MaxFigure)
            continue; // as full as the file holds; the best plays are no more
        ++figures->AdvisedPlays;
        figures->BestPlays += best;
    }
}

void TGameStatistics::RecordPracticeRound(const TRoundRecord& round) {
    Count(practice_, round);
    Count(unsavedPractice_, round);
    if (unsavedPractice_.Streak == unsavedPractice_.Rounds)
        unsavedPracticeLeadingWins_ = unsavedPractice_.Streak;
    practiceCash_ = round.CashAfter <= 0 ? StartCash : round.CashAfter;
}

void TGameStatistics::RecordPracticePlay(bool best) {
    for (TFigures* figures : {&practice_, &unsavedPractice_}) {
        if (figures->AdvisedPlays >= MaxFigure)
            continue;
        ++figures->AdvisedPlays;
        figures->BestPlays += best;
    }
}

void TGameStatistics::StartNewGame() {
    game_ = FreshFigures();
    cash_ = StartCash;
}

void TGameStatistics::ResetAllTime() {
    allTime_ = FreshFigures();
    history_.clear();
    unsaved_ = {};
    unsavedHistory_.clear();
    unsavedLeadingWins_ = 0;
    practice_ = FreshFigures();
    unsavedPractice_ = {};
    unsavedPracticeLeadingWins_ = 0;
    replaceFile_ = true;
}

std::string TGameStatistics::Format() const {
    std::ostringstream out;
    out << Header << '\n';
    for (const TField& field : Fields)
        out << field.first << ' ' << allTime_.*field.second << '\n';
    out << "history";
    for (const TCashPoint& point : history_)
        out << ' ' << point.Cash << (point.Bankrupt ? "!" : "");
    out << '\n';
    if (practice_ != FreshFigures()) {
        out << PracticeSection << '\n';
        for (const TField& field : Fields)
            out << field.first << ' ' << practice_.*field.second << '\n';
    }
    return out.str();
}

namespace {

// The figures as "name value" lines, one a field in the order of Fields.
bool ParseFigures(std::istream& in, TFigures& figures) {
    std::string line;
    figures = FreshFigures();
    for (const TField& field : Fields) {
        if (!std::getline(in, line))
            return false;
        const std::string name = std::string(field.first) + ' ';
        if (line.compare(0, name.size(), name) != 0 ||
            !ParseNumber(line.substr(name.size()), figures.*field.second))
            return false;
    }
    return true;
}

} // namespace

bool TGameStatistics::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != Header)
        return false;
    TFigures figures;
    if (!ParseFigures(in, figures))
        return false;
    if (!std::getline(in, line) || line.compare(0, 7, "history") != 0)
        return false;
    std::deque<TCashPoint> history;
    std::istringstream points(line.substr(7));
    std::string token;
    while (points >> token) {
        TCashPoint point;
        if (token.back() == '!') {
            point.Bankrupt = true;
            token.pop_back();
        }
        if (!ParseNumber(token, point.Cash) || history.size() == HistoryLength ||
            point.Bankrupt != (point.Cash <= 0))
            return false;
        history.push_back(point);
    }
    TFigures practice = FreshFigures();
    bool sectionRead = false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // Only the practice section may follow, once, then blank lines.
        if (line != PracticeSection || sectionRead || !ParseFigures(in, practice))
            return false;
        sectionRead = true;
    }
    if (!figures.Consistent() || !practice.Consistent())
        return false;
    allTime_ = figures;
    history_ = std::move(history);
    practice_ = practice;
    return true;
}

bool TGameStatistics::LoadFromFile(const std::string& path) {
    // Like the other files the game keeps for itself, a link, FIFO or device
    // under its name is no statistics file: refused unopened, never waited on.
    std::string text;
    const Platform::TFileRead found = Platform::ReadRegularFile(
        path, static_cast<std::size_t>(MaxFileSize), text, Platform::TLinks::lkRefuse);
    if (found == Platform::TFileRead::frMissing) {
        allTime_ = practice_ = FreshFigures();
        history_.clear();
        return true;
    }
    const bool read = found == Platform::TFileRead::frRead && Parse(text);
    if (!read) {
        allTime_ = practice_ = FreshFigures();
        history_.clear();
    }
    return read;
}

void TGameStatistics::NoteUnsaved(const TRoundRecord& round, bool bankrupt) {
    Count(unsaved_, round);
    if (unsaved_.Streak == unsaved_.Rounds)
        unsavedLeadingWins_ = unsaved_.Streak;
    unsavedHistory_.push_back({round.CashAfter, bankrupt});
    while (unsavedHistory_.size() > HistoryLength)
        unsavedHistory_.pop_front();
}

namespace {

// The file's figures followed by the rounds of unsaved, of which leadingWins
// came before its first loss or push.
TFigures MergedFigures(const TFigures& file, const TFigures& unsaved, std::int64_t leadingWins) {
    TFigures merged = file;
    for (auto field :
         {&TFigures::Rounds, &TFigures::Won, &TFigures::Lost, &TFigures::Pushed,
          &TFigures::Blackjacks, &TFigures::Busts, &TFigures::DoubleDowns, &TFigures::DoubleDownNet,
          &TFigures::Net, &TFigures::AdvisedPlays, &TFigures::BestPlays})
        merged.*field = SaturatingAdd(file.*field, unsaved.*field);
    merged.BestCash = std::max(file.BestCash, unsaved.BestCash);
    // The file's streak goes on through the unsaved rounds' first wins.
    const bool unbroken = unsaved.Streak == unsaved.Rounds;
    merged.Streak = unbroken ? SaturatingAdd(file.Streak, unsaved.Streak) : unsaved.Streak;
    merged.LongestStreak = std::max({file.LongestStreak, unsaved.LongestStreak, merged.Streak,
                                     SaturatingAdd(file.Streak, leadingWins)});
    // A file as full as its figures go stops counting, as the counters do,
    // rather than holding figures its next load would take for damage.
    return merged.Consistent() ? merged : file;
}

} // namespace

bool TGameStatistics::MergeFile(const std::string& file) {
    TGameStatistics saved;
    if (!saved.Parse(file))
        return false;
    allTime_ = MergedFigures(saved.allTime_, unsaved_, unsavedLeadingWins_);
    practice_ = MergedFigures(saved.practice_, unsavedPractice_, unsavedPracticeLeadingWins_);
    history_ = std::move(saved.history_);
    history_.insert(history_.end(), unsavedHistory_.begin(), unsavedHistory_.end());
    while (history_.size() > HistoryLength)
        history_.pop_front();
    return true;
}

bool TGameStatistics::SaveToFile(const std::string& path) {
    const Platform::TFileLock lock(path);
    if (!replaceFile_) {
        std::string text;
        const auto read =
            Platform::ReadRegularFile(path, MaxFileSize, text, Platform::TLinks::lkRefuse);
        // No file: the player may have removed it to start afresh.
        if (read == Platform::TFileRead::frMissing)
            MergeFile(TGameStatistics().Format());
        else if (read == Platform::TFileRead::frRead)
            MergeFile(text);
    }
    if (!Platform::WriteFileAtomically(path, Format()))
        return false; // the unsaved rounds wait for the next save
    unsaved_ = {};
    unsavedHistory_.clear();
    unsavedLeadingWins_ = 0;
    unsavedPractice_ = {};
    unsavedPracticeLeadingWins_ = 0;
    replaceFile_ = false;
    return true;
}
