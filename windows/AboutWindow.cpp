#include "windows/AboutWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/FileSystem.h"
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

TForm1::TForm1(QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Form1");
    setWindowTitle("About");
    setFixedSize(387, 225);

    AnimationEffect1 = TAnimationEffect::CreateFor(this, etSpin);

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1.start();

    FormCreate();
}

void TForm1::BuildWidgets() {
    spSkinLinkImage1 = new TLinkImage(this);
    spSkinLinkImage1->setObjectName("spSkinLinkImage1");
    spSkinLinkImage1->setGeometry(24, 24, 79, 123);
    // A missing picture leaves an empty (still clickable) place.
    spSkinLinkImage1->SetTransparentPicture(QImage(":/pictures/aceofdiamonds.bmp"));
    spSkinLinkImage1->setToolTip("Visit Our Website!");
    connect(spSkinLinkImage1, &TLinkImage::Clicked, this, &TForm1::spSkinLinkImage1Click);

    spSkinStdLabel1 = new QLabel(HomePage(), this);
    spSkinStdLabel1->setObjectName("spSkinStdLabel1");
    spSkinStdLabel1->setFont(SansSerif11());
    spSkinStdLabel1->move(16, 152);
    spSkinStdLabel1->adjustSize();

    spSkinPanel1 = new QFrame(this);
    spSkinPanel1->setObjectName("spSkinPanel1");
    spSkinPanel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    spSkinPanel1->setLineWidth(1);
    spSkinPanel1->setGeometry(128, 16, 233, 153);

    JvScrollText1 = new TScrollText(spSkinPanel1);
    JvScrollText1->setObjectName("JvScrollText1");
    JvScrollText1->setGeometry(1, 1, 231, 151);
    JvScrollText1->setFont(SansSerif11());
    JvScrollText1->SetLines({"Velquarro BlackJack", "version 1.0", "",
                             "An addicting BlackJack game which includes ",
                             "custom skins, card decks, and more."});

    spSkinButton1 = new QPushButton("Ok", this);
    spSkinButton1->setObjectName("spSkinButton1");
    spSkinButton1->setGeometry(0, height() - 25, width(), 25);
    connect(spSkinButton1, &QPushButton::clicked, this, &TForm1::spSkinButton1Click);

    if (Timer1.isActive())
        FormCreate();
}

QString TForm1::HomePage() {
    return QStringLiteral(VQ_HOME_PAGE);
}

QUrl TForm1::HomePageUrl(const QString& page) {
    const QUrl url(page);
    // A scheme of one letter would be a drive, not a web address.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    const QDir programDir(QString::fromLocal8Bit(Platform::ProgramDataDir()));
    return QUrl::fromLocalFile(QDir::cleanPath(programDir.absoluteFilePath(page)));
}

void TForm1::FormCreate() {
    // The text's start-up run. A window not built yet has no text to run; one
    // built before Timer1 fires joins the run then.
    if (JvScrollText1)
        JvScrollText1->SetActive(true);
}

void TForm1::Timer1Timer() {
    Timer1.stop();
    // Only the start-up run of the text is stopped: a window already open keeps
    // its text moving.
    if (JvScrollText1 && !isVisible())
        JvScrollText1->SetActive(false);
}

void TForm1::FormShow() {
    JvScrollText1->SetActive(true);
}

void TForm1::spSkinButton1Click() {
    JvScrollText1->SetActive(false);
    close();
}

void TForm1::spSkinLinkImage1Click() {
    QDesktopServices::openUrl(HomePageUrl());
}

void TForm1::done(int result) {
    // A hidden window needs no moving text; the next showing restarts it anyway.
    if (JvScrollText1)
        JvScrollText1->SetActive(false);
    QDialog::done(result);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}
