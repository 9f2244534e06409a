/*
 * Finds the first wanted language that has a game translation and installs it together with the
 * toolkit's own. The installed translators and their language are kept in two function statics,
 * which are cleared before each search, so a second call replaces the first one's choice.
 */
#include "platform/Translations.h"

#include "platform/FileSystem.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace Platform {

namespace {

QString& Installed() {
    static QString language;
    return language;
}

// Holds the translators that were installed, so that UninstallTranslations can remove and delete
// them; one that failed to load never gets in.
std::vector<QTranslator*>& Translators() {
    static std::vector<QTranslator*> translators;
    return translators;
}

// "de-DE" gives "de_DE", then "de".
QStringList Candidates(const QString& language) {
    // Only the first underscore cuts: "zh-Hant-TW" gives "zh_Hant_TW", then "zh", with no
    // "zh_Hant" between. A plain "fr" gives itself alone.
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList candidates{name};
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut > 0)
        candidates << name.left(cut);
    return candidates;
}

} // namespace

std::string TranslationsDir() {
    return PathJoin(ProgramDataDir(), "translations");
}

QString InstallTranslations(const QStringList& languages) {
    return InstallTranslations(languages, QString::fromLocal8Bit(TranslationsDir()));
}

QString InstallTranslations(const QStringList& languages, const QString& dir) {
    // Comes before the search, so that the early return for English leaves no translator of an
    // earlier call installed.
    UninstallTranslations();
    for (const QString& language : languages) {
        // The game is written in English: a player who asks for it first gets
        // it, not the next language of the list.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        for (const QString& candidate : Candidates(language)) {
            auto* game = new QTranslator(QCoreApplication::instance());
            if (!game->load(QStringLiteral("vqblackjack_") + candidate, dir)) {
                delete game;
                continue;
            }
            QCoreApplication::installTranslator(game);
            Translators().push_back(game);
            // The toolkit's own words (Yes, No, Cancel, the file dialog's),
            // where the system has them; without them those stay English.
            auto* toolkit = new QTranslator(QCoreApplication::instance());
            if (toolkit->load(QLocale(candidate), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(toolkit);
                Translators().push_back(toolkit);
            } else
                delete toolkit;
            // The language alone is kept, even when the regional name loaded: "de_DE" becomes
            // "de".
            Installed() = candidate.section(QLatin1Char('_'), 0, 0);
            return Installed();
        }
    }
    return {};
}

void UninstallTranslations() {
    for (QTranslator* translator : Translators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The pointers were deleted above, so they must not stay in the list for the next call.
    Translators().clear();
    Installed().clear();
}

QString UiLanguage() {
    return Installed();
}

} // namespace Platform
