#include "windows/PlayerNameWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/ScreenPictures.h"
#include "platform/SkinData.h"
#include "platform/WindowPlacement.h"
#include "windows/SettingsAccess.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

TPlayerNameWindow::TPlayerNameWindow(ISettingsAccess* settings, QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings) {
    setObjectName("PlayerNameWindow");
    setWindowTitle(tr("Velquarro BlackJack", "the game's name"));
    setFixedSize(385, 259);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(39, 123, 39));
    setPalette(green);
    setAutoFillBackground(true);

    Animation = TAnimationEffect::CreateFor(this, etFireworks);
}

void TPlayerNameWindow::BuildWidgets() {
    BannerPanel = new QFrame(this);
    BannerPanel->setObjectName("BannerPanel");
    TspSkinData::SetSkinRole(BannerPanel, "panel");
    BannerPanel->setFrameShape(QFrame::NoFrame);
    BannerPanel->setGeometry(0, 0, 385, 161);

    Banner = new QLabel(BannerPanel);
    Banner->setObjectName("Banner");
    Banner->setGeometry(0, 0, 385, 161);
    Banner->setAlignment(Qt::AlignCenter);
    // A missing banner leaves the panel empty; a screen of a higher pixel
    // ratio gets the banner painted at its pixels.
    Banner->setPixmap(Platform::ScreenPicture(":/pictures/banner.jpg", 1, devicePixelRatioF()));
    Banner->setAccessibleName(tr("Velquarro BlackJack: a fan of cards on green baize"));

    NamePanel = new QFrame(this);
    NamePanel->setObjectName("NamePanel");
    TspSkinData::SetSkinRole(NamePanel, "panel");
    NamePanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    NamePanel->setLineWidth(1);
    NamePanel->setGeometry(0, 161, 385, 98);

    // The prompt and the name in one font: a name larger than the words that
    // ask for it looks like a mistake.
    QFont arial("Arial");
    arial.setPixelSize(14);

    const QString prompt = tr("Enter your player name");
    Prompt = new QLabel(prompt + QLatin1Char(' '), NamePanel);
    Prompt->setObjectName("Prompt");
    TspSkinData::SetSkinRole(Prompt, "stdLabel");
    Prompt->setFont(arial);
    Prompt->adjustSize();

    NameEdit = new QLineEdit(tr("Player", "the name offered to a new player"), NamePanel);
    NameEdit->setObjectName("NameEdit");
    NameEdit->setGeometry(112, 26, 153, 18);
    NameEdit->setFont(arial);
    NameEdit->setAccessibleName(tr("Player name"));

    // Centred over the field (the trailing blank of the caption left out).
    const int textWidth = Prompt->fontMetrics().horizontalAdvance(prompt);
    Prompt->move(NameEdit->geometry().center().x() + 1 - textWidth / 2, 8);

    OkButton = new QPushButton(tr("Ok"), NamePanel);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(1, 98 - 1 - 25, 383, 25);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TPlayerNameWindow::OkButtonClick);

    setTabOrder(NameEdit, OkButton);
    NameEdit->setFocus();
}

void TPlayerNameWindow::FormActivate() {
    EnsureWidgets();
    const std::string stored = settings_->ReadValue("LastPlayer");
    if (!stored.empty())
        NameEdit->setText(QString::fromStdString(stored));
}

void TPlayerNameWindow::OkButtonClick() {
    close();
}

void TPlayerNameWindow::FormClose() {
    EnsureWidgets();
    const std::string name = NameEdit->text().toStdString();
    emit PlayerNameChosen(name);
    settings_->PutValue("LastPlayer", name);
    settings_->SaveValues();
}

void TPlayerNameWindow::done(int result) {
    if (isVisible())
        FormClose();
    QDialog::done(result);
}

void TPlayerNameWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    // A modal window becomes active once per showing; reading the stored name
    // here, not on every regained focus, keeps a name being typed when the
    // player switches to another program and back.
    if (!event->spontaneous()) {
        FormActivate();
        proposed_ = NameEdit->text();
    }
}

void TPlayerNameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && NameEdit && isVisible())
        NameEdit->setText(proposed_);
    QDialog::keyPressEvent(event); // Escape closes
}
