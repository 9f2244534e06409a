// The time the advice takes for one position: the first one in a process
// (which also finds the dealer's finishing sets), every opening hand against
// every up card on two full decks (104 unseen cards), the slowest of them
// alone, the short stacks of two decks that took longest, and a sweep of
// short stacks with few tens, where the player and the dealer draw most.
// On the other rule sets: the worst positions, a pair of aces on eight decks
// with resplits to four hands, every opening of every named table, shoes run
// down to their cut card, and short single-deck stacks.

#include "game/advice/Advice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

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

template <class TCall> double Milliseconds(TCall call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double firstCallMs = 0;      // timed in main, before any benchmark
double firstRulesCallMs = 0; // the same on eight decks with a dealer who stands on soft 17

void BM_AdviceFirstCall(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(firstCallMs);
    state.counters["first_ms"] = firstCallMs;
    state.counters["first_rules_ms"] = firstRulesCallMs;
}
BENCHMARK(BM_AdviceFirstCall)->Iterations(1);

// Every opening pair and up card, timed one by one; reports the slowest.
void BM_AdviceEveryOpening(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        for (int a = 1; a <= 10; ++a)
            for (int b = a; b <= 10; ++b)
                for (int up = 1; up <= 10; ++up) {
                    const double took = Milliseconds(
                        [&] { benchmark::DoNotOptimize(Advice::Evaluate(Opening(a, b, up))); });
                    worst = std::max(worst, took);
                }
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_AdviceEveryOpening)->Unit(benchmark::kMillisecond)->Iterations(2);

// The slowest full-deck position: two aces (2, every card can be drawn)
// against an ace or a 2 up.
void BM_AdviceWorstHand(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Advice::Evaluate(Opening(1, 1, state.range(0))));
}
BENCHMARK(BM_AdviceWorstHand)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Short stacks of two decks that once took longest: aces, twos ... tens unseen.
struct TShortStack {
    Advice::TCounts unseen;
    int total;
    bool ace;
    int up;
};
const TShortStack ShortStacks[] = {
    {{6, 3, 3, 4, 3, 2, 4, 8, 1, 2}, 2, true, 2},   // two aces against a 2, 36 unseen
    {{3, 6, 5, 5, 4, 3, 4, 3, 4, 1}, 2, true, 3},   // two aces against a 3, 38 unseen
    {{6, 5, 4, 3, 4, 2, 3, 2, 1, 1}, 4, true, 2},   // ace and 3 against a 2, 31 unseen
    {{2, 4, 4, 3, 4, 4, 4, 4, 4, 6}, 12, false, 1}, // 12 against an ace, 39 unseen
    {{6, 7, 7, 7, 7, 5, 0, 0, 0, 0}, 2, true, 2},   // two aces against a 2, nothing above 6
};

void BM_AdviceShortStack(benchmark::State& state) {
    const TShortStack& stack = ShortStacks[state.range(0)];
    Advice::TPosition position;
    position.Unseen = stack.unseen;
    position.PlayerTotal = stack.total;
    position.PlayerHasAce = stack.ace;
    position.DealerUpPoints = stack.up;
    position.CanDoubleDown = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(Advice::Evaluate(position));
}
BENCHMARK(BM_AdviceShortStack)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Stacks of 10 to 39 cards drawn from two decks with tens made rare, after
// two opening cards and an up card of the smallest values; the same stacks
// each run. Reports the slowest.
void BM_AdviceShortStackSweep(benchmark::State& state) {
    std::vector<Advice::TPosition> positions;
    std::mt19937 random(20261222u);
    for (int n = 0; n < 300; ++n) {
        Advice::TCounts left = Advice::FullDeck(104);
        const int first = 1, second = 1 + static_cast<int>(random() % 4);
        const int up = 1 + static_cast<int>(random() % 10);
        for (int points : {first, second, up})
            --left[points - 1];
        std::vector<int> cards;
        for (int r = 0; r < Advice::RankCount; ++r)
            for (int k = 0; k < (r == 9 ? left[r] / 8 : left[r]); ++k)
                cards.push_back(r);
        std::shuffle(cards.begin(), cards.end(), random);
        Advice::TPosition position;
        const int count = 10 + static_cast<int>(random() % 30);
        for (int k = 0; k < count; ++k)
            ++position.Unseen[cards[k]];
        position.PlayerTotal = first + second;
        position.PlayerHasAce = true;
        position.DealerUpPoints = up;
        position.CanDoubleDown = true;
        positions.push_back(position);
    }
    double worst = 0;
    for (auto _ : state)
        for (const Advice::TPosition& position : positions) {
            const double took =
                Milliseconds([&] { benchmark::DoNotOptimize(Advice::Evaluate(position)); });
            worst = std::max(worst, took);
        }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_AdviceShortStackSweep)->Unit(benchmark::kMillisecond)->Iterations(1);

