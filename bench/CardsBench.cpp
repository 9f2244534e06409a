// How long a deck takes to load, and what one card drawn on the table costs:
// the mask ANDed and the face ORed with TBitmap, the same bytes moved with a
// plain memcpy, and the same two passes through QPainter's raster operations.

#include "cards/CardDeck.h"
#include "cards/DeckPainter.h"
#include "cards/GeneratedDecks.h"
#include "cards/PictureLoad.h"
#include "platform/FileSystem.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
    state.SetItemsProcessed(state.iterations() * 63); // picture files a load reads
}
BENCHMARK(BM_LoadImagesStandard)->Unit(benchmark::kMillisecond);

// The deck a table makes on a screen of ratio 2 (the argument, in halves):
// the files read and the stack's pictures painted at the ratio on the loading
// threads, then one face painted as it is first shown.
void BM_LoadImagesStandardAtRatio(benchmark::State& state) {
    static ProgramFolder folder;
    TCardDeck deck(nullptr, nullptr, static_cast<double>(state.range(0)) / 2);
    for (auto _ : state) {
        deck.LoadImages();
        benchmark::DoNotOptimize(deck.Cards[52]->FaceImage.Pixel(0, 0));
    }
}
BENCHMARK(BM_LoadImagesStandardAtRatio)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// What a face costs the first time its card is shown on a screen of ratio 2
// (the argument, in halves): painted from the deck's style at the ratio.
void BM_PaintFaceAtRatio(benchmark::State& state) {
    const DeckPainter painter(
        ScaledStyle(GeneratedDeckStyles().front(), static_cast<double>(state.range(0)) / 2));
    int card = 0;
    for (auto _ : state) {
        ++card;
        const QImage face =
            painter.Face(static_cast<TCardSuit>(card % 4), static_cast<TCardValue>(card % 13));
        benchmark::DoNotOptimize(face.constBits());
    }
}
BENCHMARK(BM_PaintFaceAtRatio)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The same picture files read on 1, 2 and 4 threads.
void BM_LoadPicturesStandard(benchmark::State& state) {
    const std::string dir = StandardDeck().DeckDir();
    std::vector<std::string> files;
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v)
            files.push_back(Platform::PathJoin(
                dir, FaceFileName(static_cast<TCardSuit>(s), static_cast<TCardValue>(v))));
    for (const char* name :
         {"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp", "Bottom06.bmp",
          "Bottom07.bmp", "Shade.bmp", "Back1.bmp", "CardMask.bmp", "Shadow00.bmp", "Shadow01.bmp"})
        files.push_back(Platform::PathJoin(dir, name));
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<TBitmap> pictures = LoadPictures(files, TPictureLimits::Card, threads);
        benchmark::DoNotOptimize(pictures.back().Pixel(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_LoadPicturesStandard)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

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
