#include "cards/CardTheme.h"

#include "cards/DeckFolderWriter.h"
#include "cards/DeckPainter.h"
#include "cards/ThemeImport.h"
#include "cards/ThemeSvgCheck.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include <unistd.h>

namespace {

constexpr const char* Prefix = "carddecks/";
// A theme's SVG as stored, and once uncompressed: the largest installed ones
// are a few megabytes.
constexpr qint64 MaxSvgFileBytes = 32 << 20;
constexpr size_t MaxSvgBytes = 96 << 20;
constexpr qint64 MaxIndexBytes = 256 << 10;
// Rendering a theme takes well under a second; a file that takes this long is
// built to be slow.
constexpr qint64 MaxRenderMs = 20000;
constexpr int MaxCardWidth = 400;

// Both tables follow the order of TCardSuit and TCardValue, because they are indexed with those
// numbers.
const char* const SuitNames[] = {"club", "diamond", "heart", "spade"};
const char* const RankNames[] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                 "8", "9", "10", "jack", "queen", "king"};

// Suit 3 with value 12 gives "king_spade"; suit 1 with value 0 gives "1_diamond".
std::string ElementId(int suit, int value) {
    return std::string(RankNames[value]) + "_" + SuitNames[suit];
}

[[noreturn]] void Refuse(const TCardTheme& theme, const std::string& why) {
    throw ECardTableError("Card theme " + theme.name + ": " + why);
}

// The whole of a regular file of at most limit bytes.
bool ReadWhole(const std::string& path, qint64 limit, QByteArray& bytes) {
    return Platform::ReadRegularFile(path, static_cast<std::size_t>(limit), bytes) ==
           Platform::TFileRead::frRead;
}

// A theme's id names its folder in the cache, so it is one plain name: never
// empty, ".", "..", a path or hidden (the hidden names of the cache are its
// temporary folders).
bool ValidThemeId(const std::string& id) {
    return !id.empty() && id.size() <= 200 && id[0] != '.' &&
           id.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// Themes that convert but whose cards a player cannot read as playing cards,
// left out of the list with the reason.
struct TLeftOut {
    const char* id;
    const char* why;
};
const TLeftOut LeftOutThemes[] = {
    {"svg-future", "left out: its cards are tiles lying on their side that show their ranks "
                   "as the digits 0 to C (an ace is 0, a ten 9, a king C), which no player "
                   "reads as cards"},
};

const char* WhyLeftOut(const std::string& id) {
    for (const TLeftOut& theme : LeftOutThemes)
        if (id == theme.id)
            return theme.why;
    return nullptr;
}

// A logical length of a card in the device pixels of ratio, as a bitmap of
// that ratio holds it.
int DeviceLength(int logical, double ratio) {
    return ratio == 1.0 ? logical : static_cast<int>(std::lround(logical * ratio));
}

// Whether the pictures of cards w logical pixels wide, of the theme's
// proportions, at ratio, are ones the deck loader reads (TPictureLimits::Card).
bool Readable(int w, double aspect, double ratio) {
    const int h = static_cast<int>(std::lround(w * aspect));
    return TPictureLimits::Card.Allow(DeviceLength(w, ratio), DeviceLength(h, ratio));
}

// The widest cards whose pictures the deck loader still reads, 0 when none
// from the narrowest are.
int WidestReadableCard(double aspect, double ratio, int narrowest, int widest) {
    for (int w = widest; w >= narrowest; --w)
        if (Readable(w, aspect, ratio))
            return w;
    return 0;
}

// A ratio as the names of the caches and the importer's argument write it.
QString RatioText(double ratio) {
    return QString::number(ratio, 'g', 6);
}

// The gzip-compressed form of .svgz, inflated up to the limit.
bool Inflate(const QByteArray& packed, QByteArray& out) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    // The caller read the file with a 32 MiB limit, so the size fits the narrower type.
    z.avail_in = static_cast<uInt>(packed.size());
    std::string result;
    char chunk[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        // avail_out is the room inflate left unused, so the difference is what this round
        // produced.
        result.append(chunk, sizeof chunk - z.avail_out);
        // Checked after every chunk, so the result outgrows the limit by at most one 64 KiB chunk
        // before the loop stops.
        if (result.size() > MaxSvgBytes) {
            status = Z_MEM_ERROR;
            break;
        }
        // The input ran out while output room was left and no end of stream came, so another round
        // could add nothing.
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break; // truncated
    }
    inflateEnd(&z);
    // Only a stream that reached its end counts; out stays untouched after a truncated, damaged or
    // oversized one.
    if (status != Z_STREAM_END)
        return false;
    out = QByteArray(result.data(), static_cast<qsizetype>(result.size()));
    return true;
}

