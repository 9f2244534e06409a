#include "game/MainForm.h"

#include "cards/CardDeck.h"
#include "cards/CardsetSearch.h"
#include "choosers/DeckChoosers.h"
#include "choosers/DeckPathForm.h"
#include "data/DataResources.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/ColorText.h"
#include "game/GameStatistics.h"
#include "game/Globals.h"
#include "game/Settings.h"
#include "game/StatisticsForm.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SkinData.h"
#include "platform/UserFolders.h"
#include "platform/WaveSound.h"
#include "platform/WindowPlacement.h"
#include "scores/HiScoresWindow.h"
#include "table/Backdrop.h"
#include "table/CardTable.h"
#include "windows/AboutWindow.h"
#include "windows/CardSpeedWindow.h"
#include "windows/PlayerNameWindow.h"
#include "windows/SettingsAccess.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <malloc.h>

#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cstdlib>

TMainForm* MainForm = nullptr;
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;

namespace {

// Without a window manager a window is not activated until it is clicked, so
// the start-up sequence also starts this long after the first showing.
constexpr int StartupFallbackMs = 400;

// A stored number, or the fallback when nothing or no whole number is stored.
int StoredNumber(const std::string& text, int fallback) {
    int value;
    return Settings::TryStrToInt(text, value) ? value : fallback;
}

TColor ToColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

// The small windows use the main window's store for as long as it exists.
class TStoreAccess : public ISettingsAccess {
public:
    explicit TStoreAccess(TmRegistry* const& store) : store_(store) {}
    std::string ReadValue(const std::string& name) override {
        return store_ ? store_->ReadValue(name) : std::string();
    }
    void PutValue(const std::string& name, const std::string& value) override {
        if (store_)
            store_->PutValue(name, value);
    }
    bool SaveValues() override { return store_ && store_->SaveValues(); }

private:
    TmRegistry* const& store_;
};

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

TMainForm::TMainForm(const TProgramPlaces& places, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    static const bool resourcesReady = (InitDataResources(), true);
    (void)resourcesReady;

    setObjectName("MainForm");
    setWindowTitle("Velquarro BlackJack");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    reportError_ = [this](const std::string& message) {
        Platform::ShowErrorMessage(this, message);
    };

    mRegistry1 = new TmRegistry(this);
    mRegistry1->setObjectName("mRegistry1");
    Settings::ConfigureStore(*mRegistry1, places.StoreFile);
    settingsAccess_ = std::make_unique<TStoreAccess>(mRegistry1);
    // A save that failed or a damaged store set aside is told on the status line.
    mRegistry1->SetProblemReporter([this](const std::string& problem) {
        if (spSkinStatusPanel1)
            SetStatusText(problem);
    });

    spCompressedStoredSkin1 = new TspCompressedStoredSkin(this);
    spCompressedStoredSkin1->setObjectName("spCompressedStoredSkin1");
    spCompressedStoredSkin1->LoadFromCompressedFile(":/skins/MetalGreen.skn");
    spCompressedStoredSkin1->SetFileName("MetalGreen.skn");
    spSkinData1 = new TspSkinData(this);
    spSkinData1->setObjectName("spSkinData1");
    spSkinData1->SetCompressedStoredSkin(spCompressedStoredSkin1);

    BuildMenus();
    BuildControls();
    LoadSounds();

    statistics_ = std::make_unique<TGameStatistics>();
    round_ = std::make_unique<TBlackjackRound>(*CardTable1, *this);
    round_->ShowBankroll();
    Advice1->setChecked(mRegistry1->ReadValue(Settings::ShowAdvice) == "1");

    setFixedSize(ClientWidth, ClientHeight);
    Platform::CentreWindowOn(this, nullptr);
    (void)places;
}

TMainForm::~TMainForm() = default;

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
    spSkinOpenPictureDialog1->setNameFilters(
        {"All (*.bmp *.ico *.emf *.wmf *.jpg)", "Bitmaps (*.bmp)", "Icons (*.ico)",
         "Enhanced Metafiles (*.emf)", "Metafiles (*.wmf)", "JPEG (*.jpg)"});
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

int TMainForm::RunFileDialog(QFileDialog* dialog) {
    const int result = dialog->exec();
    // A file-name completion list still open when Enter accepted the dialog
    // would stay on the screen over the table.
    for (QCompleter* completer : dialog->findChildren<QCompleter*>())
        if (completer->popup())
            completer->popup()->hide();
    return result;
}

void TMainForm::LoadSounds() {
    const struct {
        TLMDWaveComp** comp;
        const char* name;
        const char* resource;
    } sounds[] = {
        {&LMDWaveComp1, "LMDWaveComp1", ":/sounds/card.wav"},
        {&LMDWaveComp2, "LMDWaveComp2", ":/sounds/bet.wav"},
        {&LMDWaveComp3, "LMDWaveComp3", ":/sounds/shuffle.wav"},
        {&LMDWaveComp4, "LMDWaveComp4", ":/sounds/dealerwins.wav"},
        {&LMDWaveComp5, "LMDWaveComp5", ":/sounds/playerwins.wav"},
    };
    for (const auto& sound : sounds) {
        *sound.comp = new TLMDWaveComp(this);
        (*sound.comp)->setObjectName(sound.name);
        (*sound.comp)->SetPlayCondition([] { return SoundMode == 0; });
        (*sound.comp)->SetStoredSound(sound.resource);
    }
}

void TMainForm::SetErrorReporter(std::function<void(const std::string&)> reporter) {
    reportError_ = std::move(reporter);
}

void TMainForm::RunCommand(const std::function<void()>& command) {
    // One command at a time: one that arrives while another runs (from the
    // event loop of a modal window that command shows) waits until it is done.
    if (commandDepth_ > 0) {
        waitingCommands_.push_back(command);
        return;
    }
    ++commandDepth_;
    try {
        command();
    } catch (const std::exception& error) {
        try {
            reportError_(error.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            reportError_("Unexpected error.");
        } catch (...) {
        }
    }
    --commandDepth_;
    if (commandDepth_ == 0)
        UpdateAdvice();
    // What waited runs now, from the event loop, in the order it came; a close
    // asked for meanwhile comes after it.
    if (commandDepth_ == 0 && !waitingCommands_.empty())
        QTimer::singleShot(0, this, &TMainForm::RunWaitingCommand);
    else if (commandDepth_ == 0 && closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TMainForm::RunWaitingCommand() {
    if (shutDown_)
        waitingCommands_.clear(); // the game has ended: nothing more runs
    if (waitingCommands_.empty() || commandDepth_ > 0)
        return;
    const std::function<void()> command = std::move(waitingCommands_.front());
    waitingCommands_.pop_front();
    RunCommand(command);
}

bool TMainForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !startupStarted_)
        QTimer::singleShot(0, this, &TMainForm::StartUpOnce);
    return QMainWindow::event(e);
}

void TMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!startupStarted_ && !e->spontaneous()) {
        activateWindow();
        QTimer::singleShot(StartupFallbackMs, this, &TMainForm::StartUpOnce);
    }
}

