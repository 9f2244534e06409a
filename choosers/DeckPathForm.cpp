#include "choosers/DeckPathForm.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
// Sized in pixels, not points, so that the text keeps fitting the labels, whose geometry is also
// fixed in pixels.
QFont PixelFont(int pixels, bool italic = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}
} // namespace

TDeckPathForm::TDeckPathForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("DeckPathForm");
    setWindowTitle(tr("CardTable Configuration."));
    setFixedSize(340, 175);

    Label1 = new QLabel(tr("Enter the path of the Cardsets directory:"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(PixelFont(17));
    Label1->setGeometry(16, 25, 294, 20);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setFont(PixelFont(17));
    Edit1->setGeometry(16, 61, 308, 28);

    Label2 = new QLabel(tr("Eg: /home/you/Cardsets"), this);
    Label2->setObjectName("Label2");
    Label2->setFont(PixelFont(17, true));
    Label2->setGeometry(16, 97, 200, 20);

    Button1 = new QPushButton(tr("Ok"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(72, 136, 75, 25);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(184, 136, 75, 25);
    // Enter counts as OK only from the edit; neither button is a default button.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, &TDeckPathForm::OkButtonClick);
    connect(Button2, &QPushButton::clicked, this, &TDeckPathForm::Button2Click);
    // Edit1KeyPress: Enter closes the window with OK, every other key goes to the edit.
    connect(Edit1, &QLineEdit::returnPressed, this, &TDeckPathForm::accept);
}

void TDeckPathForm::OkButtonClick() {
    accept();
}

void TDeckPathForm::Button2Click() {
    reject();
}

void TDeckPathForm::FitToTexts() {
    // Longer in the player's language: the lines as wide as their text, the
    // window wider to hold them, the field and the buttons where they were.
    int wanted = width();
    for (QLabel* label : {Label1, Label2}) {
        label->ensurePolished();
        const int text = label->fontMetrics().horizontalAdvance(label->text()) + 4;
        label->resize(std::max(label->width(), text), label->height());
        wanted = std::max(wanted, label->x() + label->width() + 16);
    }
    if (wanted > width())
        setFixedSize(wanted, height());
}

void TDeckPathForm::showEvent(QShowEvent* event) {
    FitToTexts();
    // Centred on the main window when there is one, else on the screen.
    Platform::CentreWindowOn(this, parentWidget() ? parentWidget()->window() : nullptr);
    QDialog::showEvent(event);
}

// Cancel and OK on an empty edit both give an empty string, so a caller cannot tell them apart.
// The text is returned as typed, neither trimmed nor checked for existence, in the local 8-bit
// encoding.
std::string AskCardsetsDirInWindow(QWidget* owner) {
    TDeckPathForm form(owner);
    // Escape counts as Cancel, because QDialog rejects on that key by itself.
    const bool ok = form.exec() == QDialog::Accepted;
    return ok ? form.Edit1->text().toLocal8Bit().toStdString() : std::string();
}