std::string Trimmed(const std::string& s) {
    // The carriage return is among the blanks so that files with CRLF line ends read the same.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The card's shape: opaque where the rendered card covers at least half a pixel.
bool Opaque(const QImage& card, int x, int y) {
    return qAlpha(card.pixel(x, y)) >= 128;
}

// How far the rounded corner reaches down the card's left edge.
double CornerRadius(const QImage& card) {
    int rows = 0;
    while (rows < card.height() / 2 && !Opaque(card, 0, rows))
        ++rows;
    // With the first 10 pixels of the left column transparent the radius is 10. The scan stops at
    // half the height, and a square corner still gives 1.
    return std::max(1, rows);
}

// A rendered card on the paper inside its shape and black outside, as the
// table ORs it over the masked felt.
QImage Flatten(const QImage& rendered, const QImage& shape) {
    QImage out(rendered.size(), QImage::Format_RGB32);
    // White is the paper: it shows wherever the drawing itself is transparent.
    out.fill(Qt::white);
    {
        QPainter p(&out);
        p.drawImage(0, 0, rendered);
    }
    // The outline comes from the shared shape, not from this picture's own alpha, so a face with
    // odd margins still matches the mask. Black leaves the felt unchanged in the OR.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (!Opaque(shape, x, y))
                out.setPixel(x, y, qRgb(0, 0, 0));
    return out;
}

} // namespace

bool IsThemeDeckName(const std::string& deckName) {
    return deckName.rfind(Prefix, 0) == 0 && ValidThemeId(deckName.substr(std::strlen(Prefix)));
}

std::string ThemeDeckName(const TCardTheme& theme) {
    return Prefix + theme.id;
}

std::string ThemeIdOf(const std::string& deckName) {
    return IsThemeDeckName(deckName) ? deckName.substr(std::strlen(Prefix)) : std::string();
}

std::optional<TCardTheme> ReadCardTheme(const std::string& dir, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<TCardTheme> {
        if (error)
            *error = "Card theme " + dir + ": " + why;
        return std::nullopt;
    };
    TCardTheme theme;
    // The id is the folder's own name, also when the path ends in "/" or in
    // "sub/..", as tab completion and hand-typed paths do.
    const QString folder =
        QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(dir)).absoluteFilePath());
    theme.dir = folder.toLocal8Bit().toStdString();
    theme.id = QFileInfo(folder).fileName().toLocal8Bit().toStdString();
    if (!ValidThemeId(theme.id))
        return fail("the folder name \"" + theme.id + "\" cannot name a deck");
    QByteArray bytes;
    if (!ReadWhole(Platform::PathJoin(theme.dir, "index.desktop"), MaxIndexBytes, bytes))
        return fail("no readable index.desktop");
    if (bytes.contains('\0'))
        return fail("index.desktop is not text");
    if (const char* why = WhyLeftOut(theme.id))
        return fail(why);
    std::string svg;
    for (const QByteArray& raw : bytes.split('\n')) {
        const std::string line = raw.toStdString();
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = Trimmed(line.substr(0, eq));
        const std::string value = Trimmed(line.substr(eq + 1));
        if (key == "Name" && theme.name.empty())
            theme.name = value;
        else if (key == "SVG" && svg.empty())
            svg = value;
    }
    if (svg.empty())
        return fail("no SVG named in index.desktop");
    // The SVG lies in the theme's own folder: a name is not a path.
    if (svg.find('/') != std::string::npos || svg == "." || svg == "..")
        return fail("the SVG is not a file of the theme's folder");
    if (theme.name.empty())
        theme.name = theme.id;
    theme.svgFile = Platform::PathJoin(theme.dir, svg);
    if (!QFileInfo(QString::fromLocal8Bit(theme.svgFile)).isFile())
        return fail("no file " + svg);
    return theme;
}

