#include "windows/AboutWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/FileSystem.h"
#include "platform/ScreenPictures.h"
#include "platform/SkinData.h"
#include "platform/UserFolders.h"
#include "platform/WindowPlacement.h"
#include "windows/LinkImage.h"
#include "windows/ScrollText.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#ifndef VQ_HOME_PAGE
#define VQ_HOME_PAGE "README.md"
#endif

namespace {

QFont SansSerif11() {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace

TAboutWindow::TAboutWindow(QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("AboutWindow");
    setWindowTitle(tr("About", "window title"));
    setFixedSize(387, 225);

    Animation = TAnimationEffect::CreateFor(this, etSpin);

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TAboutWindow::Timer1Timer);
    Timer1.start();

    FormCreate();
}

void TAboutWindow::BuildWidgets() {
    HomePageLink = new TLinkImage(this);
    HomePageLink->setObjectName("HomePageLink");
    HomePageLink->setGeometry(24, 24, 79, 123);
    // A missing picture leaves an empty (still clickable) place. On a screen
    // of a higher pixel ratio the card painted at twice the pixels, scaled to
    // the screen's once its transparent colour is see-through.
    const QString ace = ":/pictures/aceofdiamonds.bmp";
    const double ratio = devicePixelRatioF();
    QImage picture;
    if (ratio > 1.0) {
        picture = QImage(Platform::DoubleSizeName(ace));
        picture.setDevicePixelRatio(2.0);
    }
    HomePageLink->SetTransparentPicture(picture.isNull() ? QImage(ace) : picture, ratio);
    HomePageLink->setToolTip(tr("Visit Our Website!"));
    HomePageLink->setAccessibleName(tr("Ace of diamonds: visit our website"));
    connect(HomePageLink, &TLinkImage::Clicked, this, &TAboutWindow::HomePageLinkClick);

    HomePageLabel = new QLabel(HomePage(), this);
    HomePageLabel->setObjectName("HomePageLabel");
    TspSkinData::SetSkinRole(HomePageLabel, "stdLabel");
    HomePageLabel->setFont(SansSerif11());
    HomePageLabel->move(16, 152);
    HomePageLabel->adjustSize();

    CreditsPanel = new QFrame(this);
    CreditsPanel->setObjectName("CreditsPanel");
    TspSkinData::SetSkinRole(CreditsPanel, "panel");
    CreditsPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    CreditsPanel->setLineWidth(1);
    CreditsPanel->setGeometry(128, 16, 233, 153);

    CreditsText = new TScrollText(CreditsPanel);
    CreditsText->setObjectName("CreditsText");
    CreditsText->setGeometry(1, 1, 231, 151);
    CreditsText->setFont(SansSerif11());
    CreditsText->SetLines({tr("Velquarro BlackJack", "the game's name"),
                           tr("version %1", "the game's version").arg(QStringLiteral("1.0")), "",
                           tr("An addicting BlackJack game which includes ", "first line"),
                           tr("custom skins, card decks, and more.", "second line")});

    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(0, height() - 25, width(), 25);
    connect(OkButton, &QPushButton::clicked, this, &TAboutWindow::OkButtonClick);

    if (Timer1.isActive())
        FormCreate();
}

QString TAboutWindow::HomePage() {
    return QStringLiteral(VQ_HOME_PAGE);
}

QUrl TAboutWindow::HomePageUrl(const QString& page) {
    const QUrl url(page);
    // A scheme of one letter would be a drive, not a web address.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    const QDir programDir(QString::fromLocal8Bit(Platform::ProgramDataDir()));
    return QUrl::fromLocalFile(QDir::cleanPath(programDir.absoluteFilePath(page)));
}

void TAboutWindow::FormCreate() {
    // The text's start-up run. A window not built yet has no text to run; one
    // built before Timer1 fires joins the run then.
    if (CreditsText)
        CreditsText->SetActive(true);
}

void TAboutWindow::Timer1Timer() {
    Timer1.stop();
    // Only the start-up run of the text is stopped: a window already open keeps
    // its text moving.
    if (CreditsText && !isVisible())
        CreditsText->SetActive(false);
}

void TAboutWindow::FormShow() {
    CreditsText->SetActive(true);
}

void TAboutWindow::OkButtonClick() {
    CreditsText->SetActive(false);
    close();
}

void TAboutWindow::HomePageLinkClick() {
    QDesktopServices::openUrl(HomePageUrl());
}

void TAboutWindow::done(int result) {
    // A hidden window needs no moving text; the next showing restarts it anyway.
    if (CreditsText)
        CreditsText->SetActive(false);
    QDialog::done(result);
}

void TAboutWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}
