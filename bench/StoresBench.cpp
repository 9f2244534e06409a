// What reading the game's stores costs as they grow: the start-up's eight reads
// of Settings.ini holding n names, loading a Topscores.scr of n sections, and
// the save of a decisions file of n decisions that each round and each drill
// answer makes (read again under the lock, one decision added, written whole).

#include "game/DecisionLog.h"
#include "game/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "scores/ScoreList.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const StartupValues[] = {Settings::Skin,      Settings::DeckBack,  Settings::Deck,
                                     Settings::BackColor, Settings::BackImage, Settings::CSpeed,
                                     Settings::Sound,     Settings::LastPlayer};

// The file is written once, before the timed loop. Each pass builds a new TmRegistry, so the time
// covers setting up the store as well as the eight lookups.
void BM_SettingsStartupReads(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/Settings.ini";
    std::string text = "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\n";
    for (int i = 0; i < state.range(0); ++i)
        text += "n" + std::to_string(i) + "=1\n";
    // Comes after the n filler names, so a reader going from the top passes all of them first:
    // with 8, n0 to n7 and then this line.
    text += "Deck=Fancy\n";
    Platform::WriteFileAtomically(file, text);
    for (auto _ : state) {
        TmRegistry store;
        Settings::ConfigureStore(store, file);
        for (const char* name : StartupValues)
            benchmark::DoNotOptimize(store.ReadValue(name));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SettingsStartupReads)->Arg(8)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HiScoreLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/Topscores.scr";
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += "[s" + std::to_string(i) + "]\r\n";
    // The rank sections follow the filler ones; with an argument of 0 they are the whole file,
    // which gives the cost without filler.
    for (int rank = 1; rank <= HiScoreCount; ++rank)
        text += "[Rank " + std::to_string(rank) + "]\r\nScore=" + std::to_string(rank) +
                "\r\nName=N\r\n";
    Platform::WriteFileAtomically(file, text);
    for (auto _ : state) {
        // A new list each pass, so no load starts with the entries of the one before.
        TScores list;
        list.LoadFromFile(file);
        benchmark::DoNotOptimize(list.Items(0).Score);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_HiScoreLoad)->Arg(0)->Arg(8000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_DecisionsSave(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/Decisions.txt";
    const TDecision decision{{Trainer::TPositionKey::pkHard, 16, 10},
                             Trainer::TPlayKind::pkHold,
                             Trainer::TPlayKind::pkHit,
                             423};
    // The log and its file outlive the passes and are not reset: the argument sets only how many
    // decisions are recorded before timing, and each pass records one more.
    TDecisionLog log;
    for (int i = 0; i < state.range(0); ++i)
        log.Record(decision);
    // Untimed: puts the first n decisions on disk, so the first timed save already meets an
    // existing file.
    log.SaveToFile(file);
    for (auto _ : state) {
        log.Record(decision);
        benchmark::DoNotOptimize(log.SaveToFile(file));
    }
}
BENCHMARK(BM_DecisionsSave)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

// The main this supplies makes no Qt application object, so benchmarks added here must not need
// one.
BENCHMARK_MAIN();
