/*
 * Rewrites the selectors of a style sheet so that rules written for old control names match the
 * present ones. MapOldObjectNames walks the sheet rule by rule, Selectors splits the list before
 * each opening brace, and Rewritten turns each selector into one or more new ones, which are
 * joined again with commas. Exact names are looked up in OldNames, while name prefixes become
 * skinRole selectors through OldPrefixes. What is kept between calls is a lookup map and two
 * compiled expressions, built on first use and not changed afterwards.
 */
#include "platform/SkinOldNames.h"

#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <vector>

namespace Platform {
namespace {

// What the controls were called, by window, and what they are called now.
struct TOldName {
    const char* old;
    const char* now;
};

// An old name may stand in several rows, as each window numbered its own controls: "spSkinPanel1"
// leads to ButtonPanel, CreditsPanel and BannerPanel. The order of rows matters, because the first
// one is used when there is no room for all.
const TOldName OldNames[] = {
    // The windows.
    {"Form1", "AboutWindow"},
    {"Form2", "HiScoresWindow"},
    {"Form3", "CardSpeedWindow"},
    {"Form4", "PlayerNameWindow"},
    // The main window.
    {"spSkinMainMenuBar1", "MenuBar"},
    {"spSkinPanel2", "ClientPanel"},
    {"spSkinStatusBar1", "StatusBar"},
    {"spSkinStatusPanel1", "MessagePanel"},
    {"spSkinStatusPanel2", "GamesPlayedPanel"},
    {"spSkinComboBox1", "SoundCombo"},
    {"spSkinPanel1", "ButtonPanel"},
    {"spSkinPanel4", "TablePanel"},
    {"CardTable1", "CardTable"},
    {"spSkinPanel3", "InfoPanel"},
    {"spSkinLabel1", "InfoTitle"},
    {"spSkinStdLabel1", "CashCaption"},
    {"spSkinStdLabel2", "DollarSign"},
    {"spSkinUpDown1", "BetArrows"},
    {"Image1", "CashPicture"},
    {"spSkinPanel5", "OutcomePanel"},
    {"spSkinStdLabel5", "EventLine"},
    {"spSkinStdLabel6", "ResultLine"},
    {"spSkinLabel2", "LastHandLine"},
    {"spSkinLabel3", "CheatTitle"},
    {"spSkinStdLabel3", "DealerCaption"},
    {"spSkinStdLabel4", "PlayerCaption"},
    {"spSkinColorDialog1", "BackColorDialog"},
    {"spSkinOpenPictureDialog1", "PictureDialog"},
    {"spOpenSkinDialog1", "SkinDialog"},
    {"AdvicePanel1", "AdvicePanel"},
    // The small windows and the deck chooser.
    {"spSkinButton1", "OkButton"},
    {"spSkinLinkImage1", "HomePageLink"},
    {"spSkinStdLabel1", "HomePageLabel"},
    {"spSkinPanel1", "CreditsPanel"},
    {"JvScrollText1", "CreditsText"},
    {"spSkinLabel1", "TitleLabel"},
    {"spSkinListBox1", "ScoreListBox"},
    {"spSkinTrackEdit1", "SpeedEdit"},
    {"spSkinPanel1", "BannerPanel"},
    {"Image1", "Banner"},
    {"spSkinPanel2", "NamePanel"},
    {"spSkinStdLabel1", "Prompt"},
    {"spSkinEdit1", "NameEdit"},
    {"ListBox1", "DeckList"},
};

// The kinds of control a name once gave its look.
const TOldName OldPrefixes[] = {
    {"spSkinPanel", "panel"},
    {"spSkinLabel", "framedLabel"},
    {"spSkinStdLabel", "stdLabel"},
    {"spSkinStatusPanel", "statusPanel"},
};

// Groups the table by old name once, at the first call, and keeps the new names of each in table
// order. The map lives until the program ends, so iterators into it stay valid.
const std::map<QString, std::vector<QString>>& NamesNow() {
    static const auto names = [] {
        std::map<QString, std::vector<QString>> map;
        for (const TOldName& name : OldNames)
            map[QString::fromLatin1(name.old)].push_back(QString::fromLatin1(name.now));
        return map;
    }();
    return names;
}

constexpr qsizetype MaxReadings = 8;

// The selector's old names replaced, one selector for every way to read them.
QStringList Rewritten(const QString& selector) {
    // Group 1 holds the name of the "#name" form, group 3 that of the [objectName="name"] form.
    // Group 2 is the opening quote, which \2 demands again at the end, so both quotes are alike or
    // both absent.
    static const QRegularExpression named(QStringLiteral(
        R"(#([A-Za-z_][A-Za-z0-9_]*)|\[\s*objectName\s*=\s*(["']?)([A-Za-z0-9_]+)\2\s*\])"));
    static const QRegularExpression prefixed(
        QStringLiteral(R"(\[\s*objectName\s*\^=\s*(["']?)([A-Za-z0-9_]+)\1\s*\])"));
    QString withRoles = selector;
    for (const TOldName& prefix : OldPrefixes) {
        // One pass for each prefix, each working on the result of the one before. Only a whole
        // value counts: "spSkinStdLabel" is not taken for "spSkinLabel", and a match that is not
        // this prefix is copied back unchanged for the next pass.
        QString replaced;
        qsizetype last = 0;
        for (auto it = prefixed.globalMatch(withRoles); it.hasNext();) {
            const auto match = it.next();
            replaced += withRoles.mid(last, match.capturedStart() - last);
            replaced += match.captured(2) == QLatin1String(prefix.old)
                            ? QStringLiteral("[skinRole=\"%1\"]").arg(QLatin1String(prefix.now))
                            : match.captured(0);
            last = match.capturedEnd();
        }
        withRoles = replaced + withRoles.mid(last);
    }
    // Begins with one empty reading, so that the loop has something to extend and a selector
    // without old names comes back as a single, unchanged one.
    QStringList readings{QString()};
    qsizetype last = 0;
    for (auto it = named.globalMatch(withRoles); it.hasNext();) {
        const auto match = it.next();
        const QString before = withRoles.mid(last, match.capturedStart() - last);
        const QString name = match.captured(1).isEmpty() ? match.captured(3) : match.captured(1);
        // A name that is not in the table is kept as it was written, in every reading.
        const auto now = NamesNow().find(name);
        // A few readings at most, so that a selector made of many old names
        // cannot multiply the sheet: beyond them, the first control of a name.
        const bool room =
            now != NamesNow().end() &&
            readings.size() * static_cast<qsizetype>(now->second.size()) <= MaxReadings;
        // Each old name multiplies the readings by its number of new names. "#spSkinPanel1
        // #spSkinStdLabel1" gives 3 readings for the first name; the second would make 3 * 3 = 9,
        // more than 8, so it adds only CashCaption and 3 remain.
        QStringList next;
        for (const QString& reading : readings) {
            if (now == NamesNow().end()) {
                next << reading + before + match.captured(0);
                continue;
            }
            for (const QString& newName : now->second) {
                // The new name takes the "#" form, whichever of the two forms the old one had.
                next << reading + before + QLatin1Char('#') + newName;
                if (!room)
                    break;
            }
        }
        readings = next;
        last = match.capturedEnd();
    }
    // The text behind the last match, such as a state or a sub-control, belongs to all the
    // readings.
    for (QString& reading : readings)
        reading += withRoles.mid(last);
    return readings;
}

// The comma-separated selectors of a rule, split outside brackets and quotes.
QStringList Selectors(const QString& list) {
    QStringList selectors;
    QString current;
    int depth = 0;
    QChar quote;
    for (const QChar c : list) {
        // Inside quotes only the same quote character has a meaning, so commas and brackets there
        // neither split the list nor change the depth.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('[') || c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(']') || c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            selectors << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // No comma follows the last selector, so it is added here; an empty list gives one empty
    // selector.
    selectors << current;
    return selectors;
}

} // namespace

QString MapOldObjectNames(const QString& styleSheet) {
    // Rules are "selectors { declarations }"; only the selectors change.
    QString result;
    qsizetype at = 0;
    while (at < styleSheet.size()) {
        const qsizetype open = styleSheet.indexOf(QLatin1Char('{'), at);
        if (open < 0) {
            // What follows the last rule has no brace and is copied unchanged.
            result += styleSheet.mid(at);
            break;
        }
        const qsizetype close = styleSheet.indexOf(QLatin1Char('}'), open);
        // Without a closing brace the rule reaches to the end of the sheet, so its text is kept
        // and the loop ends.
        const qsizetype end = close < 0 ? styleSheet.size() : close + 1;
        QStringList selectors;
        for (const QString& selector : Selectors(styleSheet.mid(at, open - at)))
            for (const QString& reading : Rewritten(selector))
                if (!selectors.contains(reading))
                    selectors << reading;
        // The commas were dropped in splitting and are put back here, also between the readings of
        // one selector: "QLabel#Image1" becomes "QLabel#CashPicture,QLabel#Banner", and both share
        // the declarations.
        result += selectors.join(QLatin1Char(','));
        result += styleSheet.mid(open, end - open);
        at = end;
    }
    return result;
}

} // namespace Platform
