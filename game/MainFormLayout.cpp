// The main window's controls: the menus, the panels, buttons, labels and
// pictures at their places, the bet arrows, and the dialogs the commands open,
// made when first used. What the controls do is in MainForm.cpp.

#include "game/MainForm.h"

#include "game/AdvicePanel.h"
#include "platform/SkinData.h"
#include "platform/UserFolders.h"
#include "platform/WindowPlacement.h"
#include "table/CardTable.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

namespace {

template <class Widget>
Widget* Make(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// A caption label with a frame, across the top or bottom of its panel.
QLabel* MakeFramedLabel(QWidget* parent, const char* name, const QString& text, int top,
                        int width) {
    auto* label = Make<QLabel>(parent, name, 1, top, width, 17);
    label->setText(text);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  bool bordered) {
    auto* panel = Make<QFrame>(parent, name, left, top, width, height);
    if (bordered) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
    panel->setAutoFillBackground(true);
    // Every panel of the window wears the skin's panel look, whatever its name.
    TspSkinData::SetSkinRole(panel, "panel");
    return panel;
}

QLabel* MakePicture(QWidget* parent, const char* name, const char* resource, int left, int top) {
    auto* picture = Make<QLabel>(parent, name, left, top, 48, 48);
    picture->setPixmap(QPixmap(resource));
    return picture;
}

QAction* MakeItem(QMenu* menu, const char* name, const QString& text, bool enabled = true) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setEnabled(enabled);
    return action;
}

} // namespace

TUpDownArrows::TUpDownArrows(QWidget* parent) : QWidget(parent) {
    UpButton = new QToolButton(this);
    UpButton->setObjectName("UpButton");
    UpButton->setArrowType(Qt::UpArrow);
    TspSkinData::SetSkinRole(UpButton, "upArrow");
    DownButton = new QToolButton(this);
    DownButton->setObjectName("DownButton");
    DownButton->setArrowType(Qt::DownArrow);
    TspSkinData::SetSkinRole(DownButton, "downArrow");
    for (QToolButton* button : {UpButton, DownButton})
        button->setFocusPolicy(Qt::NoFocus);
    connect(UpButton, &QToolButton::clicked, this, &TUpDownArrows::UpButtonClick);
    connect(DownButton, &QToolButton::clicked, this, &TUpDownArrows::DownButtonClick);
}

void TUpDownArrows::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    UpButton->setGeometry(0, 0, width(), half);
    DownButton->setGeometry(0, half, width(), height() - half);
}

void TMainForm::BuildMenus() {
    spSkinMainMenuBar1 = new QMenuBar(this);
    spSkinMainMenuBar1->setObjectName("spSkinMainMenuBar1");
    spSkinMainMenuBar1->setNativeMenuBar(false);
    spSkinMainMenuBar1->setFixedHeight(22);
    setMenuBar(spSkinMainMenuBar1);

    Play1 = spSkinMainMenuBar1->addMenu("&Play");
    Play1->setObjectName("Play1");
    Deal1 = MakeItem(Play1, "Deal1", "&Deal");
    Hit1 = MakeItem(Play1, "Hit1", "Hi&t", false);
    Hold1 = MakeItem(Play1, "Hold1", "H&old", false);
    DoubleDown1 = MakeItem(Play1, "DoubleDown1", "Double Dow&n", false);
    Play1->addSeparator();
    Close1 = MakeItem(Play1, "Close1", "E&xit");

    View1 = spSkinMainMenuBar1->addMenu("View");
    View1->setObjectName("View1");
    HiScores1 = MakeItem(View1, "HiScores1", "Hi Scores");
    Advice1 = MakeItem(View1, "Advice1", "Advice");
    Advice1->setCheckable(true);
    Statistics1 = MakeItem(View1, "Statistics1", "Statistics");

    Options1 = spSkinMainMenuBar1->addMenu("Options");
    Options1->setObjectName("Options1");
    GameSpeeds1 = MakeItem(Options1, "GameSpeeds1", "Card Speed");
    GameGraphics1 = Options1->addMenu("Game Graphics");
    GameGraphics1->setObjectName("GameGraphics1");
    LoadSkin1 = MakeItem(GameGraphics1, "LoadSkin1", "Game Skin");
    SelectDeck1 = MakeItem(GameGraphics1, "SelectDeck1", "Select Deck");
    LoadDeck1 = MakeItem(GameGraphics1, "LoadDeck1", "Deck Background");
    GameGraphics1->addSeparator();
    BackgroundColor1 = MakeItem(GameGraphics1, "BackgroundColor1", "Background Color");
    BackgroundImage1 = MakeItem(GameGraphics1, "BackgroundImage1", "Background Image");
    GameGraphics1->addSeparator();
    RestoreDefaults1 = MakeItem(GameGraphics1, "RestoreDefaults1", "Restore Defaults");

    Help1 = spSkinMainMenuBar1->addMenu("&Help");
    Help1->setObjectName("Help1");
    Cheat1 = MakeItem(Help1, "Cheat1", "&Cheat");
    Cheat1->setCheckable(true);
    Help1->addSeparator();
    About1 = MakeItem(Help1, "About1", "&About");

    // Commands run from the event loop once the menu has closed.
    const auto bind = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, handler, Qt::QueuedConnection);
    };
    bind(Deal1, &TMainForm::DealBtnClick);
    bind(Hit1, &TMainForm::HitBtnClick);
    bind(Hold1, &TMainForm::HoldBtnClick);
    bind(DoubleDown1, &TMainForm::DblBtnClick);
    bind(Close1, &TMainForm::ExitBtnClick);
    bind(HiScores1, &TMainForm::HiScores1Click);
    bind(GameSpeeds1, &TMainForm::GameSpeeds1Click);
    bind(LoadSkin1, &TMainForm::LoadSkin1Click);
    bind(SelectDeck1, &TMainForm::SelectDeck1Click);
    bind(LoadDeck1, &TMainForm::LoadDeck1Click);
    bind(BackgroundColor1, &TMainForm::BackgroundColor1Click);
    bind(BackgroundImage1, &TMainForm::BackgroundImage1Click);
    bind(RestoreDefaults1, &TMainForm::RestoreDefaults1Click);
    bind(About1, &TMainForm::About1Click);
    connect(Cheat1, &QAction::toggled, this, &TMainForm::Cheat1Click);
    connect(Advice1, &QAction::triggered, this, &TMainForm::Advice1Click);
    bind(Statistics1, &TMainForm::Statistics1Click);
}

