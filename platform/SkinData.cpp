#include "platform/SkinData.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/ScreenPictures.h"
#include "platform/SkinOldNames.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void NotASkin(const std::string& name) {
    throw EInvalidGraphic("Not a valid skin file: " + name);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Text of the sheet between the url()s of its pictures: any other url(), one
// the picture pattern does not take apart or one spelt with an escape
// ("u\72l("), would be read by the style engine as a path outside the skin.
QString OutsideUrls(const QString& text, const std::string& name) {
    if (text.contains(QLatin1String("url("), Qt::CaseInsensitive) || text.contains(u'\\'))
        NotASkin(name);
    return text;
}

// Decodes one picture of the skin, refusing anything that is not a PNG of a
// sensible size or that has more pixels than are left of the skin's budget
// (which it then takes), and gives it back encoded afresh so that the style
// sheet reads only what was checked here.
QByteArray CheckedPicture(const QByteArray& data, const std::string& name,
                          std::int64_t& pixelsLeft) {
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() < 1 || size.height() < 1 ||
        size.width() > TspSkinData::MaxPictureSide || size.height() > TspSkinData::MaxPictureSide)
        NotASkin(name);
    const std::int64_t pixels = static_cast<std::int64_t>(size.width()) * size.height();
    if (pixels > pixelsLeft)
        NotASkin(name);
    pixelsLeft -= pixels;
    const QImage image = reader.read();
    if (image.isNull())
        NotASkin(name);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        NotASkin(name);
    return png;
}

// The sheet without its /* comments */, so that nothing in a comment is taken
// for a picture reference.
QString WithoutComments(const QString& sheet) {
    QString out;
    out.reserve(sheet.size());
    qsizetype at = 0;
    while (at < sheet.size()) {
        const qsizetype open = sheet.indexOf(QLatin1String("/*"), at);
        if (open < 0) {
            out += sheet.mid(at);
            break;
        }
        out += sheet.mid(at, open - at);
        const qsizetype close = sheet.indexOf(QLatin1String("*/"), open + 2);
        if (close < 0)
            break;
        out += QLatin1Char(' ');
        at = close + 2;
    }
    return out;
}

// The style of the bare arrow controls: the toolkit's own, except that an arrow
// is drawn with the first of the equal palettes it came with. The style sheet
// hands the style a fresh copy of the control's palette, with a serial number
// of its own, at every paint, and the style keeps the picture of each arrow it
// draws in Qt's pixmap cache under that number: the bet's arrows, which repaint
// with every step of a card beneath them, added two pictures a paint until the
// cache held its 10 MB. Equal palettes draw equal arrows, so the picture is
// the same; only the cache finds it again.
class TSteadyArrowStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown ||
                           element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
        // Only a plain option can be copied whole; the button's arrow comes as one.
        if (!arrow || option->type != QStyleOption::SO_Default) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOption steady(*option);
        steady.palette = Seen(option->palette);
        steady.palette.setCurrentColorGroup(option->palette.currentColorGroup());
        QProxyStyle::drawPrimitive(element, &steady, painter, widget);
    }

private:
    // A skin's arrows come in a handful of palettes (enabled, disabled,
    // pressed...); the few last ones are kept.
    static constexpr std::size_t KeptPalettes = 16;

    const QPalette& Seen(const QPalette& palette) const {
        for (const QPalette& seen : seen_)
            if (seen == palette)
                return seen;
        if (seen_.size() == KeptPalettes)
            seen_.pop_front();
        seen_.push_back(palette);
        return seen_.back();
    }

    mutable std::deque<QPalette> seen_;
};

// One style for all arrow controls, made with the first of them and gone with
// the application.
QStyle* SteadyArrowStyle() {
    static QPointer<TSteadyArrowStyle> style;
    if (!style) {
        style = new TSteadyArrowStyle;
        style->setParent(qApp);
    }
    return style;
}

bool IsArrowRole(const char* role) {
    return role && (std::strcmp(role, "upArrow") == 0 || std::strcmp(role, "downArrow") == 0);
}

} // namespace

// The pictures of one skin, served from memory under a resource folder of
// their own. The bundle handed to Qt's resource system is built here in that
// system's own binary form (version 1, nothing compressed): a header, the
// pictures' bytes, their names, and a tree of one folder whose entries are
// sorted by the hash of their names, as the resource lookup expects.
class TSkinPictures {
public:
    TSkinPictures() {
        static quint64 serial = 0;
        // The root without the resource prefix's colon.
        root_ = QString::fromLatin1(TspSkinData::PictureRoot + 1) + QString::number(++serial);
    }
    ~TSkinPictures() {
        if (registered_)
            QResource::unregisterResource(Bytes(), root_);
    }
    TSkinPictures(const TSkinPictures&) = delete;
    TSkinPictures& operator=(const TSkinPictures&) = delete;

