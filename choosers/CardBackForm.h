#pragma once
// The window that shows every card back of the current deck folder as a
// face-down card; a click on one closes it with that back's number. From the
// keyboard the arrows move a frame from back to back, Enter or Space takes
// the framed back, and Escape closes the window with none (the back in use
// stays).

#include <QDialog>
#include <QSize>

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
    // rows of three; the frame starts on currentBack (the first back when the
    // folder has fewer). Card-set and picture errors propagate.
    void LayOutBacks(const std::string& deckName, int currentBack = 1);

    // The back the keyboard's frame is on.
    int FramedBack() const { return framed_; }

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
    // Puts the frame on back (1 to the number of backs).
    void FrameBack(int back);

    std::string cardsetsDir_;
    QWidget* centreOn_;
    TCardTable* table_ = nullptr;
    QWidget* frame_ = nullptr; // the keyboard's frame, on the table
    int framed_ = 1;
    int backCount_ = 0;
    QSize cardSize_;
    TAnimationEffect* Animation = nullptr;
};
