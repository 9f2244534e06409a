// The main window's controls: the menus, the panels, buttons, labels and
// pictures at their places, the bet arrows, and the dialogs the commands open,
// made when first used; the window at a table size. What the controls do is
// in MainForm.cpp.
//
// Every control is placed through TableSize::Place (Make below) at its
// logical place, so that it follows the table size with the others.

#include "game/MainForm.h"

#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/RoundText.h"
#include "game/Settings.h"
#include "game/TableSize.h"
#include "platform/ScreenPictures.h"
#include "platform/SkinData.h"
#include "platform/UserFolders.h"
#include "platform/WindowPlacement.h"
#include "table/CardTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

template <class Widget>
Widget* Make(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    TableSize::Place(widget, left, top, width, height);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->adjustSize();
    TableSize::Place(label, QRect(QPoint(left, top), label->size()), true);
    return label;
}

// A caption label with a frame, across the top or bottom of its panel.
QLabel* MakeFramedLabel(QWidget* parent, const char* name, const QString& text, int top,
                        int width) {
    auto* label = Make<QLabel>(parent, name, 1, top, width, 17);
    label->setText(text);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setAlignment(Qt::AlignCenter);
    TspSkinData::SetSkinRole(label, "framedLabel");
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  bool bordered) {
    auto* panel = Make<QFrame>(parent, name, left, top, width, height);
    if (bordered) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
    // A child widget does not paint its own background by default; without this the parent would
    // show through.
    panel->setAutoFillBackground(true);
    // Every panel of the window wears the skin's panel look, whatever its name.
    TspSkinData::SetSkinRole(panel, "panel");
    return panel;
}

// The resource is kept on the label, so that its picture follows the table
// size and the screen: ShowPictures reads it, at the window's first size too.
constexpr const char* PictureProperty = "vqPicture";

QLabel* MakePicture(QWidget* parent, const char* name, const char* resource, int left, int top) {
    auto* picture = Make<QLabel>(parent, name, left, top, 48, 48);
    picture->setProperty(PictureProperty, QString::fromLatin1(resource));
    return picture;
}

// Passing false starts a command greyed out. The push button for the same command in BuildControls
// must start in the same state.
QAction* MakeItem(QMenu* menu, const char* name, const QString& text, bool enabled = true) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setEnabled(enabled);
    return action;
}

// A caption whose words a neighbour's accessible name already says ("Cash:"
// and "$" before the figure, which reads "Cash: $100"): screen readers are
// told it is not shown, so the line is read once.
constexpr const char* SpokenByNeighbour = "vqSpokenByNeighbour";

class TSpokenByNeighbourAccessible : public QAccessibleWidget {
public:
    explicit TSpokenByNeighbourAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        const auto* label = qobject_cast<const QLabel*>(widget());
        return t == QAccessible::Name && label ? label->text() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* SpokenByNeighbourFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(SpokenByNeighbour).toBool())
        return new TSpokenByNeighbourAccessible(label);
    return nullptr;
}

void MarkSpokenByNeighbour(QLabel* label) {
    static const bool installed = (QAccessible::installFactory(SpokenByNeighbourFactory), true);
    (void)installed;
    label->setProperty(SpokenByNeighbour, true);
    // An interface made before the mark (while the label was built) goes, so
    // the next question reaches the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<TSpokenByNeighbourAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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
    UpButton->setAccessibleName(tr("Raise bet"));
    DownButton->setAccessibleName(tr("Lower bet"));
    connect(UpButton, &QToolButton::clicked, this, &TUpDownArrows::UpButtonClick);
    connect(DownButton, &QToolButton::clicked, this, &TUpDownArrows::DownButtonClick);
}

// Splits the height between the buttons and gives an odd pixel to the lower one: a height of 25
// makes them 12 and 13, with no gap between.
void TUpDownArrows::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    UpButton->setGeometry(0, 0, width(), half);
    DownButton->setGeometry(0, half, width(), height() - half);
}

