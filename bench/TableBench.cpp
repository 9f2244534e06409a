// The card table's costs, animation unpaced: one slide step, one turn frame,
// laying the stack, and rebuilding a 660 x 429 background as a gradient, a
// tiled BMP and a stretched JPEG. Beside each, a plain memory copy of the same
// number of bytes as a floor.

#include "platform/FileSystem.h"
#include "tests/table/FixtureCardset.h"

#include "table/CardTable.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int TableWidth = 660, TableHeight = 429;
constexpr int CardBytes = 71 * 96 * 4;

struct Bench {
    Bench() {
        TCardTable::SetAnimationPacing(false);
        Platform::SetCurrentDir(FixtureCardset::SharedDir());
        owner = std::make_unique<QWidget>();
        table = new TCardTable(owner.get());
        table->SetTableBounds(0, 0, TableWidth, TableHeight);
        table->SetCardSpeed(1);
    }
    TCard* Card(int i) { return table->CardDeck()->Cards[i].get(); }
    std::unique_ptr<QWidget> owner;
    TCardTable* table;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// A slide step: one-pixel moves back and forth, each call one step.
void BM_MoveStepEmptyTable(benchmark::State& state) {
    Bench& b = Shared();
    b.table->GatherDeck();
    TCard* card = b.Card(1);
    b.table->PlaceCard(card, 100, 100);
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 101 : 100;
        b.table->MoveCard(card, x, 100);
    }
}
BENCHMARK(BM_MoveStepEmptyTable);

// A step of a card sliding beneath two cards that lie over it: the two are
// lifted and drawn again each step. The slide runs long and the time is per step.
void BM_MoveStepUnderTwoCards(benchmark::State& state) {
    Bench& b = Shared();
    int steps = 0;
    b.table->SetAnimationObserver([&](const TAnimationStep&) { ++steps; });
    for (auto _ : state) {
        state.PauseTiming();
        b.table->GatherDeck();
        TCard* card = b.Card(1);
        b.table->PlaceCard(card, 100, 100);
        b.table->PlaceCard(b.Card(2), 110, 110);
        b.table->PlaceCard(b.Card(3), 120, 120);
        state.ResumeTiming();
        b.table->MoveCard(card, 150, 150); // 50 steps, all under both
    }
    b.table->SetAnimationObserver(nullptr);
    state.counters["step_ns"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveStepUnderTwoCards);

void BM_TurnOverFrame(benchmark::State& state) {
    Bench& b = Shared();
    b.table->GatherDeck();
    TCard* card = b.Card(1);
    b.table->PlaceCard(card, 100, 100);
    b.table->SetTurnOverAnimationSpeed(96); // one frame a turn
    for (auto _ : state)
        b.table->TurnOverCard(card);
    b.table->SetTurnOverAnimationSpeed(3);
}
BENCHMARK(BM_TurnOverFrame);

void BM_PlaceDeck52(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        b.table->GatherDeck();
        state.ResumeTiming();
        b.table->PlaceDeck(400, 250);
    }
}
BENCHMARK(BM_PlaceDeck52);

void BM_BackgroundGradient(benchmark::State& state) {
    Bench& b = Shared();
    b.table->GatherDeck();
    b.table->BackDrop()->SetEnabled(true);
    for (auto _ : state)
        b.table->SetColor(0x408000);
    b.table->BackDrop()->SetEnabled(false);
}
BENCHMARK(BM_BackgroundGradient);

struct Pictures {
    Pictures() {
        const std::string d = dir.path().toStdString();
        bmp = d + "/tile.bmp";
        jpg = d + "/big.jpg";
        TBitmap tile(128, 96);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 128; ++x)
                tile.SetPixel(x, y, (x * 2) << 16 | (y * 2) << 8 | 0x40);
        tile.SaveToFile(bmp);
        QImage big(1024, 768, QImage::Format_RGB32);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                big.setPixel(x, y, qRgb(x / 4, y / 3, (x ^ y) & 0xff));
        big.save(QString::fromStdString(jpg), "JPG", 90);
    }
    QTemporaryDir dir;
    std::string bmp, jpg;
};

