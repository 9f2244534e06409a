#include "windows/CardSpeedWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/SkinData.h"
#include "platform/WindowPlacement.h"
#include "windows/SettingsAccess.h"
#include "windows/TrackEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <string>

TCardSpeedWindow::TCardSpeedWindow(ISettingsAccess* settings, QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings) {
    setObjectName("CardSpeedWindow");
    setWindowTitle(tr("Card Speed Settings"));
    // Not resizable: a window manager that lets a window be resized may also
    // maximise it, which leaves the two controls in a corner of the screen.
    setFixedSize(MinWidth, 131);

    Animation = TAnimationEffect::CreateFor(this, etSpin);
}

void TCardSpeedWindow::BuildWidgets() {
    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(56, 80, 89, 25);
    connect(OkButton, &QPushButton::clicked, this, &TCardSpeedWindow::OkButtonClick);

    SpeedEdit = new TTrackEdit(this);
    SpeedEdit->setObjectName("SpeedEdit");
    SpeedEdit->setGeometry(56, 24, 89, 18);
    SpeedEdit->SetRange(1, 30);
    SpeedEdit->Increment = 1;
    SpeedEdit->SupportUpDownKeys = true;
    SpeedEdit->SetValue(1);
    QFont arial("Arial");
    arial.setPixelSize(14);
    SpeedEdit->setFont(arial);
    SpeedEdit->setAccessibleName(tr("Card speed"));
    SpeedEdit->setAccessibleDescription(
        tr("%1 is the slowest, %2 the fastest; Up and Down change it")
            .arg(SpeedEdit->MinValue())
            .arg(SpeedEdit->MaxValue()));
    // The bare number says nothing by itself: what it is above it, which way
    // is faster below it.
    const auto caption = [this](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, top, width(), 17);
        TspSkinData::SetSkinRole(label, "stdLabel");
        return label;
    };
    SpeedCaption = caption("SpeedCaption", tr("Card speed"), 4);
    SpeedRange = caption(
        "SpeedRange",
        tr("%1 = slowest, %2 = fastest").arg(SpeedEdit->MinValue()).arg(SpeedEdit->MaxValue()), 48);

    // Connected only now: setting up the field is no choice of the player's.
    connect(SpeedEdit, &TTrackEdit::Changed, this, &TCardSpeedWindow::SpeedEditChange);

    setTabOrder(OkButton, SpeedEdit);
    OkButton->setFocus();
}

void TCardSpeedWindow::SpeedEditChange() {
    ChosenSpeed = SpeedEdit->Value();
}

void TCardSpeedWindow::OkButtonClick() {
    close();
}

void TCardSpeedWindow::FormClose() {
    EnsureWidgets();
    SpeedEdit->CloseSlider();
    emit CardSpeedChosen(ChosenSpeed);
    settings_->PutValue("CSpeed", std::to_string(SpeedEdit->Value()));
    settings_->SaveValues();
}

void TCardSpeedWindow::FitToTexts() {
    // A longer language's caption widens the window; the field and the
    // button stay in its middle.
    int wanted = MinWidth;
    for (QLabel* label : {SpeedCaption, SpeedRange}) {
        label->ensurePolished();
        wanted = std::max(wanted, label->fontMetrics().horizontalAdvance(label->text()) + 16);
    }
    if (wanted == width())
        return;
    setFixedSize(wanted, height());
    for (QLabel* label : {SpeedCaption, SpeedRange})
        label->resize(wanted, label->height());
    const int shift = (wanted - MinWidth) / 2;
    OkButton->move(56 + shift, OkButton->y());
    SpeedEdit->move(56 + shift, SpeedEdit->y());
}

void TCardSpeedWindow::showEvent(QShowEvent* event) {
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    if (SpeedEdit)
        FitToTexts();
    Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    if (SpeedEdit) {
        shownSpeed_ = SpeedEdit->Value();
        shownChosen_ = ChosenSpeed;
    }
}

void TCardSpeedWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && SpeedEdit && isVisible()) {
        // Nothing of this showing is kept, said or stored.
        SpeedEdit->CloseSlider();
        SpeedEdit->SetValue(shownSpeed_);
        ChosenSpeed = shownChosen_;
        escaped_ = true;
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCardSpeedWindow::done(int result) {
    if (isVisible() && !escaped_)
        FormClose();
    escaped_ = false;
    QDialog::done(result);
}