    bool Has(const QString& name) const {
        return std::any_of(pictures_.begin(), pictures_.end(),
                           [&](const auto& picture) { return picture.first == name; });
    }
    void Add(const QString& name, const QByteArray& data) { pictures_.emplace_back(name, data); }
    // The path the style sheet names the picture by.
    QString PathOf(const QString& name) const { return ':' + root_ + '/' + name; }

    // Makes the pictures readable under their paths.
    void Register(const std::string& skinName) {
        Build();
        registered_ = QResource::registerResource(Bytes(), root_);
        if (!registered_)
            throw Exception("Cannot unpack the skin " + skinName);
    }

private:
    const uchar* Bytes() const { return reinterpret_cast<const uchar*>(bundle_.constData()); }

    static void PutBig32(QByteArray& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(static_cast<char>((v >> shift) & 0xff));
    }
    static void PutBig16(QByteArray& out, std::uint16_t v) {
        out.append(static_cast<char>(v >> 8));
        out.append(static_cast<char>(v & 0xff));
    }
    // The resource system's hash of a name.
    static std::uint32_t NameHash(const QString& name) {
        std::uint32_t h = 0;
        for (const QChar c : name) {
            h = (h << 4) + c.unicode();
            h ^= (h & 0xf0000000u) >> 23;
            h &= 0x0fffffffu;
        }
        return h;
    }

    void Build() {
        constexpr std::uint32_t HeaderSize = 20;
        std::vector<std::size_t> order(pictures_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return NameHash(pictures_[a].first) < NameHash(pictures_[b].first);
        });
        QByteArray data;
        QByteArray names;
        QByteArray tree;
        // The folder: no name of its own, its entries are nodes 1 to n.
        PutBig32(tree, 0);
        PutBig16(tree, 2);
        PutBig32(tree, static_cast<std::uint32_t>(order.size()));
        PutBig32(tree, 1);
        for (const std::size_t i : order) {
            const auto& [name, bytes] = pictures_[i];
            PutBig32(tree, static_cast<std::uint32_t>(names.size()));
            PutBig16(tree, 0);                                       // a plain file
            PutBig16(tree, 0);                                       // any territory
            PutBig16(tree, 1);                                       // the C locale
            PutBig32(tree, static_cast<std::uint32_t>(data.size())); // where its bytes are
            PutBig16(names, static_cast<std::uint16_t>(name.size()));
            PutBig32(names, NameHash(name));
            for (const QChar c : name)
                PutBig16(names, c.unicode());
            PutBig32(data, static_cast<std::uint32_t>(bytes.size()));
            data.append(bytes);
        }
        bundle_ = QByteArray("qres", 4);
        PutBig32(bundle_, 1);
        const auto dataAt = HeaderSize;
        const auto namesAt = dataAt + static_cast<std::uint32_t>(data.size());
        const auto treeAt = namesAt + static_cast<std::uint32_t>(names.size());
        PutBig32(bundle_, treeAt);
        PutBig32(bundle_, dataAt);
        PutBig32(bundle_, namesAt);
        bundle_ += data;
        bundle_ += names;
        bundle_ += tree;
    }

    QString root_;
    std::vector<std::pair<QString, QByteArray>> pictures_;
    QByteArray bundle_;
    bool registered_ = false;
};

TspCompressedStoredSkin::TspCompressedStoredSkin(QObject* owner) : QObject(owner) {
    setObjectName("BuiltInSkin");
}

void TspCompressedStoredSkin::LoadFromCompressedFile(const std::string& fileName) {
    // No skin file is bigger than the largest bundle the skin format holds.
    constexpr std::size_t MaxFileSize =
        TSkinFile::HeaderSize + TSkinFile::MaxBundleSize + 1024 * 1024;
    QByteArray data;
    const auto read = Platform::ReadRegularFile(fileName, MaxFileSize, data);
    if (read == Platform::TFileRead::frTooBig)
        NotASkin(fileName);
    if (read != Platform::TFileRead::frRead)
        throw EFOpenError(FormatMessage("Cannot open file %s", fileName));
    data_ = data;
    fileName_ = BaseName(fileName);
    builtIn_ = fileName.rfind(":/", 0) == 0;
}

TspSkinData::TspSkinData(QObject* owner) : QObject(owner) {
    setObjectName("SkinData");
}