Pictures& SharedPictures() {
    static Pictures p;
    return p;
}

void BM_BackgroundTiledBmp(benchmark::State& state) {
    Bench& b = Shared();
    b.table->SetStretchBackground(false);
    for (auto _ : state)
        b.table->SetBackgroundPicture(SharedPictures().bmp);
    b.table->SetColor(0x408000);
}
BENCHMARK(BM_BackgroundTiledBmp);

// A JPEG rebuild as the table does it on a resize: the decoded picture is
// reused and stretched. The first-time decode of each mode is measured apart.
void BM_BackgroundStretchedJpeg(benchmark::State& state) {
    Bench& b = Shared();
    b.table->SetJpegPerformance(state.range(0) ? jpBestSpeed : jpBestQuality);
    b.table->SetStretchBackground(true);
    b.table->SetBackgroundPicture(SharedPictures().jpg);
    for (auto _ : state)
        b.table->RefreshBackground();
    b.table->SetColor(0x408000);
    b.table->SetStretchBackground(false);
}
BENCHMARK(BM_BackgroundStretchedJpeg)->Arg(0)->Arg(1);

void BM_DecodeJpeg1024x768(benchmark::State& state) {
    QFile file(QString::fromStdString(SharedPictures().jpg));
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    TBitmap bitmap;
    for (auto _ : state)
        DecodeJpeg(data, state.range(0) ? jpBestSpeed : jpBestQuality, bitmap);
}
BENCHMARK(BM_DecodeJpeg1024x768)->Arg(0)->Arg(1);

// Paced, as the game runs them: a 100-step slide and a 32-frame turn. These
// show the pacing (about 33 ms and 96 ms), not the drawing cost.
void BM_PacedSlide100Steps(benchmark::State& state) {
    Bench& b = Shared();
    b.table->GatherDeck();
    TCard* card = b.Card(1);
    b.table->PlaceCard(card, 100, 100);
    b.table->SetCardSpeed(1);
    TCardTable::SetAnimationPacing(true);
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 200 : 100;
        b.table->MoveCard(card, x, 100);
    }
    TCardTable::SetAnimationPacing(false);
}
BENCHMARK(BM_PacedSlide100Steps)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PacedTurn32Frames(benchmark::State& state) {
    Bench& b = Shared();
    b.table->GatherDeck();
    TCard* card = b.Card(1);
    b.table->PlaceCard(card, 100, 100);
    TCardTable::SetAnimationPacing(true);
    for (auto _ : state)
        b.table->TurnOverCard(card);
    TCardTable::SetAnimationPacing(false);
}
BENCHMARK(BM_PacedTurn32Frames)->Unit(benchmark::kMillisecond)->Iterations(5);

// Floors: copying the same bytes with memcpy.
void BM_MemcpyFloor(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
// A card with its shadow strips saved and restored, cards 2 and 3 with it.
BENCHMARK(BM_MemcpyFloor)->Name("BM_MemcpyFloor/move_step")->Arg(2 * (CardBytes + 2 * 71 * 4 * 4));
BENCHMARK(BM_MemcpyFloor)->Name("BM_MemcpyFloor/move_step_under_two")->Arg(6 * CardBytes);
BENCHMARK(BM_MemcpyFloor)->Name("BM_MemcpyFloor/turn_frame")->Arg(2 * CardBytes);
BENCHMARK(BM_MemcpyFloor)->Name("BM_MemcpyFloor/place_deck_52")->Arg(52 * 2 * CardBytes);
BENCHMARK(BM_MemcpyFloor)->Name("BM_MemcpyFloor/table_660x429")->Arg(TableWidth* TableHeight * 4);
BENCHMARK(BM_MemcpyFloor)->Name("BM_MemcpyFloor/jpeg_1024x768")->Arg(1024 * 768 * 4);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
