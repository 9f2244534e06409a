/*
 * Gives fuzz targets a process-wide application and scratch folder, file helpers, and a way to
 * compare a card table before and after an input. A target takes one snapshot, runs the reader,
 * takes another and compares them; equality rests on picture hashes, plain numbers, names and
 * object addresses. Failed set-up steps and failed checks both end in Broken, which aborts.
 */
#include "fuzz/FuzzSupport.h"

#include "cards/CardDeck.h"
#include "platform/FileSystem.h"
#include "table/CardTable.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

void EnsureApplication() {
    if (qApp)
        return;
    // Must come before the QApplication is built, since its constructor picks the platform. A
    // value already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because QApplication holds on to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "vq_fuzz";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends; libFuzzer never returns from its loop.
    new QApplication(argc, argv);
}

const std::string& ScratchDir() {
    static std::unique_ptr<QTemporaryDir> dir;
    static std::string path;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            Broken(__FILE__, __LINE__, "no temporary folder");
        path = dir->path().toStdString();
    }
    return path;
}

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    // A short write counts as a failure too, so a target never goes on with a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Broken(__FILE__, __LINE__, "cannot write " + path);
}

QByteArray ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The old folder is read in the initializer, before the switch, so the destructor has it to go
// back to.
TScopedCurrentDir::TScopedCurrentDir(const std::string& dir)
    : previous_(Platform::GetCurrentDir()) {
    if (!Platform::SetCurrentDir(dir))
        Broken(__FILE__, __LINE__, "cannot work in " + dir);
}

TScopedCurrentDir::~TScopedCurrentDir() {
    Platform::SetCurrentDir(previous_);
}

void Broken(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "\n==BROKEN PROMISE== %s:%d: %s\n", file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

QByteArray TInputCursor::Take(std::size_t n) {
    // Clamps to what is left: with size 10 and pos_ 7, Take(5) returns 3 bytes and leaves pos_ at
    // 10, after which each call returns an empty array.
    const std::size_t left = pos_ < size_ ? size_ - pos_ : 0;
    const std::size_t k = n < left ? n : left;
    QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(k));
    pos_ += k;
    return bytes;
}

std::size_t PictureHash(const TBitmap& bitmap) {
    // The shift keeps equal width and height from cancelling to 0.
    std::size_t hash = qHash(bitmap.Width()) ^ (qHash(bitmap.Height()) << 1);
    // Each row's hash seeds the next, so row order counts. Only width * 4 bytes of a row are read.
    for (int y = 0; y < bitmap.Height(); ++y)
        hash = qHashBits(bitmap.Row(y), static_cast<size_t>(bitmap.Width()) * 4, hash);
    return hash;
}

TTableSnapshot TTableSnapshot::Of(const TCardTable& table) {
    TTableSnapshot s;
    const TCardDeck* decks[2] = {table.CardDeck(), table.SecondDeck()};
    for (const TCardDeck* deck : decks) {
        if (!deck)
            continue;
        // The hashes are cast because a braced list allows no narrowing to long long; equal hashes
        // stay equal.
        s.Numbers.insert(s.Numbers.end(),
                         {deck->CardCount, deck->DealtCount, deck->CardBack(), deck->BackCount,
                          deck->DefaultFaceUp, deck->CardWidth, deck->CardHeight,
                          static_cast<long long>(PictureHash(deck->BackImage)),
                          static_cast<long long>(PictureHash(deck->MaskImage))});
        s.Names.push_back(deck->DeckName());
        for (int i = 1; i <= deck->CardCount; ++i) {
            const TCard& c = *deck->Cards[i];
            s.Numbers.insert(s.Numbers.end(),
                             {c.Suit, c.Value, c.State, c.X, c.Y, c.FaceUp, c.Drawn,
                              static_cast<long long>(PictureHash(c.FaceImage))});
            // The address is kept, not followed later, so a card replaced by an identical one
            // still shows as a change.
            s.Objects.push_back(&c);
        }
        for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j) {
            const TShadeSlot& slot = deck->ShadeSlots[j];
            s.Numbers.insert(s.Numbers.end(), {slot.Shown, slot.X, slot.Y});
        }
    }
    // Cards count from 1. Their addresses in table order reveal a reordering even when no card's
    // fields changed.
    for (int t = 1; t <= table.TableCount(); ++t)
        s.Objects.push_back(table.TableCard(t));
    s.ImageHash = PictureHash(table.TableImage());
    return s;
}

} // namespace Fuzz