void TMainForm::StartUpOnce() {
    if (startupStarted_ || shutDown_)
        return;
    startupStarted_ = true;
    RunCommand([this] { FormActivate(); });
    startupDone_ = true;
    // Start-up leaves much freed memory behind (pictures decoded and
    // converted, the player-name window's animation): give it back to the
    // system rather than keep it while the game idles.
    malloc_trim(0);
}

void TMainForm::FormActivate() {
    TmRegistry& store = *mRegistry1;
    const std::string skin = store.ReadValue(Settings::Skin);
    const std::string deckBack = store.ReadValue(Settings::DeckBack);
    const std::string deck = store.ReadValue(Settings::Deck);
    const std::string backColor = store.ReadValue(Settings::BackColor);
    const std::string backImage = store.ReadValue(Settings::BackImage);
    const std::string cardSpeed = store.ReadValue(Settings::CSpeed);
    const std::string sound = store.ReadValue(Settings::Sound);

    // A stored look that no longer loads leaves the default in its place; the
    // stored value stays, and the rest of the start-up goes on.
    const auto tryStep = [this](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            reportError_(error.what());
        }
    };
    if (!skin.empty()) {
        try {
            spSkinData1->LoadFromCompressedFile(skin);
        } catch (const Exception&) {
            // Not a skin any more: the built-in skin stays.
        }
    }
    TCardDeck* cardDeck = CardTable1->CardDeck();
    tryStep([&] { cardDeck->SetDeckName(deck.empty() ? "Standard" : deck); });
    tryStep([&] { cardDeck->SetCardBack(StoredNumber(deckBack, 1)); });
    TColor color;
    if (!backColor.empty() && TryStringToColor(backColor, color))
        ApplyBackColor(color);
    if (!backImage.empty())
        tryStep([&] { CardTable1->SetBackgroundPicture(backImage); });
    CardTable1->SetCardSpeed(Settings::StoredCardSpeed(cardSpeed));

    if (Form4)
        Form4->exec();

    SoundMode = StoredNumber(sound, 0) == 0 ? 0 : 1;
    if (SoundMode == 0)
        Play(LMDWaveComp3);
    cardDeck->Shuffle();
    CardTable1->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    CardTable1->repaint();
    GamesPlayed = 0;
    const QSignalBlocker quiet(spSkinComboBox1);
    spSkinComboBox1->setCurrentIndex(SoundMode);
}

