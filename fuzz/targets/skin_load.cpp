// Skin loading, style sheet and pictures. The input is a skin's bundle (the
// part of the file that is compressed), packed here into a skin file so that
// the fuzzer works on what the loader reads rather than on zlib's checksum.
// A skin that is refused leaves the skin in use, look and all; a skin that is
// taken is the application's style sheet, and every picture it names was
// served as a PNG within the loader's size.

#include "fuzz/FuzzSupport.h"

#include "platform/Exceptions.h"
#include "platform/LittleEndian.h"
#include "platform/SkinData.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include <zlib.h>

#include <cctype>

namespace {

QByteArray Pack(const QByteArray& bundle) {
    uLongf packedSize = compressBound(static_cast<uLong>(bundle.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(bundle.constData()), static_cast<uLong>(bundle.size()),
              1);
    packed.truncate(static_cast<qsizetype>(packedSize));
    QByteArray out(TSkinFile::Magic, 6);
    Platform::PutU16(out, TSkinFile::FormatVersion);
    Platform::PutU32(out, static_cast<std::uint32_t>(bundle.size()));
    Platform::PutU32(out, static_cast<std::uint32_t>(packed.size()));
    return out + packed;
}

struct TWorld {
    TspSkinData skin;
    TspCompressedStoredSkin baseline;
    QWidget window;
    TWorld() {
        // The skin in use before every input: small, with one picture.
        TSkinFile plain;
        plain.Add(TSkinFile::StyleSheetName,
                  "QPushButton { color: #102030; background: url(skin:b.png); }");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        plain.Add("b.png", png);
        baseline.SetFileName("baseline.skn");
        baseline.SetCompressedData(plain.Encode());
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QPushButton("Deal"));
        auto* combo = new QComboBox;
        combo->addItems({"On", "Off"});
        layout->addWidget(combo);
        layout->addWidget(new QSlider(Qt::Horizontal));
        auto* list = new QListWidget;
        list->addItem("1000  Player");
        layout->addWidget(list);
        auto* label = new QLabel("Cash");
        label->setObjectName("InfoTitle");
        TspSkinData::SetSkinRole(label, "framedLabel");
        layout->addWidget(label);
        window.resize(200, 200);
    }
    void Restore() {
        skin.LoadCompressedStoredSkin(baseline);
        window.ensurePolished();
    }
};

TWorld& World() {
    static TWorld* world = [] {
        Fuzz::EnsureApplication();
        auto* w = new TWorld;
        w->Restore();
        return w;
    }();
    return *world;
}

// The sheet as the style engine reads it: CSS escapes ("\\72", "\\(") decoded.
QString Unescaped(const QString& sheet) {
    QString out;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        if (sheet[i] != u'\\' || i + 1 >= sheet.size()) {
            out += sheet[i];
            continue;
        }
        qsizetype j = i + 1;
        uint code = 0;
        while (j < sheet.size() && j < i + 7 && std::isxdigit(sheet[j].unicode() & 0x7f) &&
               sheet[j].unicode() < 0x80) {
            code = code * 16 + static_cast<uint>(QString(sheet[j]).toUInt(nullptr, 16));
            ++j;
        }
        if (j == i + 1) {
            out += sheet[j];
            i = j;
            continue;
        }
        out += QChar(static_cast<char16_t>(code & 0xffff));
        if (j < sheet.size() && sheet[j].isSpace())
            ++j;
        i = j - 1;
    }
    return out;
}

// Every url() the style engine can find names a picture the skin serves.
void CheckEveryUrl(const QString& sheet) {
    const QString folder = QString::fromLatin1(TspSkinData::PictureRoot);
    const QString text = Unescaped(sheet);
    for (qsizetype at = text.indexOf("url(", 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf("url(", at + 4, Qt::CaseInsensitive)) {
        QString rest = text.mid(at + 4).trimmed();
        if (rest.startsWith(u'"') || rest.startsWith(u'\''))
            rest = rest.mid(1);
        FUZZ_CHECK(rest.startsWith(folder),
                   "a url() outside the skin: " + text.mid(at, 60).toStdString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWorld& w = World();
    const QString sheetBefore = w.skin.StyleSheet();
    const std::string fileBefore = w.skin.SkinFile();
    TspCompressedStoredSkin stored;
    stored.SetFileName("fuzz.skn");
    stored.SetCompressedData(Pack(Fuzz::Bytes(data, size)));
    try {
        w.skin.LoadCompressedStoredSkin(stored);
    } catch (const Exception& e) {
        FUZZ_CHECK(w.skin.StyleSheet() == sheetBefore && w.skin.SkinFile() == fileBefore &&
                       qApp->styleSheet() == sheetBefore,
                   std::string("a refused skin changed the look: ") + e.what());
        return 0;
    }
    FUZZ_CHECK(w.skin.SkinFile() == "fuzz.skn", w.skin.SkinFile());
    const QString sheet = w.skin.StyleSheet();
    FUZZ_CHECK(!sheet.trimmed().isEmpty() && qApp->styleSheet() == sheet, "the sheet in use");
    CheckEveryUrl(sheet);
    // Every picture the sheet names is now served from the skin's own folder.
    static const QRegularExpression url(QStringLiteral(R"re(url\("([^"]*)"\))re"));
    long long pixels = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext();) {
        const QString path = it.next().captured(1);
        FUZZ_CHECK(QFileInfo(path).isFile(), path.toStdString());
        QImageReader reader(path);
        FUZZ_CHECK(reader.format() == "png", path.toStdString());
        const QSize s = reader.size();
        FUZZ_CHECK(s.width() >= 1 && s.height() >= 1 && s.width() <= TspSkinData::MaxPictureSide &&
                       s.height() <= TspSkinData::MaxPictureSide,
                   path.toStdString());
        pixels += static_cast<long long>(s.width()) * s.height();
    }
    // A skin's pictures and sheet are capped as a whole, not just one by one.
    FUZZ_CHECK(pixels <= 64LL * 1024 * 1024, std::to_string(pixels) + " pixels");
    FUZZ_CHECK(sheet.size() <= 4 * 1024 * 1024, std::to_string(sheet.size()) + " characters");
    (void)pixels;
    // The sheet is parsed and its pictures drawn when the controls take it.
    w.window.ensurePolished();
    for (QWidget* child : w.window.findChildren<QWidget*>())
        child->ensurePolished();
    w.window.grab(QRect(0, 0, 64, 64));
    w.Restore();
    return 0;
}
