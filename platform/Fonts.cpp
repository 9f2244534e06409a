/*
 * Lets windows that name Windows fonts draw with free ones. InstallFonts registers the substitutes
 * before setting the application's font, whose own family is among those replaced.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace Platform {

void InstallFontSubstitutes() {
    static const struct {
        const char* family;
        const char* substitute;
    } substitutes[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"},
        {"MS Shell Dlg 2", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    const QStringList installed = QFontDatabase::families();
    for (const auto& s : substitutes) {
        const QString family = QString::fromLatin1(s.family);
        const QString substitute = QString::fromLatin1(s.substitute);
        // An installed original is left alone, and a substitute that is not installed is not
        // registered. Case is ignored in both tests.
        if (!installed.contains(family, Qt::CaseInsensitive) &&
            installed.contains(substitute, Qt::CaseInsensitive))
            QFont::insertSubstitution(family, substitute);
    }
}

QFont DefaultWindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels stays the same whatever the screen's dots per inch, unlike one in points.
    font.setPixelSize(11);
    return font;
}

void InstallFonts() {
    InstallFontSubstitutes();
    QGuiApplication::setFont(DefaultWindowFont());
}

} // namespace Platform
