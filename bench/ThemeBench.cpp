// The first choice of a desktop card theme: rendering the theme's SVG into a
// deck folder at the game's card width (71 pixels), for the themes of the
// machine's carddecks folders.

#include "cards/CardTheme.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ConvertTheme(benchmark::State& state, std::string id) {
    const auto theme = FindCardTheme(id);
    if (!theme) {
        state.SkipWithError(("card theme " + id + " is not installed").c_str());
        return;
    }
    QTemporaryDir out;
    for (auto _ : state)
        ConvertCardTheme(*theme, out.path().toStdString() + "/deck", 71);
}
BENCHMARK_CAPTURE(BM_ConvertTheme, standard, std::string("svg-standard"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertTheme, oxygen, std::string("svg-oxygen"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertTheme, dondorf, std::string("svg-dondorf"))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
