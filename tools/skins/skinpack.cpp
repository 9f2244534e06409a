// vq_skinpack <skin name> <source folder> <output.skn>
// Packs a skin: the style sheet skin.qss and any PNG pictures of the source
// folder, together with the pictures drawn for the skin, into a compressed
// skin file. Refuses a style sheet that names a picture the skin lacks, and
// checks that the result loads.

#include "SkinArt.h"

#include "platform/Exceptions.h"
#include "platform/SkinData.h"
#include "platform/SkinFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <skin name> <source folder> <output.skn>\n", argv[0]);
        return 2;
    }
    try {
        const std::string name = argv[1];
        const QDir source(QString::fromLocal8Bit(argv[2]));
        TSkinFile skin;
        const QByteArray sheet = ReadAll(source.filePath(TSkinFile::StyleSheetName));
        skin.Add(TSkinFile::StyleSheetName, sheet);
        for (const auto& [entry, png] : PaintSkinArt(name))
            skin.Add(entry, png);
        for (const QString& file : source.entryList({"*.png"}, QDir::Files, QDir::Name)) {
            if (skin.Find(file.toStdString()))
                throw Exception("picture " + file.toStdString() + " is drawn and also in " +
                                argv[2]);
            skin.Add(file.toStdString(), ReadAll(source.filePath(file)));
        }

        static const QRegularExpression reference(R"(url\(\s*["']?skin:([^"')\s]+))");
        static const QRegularExpression comment(R"(/\*.*?\*/)",
                                                QRegularExpression::DotMatchesEverythingOption);
        const QString code = QString::fromUtf8(sheet).remove(comment);
        for (auto it = reference.globalMatch(code); it.hasNext();) {
            const std::string picture = it.next().captured(1).toStdString();
            if (!skin.Find(picture))
                throw Exception("the style sheet names " + picture + ", which the skin lacks");
        }
        skin.SaveToFile(argv[3]);
        // The packed skin must load as the game loads it.
        TspSkinData().LoadFromCompressedFile(argv[3]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "vq_skinpack: %s\n", e.what());
        return 1;
    }
    return 0;
}
