// What the trainer costs the command it runs in: the values and verdict of one
// decision from a full stack (the slowest opening, two aces against a 2), and
// the drill's closest calls, worked out once at the first drill of a rule set
// and shoe (on a thread of the main window's: they take longer than a frame).

#include "game/Trainer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TrainerJudgeDecision(benchmark::State& state) {
    const Advice::TPosition position =
        Trainer::DrillPosition({1, 1, 2}, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto advice = Advice::Evaluate(position);
        benchmark::DoNotOptimize(
            Trainer::Judge(Trainer::ValuesOf(*advice), Trainer::TPlayKind::pkHold));
    }
}
BENCHMARK(BM_TrainerJudgeDecision)->Arg(52)->Arg(104)->Unit(benchmark::kMillisecond);

void BM_TrainerClosestPlays(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Trainer::ClosestPlays(static_cast<int>(state.range(0)), 10));
}
BENCHMARK(BM_TrainerClosestPlays)->Arg(52)->Arg(104)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same on the named tables' shoes, under their rules (a split and a
// surrender among the values): the drill's pool of a rule set.
void BM_TrainerClosestPlaysOnRules(benchmark::State& state) {
    const Rules::TRules rules = Rules::RulesOf(static_cast<Rules::TRulePreset>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Trainer::ClosestPlays(52 * rules.Decks, 10, rules));
}
BENCHMARK(BM_TrainerClosestPlaysOnRules)
    ->Arg(static_cast<int>(Rules::TRulePreset::rpSixDeckShoe))
    ->Arg(static_cast<int>(Rules::TRulePreset::rpEightDeckH17))
    ->Arg(static_cast<int>(Rules::TRulePreset::rpEuropean))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
