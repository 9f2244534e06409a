/*
 * Turns an English error text into the player's language by matching it against a table of
 * sentence patterns, then shows it in a message box. A pattern with a "%1" matches on the text
 * around the hole, and whatever fills the hole is carried over untranslated. The display function
 * passes its message through the translating one, so callers hand over the raw English text.
 */
#include "platform/ErrorMessage.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <iterator>

namespace Platform {

namespace {

// The sentences of the errors the game and its layers raise, "%1" standing
// for the file name or detail the raiser puts there.
constexpr const char* Patterns[] = {
    QT_TRANSLATE_NOOP("Errors", "Cardsets directory not found."),
    QT_TRANSLATE_NOOP("Errors", "Unexpected error."),
    QT_TRANSLATE_NOOP("Errors", "Unknown error while a window event was handled."),
    QT_TRANSLATE_NOOP("Errors", "Unknown error while a window was attached."),
    QT_TRANSLATE_NOOP("Errors", "No CardBacks Found."),
    QT_TRANSLATE_NOOP("Errors", "Bitmap image is not valid"),
    QT_TRANSLATE_NOOP("Errors", "A skin needs a style sheet and pictures with plain file names"),
    QT_TRANSLATE_NOOP("Errors", "The skin is too large"),
    QT_TRANSLATE_NOOP("Errors", "The skin could not be compressed"),
    QT_TRANSLATE_NOOP("Errors", "Settings not saved"),
    QT_TRANSLATE_NOOP("Errors", "Bad settings: see .bad"),
    QT_TRANSLATE_NOOP("Errors", "Statistics file damaged"),
    QT_TRANSLATE_NOOP("Errors", "Decisions file damaged: not read"),
    QT_TRANSLATE_NOOP("Errors", "Decisions file: damaged lines skipped: %1"),
    QT_TRANSLATE_NOOP("Errors", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("Errors", "Cannot create file %1"),
    QT_TRANSLATE_NOOP("Errors", "Unable to write to %1"),
    QT_TRANSLATE_NOOP("Errors",
                      "Unable to use %1: it is a link, not a card-set folder of the game"),
    QT_TRANSLATE_NOOP("Errors", "Not a valid wave sound: %1"),
    QT_TRANSLATE_NOOP("Errors", "Not a valid skin file: %1"),
    QT_TRANSLATE_NOOP("Errors", "Cannot unpack the skin %1"),
    QT_TRANSLATE_NOOP("Errors", "JPEG error #%1"),
    QT_TRANSLATE_NOOP("Errors", "Invalid table state: %1"),
    QT_TRANSLATE_NOOP("Errors", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Errors", "Not saved (is the disk full or the folder read-only?):%1"),
    QT_TRANSLATE_NOOP("Errors", "Card theme %1: refused"),
    QT_TRANSLATE_NOOP("Errors", "Card theme %1"),
};

} // namespace

QString TranslatedMessage(const std::string& message) {
    // Decoded as local 8-bit because a message may carry a file name.
    const QString text = QString::fromLocal8Bit(message);
    // The first match wins, so table order matters: "Card theme X: refused" would also fit "Card
    // theme %1", which therefore stands after the longer pattern.
    for (const char* pattern : Patterns) {
        const QString english = QString::fromLatin1(pattern);
        const qsizetype hole = english.indexOf(QLatin1String("%1"));
        // Without a hole the whole text must be equal; a mere prefix doesn't count.
        if (hole < 0) {
            if (text == english)
                return QCoreApplication::translate("Errors", pattern);
            continue;
        }
        const QString before = english.left(hole);
        const QString after = english.mid(hole + 2);
        // The size test keeps the two ends from overlapping. For "'%1' is not a valid integer
        // value" they take 1 + 30 characters, so the 30-character text "' is not a valid integer
        // value" is refused, though it starts and ends correctly. "JPEG error #52" yields the
        // detail "52".
        if (text.size() >= before.size() + after.size() && text.startsWith(before) &&
            text.endsWith(after))
            return QCoreApplication::translate("Errors", pattern)
                .arg(text.mid(before.size(), text.size() - before.size() - after.size()));
    }
    return text;
}

void ShowErrorMessage(QWidget* parent, const std::string& message) {
    QMessageBox::critical(parent, ApplicationTitle, TranslatedMessage(message));
}

} // namespace Platform
