#pragma once
// The window that lists the deck folders of the card-set directory and shows
// the six and the king of spades of the selected one.

#include <QDialog>
#include <QStringList>

#include <string>

class QListWidget;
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

    // The text of the selected item, empty when none is selected.
    std::string SelectedDeck() const;
    // Lays the two sample cards of the selected deck on the preview table.
    void ShowPreview();

    QListWidget* ListBox1;
    QPushButton* spSkinButton1;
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
    void ListBox1Click();
    void Button1Click();

    std::string cardsetsDir_;
    std::string deckName_;
    QWidget* centreOn_;
    TCardTable* preview_ = nullptr;
    TAnimationEffect* AnimationEffect1 = nullptr;
};
