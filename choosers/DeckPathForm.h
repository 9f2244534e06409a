#pragma once
// The window that asks the player where the card-set directory is.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TDeckPathForm : public QDialog {
    Q_OBJECT
public:
    explicit TDeckPathForm(QWidget* owner = nullptr);

    QLineEdit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;
    // Widens the lines and the window for a longer language's text.
    void FitToTexts();

private:
    void OkButtonClick();
    void Button2Click();
};

// The card-set search's asker (see cards/CardsetSearch.h): shows this window
// owned by owner and returns the path typed when it closes with OK, else "".
std::string AskCardsetsDirInWindow(QWidget* owner);