void TMainForm::closeEvent(QCloseEvent* e) {
    if (shutDown_) {
        e->accept();
        return;
    }
    // A command that shows a modal window finishes first.
    if (commandDepth_ > 0) {
        closePending_ = true;
        e->ignore();
        return;
    }
    ++commandDepth_;
    FormClose();
    --commandDepth_;
    closePending_ = false;
    e->accept();
}

void TMainForm::FormClose() {
    shutDown_ = true;
    SubmitScore = "True";
    try {
        if (Form2)
            Form2->exec();
    } catch (const std::exception& error) {
        reportError_(error.what());
    }
    delete mRegistry1;
    mRegistry1 = nullptr;
}

void TMainForm::DealBtnClick() {
    RunCommand([this] { round_->DealRound(); });
}

void TMainForm::HitBtnClick() {
    NotePlay(Advice::plHit);
    RunCommand([this] { round_->DealPlayerCard(); });
}

void TMainForm::HoldBtnClick() {
    NotePlay(Advice::plHold);
    RunCommand([this] { round_->Hold(); });
}

void TMainForm::DblBtnClick() {
    NotePlay(Advice::plDoubleDown);
    RunCommand([this] { round_->DoubleDown(); });
}

void TMainForm::ExitBtnClick() {
    close();
}

void TMainForm::spSkinUpDown1UpButtonClick() {
    RunCommand([this] {
        spSkinUpDown1->Max = round_->Cash;
        round_->ChangeBet(TBlackjackRound::BetStep);
        Play(LMDWaveComp2);
    });
}

void TMainForm::spSkinUpDown1DownButtonClick() {
    RunCommand([this] {
        spSkinUpDown1->Max = round_->Cash;
        round_->ChangeBet(-TBlackjackRound::BetStep);
        Play(LMDWaveComp2);
    });
}

void TMainForm::spSkinComboBox1Change() {
    RunCommand([this] {
        SoundMode = spSkinComboBox1->currentIndex();
        if (mRegistry1) {
            mRegistry1->PutValue(Settings::Sound, std::to_string(SoundMode));
            mRegistry1->SaveValues();
        }
    });
}

void TMainForm::Cheat1Click() {
    CheatPanel->setVisible(Cheat1->isChecked());
}

void TMainForm::LoadSkin1Click() {
    RunCommand([this] {
        QFileDialog* dialog = OpenSkinDialog();
        if (RunFileDialog(dialog) != QDialog::Accepted)
            return;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return;
        const std::string path =
            QFileInfo(files.front()).absoluteFilePath().toLocal8Bit().toStdString();
        spSkinData1->LoadFromCompressedFile(path);
        mRegistry1->PutValue(Settings::Skin, path);
        mRegistry1->SaveValues();
    });
}

void TMainForm::SelectDeck1Click() {
    RunCommand([this] {
        RunDeckChooser();
        CardTable1->RefreshBackground();
        mRegistry1->PutValue(Settings::Deck, CardTable1->CardDeck()->DeckName());
        // Another deck starts on its first back; the stored back follows, or
        // the next start would show the old deck's number on the new deck.
        mRegistry1->PutValue(Settings::DeckBack,
                             std::to_string(CardTable1->CardDeck()->CardBack()));
        mRegistry1->SaveValues();
    });
}

void TMainForm::LoadDeck1Click() {
    RunCommand([this] {
        RunCardBackChooser();
        CardTable1->RefreshBackground();
        mRegistry1->PutValue(Settings::DeckBack,
                             std::to_string(CardTable1->CardDeck()->CardBack()));
        mRegistry1->SaveValues();
    });
}

// The deck and card-back choosers work on the table's deck.
void TMainForm::RunDeckChooser() {
    TCardDeck* deck = CardTable1->CardDeck();
    const std::vector<std::string> skipped = ChooseDeck(*deck);
    if (!skipped.empty())
        spSkinStatusBar1->showMessage(QString::fromStdString(skipped.front()), 8000);
}
void TMainForm::RunCardBackChooser() {
    ChooseCardBack(*CardTable1->CardDeck());
}

