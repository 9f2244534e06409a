#pragma once
// The game's main window: the card table, the button row, the information
// panel with cash and bet, the cheat panel, the status bar with the sound
// switch and the menu bar. It shows the round (it is the round's display),
// owns the round, the skin, the dialogs and the game controller
// (game/GameController: the session, the commands and their queue, the
// settings store, the statistics file, the sounds), applies the stored
// settings when it first becomes active and offers the cash to the hi-score
// list when it closes. A
// file whose save failed stays named on the status bar until a save of it
// works (platform/FailedSaves), and one still failing at the close is told.
//
// The program's standing windows are created together by
// CreateStandingWindows, in the order the game relies on.

#include "cards/ThemeConversion.h"
#include "game/ProgramPlaces.h"
#include "game/RoundDisplay.h"
#include "game/Trainer.h"
#include "game/rules/Rules.h"
#include "platform/Bitmap.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QComboBox;
class QColorDialog;
class QFileDialog;
class QFrame;
class QRect;
class QScrollArea;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QToolButton;
class TAdvicePanel;
class TStatisticsForm;
class TBlackjackRound;
class TCardTable;
class TAboutWindow;
class THowToPlayWindow;
class THiScoresWindow;
class TCardSpeedWindow;
class TPlayerNameWindow;
class TRulesWindow;
class TGameController;
class TspCompressedStoredSkin;
class TspSkinData;

// The vertical pair of arrows that moves the bet.
class TUpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit TUpDownArrows(QWidget* parent = nullptr);

    int Min = 0;
    int Max = 100;

    QToolButton* UpButton = nullptr;
    QToolButton* DownButton = nullptr;

