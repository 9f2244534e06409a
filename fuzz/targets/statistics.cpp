// The statistics file. Whatever the load takes holds figures some play could
// give: counts never negative, won, lost and pushed adding up to the rounds,
// streaks within the rounds won, best plays within the advised ones, a best
// cash the cash can reach, and every history point marked as a bankruptcy
// exactly when nothing was left. Written and read back, it gives the same
// figures and history; and rounds and plays counted on top of it, however big,
// still give a file that reads back; so do the practice figures after the
// history.

#include "fuzz/FuzzSupport.h"

#include "game/GameStatistics.h"

#include <climits>

namespace {

void CheckFigures(const TFigures& f, const char* what) {
    const std::int64_t counts[] = {f.Rounds,     f.Won,          f.Lost,        f.Pushed,
                                   f.Blackjacks, f.Busts,        f.DoubleDowns, f.LongestStreak,
                                   f.Streak,     f.AdvisedPlays, f.BestPlays};
    for (std::int64_t n : counts)
        FUZZ_CHECK(n >= 0 && n <= MaxFigure, std::string(what) + ": a count " + std::to_string(n));
    // Each count is at most MaxFigure, so these sums are exact.
    FUZZ_CHECK(f.Won + f.Lost + f.Pushed == f.Rounds, what);
    FUZZ_CHECK(f.Blackjacks <= f.Rounds && f.Busts <= f.Rounds && f.DoubleDowns <= f.Rounds, what);
    FUZZ_CHECK(f.Streak <= f.LongestStreak && f.LongestStreak <= f.Won, what);
    FUZZ_CHECK(f.BestPlays <= f.AdvisedPlays, what);
    FUZZ_CHECK(f.Net >= -MaxFigure && f.Net <= MaxFigure, what);
    FUZZ_CHECK(f.DoubleDownNet >= -MaxFigure && f.DoubleDownNet <= MaxFigure, what);
    FUZZ_CHECK(f.BestCash >= TGameStatistics::StartCash && f.BestCash <= INT_MAX, what);
}

void CheckHistory(const TGameStatistics& statistics, const char* what) {
    FUZZ_CHECK(statistics.History().size() <= TGameStatistics::HistoryLength, what);
    for (const TCashPoint& point : statistics.History())
        FUZZ_CHECK(point.Bankrupt == (point.Cash <= 0), what);
}

void CheckReadsBack(const TGameStatistics& statistics, const char* what) {
    TGameStatistics back;
    FUZZ_CHECK(back.Parse(statistics.Format()),
               std::string(what) + ": refused\n" + statistics.Format());
    FUZZ_CHECK(back.AllTime() == statistics.AllTime(), what);
    FUZZ_CHECK(back.History() == statistics.History(), what);
    FUZZ_CHECK(back.Practice() == statistics.Practice(), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const std::string file = Fuzz::ScratchDir() + "/Statistics.txt";
    Fuzz::WriteFile(file, bytes);
    TGameStatistics statistics;
    const bool read = statistics.LoadFromFile(file);
    TGameStatistics parsed;
    FUZZ_CHECK(parsed.Parse(bytes.toStdString()) == read ||
                   size > static_cast<std::size_t>(TGameStatistics::MaxFileSize),
               "the load and the text read differ");
    if (!read) {
        FUZZ_CHECK(statistics.AllTime() == TGameStatistics().AllTime(), "not fresh figures");
        FUZZ_CHECK(statistics.History().empty(), "a history kept from a damaged file");
    }
    CheckFigures(statistics.AllTime(), "read");
    CheckFigures(statistics.Practice(), "read, practice");
    CheckHistory(statistics, "read");
    CheckReadsBack(statistics, "written and read back");

    // Rounds at the ends of the cash's range, and plays, counted on top.
    const TRoundRecord rounds[] = {
        {TRoundRecord::rrWon, 2LL * INT_MAX, INT_MAX, true, false, true},
        {TRoundRecord::rrLost, -2LL * INT_MAX, -INT_MAX, false, true, true},
        {TRoundRecord::rrPushed, 0, 100},
    };
    Fuzz::TInputCursor cursor(data, size);
    for (int i = 0; i < 4; ++i) {
        statistics.RecordRound(rounds[cursor.U8() % 3]);
        statistics.RecordPlay(cursor.U8() & 1);
        statistics.RecordPracticeRound(rounds[cursor.U8() % 3]);
        statistics.RecordPracticePlay(cursor.U8() & 1);
    }
    CheckFigures(statistics.AllTime(), "counted on");
    CheckFigures(statistics.Practice(), "counted on, practice");
    CheckFigures(statistics.Game(), "the game's");
    CheckHistory(statistics, "counted on");
    CheckReadsBack(statistics, "counted on, written and read back");
    return 0;
}
