#include "windows/CardSpeedWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/WindowPlacement.h"
#include "windows/SettingsAccess.h"
#include "windows/TrackEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <string>

TForm3::TForm3(ISettingsAccess* settings, std::function<void(int)> setCardSpeed,
               std::function<void()> repaintTable, QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings), setCardSpeed_(std::move(setCardSpeed)),
      repaintTable_(std::move(repaintTable)) {
    setObjectName("Form3");
    setWindowTitle("Card Speed Settings");
    // Not resizable: a window manager that lets a window be resized may also
    // maximise it, which leaves the two controls in a corner of the screen.
    setFixedSize(216, 131);

    AnimationEffect1 = TAnimationEffect::CreateFor(this, etSpin);
}

void TForm3::BuildWidgets() {
    spSkinButton1 = new QPushButton("Ok", this);
    spSkinButton1->setObjectName("spSkinButton1");
    spSkinButton1->setGeometry(56, 80, 89, 25);
    connect(spSkinButton1, &QPushButton::clicked, this, &TForm3::spSkinButton1Click);

    spSkinTrackEdit1 = new TTrackEdit(this);
    spSkinTrackEdit1->setObjectName("spSkinTrackEdit1");
    spSkinTrackEdit1->setGeometry(56, 24, 89, 18);
    spSkinTrackEdit1->SetRange(1, 30);
    spSkinTrackEdit1->Increment = 1;
    spSkinTrackEdit1->SupportUpDownKeys = true;
    spSkinTrackEdit1->SetValue(1);
    QFont arial("Arial");
    arial.setPixelSize(14);
    spSkinTrackEdit1->setFont(arial);
    // The bare number says nothing by itself: what it is above it, which way
    // is faster below it.
    const auto caption = [this](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, top, width(), 17);
        return label;
    };
    spSkinStdLabel1 = caption("spSkinStdLabel1", "Card speed", 4);
    spSkinStdLabel2 = caption("spSkinStdLabel2",
                              QString("%1 = slowest, %2 = fastest")
                                  .arg(spSkinTrackEdit1->MinValue())
                                  .arg(spSkinTrackEdit1->MaxValue()),
                              48);

    // Connected only now: setting up the field is no choice of the player's.
    connect(spSkinTrackEdit1, &TTrackEdit::Changed, this, &TForm3::spSkinTrackEdit1Change);

    setTabOrder(spSkinButton1, spSkinTrackEdit1);
    spSkinButton1->setFocus();
}

void TForm3::spSkinTrackEdit1Change() {
    ChosenSpeed = spSkinTrackEdit1->Value();
}

void TForm3::spSkinButton1Click() {
    close();
}

void TForm3::FormClose() {
    EnsureWidgets();
    spSkinTrackEdit1->CloseSlider();
    setCardSpeed_(ChosenSpeed);
    repaintTable_();
    settings_->PutValue("CSpeed", std::to_string(spSkinTrackEdit1->Value()));
    settings_->SaveValues();
}

void TForm3::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
}

void TForm3::done(int result) {
    if (isVisible())
        FormClose();
    QDialog::done(result);
}