TspSkinData::~TspSkinData() {
    if (!styleSheet_.isEmpty() && qApp && qApp->styleSheet() == styleSheet_)
        qApp->setStyleSheet(QString());
}

void TspSkinData::SetCompressedStoredSkin(TspCompressedStoredSkin* skin) {
    storedSkin_ = skin;
    if (skin && !skin->Empty())
        LoadCompressedStoredSkin(*skin);
}

void TspSkinData::LoadFromCompressedFile(const std::string& fileName) {
    LoadSkin(TSkinFile::LoadFromFile(fileName), fileName);
}

void TspSkinData::LoadCompressedStoredSkin(const TspCompressedStoredSkin& skin) {
    LoadSkin(TSkinFile::Decode(skin.CompressedData(), skin.FileName()), skin.FileName(),
             skin.BuiltIn());
}

void TspSkinData::LoadSkin(const TSkinFile& skin, const std::string& name, bool trustedPictures) {
    const TSkinEntry* sheetEntry = skin.Find(TSkinFile::StyleSheetName);
    if (!sheetEntry)
        NotASkin(name);
    if (sheetEntry->Data.size() > TSkinFile::MaxStyleSheetSize)
        NotASkin(name);
    // A skin written for the controls' old names selects what it meant.
    const QString sheet =
        Platform::MapOldObjectNames(WithoutComments(QString::fromUtf8(sheetEntry->Data)));

    // Pictures are named in the sheet as url(skin:<entry>); a skin reaches
    // nothing outside itself, so every other url() is refused.
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*(["']?)([^"')]*)\1\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
    std::unique_ptr<TSkinPictures> pictures;
    std::int64_t pixelsLeft = MaxTotalPixels;
    QString resolved;
    qsizetype last = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext();) {
        const auto match = it.next();
        const QString target = match.captured(2).trimmed();
        if (!target.startsWith(QLatin1String("skin:")))
            NotASkin(name);
        const std::string entryName = target.mid(5).toStdString();
        const TSkinEntry* entry = skin.Find(entryName);
        if (!entry || entryName == TSkinFile::StyleSheetName)
            NotASkin(name);
        if (!pictures)
            pictures = std::make_unique<TSkinPictures>();
        const QString picture = QString::fromStdString(entryName);
        if (!pictures->Has(picture)) {
            pictures->Add(picture, trustedPictures ? entry->Data
                                                   : CheckedPicture(entry->Data, name, pixelsLeft));
            // Its twice-the-pixels form, when the skin has one, beside it:
            // the toolkit takes it on a screen of a higher pixel ratio.
            const QString twice = Platform::DoubleSizeName(picture);
            const TSkinEntry* doubled = skin.Find(twice.toStdString());
            if (doubled && !pictures->Has(twice))
                pictures->Add(twice, trustedPictures
                                         ? doubled->Data
                                         : CheckedPicture(doubled->Data, name, pixelsLeft));
        }
        resolved += OutsideUrls(sheet.mid(last, match.capturedStart() - last), name);
        resolved += QStringLiteral("url(\"") + pictures->PathOf(picture) + QStringLiteral("\")");
        last = match.capturedEnd();
    }
    resolved += OutsideUrls(sheet.mid(last), name);
    if (resolved.trimmed().isEmpty())
        NotASkin(name);
    if (pictures)
        pictures->Register(name);
    Apply(resolved, std::move(pictures), BaseName(name));
}

void TspSkinData::ClearSkin() {
    Apply(QString(), nullptr, std::string());
}

void TspSkinData::Apply(const QString& styleSheet, std::unique_ptr<TSkinPictures> pictures,
                        const std::string& name) {
    // The new pictures are in place before the new sheet names them, and the
    // old ones go only once no sheet names them any more.
    styleSheet_ = styleSheet;
    skinFile_ = name;
    if (qApp)
        qApp->setStyleSheet(styleSheet_);
    pictures_ = std::move(pictures);
    emit SkinChanged();
}

void TspSkinData::SetSkinRole(QWidget* widget, const char* role) {
    if (!widget)
        return;
    widget->setProperty(RoleProperty, QString::fromLatin1(role));
    if (IsArrowRole(role) && !widget->testAttribute(Qt::WA_SetStyle))
        widget->setStyle(SteadyArrowStyle());
    // A widget not polished yet takes the look of its role when it is first
    // shown; polishing it now would only be done again then.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    // Frames work out their border width again only on a style change.
    QEvent styleChange(QEvent::StyleChange);
    QApplication::sendEvent(widget, &styleChange);
    widget->update();
}
