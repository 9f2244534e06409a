#pragma once
// The window that shows every card back of the current deck folder as a
// face-down card; a click on one closes it with that back's number.

#include <QDialog>

#include <string>

class TCard;
class TCardTable;
class TAnimationEffect;

class TCardBackForm : public QDialog {
    Q_OBJECT
public:
    // cardsetsDir: the game's card-set directory. centreOn: the game's window.
    explicit TCardBackForm(const std::string& cardsetsDir, QWidget* centreOn = nullptr);
    ~TCardBackForm() override;

    // Builds the window's table on the deck folder and lays the backs out in
    // rows of three. Card-set and picture errors propagate.
    void LayOutBacks(const std::string& deckName);

    // The window's table, until the window closes.
    TCardTable* Table() const { return table_; }

    // Closing frees the table (FormClose).
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void FormClose();
    void CardClicked(TCard* card, Qt::MouseButton button);

    std::string cardsetsDir_;
    QWidget* centreOn_;
    TCardTable* table_ = nullptr;
    TAnimationEffect* Animation = nullptr;
};