// A pair of aces on eight full decks (the most cards and the most a split
// can do: resplit aces, hit split aces, doubles after a split, four hands),
// against each up card; each dealer's finishing sets found before timing.
Advice::TPosition EightDeckAces(int up, Rules::TDealerRule dealer) {
    Advice::TPosition position;
    position.Unseen = Advice::FullShoe(8);
    position.Unseen[0] -= 2;
    --position.Unseen[up - 1];
    position.PlayerTotal = 2;
    position.PlayerHasAce = true;
    position.DealerUpPoints = up;
    position.CanDoubleDown = true;
    position.PairPoints = 1;
    position.Rules = Rules::RulesOf(Rules::TRulePreset::rpEightDeckH17);
    position.Rules.Dealer = dealer;
    position.Rules.ResplitAces = true;
    position.Rules.HitSplitAces = true;
    position.Rules.LateSurrender = true;
    return position;
}

void BM_RulesEightDeckAces(benchmark::State& state) {
    const auto dealer = static_cast<Rules::TDealerRule>(state.range(1));
    const Advice::TPosition position = EightDeckAces(static_cast<int>(state.range(0)), dealer);
    benchmark::DoNotOptimize(Advice::Evaluate(position));
    for (auto _ : state)
        benchmark::DoNotOptimize(Advice::Evaluate(position));
}
BENCHMARK(BM_RulesEightDeckAces)
    ->ArgsProduct({{1, 2, 6, 10}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Every opening hand (pairs with their split) against every up card from a
// fresh shoe of each named table, timed one by one; reports the slowest.
void BM_RulesEveryOpening(benchmark::State& state) {
    const Rules::TRules rules = Rules::RulesOf(static_cast<Rules::TRulePreset>(state.range(0)));
    double worst = 0;
    for (auto _ : state)
        for (int a = 1; a <= 10; ++a)
            for (int b = a; b <= 10; ++b)
                for (int up = 1; up <= 10; ++up) {
                    Advice::TPosition position;
                    position.Unseen = Advice::FullShoe(rules.Decks);
                    for (int points : {a, b, up})
                        --position.Unseen[points - 1];
                    position.PlayerTotal = a + b;
                    position.PlayerHasAce = a == 1;
                    position.DealerUpPoints = up;
                    position.CanDoubleDown = true;
                    position.PairPoints = a == b ? a : 0;
                    position.Rules = rules;
                    worst = std::max(worst, Milliseconds([&] {
                                         benchmark::DoNotOptimize(Advice::Evaluate(position));
                                     }));
                }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_RulesEveryOpening)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// Pairs of aces and of twos on shoes dealt down to anywhere before the cut
// card (eight decks, the most cards a shoe holds), and on single decks down
// to their last 15 cards (which follow the dealer card by card), against
// random up cards, with every split option on; reports the slowest.
void BM_RulesDealtDownSweep(benchmark::State& state) {
    const int decks = static_cast<int>(state.range(0));
    std::vector<Advice::TPosition> positions;
    std::mt19937 random(20270102u);
    for (int n = 0; n < 150; ++n) {
        Advice::TPosition position = EightDeckAces(1 + static_cast<int>(random() % 10),
                                                   static_cast<Rules::TDealerRule>(random() % 3));
        position.Rules.HoleCard = static_cast<Rules::THoleCard>(random() % 2);
        const int pair = n % 2 == 0 ? 1 : 2;
        std::vector<int> cards;
        const Advice::TCounts shoe = Advice::FullShoe(decks);
        for (int r = 0; r < Advice::RankCount; ++r)
            for (int k = 0;
                 k < shoe[r] - (r == pair - 1 ? 2 : 0) - (r == position.DealerUpPoints - 1 ? 1 : 0);
                 ++k)
                cards.push_back(r);
        std::shuffle(cards.begin(), cards.end(), random);
        const int keep = decks == 1 ? 15 + static_cast<int>(random() % 30)
                                    : 104 + static_cast<int>(random() % (cards.size() - 104));
        position.Unseen = {};
        for (int k = 0; k < keep; ++k)
            ++position.Unseen[cards[k]];
        position.PairPoints = pair;
        position.PlayerTotal = 2 * pair;
        position.PlayerHasAce = pair == 1;
        positions.push_back(position);
    }
    double worst = 0;
    for (auto _ : state)
        for (const Advice::TPosition& position : positions)
            worst = std::max(
                worst, Milliseconds([&] { benchmark::DoNotOptimize(Advice::Evaluate(position)); }));
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_RulesDealtDownSweep)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    firstCallMs =
        Milliseconds([] { benchmark::DoNotOptimize(Advice::Evaluate(Opening(1, 1, 2))); });
    firstRulesCallMs = Milliseconds([] {
        benchmark::DoNotOptimize(
            Advice::Evaluate(EightDeckAces(2, Rules::TDealerRule::drStandsSoft17)));
    });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