std::vector<TCardTheme> ListCardThemes(std::vector<std::string>* skipped) {
    // The user's own data folder comes first, so a theme there hides one of the same id in the
    // system folders.
    std::vector<std::string> roots{Platform::XdgDataHome()};
    for (const std::string& dir : Platform::XdgDataDirs())
        roots.push_back(dir);
    std::vector<TCardTheme> themes;
    std::set<std::string> seen;
    for (const std::string& root : roots) {
        const QDir decks(QString::fromLocal8Bit(Platform::PathJoin(root, "carddecks")));
        for (const QString& entry :
             decks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const std::string id = entry.toLocal8Bit().toStdString();
            if (seen.count(id))
                continue;
            std::string why;
            const auto theme =
                ReadCardTheme(decks.filePath(entry).toLocal8Bit().toStdString(), &why);
            if (!theme) {
                // Folders of picture themes have no index of SVG; only say why
                // when the folder looked like a theme.
                if (skipped && QFileInfo::exists(decks.filePath(entry + "/index.desktop")))
                    skipped->push_back(why);
                continue;
            }
            // An id is marked only after its theme was read, so a broken copy does not hide a good
            // one in a later folder. FindCardTheme passes over broken copies in the same way.
            seen.insert(id);
            themes.push_back(*theme);
        }
    }
    // Themes with equal names keep the order in which the folders were searched.
    std::stable_sort(themes.begin(), themes.end(), [](const TCardTheme& a, const TCardTheme& b) {
        return QString::fromStdString(a.name).compare(QString::fromStdString(b.name),
                                                      Qt::CaseInsensitive) < 0;
    });
    return themes;
}

std::optional<TCardTheme> FindCardTheme(const std::string& id) {
    if (!ValidThemeId(id))
        return std::nullopt;
    std::vector<std::string> roots{Platform::XdgDataHome()};
    for (const std::string& dir : Platform::XdgDataDirs())
        roots.push_back(dir);
    for (const std::string& root : roots)
        if (auto theme =
                ReadCardTheme(Platform::PathJoin(Platform::PathJoin(root, "carddecks"), id)))
            return theme;
    return std::nullopt;
}

TCardTheme ThemeOfDeck(const std::string& deckName) {
    auto theme = FindCardTheme(ThemeIdOf(deckName));
    if (!theme)
        throw EFOpenError("Cannot open file " + deckName + "/index.desktop");
    return std::move(*theme);
}

bool ValidThemeRatio(double ratio) {
    return ratio >= 0.5 && ratio <= 4;
}