void TMainForm::BuildControls() {
    spSkinPanel2 = MakePanel(this, "spSkinPanel2", 0, 0, ClientWidth, ClientHeight - 22, true);
    setCentralWidget(spSkinPanel2);
    const int inner = ClientWidth - 2; // 660: the panel's border is one pixel wide

    // Status bar, along the bottom.
    spSkinStatusBar1 = Make<QStatusBar>(spSkinPanel2, "spSkinStatusBar1", 1, 485, inner, 21);
    spSkinStatusBar1->setSizeGripEnabled(false);
    spSkinStatusPanel1 = Make<QLabel>(spSkinStatusBar1, "spSkinStatusPanel1", 0, 0, 153, 21);
    spSkinStatusPanel1->setText("Ready");
    // The files whose last save failed, between the round's line and the sound
    // switch, where no round message reaches; hidden while every save works.
    spSkinStatusPanel3 = Make<QLabel>(spSkinStatusBar1, "spSkinStatusPanel3", 155, 0,
                                      inner - 120 - 88 - 2 - 155, 21);
    spSkinStatusPanel3->hide();
    spSkinStatusPanel2 =
        Make<QLabel>(spSkinStatusBar1, "spSkinStatusPanel2", inner - 120, 0, 120, 21);
    spSkinStatusPanel2->setAlignment(Qt::AlignCenter);
    spSkinStatusPanel2->setText("Games Played: 0");
    spSkinComboBox1 =
        Make<QComboBox>(spSkinStatusBar1, "spSkinComboBox1", inner - 120 - 88, 0, 88, 21);
    spSkinComboBox1->addItems({"Sound On", "Sound Off"});
    spSkinComboBox1->setEditable(false);
    spSkinComboBox1->setCurrentIndex(0);
    connect(spSkinComboBox1, &QComboBox::currentIndexChanged, this,
            &TMainForm::spSkinComboBox1Change);

    // The button row, above the status bar.
    spSkinPanel1 = MakePanel(spSkinPanel2, "spSkinPanel1", 1, 430, inner, 55, false);
    const auto button = [this](const char* name, const QString& text, int left, int width,
                               bool enabled, void (TMainForm::*handler)()) {
        auto* b = Make<QPushButton>(spSkinPanel1, name, left, 16, width, 25);
        b->setText(text);
        b->setEnabled(enabled);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    DealBtn = button("DealBtn", "&Deal", 32, 97, true, &TMainForm::DealBtnClick);
    HitBtn = button("HitBtn", "Hi&t Me", 194, 100, false, &TMainForm::HitBtnClick);
    DblBtn = button("DblBtn", "Double Dow&n", 357, 95, false, &TMainForm::DblBtnClick);
    HoldBtn = button("HoldBtn", "H&old", 520, 97, false, &TMainForm::HoldBtnClick);

    // The playing area: the table with the two panels lying over it.
    spSkinPanel4 = MakePanel(spSkinPanel2, "spSkinPanel4", 1, 1, inner, 429, false);
    CardTable1 = new TCardTable(spSkinPanel4);
    CardTable1->setObjectName("CardTable1");
    CardTable1->SetTurnOverAnimationSpeed(3);
    CardTable1->SetPlaceDeckOffset(7);
    CardTable1->SetStretchBackground(true);
    CardTable1->SetJpegPerformance(jpBestQuality);
    CardTable1->SetBufferFix(true);
    // The game deals and moves every card itself: no dragging.
    CardTable1->SetAutoShadeMode(1);
    CardTable1->SetDragAndDrop(false);
    CardTable1->SetDragFromDeck(false);
    CardTable1->SetDragFaceDown(false);
    CardTable1->SetRepaintLabels(false);
    CardTable1->SetAutoResize(false);
    CardTable1->SetMinWidth(500);
    CardTable1->SetMinHeight(400);
    CardTable1->SetAlign(alClient);
    CardTable1->SetTableBounds(0, 0, inner, 429);
    CardTable1->SetCardSpeed(5);
    CardTable1->CardDeck()->SetCardBack(4);
    TBackdrop* backdrop = CardTable1->BackDrop();
    backdrop->SetChangeRColour(false);
    backdrop->SetChangeGColour(false);
    backdrop->SetChangeBColour(false);
    backdrop->SetDirection(drLeftRight);
    backdrop->SetStartR(100);
    backdrop->SetStartG(150);
    backdrop->SetStartB(120);
    CardTable1->SetColor(0x408000);
    CardTable1->SetBackgroundPicture("None");
    backdrop->SetEnabled(true);

    // Information panel.
    spSkinPanel3 = MakePanel(spSkinPanel4, "spSkinPanel3", 432, 16, 201, 169, true);
    spSkinLabel1 = MakeFramedLabel(spSkinPanel3, "spSkinLabel1", "Game Information", 1, 199);
    spSkinStdLabel1 = MakeLabel(spSkinPanel3, "spSkinStdLabel1", "Cash:", 8, 32);
    spSkinStdLabel2 = MakeLabel(spSkinPanel3, "spSkinStdLabel2", "$", 39, 32);
    CashLabel = MakeLabel(spSkinPanel3, "CashLabel", "100", 48, 32);
    CashLabel->setMinimumWidth(80);
    CashLabel->resize(80, CashLabel->height());
    BetLabel = MakeLabel(spSkinPanel3, "BetLabel", "Bet", 8, 56);
    BetEdit = Make<QSpinBox>(spSkinPanel3, "BetEdit", 32, 56, 57, 18);
    BetEdit->setRange(INT_MIN, INT_MAX);
    BetEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    BetEdit->setReadOnly(true);
    BetEdit->setFocusPolicy(Qt::NoFocus);
    BetEdit->setValue(10);
    spSkinUpDown1 = Make<TUpDownArrows>(spSkinPanel3, "spSkinUpDown1", 93, 52, 17, 25);
    connect(spSkinUpDown1, &TUpDownArrows::UpButtonClick, this,
            &TMainForm::spSkinUpDown1UpButtonClick);
    connect(spSkinUpDown1, &TUpDownArrows::DownButtonClick, this,
            &TMainForm::spSkinUpDown1DownButtonClick);
    Image1 = MakePicture(spSkinPanel3, "Image1", ":/pictures/cash.png", 136, 32);
    spSkinLabel2 = MakeFramedLabel(spSkinPanel3, "spSkinLabel2", "Ready to play!", 151, 199);
    QFont bold = spSkinLabel2->font();
    bold.setBold(true);
    spSkinLabel2->setFont(bold);
    spSkinPanel5 = MakePanel(spSkinPanel3, "spSkinPanel5", 1, 88, 199, 63, false);
    UserPic = MakePicture(spSkinPanel5, "UserPic", ":/pictures/player.png", 136, 8);
    UserPic->hide();
    DealerPic = MakePicture(spSkinPanel5, "DealerPic", ":/pictures/dealer.png", 136, 8);
    DealerPic->hide();
    spSkinStdLabel5 = MakeLabel(spSkinPanel5, "spSkinStdLabel5", "", 16, 8);
    spSkinStdLabel6 = MakeLabel(spSkinPanel5, "spSkinStdLabel6", "", 16, 32);
    for (QLabel* line : {spSkinStdLabel5, spSkinStdLabel6})
        line->resize(118, 17);

    // Cheat panel, hidden until the menu item is checked.
    CheatPanel = MakePanel(spSkinPanel4, "CheatPanel", 304, 16, 105, 89, true);
    spSkinLabel3 = MakeFramedLabel(CheatPanel, "spSkinLabel3", "Cheat Display", 1, 103);
    spSkinStdLabel3 = MakeLabel(CheatPanel, "spSkinStdLabel3", "Dealer:", 8, 32);
    DealLbl = MakeLabel(CheatPanel, "DealLbl", "0", 48, 32);
    spSkinStdLabel4 = MakeLabel(CheatPanel, "spSkinStdLabel4", "Player:", 8, 56);
    PlayLbl = MakeLabel(CheatPanel, "PlayLbl", "0", 48, 56);
    for (QLabel* total : {DealLbl, PlayLbl})
        total->resize(48, total->height());
    CheatPanel->hide();

    spSkinPanel3->raise();
    CheatPanel->raise();

    // The advice, below the player's cards and left of the stack.
    AdvicePanel1 = new TAdvicePanel(spSkinPanel4);
    AdvicePanel1->move(16, spSkinPanel4->height() - TAdvicePanel::PanelHeight - 6);
}

void TMainForm::FitToScreen(const QRect& available) {
    const QMargins frame = Platform::FrameMargins(this);
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    if (ScrollArea1 || (width >= ClientWidth && height >= ClientHeight))
        return;
    // The panels keep their size and places; only the window around them is
    // smaller, and the scroll bars bring the rest (the buttons and the status
    // line at the bottom) into view. A control reached with Tab scrolls into
    // view by itself.
    QWidget* panels = takeCentralWidget();
    panels->setFixedSize(ClientWidth, ClientHeight - spSkinMainMenuBar1->height());
    ScrollArea1 = new QScrollArea(this);
    ScrollArea1->setObjectName("ScrollArea1");
    ScrollArea1->setFrameShape(QFrame::NoFrame);
    ScrollArea1->setWidgetResizable(false);
    ScrollArea1->setWidget(panels);
    setCentralWidget(ScrollArea1);
    setFixedSize(std::min(width, int(ClientWidth)), std::min(height, int(ClientHeight)));
}

QColorDialog* TMainForm::ColorDialog() {
    if (spSkinColorDialog1)
        return spSkinColorDialog1;
    spSkinColorDialog1 = new QColorDialog(Qt::black, this);
    spSkinColorDialog1->setObjectName("spSkinColorDialog1");
    spSkinColorDialog1->setWindowTitle("Set color");
    spSkinColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    return spSkinColorDialog1;
}

QFileDialog* TMainForm::OpenPictureDialog() {
    if (spSkinOpenPictureDialog1)
        return spSkinOpenPictureDialog1;
    spSkinOpenPictureDialog1 = new QFileDialog(this, "Open picture");
    spSkinOpenPictureDialog1->setObjectName("spSkinOpenPictureDialog1");
    spSkinOpenPictureDialog1->setOption(QFileDialog::DontUseNativeDialog);
    spSkinOpenPictureDialog1->setFileMode(QFileDialog::ExistingFile);
    spSkinOpenPictureDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // What the table reads as a background: Windows bitmaps and JPEG.
    spSkinOpenPictureDialog1->setNameFilters(
        {"Pictures (*.bmp *.jpg *.jpeg)", "Bitmaps (*.bmp)", "JPEG (*.jpg *.jpeg)"});
    // The player's pictures, not the folder a dialog of the game last showed.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    spSkinOpenPictureDialog1->setDirectory(
        !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath());
    return spSkinOpenPictureDialog1;
}

QFileDialog* TMainForm::OpenSkinDialog() {
    if (spOpenSkinDialog1)
        return spOpenSkinDialog1;
    spOpenSkinDialog1 = new QFileDialog(this, "Open skin");
    spOpenSkinDialog1->setObjectName("spOpenSkinDialog1");
    spOpenSkinDialog1->setOption(QFileDialog::DontUseNativeDialog);
    spOpenSkinDialog1->setFileMode(QFileDialog::ExistingFile);
    spOpenSkinDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    spOpenSkinDialog1->setNameFilters({"Compressed skin (*.skn)"});
    // The skins the game ships lie in the program folder's (or installation's) Skins.
    const QDir skins(QString::fromLocal8Bit(Platform::ProgramDataDir()) + "/Skins");
    if (skins.exists())
        spOpenSkinDialog1->setDirectory(skins);
    return spOpenSkinDialog1;
}
