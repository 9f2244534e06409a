#pragma once
// The player's language: the game's translation and the toolkit's own (its
// dialogs' buttons), chosen by the desktop's language as QLocale::system()
// reads it (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG). A language the game
// has no translation for, or none at all, leaves the game in English.
//
// The translations lie in translations/ beside the program (the program
// folder) or in PREFIX/share/vqblackjack/translations (installed):
// vqblackjack_de.qm, vqblackjack_fr.qm ...

#include <QString>
#include <QStringList>

#include <string>

namespace Platform {

// The folder of the game's translations.
std::string TranslationsDir();

// Installs the translation of the first of languages (QLocale::uiLanguages
// form: "de-DE", "fr") that the game has, with the toolkit's own for it, and
// returns its language ("de"); English, or none found, installs nothing and
// returns "". Called once, before any window is made.
QString InstallTranslations(const QStringList& languages);
// The same from the translations in dir.
QString InstallTranslations(const QStringList& languages, const QString& dir);

// Takes back what InstallTranslations installed: the game is in English again.
void UninstallTranslations();

// The language InstallTranslations installed ("" for English).
QString UiLanguage();

} // namespace Platform