signals:
    void UpButtonClick();
    void DownButtonClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TMainForm : public QMainWindow, public TRoundDisplay {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 662;
    // The hands' totals beside the cards: wider only for a longer text.
    static constexpr int HandLabelWidth = 124;
    // The casino rules' labels at their English widths: a split hand's, the
    // shoe's (its right edge above the stack's) and the insurance question's.
    static constexpr int SplitLabelWidth = 110;
    // The bet field and its arrows in the information panel, moved right by
    // as much as a longer caption needs (FitToTexts).
    static constexpr int BetEditLeft = 32;
    static constexpr int BetArrowsLeft = 93;
    static constexpr int ShoeWidth = 190;
    static constexpr int ShoeRight = 462 + ShoeWidth;
    static constexpr int InsuranceQuestionWidth = 254;
    // The information panel's place in English; a longer language widens it.
    static constexpr int InfoLeft = 432;
    static constexpr int InfoWidth = 201;
    static constexpr int ClientHeight = 529;
    // The window's font at 100 %, in pixels.
    static constexpr int WindowFontPixels = 11;

    // Builds the controls, the table with its deck (which raises when no card
    // set can be found), the store, the sounds and the built-in skin.
    explicit TMainForm(const TProgramPlaces& places = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // On a screen whose available area cannot hold the window's frame at the
    // chosen table size, the window is shown at the largest size that fits
    // (the choice stays as stored); when not even the smallest fits, the
    // window shrinks to the screen and its panels scroll inside it, so every
    // control can be reached. Called at construction with the screen's
    // available area.
    void FitToScreen(const QRect& available);
    // The table size chosen (View > Table Size, stored) and the one shown, in per cent.
    int ChosenTableSize() const { return chosenTableSize_; }
    int ShownTableSize() const { return shownTableSize_; }
    // Shows the window, its controls and the table at a size (one of
    // TableSize::Sizes); the choice and the store are left alone.
    void ShowAtTableSize(int percent);
    // Whether the window's frame at a size fits the available area.
    bool FitsAtTableSize(int percent, const QRect& available);
    // The scrolling area of a small screen; null when the window fits.
    QScrollArea* ScrollArea = nullptr;

    // The round, and the game behind the window: the session, the commands,
    // the settings store, the statistics and the sounds. A failed command's
    // message reaches the player in a message box titled with the
    // application's title, unless Game().SetErrorReporter says otherwise.
    TBlackjackRound& Round() { return *round_; }
    TGameController& Game() { return *game_; }

    // Whether the start-up sequence has run (or is running).
    bool StartupStarted() const { return startupStarted_; }
    // Whether it has run to its end (the deck lies on the table).
    bool StartupDone() const { return startupDone_; }
    // Whether a stored theme deck is still being prepared for the table.
    bool ThemeDeckPending() const { return !pendingThemeDeck_.empty(); }

    // Handlers.
    void FormActivate(); // the start-up sequence
    void FormClose();    // the shut-down sequence
    // The shut-down sequence for a session that can no longer show a window
    // (a logout, a lost display): the cash is entered in the hi-score list
    // without the Hi Scores window, the statistics are saved and troubles go
    // to stderr. The windows stay; the caller ends the program. Once the
    // shut-down has begun only the statistics are saved; before the start-up
    // has reached the table nothing is done.
    void EndWithoutWindows();
    void DealBtnClick();
    void HitBtnClick();
    void HoldBtnClick();
    void DblBtnClick();
    void SplitBtnClick();
    void SurrenderBtnClick();
    void InsureBtnClick();        // takes insurance, or even money
    void DeclineInsuranceClick(); // declines either
    void ExitBtnClick();
    void BetUpClick();
    void BetDownClick();
    void SoundComboChange();
    void CheatClick();
    void TableSizeClick(int percent); // shows and stores the size
    void GameSkinClick();
    void SelectDeckClick();
    void CardBackClick();
    void BackgroundColorClick();
    void BackgroundImageClick();
    void RestoreDefaultsClick();
    void CardSpeedClick();
    void HiScoresClick();
    void AboutClick();
    void HowToPlayClick();  // Help → How to Play, F1
    void AdviceClick();     // shows or hides the advice panel and stores the choice
    void StatisticsClick(); // shows the statistics window beside the game
    void HandTotalsClick(); // shows or hides the totals beside the hands and stores the choice
    // Offers the cash to the hi-score list, as closing does (asking first once
    // a round has been played), then starts again with the starting cash.
    // While practising it only starts the practice bankroll again.
    void NewGameClick();
    // Options > Rules: the Rules window; rules other than the session's, once
    // accepted, are stored and start a new game on them (ChangeRules).
    void RulesClick();
    // The cash is offered to the list of the rules played so far, then the
    // game starts anew on rules: their hi-score list and statistics, and the
    // round deals by them from the next deal.
    void ChangeRules(const Rules::TRules& rules);
    // Play > Practice Mode, between rounds: the game's cash and bet are set
    // aside for a practice bankroll (game/BlackjackRound: SetPractice), every
    // decision is judged after it is made, and the choice is stored.
    void PracticeClick();
    // Play > Drill, between rounds: positions dealt straight to the decision,
    // each answer judged at once and the next dealt; unchecked, the hand is
    // given up and normal play goes on.
    void DrillClick();
    bool Drilling() const { return drilling_; }
    // The drill's pool: the positions missed most and the closest ones.
    const Trainer::TDrillDeck* Drill() const { return drill_.get(); }

    // The status bar's message line.
    void SetStatusText(const std::string& text);

    // The rules of the rounds to come (TBlackjackRound::SetRules): the next
    // deal plays them, and the Split and Surrender commands show while the
    // rules have them. At the start the stored rules are taken up
    // (Settings::StoredRules).
    void SetRules(const Rules::TRules& rules);

    // The round's outputs, put into words by RoundText.
    void ShowStatus(TRoundStatus status) override;
    void ShowGamesPlayed(int count) override;
    void ShowEvent(TRoundEvent event) override;
    void ShowOutcome(const TRoundOutcome& outcome) override;
    void ClearOutcome() override;
    void ShowNewGame() override;
    void ShowHands(const TRoundHands& hands) override;
    void SetCash(int cash) override;
    void SetBet(int bet) override;
    void ShowPlayerPicture(bool shown) override;
    void ShowDealerPicture(bool shown) override;
    void EnableDeal(bool enabled) override;
    void EnableHit(bool enabled) override;
    void EnableHold(bool enabled) override;
    void EnableDoubleDown(bool enabled) override;
    void EnableBetControls(bool enabled) override;
    void EnableSplit(bool enabled) override;
    void EnableSurrender(bool enabled) override;
    void OfferInsurance(TInsuranceOffer offer) override;
    void ShowShoe(int decks, int dealt, int cardCount, int cutAt) override;
    // The trainer's verdict on the line below the player's cards.
    void ShowVerdict(const std::string& text);
    void PlaySound(TRoundSound sound) override;
    void ShowHiScores() override;
    void RoundSettled() override;

    // Reads the player's statistics (once the hi-score file's place is
    // known); a damaged file gives fresh figures and a line in the status bar.
    void LoadStatistics();
    TStatisticsForm* StatisticsWindow = nullptr; // made when first shown

    // The small windows, made by CreateStandingWindows and owned as children.
    TAboutWindow* AboutWindow = nullptr;
    THowToPlayWindow* HowToPlayWindow = nullptr;
    THiScoresWindow* HiScoresWindow = nullptr;
    TCardSpeedWindow* CardSpeedWindow = nullptr;
    // Asked at the start and let go once answered (null from then on).
    TPlayerNameWindow* PlayerNameWindow = nullptr;
    TRulesWindow* RulesWindow = nullptr;

    // Controls.
    QMenuBar* MenuBar = nullptr;
    QFrame* ClientPanel = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* MessagePanel = nullptr;
    QComboBox* SoundCombo = nullptr;
    QLabel* GamesPlayedPanel = nullptr;
    QLabel* FailedSavesPanel = nullptr; // "Not saved: <files>" while a save fails
    QFrame* ButtonPanel = nullptr;
    QPushButton* DealBtn = nullptr;
    QPushButton* HitBtn = nullptr;
    QPushButton* DblBtn = nullptr;
    QPushButton* HoldBtn = nullptr;
    // Shown while the rules split pairs or let a hand be surrendered.
    QPushButton* SplitBtn = nullptr;
    QPushButton* SurrenderBtn = nullptr;
    // The question of insurance (or even money) on the table, shown while asked.
    QFrame* InsurancePanel = nullptr;
    QLabel* InsuranceQuestion = nullptr;
    QPushButton* InsureBtn = nullptr;
    QPushButton* DeclineInsuranceBtn = nullptr;
    // The shoe's cards dealt and its cut card, above the stack; shown with a shoe.
    QLabel* ShoeLabel = nullptr;
    QFrame* TablePanel = nullptr;
    TCardTable* CardTable = nullptr;
    QFrame* InfoPanel = nullptr;
    QLabel* InfoTitle = nullptr;
    QLabel* CashCaption = nullptr;
    QLabel* DollarSign = nullptr;
    QLabel* CashLabel = nullptr;
    QLabel* BetLabel = nullptr;
    QSpinBox* BetEdit = nullptr;
    TUpDownArrows* BetArrows = nullptr;
    QLabel* CashPicture = nullptr;
    QFrame* OutcomePanel = nullptr;
    QLabel* UserPic = nullptr;
    QLabel* DealerPic = nullptr;
    QLabel* EventLine = nullptr;
    QLabel* ResultLine = nullptr;
    QLabel* LastHandLine = nullptr;
    QFrame* CheatPanel = nullptr;
    QLabel* CheatTitle = nullptr;
    QLabel* DealerCaption = nullptr;
    QLabel* DealLbl = nullptr;
    QLabel* PlayerCaption = nullptr;
    QLabel* PlayLbl = nullptr;
    // The totals beside the hands, on the table's right of the cards.
    QLabel* DealerHandLabel = nullptr;
    QLabel* PlayerHandLabel = nullptr;
    // After a split, each hand's total and bet above it (the hand played marked).
    static constexpr int MaxSplitHands = 4;
    QLabel* SplitHandLabels[MaxSplitHands] = {};
    TAdvicePanel* AdvicePanel = nullptr; // shown during the player's turn with AdviceItem checked
    // The trainer's verdict on the last decision, while practising or drilling.
    QLabel* VerdictLine = nullptr;

    // Menus.
    QMenu* PlayMenu = nullptr;
    QAction* DealItem = nullptr;
    QAction* HitItem = nullptr;
    QAction* HoldItem = nullptr;
    QAction* DoubleDownItem = nullptr;
    QAction* SplitItem = nullptr;
    QAction* SurrenderItem = nullptr;
    QAction* InsureItem = nullptr;
    QAction* DeclineInsuranceItem = nullptr;
    QAction* PlaySeparator = nullptr; // after the round's commands
    QAction* NewGameItem = nullptr;
    QAction* PracticeItem = nullptr;
    QAction* DrillItem = nullptr;
    QAction* ExitItem = nullptr;
    QMenu* ViewMenu = nullptr;
    QAction* HiScoresItem = nullptr;
    QAction* AdviceItem = nullptr;
    QAction* StatisticsItem = nullptr;
    QAction* HandTotalsItem = nullptr;
    QMenu* TableSizeMenu = nullptr;
    QList<QAction*> TableSizeItems; // one per TableSize::Sizes, in that order
    QMenu* OptionsMenu = nullptr;
    QAction* CardSpeedItem = nullptr;
    QAction* RulesItem = nullptr;
    QMenu* GraphicsMenu = nullptr;
    QAction* GameSkinItem = nullptr;
    QAction* SelectDeckItem = nullptr;
    QAction* CardBackItem = nullptr;
    QAction* BackgroundColorItem = nullptr;
    QAction* BackgroundImageItem = nullptr;
    QAction* RestoreDefaultsItem = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HowToPlayItem = nullptr;
    QAction* CheatItem = nullptr;
    QAction* AboutItem = nullptr;

    // Dialogs. Each is built when first asked for (nullptr until then): a
    // dialog the player never opens costs the start nothing.
    QColorDialog* BackColorDialog = nullptr;
    QFileDialog* PictureDialog = nullptr;
    QFileDialog* SkinDialog = nullptr;
    QColorDialog* ColorDialog();
    QFileDialog* OpenPictureDialog();
    QFileDialog* OpenSkinDialog();

    // The skin.
    TspSkinData* SkinData = nullptr;
    TspCompressedStoredSkin* BuiltInSkin = nullptr;

    // The bet field's keys: Up and Down, + and - move the bet by a step of
    // the arrows, Page Up and Page Down by this many dollars.
    static constexpr int BetPageStep = 25;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    // Makes room for texts longer than the English ones (another language's):
    // the buttons, the status bar, the cheat panel and the outcome lines.
    void FitToTexts();
    // Runs a file dialog and leaves nothing of it on the screen.
    int RunFileDialog(QFileDialog* dialog);
    // Hands a command to the game's queue (TGameController::RunCommand).
    void RunCommand(const std::function<void()>& command);
    // Every command has run: the advice follows the round, and a close asked
    // for meanwhile comes now.
    void CommandsDone();
    // Moves the bet by amount, as the arrows do: within the cash, between
    // rounds only, with the bet sound.
    void StepBet(int amount);
    // Switches a command's button and menu item together.
    void EnableCommand(QPushButton* button, QAction* item, bool enabled);
    // The button row: Split and Surrender in it while the rules have them.
    void LayOutCommands();
    // The buttons shown at their places, each as wide as its text needs.
    void PlaceCommandButtons();
    // Focus that was lost with a control switched off goes to the first
    // command switched on (Deal, Hit, Hold, Double Down), now or once there is one.
    void FocusNextCommand();
    void ApplyBackColor(TColor color);
    void RunDeckChooser();
    void RunCardBackChooser();
    // Runs the start-up sequence once, from the event loop.
    void StartUpOnce();
    // Brings the advice panel up to date with the round.
    void UpdateAdvice();
    // Counts a play the player makes while the advice is shown.
    void NotePlay(int play);
    // Inside a play's command, before it is made: the trainer judges the
    // decision (recorded always, shown and spoken while practising or
    // drilling). In a drill the hand then goes and the next is dealt: true
    // when the play is not to be made.
    bool Decide(Trainer::TPlayKind play);
    // Speaks the verdict of the play just made once what the play did (the
    // card dealt, the settlement, the drill's next deal) has been told, so
    // that it is the last thing a screen reader hears.
    void SpeakVerdict();
    // A play's command: judged first (Decide), made unless the judging took it.
    void RunPlay(Trainer::TPlayKind play, void (TBlackjackRound::*step)());
    // Deals the drill's next position.
    void DealNextDrill();
    // The drill's pool from the missed positions and these closest calls.
    void StartDrill(const std::vector<Trainer::TPositionKey>& closest);
    // The rules and shoe the next drill deals from, as a key of closest_.
    std::string DrillPoolId() const;
    // Works the closest calls of the pool out on closestWorker_; the result
    // comes back through the event loop to ClosestPlaysFound.
    void FindClosestPlays(const std::string& pool);
    void ClosestPlaysFound(const std::string& pool,
                           const std::vector<Trainer::TPositionKey>& closest);
    void StopClosestPlays();
    // Leaves the drill: the hand is given up.
    void EndDrill();
    // The practice and drill items follow the round: open between rounds only.
    void EnableTrainerItems(bool enabled);
    // The Table Size items: the shown size checked, the sizes the screen
    // cannot hold switched off.
    void UpdateTableSizeItems();
    // The window's pictures at the table size and the screen's pixel ratio.
    void ShowPictures();
    // Puts the files whose last save failed on the status bar.
    void ShowFailedSaves();
    // The hands' totals on their labels and the cheat panel's figures, as
    // far as each is shown: a hidden panel holds no text.
    void ShowHandTotals();
    void ShowCheatFigures();
    // At the close: saves that failed are tried once more, and what still
    // fails is told before the game ends.
    void TellLostSaves();
    // What both shut-downs do; showing: through the Hi Scores window.
    void EndSession(bool showing);
    // A stored theme deck is prepared (looked up in the cache, converted by
    // the importer when it is not there) on a thread of its own, while the
    // game starts on the deck it has; the table switches to it once it is
    // ready, unless the player chose another deck meanwhile. A refusal is
    // told on the status bar.
    void PrepareThemeDeck(const std::string& deckName, int back);
    void ThemeDeckPrepared(const std::string& refusal);
    void StopThemeDeckPreparation();

    TGameController* game_ = nullptr; // a child of the window
    std::unique_ptr<TBlackjackRound> round_;
    bool startupStarted_ = false;
    // Where the colour dialog starts: black, then the colour last chosen (a
    // cancelled choice is not one).
    QColor lastChosenColour_{Qt::black};
    bool startupDone_ = false;
    // The focus was on a command switched off and waits for one switched on.
    bool commandFocusLost_ = false;
    bool closePending_ = false;
    bool shutDown_ = false;
    TRoundHands hands_; // as the round last reported them
    bool drilling_ = false;
    std::string verdictToSpeak_;
    QString gameTitle_; // the information panel's title out of practice
    std::unique_ptr<Trainer::TDrillDeck> drill_;
    static constexpr std::size_t DrillMissed = 10;
    static constexpr std::size_t DrillClosest = 10;
    // The closest calls of each rule set and shoe drilled (DrillPoolId),
    // worked out once each on closestWorker_.
    std::map<std::string, std::vector<Trainer::TPositionKey>> closest_;
    std::thread closestWorker_;
    bool drillWaiting_ = false; // Drill chosen, its closest calls still to come
    int chosenTableSize_ = 100;
    int shownTableSize_ = 100;
    std::string pendingThemeDeck_; // the theme deck being prepared, if any
    int pendingThemeBack_ = 1;
    TThemeConversion themeConversion_{this};
};

// Creates the main window and, in this order, its About, How to Play, Hi
// Scores, card speed, player-name and Rules windows, which belong to it; raises what building them
// raises, leaving no window behind. The caller owns the main window: deleting
// it takes the small windows with it.
TMainForm* CreateStandingWindows(const TProgramPlaces& places = {});