void TMainForm::BuildMenus() {
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    MenuBar->setNativeMenuBar(false);
    MenuBar->setFixedHeight(22);
    setMenuBar(MenuBar);

    PlayMenu = MenuBar->addMenu(tr("&Play", "menu"));
    PlayMenu->setObjectName("PlayMenu");
    DealItem = MakeItem(PlayMenu, "DealItem", tr("&Deal", "menu command: deal a round"));
    HitItem = MakeItem(PlayMenu, "HitItem", tr("Hi&t", "menu command: take a card"), false);
    HoldItem = MakeItem(PlayMenu, "HoldItem",
                        tr("H&old", "menu command: stand, take no more cards"), false);
    DoubleDownItem =
        MakeItem(PlayMenu, "DoubleDownItem", tr("Double Dow&n", "menu command"), false);
    // The commands of casino rules join the menu while the rules have them
    // (LayOutCommands); their keys are the window's all the same.
    SplitItem = MakeItem(PlayMenu, "SplitItem", tr("Sp&lit", "menu command: split a pair"), false);
    SurrenderItem = MakeItem(PlayMenu, "SurrenderItem",
                             tr("Surrend&er", "menu command: give up half the bet"), false);
    InsureItem = MakeItem(PlayMenu, "InsureItem", tr("Take &Insurance", "menu command"), false);
    DeclineInsuranceItem =
        MakeItem(PlayMenu, "DeclineInsuranceItem", tr("De&cline Insurance", "menu command"), false);
    for (QAction* item : {SplitItem, SurrenderItem, InsureItem, DeclineInsuranceItem}) {
        PlayMenu->removeAction(item);
        addAction(item);
    }
    // Gives up the game played and starts again with the starting cash.
    PlaySeparator = PlayMenu->addSeparator();
    NewGameItem = MakeItem(PlayMenu, "NewGameItem", tr("New &Game"));
    NewGameItem->setShortcut(QKeySequence::New);
    // The strategy trainer: each decision judged, on a practice bankroll; and
    // positions dealt straight to the decision.
    PracticeItem = MakeItem(PlayMenu, "PracticeItem",
                            tr("&Practice Mode", "menu command: the strategy trainer"));
    PracticeItem->setCheckable(true);
    DrillItem = MakeItem(PlayMenu, "DrillItem",
                         tr("D&rill", "menu command: practise the positions missed most"));
    DrillItem->setCheckable(true);
    PlayMenu->addSeparator();
    ExitItem = MakeItem(PlayMenu, "ExitItem", tr("E&xit"));

    ViewMenu = MenuBar->addMenu(tr("&View", "menu"));
    ViewMenu->setObjectName("ViewMenu");
    HiScoresItem = MakeItem(ViewMenu, "HiScoresItem", tr("&Hi Scores"));
    AdviceItem = MakeItem(ViewMenu, "AdviceItem", tr("&Advice"));
    AdviceItem->setCheckable(true);
    StatisticsItem = MakeItem(ViewMenu, "StatisticsItem", tr("&Statistics"));
    // The totals beside the hands, on unless the player turned them off.
    HandTotalsItem = MakeItem(ViewMenu, "HandTotalsItem", tr("Hand &Totals"));
    HandTotalsItem->setCheckable(true);
    HandTotalsItem->setChecked(true);
    // The window, its controls and the table larger or smaller.
    TableSizeMenu = ViewMenu->addMenu(tr("Table Si&ze", "menu: the window's size in per cent"));
    TableSizeMenu->setObjectName("TableSizeMenu");
    auto* sizes = new QActionGroup(TableSizeMenu);
    const std::pair<int, const char*> sizeItems[] = {
        {75, "&75 %"}, {100, "&100 %"}, {125, "12&5 %"}, {150, "15&0 %"}, {200, "&200 %"}};
    static_assert(std::size(sizeItems) == std::size(TableSize::Sizes));
    for (const auto& [percent, text] : sizeItems) {
        QAction* item = TableSizeMenu->addAction(QString::fromLatin1(text));
        item->setObjectName(QStringLiteral("TableSize%1Item").arg(percent));
        item->setCheckable(true);
        item->setChecked(percent == TableSize::DefaultSize);
        sizes->addAction(item);
        TableSizeItems.append(item);
        connect(
            item, &QAction::triggered, this, [this, percent = percent] { TableSizeClick(percent); },
            Qt::QueuedConnection);
    }
    connect(TableSizeMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateTableSizeItems);

    OptionsMenu = MenuBar->addMenu(tr("Option&s", "menu")); // Alt+O is the Hold button's
    OptionsMenu->setObjectName("OptionsMenu");
    CardSpeedItem = MakeItem(OptionsMenu, "CardSpeedItem", tr("&Card Speed"));
    GraphicsMenu = OptionsMenu->addMenu(tr("&Game Graphics", "menu"));
    GraphicsMenu->setObjectName("GraphicsMenu");
    GameSkinItem = MakeItem(GraphicsMenu, "GameSkinItem", tr("Game &Skin"));
    SelectDeckItem = MakeItem(GraphicsMenu, "SelectDeckItem", tr("Select &Deck"));
    CardBackItem = MakeItem(GraphicsMenu, "CardBackItem",
                            tr("Deck &Background", "menu command: choose the card back"));
    GraphicsMenu->addSeparator();
    BackgroundColorItem = MakeItem(GraphicsMenu, "BackgroundColorItem", tr("Background &Color"));
    BackgroundImageItem = MakeItem(GraphicsMenu, "BackgroundImageItem", tr("Background &Image"));
    GraphicsMenu->addSeparator();
    RestoreDefaultsItem = MakeItem(GraphicsMenu, "RestoreDefaultsItem", tr("&Restore Defaults"));
    // The table's rule set; a change starts a new game. Last, so that the
    // items above keep their places under the arrow keys.
    RulesItem = MakeItem(OptionsMenu, "RulesItem", tr("&Rules", "menu command: the casino rules"));

    HelpMenu = MenuBar->addMenu(tr("&Help", "menu"));
    HelpMenu->setObjectName("HelpMenu");
    HowToPlayItem = MakeItem(HelpMenu, "HowToPlayItem", tr("&How to Play"));
    HowToPlayItem->setShortcut(QKeySequence(Qt::Key_F1));
    HelpMenu->addSeparator();
    CheatItem =
        MakeItem(HelpMenu, "CheatItem", tr("&Cheat", "menu command: show the cards' totals"));
    CheatItem->setCheckable(true);
    HelpMenu->addSeparator();
    AboutItem = MakeItem(HelpMenu, "AboutItem", tr("&About"));

    // Every command a key away, as the desktop's menus show it.
    const std::pair<QAction*, const char*> shortcuts[] = {
        {DealItem, "Ctrl+D"},       {HitItem, "Ctrl+T"},      {HoldItem, "Ctrl+O"},
        {DoubleDownItem, "Ctrl+B"}, {HiScoresItem, "Ctrl+H"}, {StatisticsItem, "Ctrl+I"},
        {AdviceItem, "Ctrl+E"},     {ExitItem, "Ctrl+Q"},     {SplitItem, "Ctrl+S"},
        {SurrenderItem, "Ctrl+R"},  {InsureItem, "Ctrl+Y"},   {DeclineInsuranceItem, "Ctrl+K"},
    };
    for (const auto& [action, keys] : shortcuts)
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));

    // Commands run from the event loop once the menu has closed.
    const auto bind = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, handler, Qt::QueuedConnection);
    };
    bind(DealItem, &TMainForm::DealBtnClick);
    bind(HitItem, &TMainForm::HitBtnClick);
    bind(HoldItem, &TMainForm::HoldBtnClick);
    bind(DoubleDownItem, &TMainForm::DblBtnClick);
    bind(SplitItem, &TMainForm::SplitBtnClick);
    bind(SurrenderItem, &TMainForm::SurrenderBtnClick);
    bind(InsureItem, &TMainForm::InsureBtnClick);
    bind(DeclineInsuranceItem, &TMainForm::DeclineInsuranceClick);
    bind(ExitItem, &TMainForm::ExitBtnClick);
    bind(HiScoresItem, &TMainForm::HiScoresClick);
    bind(CardSpeedItem, &TMainForm::CardSpeedClick);
    bind(RulesItem, &TMainForm::RulesClick);
    bind(GameSkinItem, &TMainForm::GameSkinClick);
    bind(SelectDeckItem, &TMainForm::SelectDeckClick);
    bind(CardBackItem, &TMainForm::CardBackClick);
    bind(BackgroundColorItem, &TMainForm::BackgroundColorClick);
    bind(BackgroundImageItem, &TMainForm::BackgroundImageClick);
    bind(RestoreDefaultsItem, &TMainForm::RestoreDefaultsClick);
    bind(AboutItem, &TMainForm::AboutClick);
    bind(HowToPlayItem, &TMainForm::HowToPlayClick);
    connect(CheatItem, &QAction::toggled, this, &TMainForm::CheatClick);
    connect(AdviceItem, &QAction::triggered, this, &TMainForm::AdviceClick);
    bind(StatisticsItem, &TMainForm::StatisticsClick);
    bind(NewGameItem, &TMainForm::NewGameClick);
    connect(HandTotalsItem, &QAction::triggered, this, &TMainForm::HandTotalsClick);
    bind(PracticeItem, &TMainForm::PracticeClick);
    bind(DrillItem, &TMainForm::DrillClick);
}

