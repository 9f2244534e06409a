// The time the advice takes for one position, on two full decks (104 unseen
// cards): every opening hand against every up card, then the slowest of them
// alone. The finishing sets of the dealer are found once per process, before
// the timing starts.

#include "game/advice/Advice.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

Advice::TPosition Opening(int first, int second, int up) {
    Advice::TPosition position;
    position.Unseen = Advice::FullDeck(104);
    position.PlayerTotal = first + second;
    position.PlayerHasAce = first == 1 || second == 1;
    position.DealerUpPoints = up;
    position.CanDoubleDown = true;
    return position;
}

// Every opening pair and up card, timed one by one; reports the slowest.
void BM_AdviceEveryOpening(benchmark::State& state) {
    Advice::Evaluate(Opening(10, 10, 10)); // finds the dealer's finishing sets
    double worst = 0;
    for (auto _ : state) {
        for (int a = 1; a <= 10; ++a)
            for (int b = a; b <= 10; ++b)
                for (int up = 1; up <= 10; ++up) {
                    const auto start = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(Advice::Evaluate(Opening(a, b, up)));
                    const std::chrono::duration<double, std::milli> took =
                        std::chrono::steady_clock::now() - start;
                    if (took.count() > worst)
                        worst = took.count();
                }
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_AdviceEveryOpening)->Unit(benchmark::kMillisecond)->Iterations(2);

// The slowest position: two aces (2, every card can be drawn) against a 2 up.
void BM_AdviceWorstHand(benchmark::State& state) {
    Advice::Evaluate(Opening(10, 10, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(Advice::Evaluate(Opening(1, 1, state.range(0))));
}
BENCHMARK(BM_AdviceWorstHand)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