void TMainForm::ApplyBackColor(TColor color) {
    TBackdrop* backdrop = CardTable1->BackDrop();
    backdrop->SetStartR(RedByte(color));
    backdrop->SetStartB(BlueByte(color));
    backdrop->SetStartG(GreenByte(color));
}

void TMainForm::BackgroundColor1Click() {
    RunCommand([this] {
        QColorDialog* dialog = ColorDialog();
        dialog->setCurrentColor(lastChosenColour_);
        if (dialog->exec() != QDialog::Accepted)
            return;
        lastChosenColour_ = dialog->currentColor();
        const TColor color = ToColor(lastChosenColour_);
        CardTable1->SetBackgroundPicture("");
        // A picture shown earlier switched the backdrop off; without it the
        // table would show its own green instead of the colour just chosen.
        CardTable1->BackDrop()->SetEnabled(true);
        ApplyBackColor(color);
        mRegistry1->PutValue(Settings::BackColor, ColorToString(color));
        mRegistry1->PutValue(Settings::BackImage, "");
        mRegistry1->SaveValues();
    });
}

void TMainForm::BackgroundImage1Click() {
    RunCommand([this] {
        QFileDialog* dialog = OpenPictureDialog();
        if (RunFileDialog(dialog) != QDialog::Accepted)
            return;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return;
        const std::string path =
            QFileInfo(files.front()).absoluteFilePath().toLocal8Bit().toStdString();
        CardTable1->SetBackgroundPicture(path);
        mRegistry1->PutValue(Settings::BackImage, path);
        mRegistry1->SaveValues();
    });
}

void TMainForm::RestoreDefaults1Click() {
    RunCommand([this] {
        spSkinData1->LoadCompressedStoredSkin(*spCompressedStoredSkin1);
        ApplyBackColor(Settings::DefaultBackColor);
        CardTable1->SetBackgroundPicture("");
        Settings::StoreRestoredDefaults(*mRegistry1);
        CardTable1->repaint();
    });
}

void TMainForm::GameSpeeds1Click() {
    RunCommand([] {
        if (Form3)
            Form3->exec();
    });
}

void TMainForm::HiScores1Click() {
    RunCommand([] {
        if (Form2)
            Form2->exec();
    });
}

void TMainForm::About1Click() {
    RunCommand([] {
        if (Form1)
            Form1->exec();
    });
}

void TMainForm::Advice1Click() {
    RunCommand([this] {
        if (!mRegistry1)
            return;
        mRegistry1->PutValue(Settings::ShowAdvice, Advice1->isChecked() ? "1" : "0");
        mRegistry1->SaveValues();
    });
}

void TMainForm::UpdateAdvice() {
    if (!round_ || !AdvicePanel1)
        return;
    std::optional<Advice::TAdvice> advice;
    if (Advice1->isChecked() && !shutDown_)
        if (const auto seen = SeenPosition(*round_, *CardTable1->CardDeck()))
            advice = Advice::Evaluate(*seen);
    AdvicePanel1->ShowAdvice(advice);
    advisedPlay_ = advice ? advice->Best : -1;
}

void TMainForm::NotePlay(int play) {
    const bool open = play == Advice::plHit          ? HitBtn->isEnabled()
                      : play == Advice::plDoubleDown ? DblBtn->isEnabled()
                                                     : HoldBtn->isEnabled();
    if (advisedPlay_ < 0 || !open || round_->Phase() != TBlackjackRound::phPlayerTurn ||
        !AdvicePanel1->isVisible())
        return;
    statistics_->RecordPlay(play == advisedPlay_);
    // Holding ends the player's turn: the advice goes while the dealer plays.
    if (play != Advice::plHit)
        AdvicePanel1->ShowAdvice(std::nullopt);
}

std::string TMainForm::StatisticsFile() const {
    // Beside the hi-score file, wherever the Hi Scores window keeps it.
    const auto slash = ScoreFileName.rfind(Platform::PathDelim);
    const std::string name = "Statistics.txt";
    return slash == std::string::npos ? name : ScoreFileName.substr(0, slash + 1) + name;
}

void TMainForm::LoadStatistics() {
    if (!statistics_->LoadFromFile(StatisticsFile()))
        SetStatusText("Statistics file damaged");
    if (StatisticsForm1)
        StatisticsForm1->Refresh();
}

void TMainForm::SaveStatistics() {
    statistics_->SaveToFile(StatisticsFile()); // a failed save keeps the old file whole
}

void TMainForm::RoundSettled() {
    statistics_->RecordRound(RecordOfSettledRound(*round_, statistics_->Cash()));
    SaveStatistics();
    UpdateAdvice(); // the turn is over, also before a bankruptcy's Hi Scores window
    if (StatisticsForm1)
        StatisticsForm1->Refresh();
}

