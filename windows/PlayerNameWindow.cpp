#include "windows/PlayerNameWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/WindowPlacement.h"
#include "windows/SettingsAccess.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

TForm4::TForm4(ISettingsAccess* settings, std::function<void(const std::string&)> setPlayerName,
               QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings), setPlayerName_(std::move(setPlayerName)) {
    setObjectName("Form4");
    setWindowTitle("Velquarro BlackJack");
    setFixedSize(385, 259);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(39, 123, 39));
    setPalette(green);
    setAutoFillBackground(true);

    AnimationEffect1 = TAnimationEffect::CreateFor(this, etFireworks);
}

void TForm4::BuildWidgets() {
    spSkinPanel1 = new QFrame(this);
    spSkinPanel1->setObjectName("spSkinPanel1");
    spSkinPanel1->setFrameShape(QFrame::NoFrame);
    spSkinPanel1->setGeometry(0, 0, 385, 161);

    Image1 = new QLabel(spSkinPanel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 385, 161);
    Image1->setAlignment(Qt::AlignCenter);
    // A missing banner leaves the panel empty.
    Image1->setPixmap(QPixmap(":/pictures/banner.jpg"));

    spSkinPanel2 = new QFrame(this);
    spSkinPanel2->setObjectName("spSkinPanel2");
    spSkinPanel2->setFrameStyle(QFrame::Box | QFrame::Plain);
    spSkinPanel2->setLineWidth(1);
    spSkinPanel2->setGeometry(0, 161, 385, 98);

    // The prompt and the name in one font: a name larger than the words that
    // ask for it looks like a mistake.
    QFont arial("Arial");
    arial.setPixelSize(14);

    spSkinStdLabel1 = new QLabel("Enter your player name ", spSkinPanel2);
    spSkinStdLabel1->setObjectName("spSkinStdLabel1");
    spSkinStdLabel1->setFont(arial);
    spSkinStdLabel1->adjustSize();

    spSkinEdit1 = new QLineEdit("Player", spSkinPanel2);
    spSkinEdit1->setObjectName("spSkinEdit1");
    spSkinEdit1->setGeometry(112, 26, 153, 18);
    spSkinEdit1->setFont(arial);

    // Centred over the field (the trailing blank of the caption left out).
    const int textWidth =
        spSkinStdLabel1->fontMetrics().horizontalAdvance("Enter your player name");
    spSkinStdLabel1->move(spSkinEdit1->geometry().center().x() + 1 - textWidth / 2, 8);

    spSkinButton1 = new QPushButton("Ok", spSkinPanel2);
    spSkinButton1->setObjectName("spSkinButton1");
    spSkinButton1->setGeometry(1, 98 - 1 - 25, 383, 25);
    spSkinButton1->setDefault(true);
    connect(spSkinButton1, &QPushButton::clicked, this, &TForm4::spSkinButton1Click);

    setTabOrder(spSkinEdit1, spSkinButton1);
    spSkinEdit1->setFocus();
}

void TForm4::FormActivate() {
    EnsureWidgets();
    const std::string stored = settings_->ReadValue("LastPlayer");
    if (!stored.empty())
        spSkinEdit1->setText(QString::fromStdString(stored));
}

void TForm4::spSkinButton1Click() {
    close();
}

void TForm4::FormClose() {
    EnsureWidgets();
    const std::string name = spSkinEdit1->text().toStdString();
    setPlayerName_(name);
    settings_->PutValue("LastPlayer", name);
    settings_->SaveValues();
}

void TForm4::done(int result) {
    if (isVisible())
        FormClose();
    QDialog::done(result);
}

void TForm4::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    // A modal window becomes active once per showing; reading the stored name
    // here, not on every regained focus, keeps a name being typed when the
    // player switches to another program and back.
    if (!event->spontaneous())
        FormActivate();
}
