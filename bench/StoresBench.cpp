// What reading the game's stores costs as they grow: the start-up's eight reads
// of Settings.ini holding n names, and loading a Topscores.scr of n sections.

#include "game/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "scores/ScoreList.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each name here adds one ReadValue to every timed pass, so a longer or shorter list changes what
// the benchmark measures.
const char* const StartupValues[] = {Settings::Skin,      Settings::DeckBack,  Settings::Deck,
                                     Settings::BackColor, Settings::BackImage, Settings::CSpeed,
                                     Settings::Sound,     Settings::LastPlayer};

void BM_SettingsStartupReads(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/Settings.ini";
    std::string text = "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\n";
    // The filler goes ahead of the Deck line: with an argument of 8 the section holds n0=1 to
    // n7=1, then Deck=Fancy.
    for (int i = 0; i < state.range(0); ++i)
        text += "n" + std::to_string(i) + "=1\n";
    text += "Deck=Fancy\n";
    Platform::WriteFileAtomically(file, text);
    for (auto _ : state) {
        // Built anew in each pass, so nothing this object holds carries over to the next; the file
        // itself is written once, before the timing.
        TmRegistry store;
        Settings::ConfigureStore(store, file);
        for (const char* name : StartupValues)
            benchmark::DoNotOptimize(store.ReadValue(name));
    }
    // Counts the file's size once per pass, however often the eight reads go through it.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SettingsStartupReads)->Arg(8)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HiScoreLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/Topscores.scr";
    std::string text;
    // With an argument of 0 no filler is written, which leaves the rank sections alone as the
    // baseline.
    for (int i = 0; i < state.range(0); ++i)
        text += "[s" + std::to_string(i) + "]\r\n";
    // Ranks count from 1, and each score equals its rank.
    for (int rank = 1; rank <= HiScoreCount; ++rank)
        text += "[Rank " + std::to_string(rank) + "]\r\nScore=" + std::to_string(rank) +
                "\r\nName=N\r\n";
    Platform::WriteFileAtomically(file, text);
    for (auto _ : state) {
        TScores list;
        list.LoadFromFile(file);
        benchmark::DoNotOptimize(list.Items(0).Score);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_HiScoreLoad)->Arg(0)->Arg(8000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