void TMainForm::BuildControls() {
    ClientPanel = MakePanel(this, "ClientPanel", 0, 0, ClientWidth, ClientHeight - 22, true);
    setCentralWidget(ClientPanel);
    const int inner = ClientWidth - 2; // 660: the panel's border is one pixel wide

    // Status bar, along the bottom.
    StatusBar = Make<QStatusBar>(ClientPanel, "StatusBar", 1, 485, inner, 21);
    StatusBar->setSizeGripEnabled(false);
    MessagePanel = Make<QLabel>(StatusBar, "MessagePanel", 0, 0, 153, 21);
    MessagePanel->setText(tr("Ready", "status bar"));
    // The files whose last save failed, between the round's line and the sound
    // switch, where no round message reaches; hidden while every save works.
    FailedSavesPanel =
        Make<QLabel>(StatusBar, "FailedSavesPanel", 155, 0, inner - 120 - 88 - 2 - 155, 21);
    FailedSavesPanel->hide();
    GamesPlayedPanel = Make<QLabel>(StatusBar, "GamesPlayedPanel", inner - 120, 0, 120, 21);
    GamesPlayedPanel->setAlignment(Qt::AlignCenter);
    GamesPlayedPanel->setText(QString::fromStdString(RoundText::GamesPlayed(0)));
    for (QLabel* panel : {MessagePanel, FailedSavesPanel, GamesPlayedPanel})
        TspSkinData::SetSkinRole(panel, "statusPanel");
    SoundCombo = Make<QComboBox>(StatusBar, "SoundCombo", inner - 120 - 88, 0, 88, 21);
    SoundCombo->addItems({tr("Sound On"), tr("Sound Off")});
    SoundCombo->setEditable(false);
    SoundCombo->setCurrentIndex(0);
    SoundCombo->setAccessibleName(tr("Sound", "the sound switch"));
    connect(SoundCombo, &QComboBox::currentIndexChanged, this, &TMainForm::SoundComboChange);

    // The button row, above the status bar.
    ButtonPanel = MakePanel(ClientPanel, "ButtonPanel", 1, 430, inner, 55, false);
    const auto button = [this](const char* name, const QString& text, int left, int width,
                               bool enabled, void (TMainForm::*handler)()) {
        auto* b = Make<QPushButton>(ButtonPanel, name, left, 16, width, 25);
        b->setText(text);
        b->setEnabled(enabled);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    DealBtn = button("DealBtn", tr("&Deal", "button: deal a round"), 32, 97, true,
                     &TMainForm::DealBtnClick);
    HitBtn = button("HitBtn", tr("Hi&t Me", "button: take a card"), 194, 100, false,
                    &TMainForm::HitBtnClick);
    DblBtn =
        button("DblBtn", tr("Double Dow&n", "button"), 357, 95, false, &TMainForm::DblBtnClick);
    HoldBtn = button("HoldBtn", tr("H&old", "button: stand, take no more cards"), 520, 97, false,
                     &TMainForm::HoldBtnClick);
    SplitBtn = button("SplitBtn", tr("Sp&lit", "button: split a pair"), 0, 92, false,
                      &TMainForm::SplitBtnClick);
    SurrenderBtn = button("SurrenderBtn", tr("Surrend&er", "button: give up half the bet"), 0, 92,
                          false, &TMainForm::SurrenderBtnClick);
    SplitBtn->hide();
    SurrenderBtn->hide();

    // The playing area: the table with the two panels lying over it.
    TablePanel = MakePanel(ClientPanel, "TablePanel", 1, 1, inner, 429, false);
    CardTable = new TCardTable(TablePanel);
    CardTable->setObjectName("CardTable");
    CardTable->SetTurnOverAnimationSpeed(3);
    CardTable->SetPlaceDeckOffset(7);
    CardTable->SetStretchBackground(true);
    CardTable->SetJpegPerformance(jpBestQuality);
    CardTable->SetBufferFix(true);
    // The game deals and moves every card itself: no dragging.
    CardTable->SetAutoShadeMode(1);
    CardTable->SetDragAndDrop(false);
    CardTable->SetDragFromDeck(false);
    CardTable->SetDragFaceDown(false);
    CardTable->SetRepaintLabels(false);
    CardTable->SetAutoResize(false);
    CardTable->SetMinWidth(500);
    CardTable->SetMinHeight(400);
    CardTable->SetAlign(alClient);
    CardTable->SetTableBounds(0, 0, inner, 429);
    CardTable->SetCardSpeed(5);
    CardTable->CardDeck()->SetCardBack(4);
    TBackdrop* backdrop = CardTable->BackDrop();
    backdrop->SetChangeRColour(false);
    backdrop->SetChangeGColour(false);
    backdrop->SetChangeBColour(false);
    backdrop->SetDirection(drLeftRight);
    backdrop->SetStartR(100);
    backdrop->SetStartG(150);
    backdrop->SetStartB(120);
    CardTable->SetColor(0x408000);
    CardTable->SetBackgroundPicture("None");
    backdrop->SetEnabled(true);

    // Information panel.
    InfoPanel = MakePanel(TablePanel, "InfoPanel", InfoLeft, 16, InfoWidth, 169, true);
    InfoTitle = MakeFramedLabel(InfoPanel, "InfoTitle", tr("Game Information"), 1, 199);
    CashCaption =
        MakeLabel(InfoPanel, "CashCaption", tr("Cash:", "caption before the cash figure"), 8, 32);
    DollarSign = MakeLabel(InfoPanel, "DollarSign",
                           tr("$", "the currency sign before the cash figure"), 39, 32);
    CashLabel = MakeLabel(InfoPanel, "CashLabel", QLocale().toString(100), 48, 32);
    TableSize::Place(CashLabel, 48, 32, 80, CashLabel->height());
    CashLabel->setAccessibleName(
        tr("Cash: $%1").arg(QLocale().toString(100))); // kept with the figure by SetCash
    MarkSpokenByNeighbour(CashCaption);
    MarkSpokenByNeighbour(DollarSign);
    BetLabel = MakeLabel(InfoPanel, "BetLabel", tr("Bet", "caption of the bet field"), 8, 56);
    BetEdit = Make<QSpinBox>(InfoPanel, "BetEdit", BetEditLeft, 56, 57, 18);
    BetEdit->setRange(INT_MIN, INT_MAX);
    BetEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    BetEdit->setReadOnly(true);
    // The keyboard's way to the arrows: the field takes the focus, and its
    // keys (eventFilter) move the bet as the arrows do; nothing is typed in.
    BetEdit->setFocusPolicy(Qt::StrongFocus);
    BetEdit->installEventFilter(this);
    BetEdit->setAccessibleName(tr("Bet", "caption of the bet field"));
    BetEdit->setAccessibleDescription(
        tr("Between rounds: Up and Down, + and - move the bet by 5, Page Up and Page Down by 25"));
    BetEdit->setValue(10);
    BetLabel->setBuddy(BetEdit);
    BetArrows = Make<TUpDownArrows>(InfoPanel, "BetArrows", BetArrowsLeft, 52, 17, 25);
    connect(BetArrows, &TUpDownArrows::UpButtonClick, this, &TMainForm::BetUpClick);
    connect(BetArrows, &TUpDownArrows::DownButtonClick, this, &TMainForm::BetDownClick);
    CashPicture = MakePicture(InfoPanel, "CashPicture", ":/pictures/cash.png", 136, 32);
    CashPicture->setAccessibleName(tr("Bank notes"));
    CashPicture->setAccessibleDescription(tr("The picture beside the cash"));
    LastHandLine = MakeFramedLabel(InfoPanel, "LastHandLine", tr("Ready to play!"), 151, 199);
    // Bold only: the size comes from the window, at every table size.
    QFont bold;
    bold.setBold(true);
    LastHandLine->setFont(bold);
    OutcomePanel = MakePanel(InfoPanel, "OutcomePanel", 1, 88, 199, 63, false);
    UserPic = MakePicture(OutcomePanel, "UserPic", ":/pictures/player.png", 136, 8);
    UserPic->hide();
    DealerPic = MakePicture(OutcomePanel, "DealerPic", ":/pictures/dealer.png", 136, 8);
    DealerPic->hide();
    // Shown beside the outcome: the winner's face.
    UserPic->setAccessibleName(tr("Player wins"));
    UserPic->setAccessibleDescription(tr("The player's picture"));
    DealerPic->setAccessibleName(tr("Dealer wins"));
    DealerPic->setAccessibleDescription(tr("The dealer's picture"));
    EventLine = MakeLabel(OutcomePanel, "EventLine", "", 16, 8);
    ResultLine = MakeLabel(OutcomePanel, "ResultLine", "", 16, 32);
    for (QLabel* line : {EventLine, ResultLine})
        TableSize::Place(line, QRect(line->pos(), QSize(118, 17)));

    // Cheat panel, hidden until the menu item is checked.
    CheatPanel = MakePanel(TablePanel, "CheatPanel", 304, 16, 105, 89, true);
    CheatTitle = MakeFramedLabel(CheatPanel, "CheatTitle", tr("Cheat Display"), 1, 103);
    DealerCaption =
        MakeLabel(CheatPanel, "DealerCaption", tr("Dealer:", "cheat panel caption"), 8, 32);
    DealLbl = MakeLabel(CheatPanel, "DealLbl", "0", 48, 32);
    PlayerCaption =
        MakeLabel(CheatPanel, "PlayerCaption", tr("Player:", "cheat panel caption"), 8, 56);
    PlayLbl = MakeLabel(CheatPanel, "PlayLbl", "0", 48, 56);
    for (QLabel* total : {DealLbl, PlayLbl})
        TableSize::Place(total, QRect(total->pos(), QSize(48, total->height())));
    // The captions and the outcome lines wear the skin's label look; the
    // figures beside them keep the window's own.
    for (QLabel* label :
         {CashCaption, DollarSign, EventLine, ResultLine, DealerCaption, PlayerCaption})
        TspSkinData::SetSkinRole(label, "stdLabel");
    CheatPanel->hide();

    // The hands' totals, right of the cards (a hand of seven ends left of
    // them), the dealer's below the cheat panel. Empty until a card lands.
    DealerHandLabel = Make<QLabel>(TablePanel, "DealerHandLabel", 300, 112, HandLabelWidth, 19);
    PlayerHandLabel = Make<QLabel>(TablePanel, "PlayerHandLabel", 300, 263, HandLabelWidth, 19);
    for (QLabel* total : {DealerHandLabel, PlayerHandLabel}) {
        total->setFrameStyle(QFrame::Panel | QFrame::Raised);
        total->setAlignment(Qt::AlignCenter);
        total->setFont(bold);
        total->setAutoFillBackground(true);
        TspSkinData::SetSkinRole(total, "framedLabel");
        total->hide();
    }

    // Above each split hand (below lies the advice panel): its total and its bet.
    for (int i = 0; i < MaxSplitHands; ++i) {
        QLabel* label = Make<QLabel>(TablePanel, "SplitHandLabel", 0,
                                     TBlackjackRound::PlayerRowY - 22, SplitLabelWidth, 19);
        label->setObjectName(QStringLiteral("SplitHandLabel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        TspSkinData::SetSkinRole(label, "framedLabel");
        label->hide();
        SplitHandLabels[i] = label;
    }
    // The shoe, above the stack (clear of its top card, as high as a deck's).
    ShoeLabel = Make<QLabel>(TablePanel, "ShoeLabel", ShoeRight - ShoeWidth,
                             TBlackjackRound::DeckY - 30, ShoeWidth, 19);
    ShoeLabel->setAlignment(Qt::AlignCenter);
    ShoeLabel->setAutoFillBackground(true);
    TspSkinData::SetSkinRole(ShoeLabel, "framedLabel");
    ShoeLabel->hide();
    // Insurance, asked over the table between the hands while the dealer shows an ace.
    InsurancePanel =
        MakePanel(TablePanel, "InsurancePanel", 20, 150, InsuranceQuestionWidth + 16, 62, true);
    InsuranceQuestion = MakeLabel(InsurancePanel, "InsuranceQuestion", "", 8, 6);
    TableSize::Place(InsuranceQuestion, 8, 6, InsuranceQuestionWidth, 17);
    TspSkinData::SetSkinRole(InsuranceQuestion, "stdLabel");
    InsureBtn = Make<QPushButton>(InsurancePanel, "InsureBtn", 8, 30, 120, 25);
    InsureBtn->setText(tr("&Insure", "button: take insurance"));
    DeclineInsuranceBtn =
        Make<QPushButton>(InsurancePanel, "DeclineInsuranceBtn", 140, 30, 120, 25);
    DeclineInsuranceBtn->setText(tr("De&cline", "button: refuse insurance or even money"));
    for (QPushButton* b : {InsureBtn, DeclineInsuranceBtn}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    connect(InsureBtn, &QPushButton::clicked, this, &TMainForm::InsureBtnClick);
    connect(DeclineInsuranceBtn, &QPushButton::clicked, this, &TMainForm::DeclineInsuranceClick);
    InsurancePanel->hide();

    InfoPanel->raise();
    CheatPanel->raise();
    InsurancePanel->raise();

    // The advice, below the player's cards and left of the stack.
    AdvicePanel = new TAdvicePanel(TablePanel);
    TableSize::Place(AdvicePanel, 16, 429 - TAdvicePanel::PanelHeight - 6, TAdvicePanel::PanelWidth,
                     TAdvicePanel::PanelHeight);
    // The trainer's verdict on the last decision, where the advice would lie
    // (the advice is not shown while practising or drilling).
    VerdictLine =
        Make<QLabel>(TablePanel, "VerdictLine", 16, 429 - 28, TAdvicePanel::PanelWidth, 21);
    VerdictLine->setFrameStyle(QFrame::Panel | QFrame::Raised);
    VerdictLine->setAlignment(Qt::AlignCenter);
    VerdictLine->setFont(bold);
    VerdictLine->setAutoFillBackground(true);
    TspSkinData::SetSkinRole(VerdictLine, "framedLabel");
    VerdictLine->hide();

    // Tab goes along the commands, then to the bet and the sound switch.
    QWidget* const order[] = {InsureBtn, DeclineInsuranceBtn, DealBtn, HitBtn,  DblBtn,
                              SplitBtn,  SurrenderBtn,        HoldBtn, BetEdit, SoundCombo};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TMainForm::FitToTexts() {
    // Where the English texts fit, everything stays where it was; a longer
    // text (another language's) widens its control within the room around it.
    // Worked out in logical pixels and placed through TableSize, so a table
    // size keeps the wider places (a text measured in the scaled font, over
    // the scale).
    const auto textWidth = [](QWidget* widget, const QString& text) {
        widget->ensurePolished();
        return TableSize::CaptionWidth(widget, text);
    };
    const auto frameOf = [](const QFrame* frame) {
        return TableSize::Logical(frame, frame->width() - frame->contentsRect().width());
    };
    // A new left and width, its top and height as they are.
    const auto place = [](QWidget* widget, int left, int width) {
        const QRect at = TableSize::LogicalGeometry(widget);
        TableSize::Place(widget, left, at.y(), width, at.height());
    };

    PlaceCommandButtons();

    // The bet's caption beside its field: a longer caption moves the field and
    // its arrows right, into the room before the bank notes.
    const int betShift = std::max(0, TableSize::LogicalGeometry(BetLabel).x() +
                                         textWidth(BetLabel, BetLabel->text()) + 4 - BetEditLeft);
    place(BetEdit, BetEditLeft + betShift, TableSize::LogicalGeometry(BetEdit).width());
    place(BetArrows, BetArrowsLeft + betShift, TableSize::LogicalGeometry(BetArrows).width());

    // The status bar from the right: the games played, the sound switch, and
    // the failed saves' panel in what is left.
    const int inner = ClientWidth - 2;
    const int games = std::max(120, textWidth(GamesPlayedPanel, GamesPlayedPanel->text()) +
                                        frameOf(GamesPlayedPanel) + 2);
    SoundCombo->ensurePolished();
    const int sound =
        std::max(88, TableSize::Logical(SoundCombo, SoundCombo->minimumSizeHint().width()));
    place(GamesPlayedPanel, inner - games, games);
    place(SoundCombo, inner - games - sound, sound);

    // The round's line on the status bar, wider into the failed saves' room.
    const int message =
        std::max(153, textWidth(MessagePanel, MessagePanel->text()) + frameOf(MessagePanel) + 2);
    place(MessagePanel, 0, message);
    const int failedLeft = message + 2;
    place(FailedSavesPanel, failedLeft, std::max(0, inner - games - sound - 2 - failedLeft));

    // The information panel, wider for its lines: to the right up to the
    // table's edge, then to the left (the cheat panel gives way). In it the
    // outcome lines go left and push the winner's picture right.
    int line = 118;
    for (QLabel* outcome : {EventLine, ResultLine})
        line = std::max(line, textWidth(outcome, outcome->text()) + 2 + frameOf(outcome));
    const int lastFrame = frameOf(LastHandLine);
    const int lineRoom = 12 + 14; // the lines from 16 to 4, the pictures from 136 to 150
    const int infoExtra =
        std::max({0, line - 118 - lineRoom,
                  textWidth(LastHandLine, LastHandLine->text()) + lastFrame + 4 - (InfoWidth - 2),
                  textWidth(InfoTitle, InfoTitle->text()) + lastFrame + 4 - (InfoWidth - 2)});
    const int rightRoom =
        TableSize::LogicalGeometry(TablePanel).width() - 8 - (InfoLeft + InfoWidth);
    const int toRight = std::min(infoExtra, rightRoom);
    // Never past the cheat panel's English place.
    const int infoLeft = std::max(304 + 105 + 8, InfoLeft - (infoExtra - toRight));
    const int info = InfoLeft + InfoWidth + toRight - infoLeft;
    place(InfoPanel, infoLeft, info);
    for (QLabel* framed : {InfoTitle, LastHandLine})
        place(framed, 1, info - 2);

    // The cheat panel, wider to the right up to the information panel, then
    // to the left.
    const int panel =
        std::max(105, textWidth(CheatTitle, CheatTitle->text()) + frameOf(CheatTitle) + 4);
    const int cheatRight = infoLeft - 8;
    place(CheatPanel, std::min(304, cheatRight - panel), panel);
    place(CheatTitle, 1, panel - 2);

    // The outcome lines in the information panel.
    place(OutcomePanel, 1, info - 2);
    const int extra = line - 118;
    const int left = 16 - std::min(12, extra);
    const int pictureWidth = TableSize::LogicalGeometry(UserPic).width();
    const int pictureLeft =
        std::min(info - 2 - pictureWidth - 1, std::max(136 + info - InfoWidth, left + line + 2));
    for (QLabel* outcome : {EventLine, ResultLine})
        place(outcome, left, std::min(line, pictureLeft - 2 - left));
    for (QLabel* picture : {UserPic, DealerPic})
        place(picture, pictureLeft, pictureWidth);
}

bool TMainForm::FitsAtTableSize(int percent, const QRect& available) {
    const QMargins frame = Platform::FrameMargins(this);
    const double scale = percent / 100.0;
    return TableSize::Scaled(ClientWidth, scale) + frame.left() + frame.right() <=
               available.width() &&
           TableSize::Scaled(ClientHeight, scale) + frame.top() + frame.bottom() <=
               available.height();
}

void TMainForm::FitToScreen(const QRect& available) {
    if (ScrollArea)
        return;
    // The largest size up to the chosen one that the screen holds.
    int fitting = 0;
    for (const int percent : TableSize::Sizes)
        if (percent <= chosenTableSize_ && FitsAtTableSize(percent, available))
            fitting = percent;
    if (fitting) {
        ShowAtTableSize(fitting);
        return;
    }
    ShowAtTableSize(TableSize::Sizes[0]);
    const QMargins frame = Platform::FrameMargins(this);
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    // The panels keep their size and places; only the window around them is
    // smaller, and the scroll bars bring the rest (the buttons and the status
    // line at the bottom) into view. A control reached with Tab scrolls into
    // view by itself.
    const QSize full = size();
    QWidget* panels = takeCentralWidget();
    panels->setFixedSize(full.width(), full.height() - MenuBar->height());
    ScrollArea = new QScrollArea(this);
    ScrollArea->setObjectName("ScrollArea");
    ScrollArea->setFrameShape(QFrame::NoFrame);
    ScrollArea->setWidgetResizable(false);
    ScrollArea->setWidget(panels);
    setCentralWidget(ScrollArea);
    setFixedSize(std::min(width, full.width()), std::min(height, full.height()));
}

void TMainForm::ShowAtTableSize(int percent) {
    shownTableSize_ = percent;
    const double scale = percent / 100.0;
    // The table first: it keeps its logical size while its panel grows.
    CardTable->SetViewScale(scale);
    MenuBar->setFixedHeight(TableSize::Scaled(22, scale));
    // The skin's lengths and the fonts grow too: a scaled copy of its sheet
    // on the window's own parts.
    const QString sheet = qApp->styleSheet();
    TableSize::Apply(MenuBar, scale, WindowFontPixels, sheet);
    TableSize::Apply(ClientPanel, scale, WindowFontPixels, sheet);
    const QSize full(TableSize::Scaled(ClientWidth, scale), TableSize::Scaled(ClientHeight, scale));
    if (ScrollArea)
        ClientPanel->setFixedSize(full.width(), full.height() - MenuBar->height());
    else
        setFixedSize(full);
    ShowPictures();
    ShowHandTotals();
    FitToTexts(); // the texts in the new font
    UpdateTableSizeItems();
}

void TMainForm::ShowPictures() {
    const double scale = shownTableSize_ / 100.0;
    for (QLabel* label : ClientPanel->findChildren<QLabel*>()) {
        const QString resource = label->property(PictureProperty).toString();
        if (!resource.isEmpty())
            label->setPixmap(Platform::ScreenPicture(resource, scale, devicePixelRatioF()));
    }
}

void TMainForm::UpdateTableSizeItems() {
    const QScreen* screen = this->screen();
    for (int i = 0; i < TableSizeItems.size(); ++i) {
        const int percent = TableSize::Sizes[i];
        TableSizeItems[i]->setChecked(percent == shownTableSize_);
        TableSizeItems[i]->setEnabled(
            percent == shownTableSize_ || !screen ||
            (!ScrollArea && FitsAtTableSize(percent, screen->availableGeometry())));
    }
}

QColorDialog* TMainForm::ColorDialog() {
    if (BackColorDialog)
        return BackColorDialog;
    BackColorDialog = new QColorDialog(Qt::black, this);
    BackColorDialog->setObjectName("BackColorDialog");
    BackColorDialog->setWindowTitle(tr("Set color", "title of the background colour dialog"));
    BackColorDialog->setOption(QColorDialog::DontUseNativeDialog);
    return BackColorDialog;
}

QFileDialog* TMainForm::OpenPictureDialog() {
    if (PictureDialog)
        return PictureDialog;
    PictureDialog = new QFileDialog(this, tr("Open picture"));
    PictureDialog->setObjectName("PictureDialog");
    PictureDialog->setOption(QFileDialog::DontUseNativeDialog);
    PictureDialog->setFileMode(QFileDialog::ExistingFile);
    PictureDialog->setAcceptMode(QFileDialog::AcceptOpen);
    // What the table reads as a background: Windows bitmaps and JPEG.
    PictureDialog->setNameFilters(
        {tr("Pictures (*.bmp *.jpg *.jpeg)"), tr("Bitmaps (*.bmp)"), tr("JPEG (*.jpg *.jpeg)")});
    // The player's pictures, not the folder a dialog of the game last showed.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    PictureDialog->setDirectory(!pictures.isEmpty() && QDir(pictures).exists() ? pictures
                                                                               : QDir::homePath());
    return PictureDialog;
}

QFileDialog* TMainForm::OpenSkinDialog() {
    if (SkinDialog)
        return SkinDialog;
    SkinDialog = new QFileDialog(this, tr("Open skin"));
    SkinDialog->setObjectName("SkinDialog");
    SkinDialog->setOption(QFileDialog::DontUseNativeDialog);
    SkinDialog->setFileMode(QFileDialog::ExistingFile);
    SkinDialog->setAcceptMode(QFileDialog::AcceptOpen);
    SkinDialog->setNameFilters({tr("Compressed skin (*.skn)")});
    // The skins the game ships lie in the program folder's (or installation's) Skins.
    const QDir skins(QString::fromLocal8Bit(Platform::ProgramDataDir()) + "/Skins");
    if (skins.exists())
        SkinDialog->setDirectory(skins);
    return SkinDialog;
}