void TMainForm::Statistics1Click() {
    RunCommand([this] {
        if (!StatisticsForm1)
            StatisticsForm1 = new TStatisticsForm(
                *statistics_, [this] { SaveStatistics(); }, this);
        StatisticsForm1->Refresh();
        StatisticsForm1->show();
        StatisticsForm1->raise();
        StatisticsForm1->activateWindow();
    });
}

void TMainForm::Play(TLMDWaveComp* wave) {
    if (SoundMode != 0)
        return;
    wave->Play();
    emit SoundStarted(wave->objectName());
}

void TMainForm::SetStatusText(const std::string& text) {
    spSkinStatusPanel1->setText(QString::fromStdString(text));
}

void TMainForm::SetGamesPlayedText(const std::string& text) {
    spSkinStatusPanel2->setText(QString::fromStdString(text));
}

void TMainForm::SetOutcomeLine(const std::string& text) {
    spSkinStdLabel5->setText(QString::fromStdString(text));
}

void TMainForm::SetResultLine(const std::string& text) {
    spSkinStdLabel6->setText(QString::fromStdString(text));
}

void TMainForm::SetLastHandLine(const std::string& text) {
    spSkinLabel2->setText(QString::fromStdString(text));
}

void TMainForm::SetPlayerTotal(int total) {
    PlayLbl->setText(QString::number(total));
}

void TMainForm::SetDealerTotal(int total) {
    DealLbl->setText(QString::number(total));
}

void TMainForm::SetCash(int cash) {
    CashLabel->setText(QString::number(cash));
}

void TMainForm::SetBet(int bet) {
    BetEdit->setValue(bet);
}

void TMainForm::ShowPlayerPicture(bool shown) {
    UserPic->setVisible(shown);
}

void TMainForm::ShowDealerPicture(bool shown) {
    DealerPic->setVisible(shown);
}

void TMainForm::EnableDeal(bool enabled) {
    DealBtn->setEnabled(enabled);
    Deal1->setEnabled(enabled);
}

void TMainForm::EnableHit(bool enabled) {
    HitBtn->setEnabled(enabled);
    Hit1->setEnabled(enabled);
}

void TMainForm::EnableHold(bool enabled) {
    HoldBtn->setEnabled(enabled);
    Hold1->setEnabled(enabled);
}

void TMainForm::EnableDoubleDown(bool enabled) {
    DblBtn->setEnabled(enabled);
    DoubleDown1->setEnabled(enabled);
}

void TMainForm::EnableBetControls(bool enabled) {
    BetEdit->setEnabled(enabled);
    spSkinUpDown1->setEnabled(enabled);
    BetLabel->setEnabled(enabled);
}

void TMainForm::PlaySound(TRoundSound sound) {
    switch (sound) {
    case TRoundSound::rsCard:
        Play(LMDWaveComp1);
        break;
    case TRoundSound::rsShuffle:
        Play(LMDWaveComp3);
        break;
    case TRoundSound::rsDealerWins:
        Play(LMDWaveComp4);
        break;
    case TRoundSound::rsPlayerWins:
        Play(LMDWaveComp5);
        break;
    }
}

void TMainForm::ShowHiScores() {
    if (Form2)
        Form2->exec();
}

void CreateStandingWindows(const TProgramPlaces& places) {
    DestroyStandingWindows();
    // The tables' decks ask the player for the card sets in the deck-path window.
    SetCardsetsDirAsker(AskCardsetsDirInWindow);
    try {
        MainForm = new TMainForm(places);
        Form1 = new TForm1(MainForm);
        Form2 = new TForm2({.SubmitScore = &SubmitScore,
                            .ScoreFileName = &ScoreFileName,
                            .Cash = [] { return MainForm->Round().Cash; },
                            .PlayerName = [] { return PlayerName; },
                            .ProgramDir = places.ProgramDir},
                           MainForm);
        MainForm->LoadStatistics(); // beside the hi-score file, now placed
        Form3 = new TForm3(
            &MainForm->SettingsAccess(),
            [](int speed) { MainForm->CardTable1->SetCardSpeed(speed); },
            [] { MainForm->CardTable1->repaint(); }, MainForm);
        Form4 = new TForm4(
            &MainForm->SettingsAccess(), [](const std::string& name) { PlayerName = name; },
            MainForm);
    } catch (...) {
        DestroyStandingWindows();
        throw;
    }
}

void DestroyStandingWindows() {
    delete MainForm; // the small windows go with it
    MainForm = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
}
