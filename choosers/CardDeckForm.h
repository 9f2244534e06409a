#pragma once
// The window that lists the deck folders of the card-set directory, then the
// desktop's card themes, and shows the six and the king of spades of the
// selected one. Its size is fixed to what it shows. The keys move through the
// list; Enter or Space takes the deck, Escape leaves without a change.
//
// A theme not yet in the cache at the preview's pixel ratio is converted on a
// thread of the window's (the importer runs as a child process there), its
// progress shown on a line under the list while the window goes on working;
// the preview follows when it is done, and a deck taken meanwhile is taken
// when it is done. Closing the window otherwise abandons the conversion.

#include "cards/ThemeConversion.h"

#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class TCardTable;
class TAnimationEffect;

class TCardDeckForm : public QDialog {
    Q_OBJECT
public:
    // Fills the list, selects deckName and shows its preview (FormCreate). An
    // error while the preview is built is shown at once; the window then opens
    // with what was set up before it.
    TCardDeckForm(const std::string& cardsetsDir, const std::string& deckName,
                  QWidget* centreOn = nullptr);
    ~TCardDeckForm() override;

    // The deck folders of path, in alphabetical order regardless of case,
    // without names that begin with "." (hidden ones).
    static QStringList ListDeckFolders(const std::string& path);

    // The deck name of the selected item (a folder's name, or a card theme's
    // deck name), empty when none is selected.
    std::string SelectedDeck() const;
    // Whether the player left with Escape: the deck in use stays.
    bool Cancelled() const { return cancelled_; }
    // Card themes that were found but could not be listed, one reason each.
    const std::vector<std::string>& SkippedThemes() const { return skippedThemes_; }
    // Lays the two sample cards of the selected deck on the preview table.
    void ShowPreview();

    QListWidget* DeckList;
    QPushButton* OkButton;
    // The conversion's progress, shown while a theme is converted.
    QProgressBar* ConversionProgress;
    // Whether a theme is being converted now.
    bool Converting() const { return conversion_.Running(); }
    // The preview table, until the window closes; none when it could not be made.
    TCardTable* PreviewTable() const { return preview_; }

    // Closing frees the preview table (FormClose).
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void DeckListClick();
    void OkButtonClick();

    static std::string DeckNameOf(const QListWidgetItem* item);
    // Starts converting the theme of deckName at the preview's ratio unless
    // it is in the cache already (or gone: its error comes from the deck);
    // whether it is being converted.
    bool ConvertUnlessCached(const std::string& deckName);
    void ConversionProgressed(int done, int total);
    void ConversionFinished(const std::string& error);
    // Abandons a conversion still running and waits for its thread.
    void StopConversion();
    double PreviewRatio() const;

    TThemeConversion conversion_{this};
    std::string convertingDeck_;
    // OK was given while the selected theme was converted.
    bool acceptWhenConverted_ = false;

    std::vector<std::string> skippedThemes_;
    bool cancelled_ = false;
    std::string cardsetsDir_;
    std::string deckName_;
    QWidget* centreOn_;
    TCardTable* preview_ = nullptr;
    TAnimationEffect* Animation = nullptr;
};
