// How long a deck takes to load, and what one card drawn on the table costs:
// the mask ANDed and the face ORed with TBitmap, the same bytes moved with a
// plain memcpy, and the same two passes through QPainter's raster operations.

#include "cards/CardDeck.h"
#include "platform/FileSystem.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

struct ProgramFolder {
    ProgramFolder() : previous(Platform::GetCurrentDir()) {
        Platform::SetCurrentDir(VQ_PROGRAM_DIR);
    }
    ~ProgramFolder() { Platform::SetCurrentDir(previous); }
    std::string previous;
};

TCardDeck& StandardDeck() {
    static ProgramFolder folder;
    static TCardDeck deck;
    return deck;
}

void BM_LoadImagesStandard(benchmark::State& state) {
    TCardDeck& deck = StandardDeck();
    for (auto _ : state) {
        deck.LoadImages();
        benchmark::DoNotOptimize(deck.Cards[52]->FaceImage.Pixel(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * 65); // picture files a load reads
}
BENCHMARK(BM_LoadImagesStandard)->Unit(benchmark::kMillisecond);

// A table picture of a typical window size with one card drawn in its middle.
struct Scene {
    Scene() : table(640, 480) {
        TCardDeck& deck = StandardDeck();
        table.Fill(0x00306020);
        mask = deck.MaskImage;
        face = deck.Cards[1]->FaceImage;
    }
    TBitmap table, mask, face;
    static constexpr int X = 301, Y = 187;
};

void BM_CardCompositeTBitmap(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.table.And(Scene::X, Scene::Y, s.mask);
        s.table.Or(Scene::X, Scene::Y, s.face);
        benchmark::DoNotOptimize(s.table.Row(Scene::Y)[Scene::X]);
    }
    state.SetBytesProcessed(state.iterations() * s.face.Width() * s.face.Height() * 4 * 2);
}
BENCHMARK(BM_CardCompositeTBitmap);

void BM_CardCopyMemcpy(benchmark::State& state) {
    // The floor: moving the face's rows into the table once, no combining.
    Scene s;
    const int w = s.face.Width(), h = s.face.Height();
    for (auto _ : state) {
        for (int y = 0; y < h; ++y)
            std::memcpy(s.table.Row(Scene::Y + y) + Scene::X, s.face.Row(y), w * 4u);
        benchmark::DoNotOptimize(s.table.Row(Scene::Y)[Scene::X]);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(BM_CardCopyMemcpy);

void BM_CardCompositeQPainter(benchmark::State& state) {
    Scene s;
    QImage table = s.table.ToImage();
    const QImage mask = s.mask.ToImage(), face = s.face.ToImage();
    for (auto _ : state) {
        QPainter p(&table);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(Scene::X, Scene::Y, mask);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(Scene::X, Scene::Y, face);
        p.end();
        benchmark::DoNotOptimize(table.constBits());
    }
    state.SetBytesProcessed(state.iterations() * face.width() * face.height() * 4 * 2);
}
BENCHMARK(BM_CardCompositeQPainter);

void BM_CardCompositeQPainterOpen(benchmark::State& state) {
    // The same, with the painter kept open across cards as a full repaint would.
    Scene s;
    QImage table = s.table.ToImage();
    const QImage mask = s.mask.ToImage(), face = s.face.ToImage();
    QPainter p(&table);
    for (auto _ : state) {
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(Scene::X, Scene::Y, mask);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(Scene::X, Scene::Y, face);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * face.width() * face.height() * 4 * 2);
}
BENCHMARK(BM_CardCompositeQPainterOpen);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
