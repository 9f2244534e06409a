// What the trainer costs the command it runs in: the values and verdict of one
// decision from a full stack (the slowest opening, two aces against a 2), and
// the drill's closest calls, worked out once at the first drill for a deck size.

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

} // namespace

BENCHMARK_MAIN();