void ConvertCardTheme(const TCardTheme& theme, const std::string& dir, int cardWidth, double ratio,
                      const TThemeProgress& progress) {
    if (cardWidth < 16 || cardWidth > MaxCardWidth)
        Refuse(theme, "a card width of " + std::to_string(cardWidth) + " pixels");
    if (!ValidThemeRatio(ratio))
        Refuse(theme, "a pixel ratio of " + RatioText(ratio).toStdString());
    QByteArray bytes;
    if (!ReadWhole(theme.svgFile, MaxSvgFileBytes, bytes))
        Refuse(theme, "cannot read " + theme.svgFile);
    if (bytes.startsWith("\x1f\x8b")) {
        QByteArray plain;
        if (!Inflate(bytes, plain))
            Refuse(theme, "the compressed SVG is damaged or too big");
        bytes = plain;
    }
    // Before the toolkit sees it: its reader opens what the file refers to
    // and expands it without bound.
    if (const auto why = CheckThemeSvg(bytes))
        Refuse(theme, "refused: " + *why);
    QElapsedTimer clock;
    clock.start();
    QSvgRenderer svg;
    if (!svg.load(bytes) || !svg.isValid())
        Refuse(theme, "the SVG does not read");
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v)
            if (!svg.elementExists(QString::fromStdString(ElementId(s, v))))
                Refuse(theme, "no card " + ElementId(s, v));
    std::vector<QString> backs;
    for (int n = 1; n <= 9; ++n) {
        const QString id = n == 1 ? QString("back") : QString("back%1").arg(n);
        if (!svg.elementExists(id))
            break;
        backs.push_back(id);
    }
    if (backs.empty())
        Refuse(theme, "no card back");

    // The card size keeps the proportions of the theme's back, which every
    // theme draws as a whole card (some draw faces with odd margins).
    const QRectF reference = svg.transformForElement("back").mapRect(svg.boundsOnElement("back"));
    if (!(reference.width() > 0) || !(reference.height() > 0))
        Refuse(theme, "the cards have no size");
    const double aspect = reference.height() / reference.width();
    if (aspect < 0.5 || aspect > 3)
        Refuse(theme, "the cards are not card-shaped");
    // The logical size is the one of ratio 1, so the table's geometry is the
    // same on every screen; the pictures hold it in the screen's pixels.
    const int logicalHeight = static_cast<int>(std::lround(cardWidth * aspect));
    const int w = DeviceLength(cardWidth, ratio);
    const int h = DeviceLength(logicalHeight, ratio);
    // A deck the game would refuse to read is not written at all.
    if (!Readable(cardWidth, aspect, ratio)) {
        const int widest = WidestReadableCard(aspect, ratio, 16, MaxCardWidth);
        Refuse(theme,
               "cards of " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels are larger than a card set may hold (" +
                   std::to_string(TPictureLimits::Card.MaxSide) + " a side, " +
                   std::to_string(TPictureLimits::Card.MaxPixels) +
                   " pixels); this theme's cards are at most " + std::to_string(widest) +
                   " pixels wide" +
                   (ratio == 1.0 ? std::string()
                                 : " at a pixel ratio of " + RatioText(ratio).toStdString()));
    }
    const int total = 1 + 52 + static_cast<int>(backs.size());
    int done = 0;

    const auto render = [&](const QString& id) {
        if (clock.elapsed() > MaxRenderMs)
            Refuse(theme, "the SVG takes too long to draw");
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, id, QRectF(0, 0, w, h));
        if (progress)
            progress(++done, total);
        return image;
    };

    const QImage shape = render("back");
    TDeckPictures pictures;
    pictures.mask = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pictures.mask.setPixel(x, y, Opaque(shape, x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v)
            pictures.faces[s * 13 + v] =
                Flatten(render(QString::fromStdString(ElementId(s, v))), shape);
    for (const QString& id : backs)
        pictures.backs.push_back(Flatten(render(id), shape));

    // The empty places, the shade and the shadows as the generated decks draw them.
    DeckStyle style;
    style.name = QString::fromStdString(theme.name);
    style.width = w;
    style.height = h;
    style.cornerRadius = CornerRadius(shape);
    style.shadowOffset =
        DeviceLength(std::max(3, static_cast<int>(std::lround(cardWidth / 18.0))), ratio);
    const DeckPainter furniture(style);
    for (int i = 0; i < 6; ++i)
        pictures.bottoms[i] = furniture.Bottom(i);
    pictures.shade = furniture.Shade();
    pictures.shadowBottom = furniture.ShadowBottom();
    pictures.shadowRight = furniture.ShadowRight();
    WriteDeckFolder(dir, pictures);
}

std::string ThemeCacheDir(double ratio) {
    const std::string name =
        ratio == 1.0 ? std::string("Cardsets") : "Cardsets@" + RatioText(ratio).toStdString() + "x";
    return Platform::PathJoin(
        Platform::PathJoin(Platform::XdgCacheHome(), Platform::UserFolderName), name);
}

