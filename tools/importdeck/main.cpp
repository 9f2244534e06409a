// Converts one of the desktop's SVG card themes into a deck folder the game
// reads, in the player's cache (where the deck chooser keeps them) or in a
// folder of the player's choice.
//
//   vqblackjack-import-deck THEME [SIZE] [--ratio R] [--progress] [--into FOLDER]
//
// THEME is a theme's folder name (svg-oxygen), its shown name (Oxygen) or the
// path of its folder; SIZE the card width in logical pixels (71 by default),
// refused when the theme's cards would be taller than a card set may hold;
// R the screen's pixel ratio (1 by default, 0.5 to 4) the pictures are
// rendered at, SIZE x R pixels wide, into the cache of that ratio.
// --progress prints "progress DONE TOTAL" on the output after every picture
// rendered, for the game's deck chooser. Every
// picture is written whole, replacing what lay under its name (a link
// included, never written through); in the cache, only the theme's own deck
// folder is ever replaced.
// --list prints the installed themes.

#include "cards/CardTheme.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Say(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

QString Local(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

int Usage(const char* program) {
    Say(stderr, QCoreApplication::translate(
                    "ImportDeck",
                    "usage: %1 THEME [SIZE] [--ratio R] [--progress] [--into FOLDER]\n"
                    "       %1 --list",
                    "the command line; keep the words in capitals and the options")
                    .arg(Local(program)));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Platform::InstallTranslations(QLocale::system().uiLanguages());
    std::string wanted, into;
    int size = 71;
    bool sizeGiven = false;
    double ratio = 1.0;
    bool ratioGiven = false;
    bool showProgress = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            std::vector<std::string> skipped;
            for (const TCardTheme& theme : ListCardThemes(&skipped))
                std::printf("%-28s %s\n", theme.id.c_str(), theme.name.c_str());
            for (const std::string& why : skipped)
                Say(stderr, QCoreApplication::translate("ImportDeck", "skipped: %1",
                                                        "a card theme left out, and why")
                                .arg(Local(why)));
            return 0;
        } else if (arg == "--into") {
            if (i + 1 == argc || !into.empty())
                return Usage(argv[0]);
            into = argv[++i];
        } else if (arg == "--ratio") {
            if (i + 1 == argc || ratioGiven)
                return Usage(argv[0]);
            const std::string value = argv[++i];
            char* end = nullptr;
            ratio = std::strtod(value.c_str(), &end);
            if (value.empty() || !end || *end || !ValidThemeRatio(ratio)) {
                Say(stderr,
                    QCoreApplication::translate(
                        "ImportDeck", "%1: the pixel ratio is a number from %2 to %3",
                        "the command's name; the smallest and largest ratio")
                        .arg(Local(argv[0]), QLocale().toString(0.5), QLocale().toString(4)));
                return 2;
            }
            ratioGiven = true;
        } else if (arg == "--progress") {
            showProgress = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return Usage(argv[0]);
        } else if (wanted.empty()) {
            wanted = arg;
        } else if (!sizeGiven) {
            char* end = nullptr;
            const long value = std::strtol(arg.c_str(), &end, 10);
            if (!end || *end || value < 16 || value > 400) {
                Say(stderr, QCoreApplication::translate(
                                "ImportDeck", "%1: the size is a card width of 16 to 400 pixels")
                                .arg(Local(argv[0])));
                return 2;
            }
            size = static_cast<int>(value);
            sizeGiven = true;
        } else {
            return Usage(argv[0]);
        }
    }
    if (wanted.empty())
        return Usage(argv[0]);

    std::optional<TCardTheme> theme;
    std::string why;
    if (QFileInfo(QString::fromLocal8Bit(wanted)).isDir())
        theme = ReadCardTheme(wanted, &why);
    if (!theme)
        theme = FindCardTheme(wanted);
    if (!theme)
        for (const TCardTheme& installed : ListCardThemes())
            if (installed.name == wanted)
                theme = installed;
    if (!theme) {
        Say(stderr,
            QCoreApplication::translate("ImportDeck", "%1: no card theme called %2; see --list")
                .arg(Local(argv[0]), Local(wanted)));
        if (!why.empty())
            Say(stderr,
                QStringLiteral("%1: %2").arg(Local(argv[0]), Platform::TranslatedMessage(why)));
        return 1;
    }
    try {
        QElapsedTimer clock;
        clock.start();
        TThemeProgress progress;
        if (showProgress)
            progress = [](int done, int total) {
                std::printf("progress %d %d\n", done, total);
                std::fflush(stdout);
            };
        std::string folder = into;
        if (into.empty())
            folder = CachedThemeDeck(*theme, size, TThemeCacheUse::tcReuse, ratio, progress);
        else
            ConvertCardTheme(*theme, into, size, ratio, progress);
        Say(stdout, QCoreApplication::translate("ImportDeck", "%1 (%2) -> %3 in %4 ms",
                                                "a theme's name, its folder name, the deck "
                                                "folder written and the time it took")
                        .arg(Local(theme->name), Local(theme->id), Local(folder))
                        .arg(clock.elapsed()));
    } catch (const Exception& error) {
        Say(stderr, QStringLiteral("%1: %2").arg(Local(argv[0]),
                                                 Platform::TranslatedMessage(error.what())));
        return 1;
    }
    return 0;
}
