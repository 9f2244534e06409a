#pragma once
// The window that lists the deck folders of the card-set directory, then the
// desktop's card themes, and shows the six and the king of spades of the
// selected one. Its size is fixed to what it shows. The keys move through the
// list; Enter or Space takes the deck, Escape leaves without a change.

#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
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

    std::vector<std::string> skippedThemes_;
    bool cancelled_ = false;
    std::string cardsetsDir_;
    std::string deckName_;
    QWidget* centreOn_;
    TCardTable* preview_ = nullptr;
    TAnimationEffect* Animation = nullptr;
};