namespace {

// Where a theme's deck of a size lies in the cache, and the stamp it carries:
// which theme file, of which size and time, at which width and ratio. A theme
// updated since, or a folder of another size, is converted again.
struct TCachedDeck {
    std::string cache;
    std::string dir;
    QByteArray stamp;
};

TCachedDeck CachedDeckOf(const TCardTheme& theme, int cardWidth, double ratio) {
    if (!ValidThemeId(theme.id))
        Refuse(theme, "the folder name \"" + theme.id + "\" cannot name a deck");
    if (!ValidThemeRatio(ratio))
        Refuse(theme, "a pixel ratio of " + RatioText(ratio).toStdString());
    TCachedDeck deck;
    deck.cache = ThemeCacheDir(ratio);
    deck.dir = Platform::PathJoin(deck.cache, theme.id);
    const QFileInfo svgInfo(QString::fromLocal8Bit(theme.svgFile));
    // Ratio 1 keeps the stamp it always had: the folders converted before
    // ratios were known are still taken.
    deck.stamp = QString("%1\n%2 %3\n%4\n")
                     .arg(QString::fromLocal8Bit(theme.svgFile))
                     .arg(svgInfo.size())
                     .arg(svgInfo.lastModified().toMSecsSinceEpoch())
                     .arg(cardWidth)
                     .toLocal8Bit();
    if (ratio != 1.0)
        deck.stamp += "ratio " + RatioText(ratio).toLocal8Bit() + "\n";
    return deck;
}

// The cache holds only folders the game made. A link in it may lead to
// anybody's folder (where others can write the cache), so none is ever
// followed, emptied or written through.
void RefuseLink(const std::string& path) {
    if (Platform::IsSymbolicLink(path))
        throw ECardTableError("Unable to use " + path +
                              ": it is a link, not a card-set folder of the game");
}

// One conversion of a deck folder at a time in this game (the deck chooser,
// the start-up and a move to another screen may each want one): the second
// waits for the first, then takes its folder. They would share a temporary
// folder, named by the process.
class TConvertingSlot {
public:
    explicit TConvertingSlot(const TCardTheme& theme, const std::string& dir) : dir_(dir) {
        std::unique_lock lock(mutex_);
        while (busy_.count(dir_)) {
            busyDone_.wait_for(lock, std::chrono::milliseconds(100));
            if (ThemeImportCancelled())
                throw ECardTableError("Card theme " + theme.name +
                                      ": the conversion was abandoned");
        }
        busy_.insert(dir_);
    }
    ~TConvertingSlot() {
        const std::lock_guard lock(mutex_);
        busy_.erase(dir_);
        busyDone_.notify_all();
    }
    TConvertingSlot(const TConvertingSlot&) = delete;
    TConvertingSlot& operator=(const TConvertingSlot&) = delete;

private:
    static inline std::mutex mutex_;
    static inline std::condition_variable busyDone_;
    static inline std::set<std::string> busy_;
    std::string dir_;
};

bool Fresh(const TCachedDeck& deck) {
    QByteArray stored;
    return Platform::IsRealDirectory(deck.dir) &&
           Platform::ReadRegularFile(Platform::PathJoin(deck.dir, "theme.txt"), 4096, stored,
                                     Platform::TLinks::lkRefuse) == Platform::TFileRead::frRead &&
           stored == deck.stamp;
}

} // namespace

bool ThemeDeckCached(const TCardTheme& theme, int cardWidth, double ratio) {
    if (!ValidThemeId(theme.id) || !ValidThemeRatio(ratio))
        return false;
    const TCachedDeck deck = CachedDeckOf(theme, cardWidth, ratio);
    if (Platform::IsSymbolicLink(Platform::ParentPath(deck.cache)) ||
        Platform::IsSymbolicLink(deck.cache) || Platform::IsSymbolicLink(deck.dir))
        return false;
    return Fresh(deck);
}

std::string CachedThemeDeck(const TCardTheme& theme, int cardWidth, TThemeCacheUse use,
                            double ratio, const TThemeProgress& progress) {
    const TCachedDeck deck = CachedDeckOf(theme, cardWidth, ratio);
    const std::string& cache = deck.cache;
    const std::string& dir = deck.dir;
    RefuseLink(Platform::ParentPath(cache));
    RefuseLink(cache);
    RefuseLink(dir);
    const std::string stampFile = Platform::PathJoin(dir, "theme.txt");
    if (use == TThemeCacheUse::tcReuse && Fresh(deck))
        return dir;
    const TConvertingSlot slot(theme, dir);
    if (use == TThemeCacheUse::tcReuse && Fresh(deck))
        return dir; // converted meanwhile by another part of the game

    Platform::MakePath(cache);
    RefuseLink(Platform::ParentPath(cache));
    RefuseLink(cache);
    const std::string temp =
        Platform::PathJoin(cache, "." + theme.id + ".tmp" + std::to_string(::getpid()));
    // A folder left by a game that died with this process id goes; so does
    // anything planted under the name (a link itself, never what it leads to).
    // The folder is made anew, so the pictures land in the game's own.
    Platform::RemoveTree(temp);
    if (!Platform::MakeNewDirectory(temp))
        throw ECardTableError("Unable to write to " + temp);
    try {
        ImportCardTheme(theme, temp, cardWidth, ratio, progress);
        if (!Platform::WriteFileAtomically(Platform::PathJoin(temp, "theme.txt"),
                                           deck.stamp.toStdString()))
            throw ECardTableError("Unable to write to " + temp);
    } catch (...) {
        Platform::RemoveTree(temp);
        throw;
    }
    if (!Platform::RemoveTree(dir)) {
        Platform::RemoveTree(temp);
        throw ECardTableError("Unable to write to " + dir);
    }
    if (std::rename(temp.c_str(), dir.c_str()) != 0) {
        Platform::RemoveTree(temp);
        // Another game converted it at the same moment: its folder is whole too.
        if (!Platform::FileExists(stampFile))
            throw ECardTableError("Unable to write to " + dir);
    }
    return dir;
}
