// The main window's commands: start-up and shut-down, the round's buttons and
// the menu commands, one at a time, and the round's outputs on the controls.
// The controls themselves are built in MainFormLayout.cpp.

#include "game/MainForm.h"

#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "cards/CardsetSearch.h"
#include "choosers/DeckChoosers.h"
#include "choosers/DeckPathForm.h"
#include "data/DataResources.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/ColorText.h"
#include "game/DecisionLog.h"
#include "game/GameController.h"
#include "game/GameStatistics.h"
#include "game/RoundText.h"
#include "game/RulesWindow.h"
#include "game/Settings.h"
#include "game/StatisticsForm.h"
#include "game/TableSize.h"
#include "game/advice/PresetHouseEdge.h"
#include "game/rules/RuleNames.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FailedSaves.h"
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
#include "windows/HowToPlayWindow.h"
#include "windows/PlayerNameWindow.h"
#include "windows/SettingsAccess.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <malloc.h>

namespace {

// A text's width in the control's font, in logical pixels (the font is the
// table size's): what a control placed through TableSize needs for it.
int LogicalTextWidth(const QWidget* widget, const QString& text) {
    int pixels = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        pixels = std::max(pixels, widget->fontMetrics().horizontalAdvance(line));
    return TableSize::Logical(widget, pixels);
}

// A framed label's frame on both sides, in logical pixels.
int LogicalFrame(const QLabel* label) {
    return TableSize::Logical(label, label->width() - label->contentsRect().width());
}

// The trainer's words on the main window, in one place (translated where shown).
constexpr const char* PracticeOnText =
    QT_TRANSLATE_NOOP("TMainForm", "Practice Mode: a practice bankroll; your game's cash waits");
constexpr const char* PracticeOffText =
    QT_TRANSLATE_NOOP("TMainForm", "Practice Mode off: your game's cash is back");
constexpr const char* DrillEmptyText = QT_TRANSLATE_NOOP("TMainForm", "No position to drill");
constexpr const char* DrillPreparingText =
    QT_TRANSLATE_NOOP("TMainForm", "Finding the closest calls to drill...");
constexpr const char* PracticeTitle = QT_TRANSLATE_NOOP("TMainForm", "Practice Bankroll");

// Without a window manager a window is not activated until it is clicked, so
// the start-up sequence also starts this long after the first showing.
constexpr int StartupFallbackMs = 400;

// A stored number, or the fallback when nothing or no whole number is stored.
int StoredNumber(const std::string& text, int fallback) {
    int value;
    return Settings::TryStrToInt(text, value) ? value : fallback;
}

// The house edge of each named table with the best play throughout, in
// percent of the bet, from the advice's table of them.
std::optional<double> PresetHouseEdges(Rules::TRulePreset preset) {
    return Advice::PresetHouseEdge(preset);
}

TColor ToColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

} // namespace

TMainForm::TMainForm(const TProgramPlaces& places, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    static const bool resourcesReady = (InitDataResources(), true);
    (void)resourcesReady;

    setObjectName("MainForm");
    setWindowTitle(tr("Velquarro BlackJack", "the game's name, the main window's title"));
    // The window manager's answer depends on the window's size being fixed
    // (no resize handle); it comes while the window is being built, and
    // centring the window needs it.
    setFixedSize(ClientWidth, ClientHeight);
    Platform::AskFrameExtents(this);
    QFont font("MS Sans Serif");
    font.setPixelSize(WindowFontPixels);
    setFont(font);

    game_ = new TGameController(places, this);
    game_->SetErrorReporter(
        [this](const std::string& message) { Platform::ShowErrorMessage(this, message); });
    // After each command the advice follows the round, and a close asked for
    // meanwhile comes after what waited.
    connect(game_, &TGameController::CommandsDone, this, &TMainForm::CommandsDone);
    // A save that failed or a damaged store set aside is told on the status line.
    game_->SettingsStore->SetProblemReporter([this](const std::string& problem) {
        if (MessagePanel)
            MessagePanel->setText(Platform::TranslatedMessage(problem));
        if (AdvicePanel) // the window is built
            FitToTexts();
    });
    // The rules come first: the hi-score list and the statistics are theirs.
    game_->Session().Rules = Settings::StoredRules(
        [this](const std::string& name) { return game_->SettingsStore->ReadValue(name); });
    game_->Session().ScoreFileName = Rules::ScoreFileNameOf(game_->Session().Rules);

    BuiltInSkin = new TspCompressedStoredSkin(this);
    BuiltInSkin->setObjectName("BuiltInSkin");
    BuiltInSkin->LoadFromCompressedFile(":/skins/MetalGreen.skn");
    BuiltInSkin->SetFileName("MetalGreen.skn");
    SkinData = new TspSkinData(this);
    SkinData->setObjectName("SkinData");
    SkinData->SetCompressedStoredSkin(BuiltInSkin);

    BuildMenus();
    BuildControls();
    // A save that failed before the window was built (the card sets' folder) shows too.
    Platform::SetFailedSavesListener([this] { ShowFailedSaves(); });
    ShowFailedSaves();

    round_ = std::make_unique<TBlackjackRound>(*CardTable, *this, game_->Session());
    round_->SetRules(game_->Session().Rules);
    round_->ShowBankroll();
    AdviceItem->setChecked(game_->SettingsStore->ReadValue(Settings::ShowAdvice) == "1");
    HandTotalsItem->setChecked(game_->SettingsStore->ReadValue(Settings::HandTotals) != "0");
    // Practice stored on starts the session on a practice bankroll.
    gameTitle_ = InfoTitle->text();
    if (game_->SettingsStore->ReadValue(Settings::Practice) == "1" && round_->SetPractice(true)) {
        PracticeItem->setChecked(true);
        InfoTitle->setText(tr(PracticeTitle));
    }
    ShowCheatFigures(); // none while the panel is hidden

    // The skin's lengths follow the table size too.
    connect(SkinData, &TspSkinData::SkinChanged, this, [this] {
        if (shownTableSize_ != TableSize::DefaultSize)
            ShowAtTableSize(shownTableSize_);
    });
    chosenTableSize_ =
        TableSize::StoredTableSize(game_->SettingsStore->ReadValue(Settings::TableSize));
    if (const QScreen* screen = this->screen())
        FitToScreen(screen->availableGeometry());
    else
        ShowAtTableSize(chosenTableSize_);
    Platform::CentreWindowOn(this, nullptr);
    (void)places;
}

TMainForm::~TMainForm() {
    Platform::SetFailedSavesListener(nullptr);
    StopThemeDeckPreparation();
    StopClosestPlays();
}

void TMainForm::ShowFailedSaves() {
    const std::vector<std::string> files = Platform::FailedSaves();
    std::string paths;
    for (const auto& file : files)
        paths += (paths.empty() ? "" : "\n") + file;
    FailedSavesPanel->setText(QString::fromStdString(Platform::FailedSavesText(files)));
    FailedSavesPanel->setToolTip(QString::fromLocal8Bit(paths));
    FailedSavesPanel->setVisible(!files.empty());
}

void TMainForm::TellLostSaves() {
    if (Platform::SaveFailed(game_->StatisticsFile()) ||
        Platform::SaveFailed(game_->DecisionsFile()))
        game_->SaveStatistics();
    if (game_->SettingsStore && Platform::SaveFailed(game_->SettingsStore->StoreFile()))
        game_->SettingsStore->SaveValues();
    // The Hi Scores window has just told its own failure.
    std::string lost;
    for (const auto& file : Platform::FailedSaves())
        if (file != game_->Session().ScoreFileName)
            lost += "\n" + file;
    if (!lost.empty())
        game_->ReportError("Not saved (is the disk full or the folder read-only?):" + lost);
}

void TMainForm::PrepareThemeDeck(const std::string& deckName, int back) {
    // A theme that has gone fails at once, as a deck whose file is missing.
    const TCardTheme theme = ThemeOfDeck(deckName);
    pendingThemeDeck_ = deckName;
    pendingThemeBack_ = back;
    // At the pixels of the screen the table is on, which the deck loads at.
    themeConversion_.Start({theme}, CardTable->CardDeck()->PixelRatio(), {},
                           [this](const std::string& refusal) { ThemeDeckPrepared(refusal); });
}

void TMainForm::ThemeDeckPrepared(const std::string& refusal) {
    if (shutDown_ || pendingThemeDeck_.empty())
        return;
    const std::string deckName = pendingThemeDeck_;
    if (!refusal.empty()) {
        pendingThemeDeck_.clear();
        StatusBar->showMessage(Platform::TranslatedMessage(refusal), 15000);
        return;
    }
    // After the command running now (the start-up, a round's deal), as a deck
    // chosen in the deck window is.
    RunCommand([this, serial = themeConversion_.Serial(), deckName] {
        if (shutDown_ || serial != themeConversion_.Serial() || pendingThemeDeck_ != deckName)
            return;
        pendingThemeDeck_.clear();
        TCardDeck* deck = CardTable->CardDeck();
        deck->SetDeckName(deckName);
        deck->SetCardBack(pendingThemeBack_);
        CardTable->RefreshBackground();
    });
}

void TMainForm::StopThemeDeckPreparation() {
    themeConversion_.Stop();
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

void TMainForm::RunCommand(const std::function<void()>& command) {
    game_->RunCommand(command);
}

void TMainForm::CommandsDone() {
    UpdateAdvice();
    // A window the command showed has gone and left no window of the game
    // active: without a window manager nothing gives the keys back. The
    // game takes them, as after the name window.
    const QWidget* active = QApplication::activeWindow();
    if (isVisible() && !shutDown_ && !QApplication::activeModalWidget() &&
        (!active || !active->isVisible()))
        activateWindow();
    if (closePending_ && !game_->CommandsWaiting()) {
        closePending_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

bool TMainForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !startupStarted_)
        QTimer::singleShot(0, this, &TMainForm::StartUpOnce);
        // On a screen of another pixel ratio the pictures are made again for it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (e->type() == QEvent::DevicePixelRatioChange && ClientPanel)
        ShowPictures();
#endif
    if (e->type() == QEvent::ScreenChangeInternal && ClientPanel)
        ShowPictures();
    return QMainWindow::event(e);
}

void TMainForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous())
        FitToTexts();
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
    TmRegistry& store = *game_->SettingsStore;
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
            game_->ReportError(error.what());
        }
    };
    if (!skin.empty()) {
        try {
            SkinData->LoadFromCompressedFile(skin);
            FitToTexts();
        } catch (const Exception&) {
            // Not a skin any more: the built-in skin stays.
        }
    }
    TCardDeck* cardDeck = CardTable->CardDeck();
    if (IsThemeDeckName(deck)) {
        // Converting a theme may take a while; the game does not wait for it.
        tryStep([&] { PrepareThemeDeck(deck, StoredNumber(deckBack, 1)); });
    } else {
        tryStep([&] { cardDeck->SetDeckName(deck.empty() ? "Standard" : deck); });
        tryStep([&] { cardDeck->SetCardBack(StoredNumber(deckBack, 1)); });
    }
    TColor color;
    if (!backColor.empty() && TryStringToColor(backColor, color))
        ApplyBackColor(color);
    if (!backImage.empty())
        tryStep([&] { CardTable->SetBackgroundPicture(backImage); });
    CardTable->SetCardSpeed(Settings::StoredCardSpeed(cardSpeed));

    if (PlayerNameWindow) {
        PlayerNameWindow->exec();
        // Asked once: what it holds (its banner and its own frame at the
        // screen's pixels, some 2.5 MB at ratio 2) goes with it.
        PlayerNameWindow->deleteLater();
        PlayerNameWindow = nullptr;
        // Without a window manager (and under some Wayland compositors)
        // nothing gives the focus back when the name window goes: the keys
        // would go nowhere until the table is clicked. Without one the
        // toolkit sets the server's focus itself.
        raise();
        activateWindow();
        // The keys start on the first command, whoever gives the window
        // the focus.
        DealBtn->setFocus(Qt::ActiveWindowFocusReason);
    }

    game_->Session().SoundOn = StoredNumber(sound, 0) == 0;
    // The stored rules, and the stack of their decks laid out at once.
    SetRules(game_->Session().Rules);
    tryStep([&] { round_->SizeStackForRules(); });
    game_->Play(game_->ShuffleSound);
    cardDeck->Shuffle();
    CardTable->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    CardTable->repaint();
    game_->Session().GamesPlayed = 0;
    const QSignalBlocker quiet(SoundCombo);
    SoundCombo->setCurrentIndex(game_->Session().SoundOn ? 0 : 1);
}

void TMainForm::closeEvent(QCloseEvent* e) {
    if (shutDown_) {
        e->accept();
        return;
    }
    // A command that shows a modal window finishes first.
    if (game_->CommandRunning()) {
        closePending_ = true;
        e->ignore();
        return;
    }
    {
        const TGameController::TBusy closing(*game_);
        FormClose();
    }
    closePending_ = false;
    e->accept();
}

void TMainForm::FormClose() {
    EndSession(true);
    game_->ReleaseSettingsStore();
}

void TMainForm::EndWithoutWindows() {
    if (!startupDone_)
        return;
    if (shutDown_)
        game_->SaveStatistics(); // the cash is in, or being entered by the window shown
    else
        EndSession(false);
}

void TMainForm::EndSession(bool showing) {
    shutDown_ = true;
    game_->EndCommands();
    StopThemeDeckPreparation();
    StopClosestPlays();
    game_->Session().SubmitScore = true;
    try {
        if (HiScoresWindow && showing)
            HiScoresWindow->exec();
        else if (HiScoresWindow)
            HiScoresWindow->FormShow();
    } catch (const std::exception& error) {
        if (showing)
            game_->ReportError(error.what());
        else
            std::fprintf(stderr, "%s\n", error.what());
    }
    game_->SaveStatistics();
    if (showing) {
        TellLostSaves();
    } else {
        for (const auto& file : Platform::FailedSaves())
            std::fprintf(stderr, "Not saved: %s\n", file.c_str());
    }
}

void TMainForm::RunPlay(Trainer::TPlayKind play, void (TBlackjackRound::*step)()) {
    RunCommand([this, play, step] {
        if (!Decide(play))
            (round_.get()->*step)();
        SpeakVerdict();
    });
}

void TMainForm::DealBtnClick() {
    RunCommand([this] { round_->DealRound(); });
}

void TMainForm::HitBtnClick() {
    NotePlay(Advice::plHit);
    RunPlay(Trainer::TPlayKind::pkHit, &TBlackjackRound::DealPlayerCard);
}

void TMainForm::HoldBtnClick() {
    NotePlay(Advice::plHold);
    RunPlay(Trainer::TPlayKind::pkHold, &TBlackjackRound::Hold);
}

void TMainForm::DblBtnClick() {
    NotePlay(Advice::plDoubleDown);
    RunPlay(Trainer::TPlayKind::pkDoubleDown, &TBlackjackRound::DoubleDown);
}

bool TMainForm::Decide(Trainer::TPlayKind play) {
    using Trainer::TPlayKind;
    const bool insurance = play == TPlayKind::pkInsurance || play == TPlayKind::pkDeclineInsurance;
    QPushButton* const button = play == TPlayKind::pkHit          ? HitBtn
                                : play == TPlayKind::pkDoubleDown ? DblBtn
                                : play == TPlayKind::pkSplit      ? SplitBtn
                                : play == TPlayKind::pkSurrender  ? SurrenderBtn
                                : play == TPlayKind::pkInsurance  ? InsureBtn
                                : insurance                       ? DeclineInsuranceBtn
                                                                  : HoldBtn;
    // A play the round would ignore is no decision.
    const auto phase = insurance ? TBlackjackRound::phInsurance : TBlackjackRound::phPlayerTurn;
    if (round_->Phase() != phase || !button->isEnabled())
        return false;
    std::optional<Trainer::TVerdict> verdict;
    std::optional<Trainer::TPositionKey> key;
    // The hand being played on the round's rules, valued by the engine of them.
    if (const auto position = SeenPosition(*round_, *CardTable->CardDeck())) {
        std::vector<int> player;
        for (const TCard* card : round_->ActiveHandCards())
            player.push_back(CardPoints(*card));
        key = Trainer::KeyOf(player, position->DealerUpPoints);
        // A few milliseconds at most, once a decision (bench_advice).
        if (const auto advice = Advice::Evaluate(*position))
            verdict = insurance ? Trainer::JudgeInsurance(*advice, play == TPlayKind::pkInsurance)
                                : Trainer::Judge(Trainer::ValuesOf(*advice), play);
    }
    if (verdict && key) {
        game_->RecordDecision(*key, *verdict);
        if (StatisticsWindow)
            StatisticsWindow->Refresh();
    }
    if (round_->Practising() || drilling_) {
        // Told after the decision, never before: on the table and to a screen reader.
        const std::string text =
            !verdict ? RoundText::NotJudged()
            : insurance
                ? RoundText::InsuranceVerdict(*verdict, round_->PlayerBlackjack, round_->Bet)
                : RoundText::Verdict(*verdict, round_->Bet);
        ShowVerdict(text);
        verdictToSpeak_ = text;
    }
    // The insurance question comes before the drill's hand, which it leads to
    // (a drill's deal gives the dealer no blackjack): the hand is played next.
    if (!drilling_ || insurance)
        return false;
    // The drill's answer is all the hand was for: the next position follows.
    game_->SaveStatistics();
    round_->GiveUpHand();
    DealNextDrill();
    return true;
}

void TMainForm::SpeakVerdict() {
    CardTable->Announce(verdictToSpeak_);
    verdictToSpeak_.clear();
}

void TMainForm::PracticeClick() {
    RunCommand([this] {
        const bool on = PracticeItem->isChecked();
        if (drilling_ || !round_->SetPractice(on)) {
            PracticeItem->setChecked(round_->Practising()); // only between rounds
            return;
        }
        if (on)
            game_->Statistics().StartPracticeGame();
        VerdictLine->hide();
        // The cash shown is the practice bankroll's: the panel says so.
        InfoTitle->setText(on ? tr(PracticeTitle) : gameTitle_);
        SetStatusText(tr(on ? PracticeOnText : PracticeOffText).toStdString());
        game_->StoreSettings({{Settings::Practice, on ? "1" : "0"}});
        if (StatisticsWindow)
            StatisticsWindow->Refresh();
    });
}

void TMainForm::DrillClick() {
    RunCommand([this] {
        if (!DrillItem->isChecked()) {
            EndDrill();
            return;
        }
        if (drilling_)
            return;
        if (round_->Phase() != TBlackjackRound::phBetweenRounds) {
            DrillItem->setChecked(false); // only between rounds
            return;
        }
        // The closest calls of the rules and shoe played, worked out once each
        // on a thread (0.7 s under a shoe, bench_trainer); the drill
        // starts when they are ready, the game answering meanwhile.
        const std::string pool = DrillPoolId();
        if (const auto found = closest_.find(pool); found != closest_.end()) {
            StartDrill(found->second);
            return;
        }
        drillWaiting_ = true;
        SetStatusText(tr(DrillPreparingText).toStdString());
        if (closestWorker_.joinable())
            return; // the pool under way is this one or is followed by it
        FindClosestPlays(pool);
    });
}

std::string TMainForm::DrillPoolId() const {
    return Rules::RulesId(round_->NextRules()) + "/" +
           std::to_string(CardTable->CardDeck()->CardCount);
}

void TMainForm::FindClosestPlays(const std::string& pool) {
    const int cards = CardTable->CardDeck()->CardCount;
    const Rules::TRules rules = round_->NextRules();
    closestWorker_ = std::thread([this, pool, cards, rules] {
        std::vector<Trainer::TPositionKey> closest;
        try {
            closest = Trainer::ClosestPlays(cards, DrillClosest, rules);
        } catch (...) {
            closest.clear(); // out of memory: the missed positions alone
        }
        QMetaObject::invokeMethod(
            this, [this, pool, closest] { ClosestPlaysFound(pool, closest); },
            Qt::QueuedConnection);
    });
}

void TMainForm::ClosestPlaysFound(const std::string& pool,
                                  const std::vector<Trainer::TPositionKey>& closest) {
    if (closestWorker_.joinable())
        closestWorker_.join();
    if (shutDown_)
        return;
    closest_[pool] = closest;
    RunCommand([this] {
        if (!drillWaiting_ || drilling_)
            return;
        const std::string wanted = DrillPoolId();
        const auto found = closest_.find(wanted);
        if (found == closest_.end()) {
            FindClosestPlays(wanted); // the rules or the deck changed meanwhile
            return;
        }
        drillWaiting_ = false;
        if (!DrillItem->isChecked() || round_->Phase() != TBlackjackRound::phBetweenRounds) {
            DrillItem->setChecked(false);
            return;
        }
        StartDrill(found->second);
    });
}

void TMainForm::StopClosestPlays() {
    if (closestWorker_.joinable())
        closestWorker_.join(); // at most the half second of one pool
}

void TMainForm::StartDrill(const std::vector<Trainer::TPositionKey>& closest) {
    // The positions missed most (in the rules played, from their decisions
    // file), then the closest calls.
    std::vector<Trainer::TPositionKey> pool;
    for (const TMissedPosition& missed : game_->Decisions().MostMissed(DrillMissed))
        pool.push_back(missed.Key);
    pool.insert(pool.end(), closest.begin(), closest.end());
    drill_ = std::make_unique<Trainer::TDrillDeck>(pool, QRandomGenerator::global()->generate());
    if (drill_->Empty()) {
        DrillItem->setChecked(false);
        SetStatusText(tr(DrillEmptyText).toStdString());
        return;
    }
    drilling_ = true;
    VerdictLine->hide();
    DealNextDrill();
}

void TMainForm::DealNextDrill() {
    const auto hand = drill_ ? Trainer::HandOf(drill_->Next()) : std::nullopt;
    if (!hand || !round_->DealDrill(hand->First, hand->Second, hand->Up))
        EndDrill();
}

void TMainForm::EndDrill() {
    const bool was = drilling_;
    drilling_ = false;
    drillWaiting_ = false;
    DrillItem->setChecked(false);
    if (!was)
        return;
    if (round_->Phase() != TBlackjackRound::phBetweenRounds)
        round_->GiveUpHand();
    EnableTrainerItems(round_->Phase() == TBlackjackRound::phBetweenRounds);
    ShowStatus(TRoundStatus::rsPlaceYourBet);
    if (StatisticsWindow)
        StatisticsWindow->Refresh();
}

void TMainForm::EnableTrainerItems(bool enabled) {
    // Practice switches between rounds; the drill is left at any time.
    PracticeItem->setEnabled(enabled && !drilling_);
    DrillItem->setEnabled(enabled || drilling_);
}

void TMainForm::SplitBtnClick() {
    NotePlay(Advice::plSplit);
    RunPlay(Trainer::TPlayKind::pkSplit, &TBlackjackRound::Split);
}

void TMainForm::SurrenderBtnClick() {
    NotePlay(Advice::plSurrender);
    RunPlay(Trainer::TPlayKind::pkSurrender, &TBlackjackRound::Surrender);
}

void TMainForm::InsureBtnClick() {
    RunPlay(Trainer::TPlayKind::pkInsurance, &TBlackjackRound::TakeInsurance);
}

void TMainForm::DeclineInsuranceClick() {
    RunPlay(Trainer::TPlayKind::pkDeclineInsurance, &TBlackjackRound::DeclineInsurance);
}

void TMainForm::SetRules(const Rules::TRules& rules) {
    round_->SetRules(rules);
    LayOutCommands();
}

void TMainForm::LayOutCommands() {
    const Rules::TRules& rules = round_->NextRules();
    const bool split = rules.MaxHands > 1;
    const bool surrender = rules.LateSurrender;
    SplitBtn->setVisible(split);
    SurrenderBtn->setVisible(surrender);
    const std::pair<QAction*, bool> items[] = {{SplitItem, split},
                                               {SurrenderItem, surrender},
                                               {InsureItem, rules.Insurance},
                                               {DeclineInsuranceItem, rules.Insurance}};
    // In this order after Double Down, as far as the rules have them.
    for (const auto& [item, shown] : items)
        PlayMenu->removeAction(item);
    for (const auto& [item, shown] : items)
        if (shown)
            PlayMenu->insertAction(PlaySeparator, item);
    PlaceCommandButtons();
}

void TMainForm::PlaceCommandButtons() {
    // A button as wide as its text needs (another language's may be longer),
    // at least its English width.
    const auto wanted = [](QPushButton* button, int width) {
        button->ensurePolished();
        return std::max(width, TableSize::CaptionWidth(button, button->text()) + 16);
    };
    if (!SplitBtn->isVisibleTo(ButtonPanel) && !SurrenderBtn->isVisibleTo(ButtonPanel)) {
        // The game's own row of four, each wider about its middle.
        struct TPlace {
            QPushButton* Button;
            int Left, Width;
        };
        for (const TPlace& place : {TPlace{DealBtn, 32, 97}, TPlace{HitBtn, 194, 100},
                                    TPlace{DblBtn, 357, 95}, TPlace{HoldBtn, 520, 97}}) {
            const int width = wanted(place.Button, place.Width);
            TableSize::Place(place.Button, place.Left + place.Width / 2 - width / 2, 16, width, 25);
        }
        return;
    }
    std::vector<QPushButton*> row{DealBtn, HitBtn, DblBtn};
    if (SplitBtn->isVisibleTo(ButtonPanel))
        row.push_back(SplitBtn);
    if (SurrenderBtn->isVisibleTo(ButtonPanel))
        row.push_back(SurrenderBtn);
    row.push_back(HoldBtn);
    // Evenly spaced; a wider button takes from the gaps.
    std::vector<int> widths;
    int total = 0;
    for (QPushButton* button : row)
        total += widths.emplace_back(wanted(button, 92));
    const int count = static_cast<int>(row.size());
    const int gap =
        std::max(2, (TableSize::LogicalGeometry(ButtonPanel).width() - total) / (count + 1));
    int left = gap;
    for (int i = 0; i < count; ++i) {
        TableSize::Place(row[i], left, 16, widths[i], 25);
        left += widths[i] + gap;
    }
}

void TMainForm::ExitBtnClick() {
    close();
}

void TMainForm::BetUpClick() {
    StepBet(TBlackjackRound::BetStep);
}

void TMainForm::BetDownClick() {
    StepBet(-TBlackjackRound::BetStep);
}

void TMainForm::StepBet(int amount) {
    RunCommand([this, amount] {
        // A key queued before a deal reaches the field once the round is
        // open: the bet stays, without a sound.
        if (round_->Phase() != TBlackjackRound::phBetweenRounds)
            return;
        BetArrows->Max = round_->Cash;
        round_->ChangeBet(amount);
        game_->Play(game_->BetSound);
    });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched != BetEdit || e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, e);
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false; // Tab, shortcuts and mnemonics go their own way
    int amount = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Plus:
        amount = TBlackjackRound::BetStep;
        break;
    case Qt::Key_Down:
    case Qt::Key_Minus:
        amount = -TBlackjackRound::BetStep;
        break;
    case Qt::Key_PageUp:
        amount = BetPageStep;
        break;
    case Qt::Key_PageDown:
        amount = -BetPageStep;
        break;
    default:
        return false;
    }
    StepBet(amount);
    return true;
}

void TMainForm::SoundComboChange() {
    RunCommand([this] {
        // The combo box's first item is "Sound On", stored as 0.
        game_->Session().SoundOn = SoundCombo->currentIndex() == 0;
        game_->StoreSettings({{Settings::Sound, std::to_string(SoundCombo->currentIndex())}});
    });
}

void TMainForm::CheatClick() {
    CheatPanel->setVisible(CheatItem->isChecked());
    ShowCheatFigures();
}

void TMainForm::TableSizeClick(int percent) {
    RunCommand([this, percent] {
        chosenTableSize_ = percent;
        ShowAtTableSize(percent);
        // A larger window stays on its screen.
        Platform::CentreWindowOn(this, nullptr);
        game_->StoreSettings({{Settings::TableSize, std::to_string(percent)}});
    });
}

void TMainForm::HandTotalsClick() {
    ShowHandTotals();
    RunCommand([this] {
        game_->StoreSettings({{Settings::HandTotals, HandTotalsItem->isChecked() ? "1" : "0"}});
    });
}

void TMainForm::NewGameClick() {
    RunCommand([this] {
        const bool played =
            game_->Session().GamesPlayed > 0 || round_->Phase() != TBlackjackRound::phBetweenRounds;
        if (played) {
            QMessageBox question(QMessageBox::Question, Platform::ApplicationTitle,
                                 QString::fromStdString(RoundText::NewGameQuestion()),
                                 QMessageBox::Yes | QMessageBox::No, this);
            question.setObjectName("NewGameQuestion");
            question.setDefaultButton(QMessageBox::No);
            if (question.exec() != QMessageBox::Yes)
                return;
        }
        EndDrill();
        if (round_->Practising()) {
            // A practice bankroll is no result: it only starts again.
            round_->StartNewGame();
            game_->Statistics().StartPracticeGame();
            return;
        }
        game_->Session().SubmitScore = true;
        if (HiScoresWindow)
            HiScoresWindow->exec();
        // A window that did not take the result leaves nothing to submit later.
        game_->Session().SubmitScore = false;
        round_->StartNewGame();
        game_->Statistics().StartNewGame();
        if (StatisticsWindow)
            StatisticsWindow->Refresh();
    });
}

void TMainForm::RulesClick() {
    RunCommand([this] {
        if (!RulesWindow)
            return;
        RulesWindow->SetRules(game_->Session().Rules);
        if (RulesWindow->exec() != QDialog::Accepted)
            return;
        const Rules::TRules chosen = RulesWindow->ChosenRules();
        if (chosen == game_->Session().Rules)
            return;
        game_->StoreSettings(Settings::RulesValues(chosen));
        ChangeRules(chosen);
    });
}

void TMainForm::ChangeRules(const Rules::TRules& rules) {
    // The cash played so far goes to the list of the rules it was played by.
    game_->Session().SubmitScore = true;
    if (HiScoresWindow)
        HiScoresWindow->exec();
    game_->Session().SubmitScore = false;
    game_->SaveStatistics();
    game_->Session().Rules = rules;
    if (HiScoresWindow) {
        HiScoresWindow->UseScoreFile(Rules::ScoreFileNameOf(rules));
    } else {
        std::string& file = game_->Session().ScoreFileName;
        file = file.substr(0, file.rfind(Platform::PathDelim) + 1) + Rules::ScoreFileNameOf(rules);
    }
    LoadStatistics(); // the new rules' file, beside their list
    SetRules(rules);  // the new game is dealt from their shoe
    round_->StartNewGame();
    game_->Statistics().StartNewGame();
    if (StatisticsWindow) {
        StatisticsWindow->SetRulesName(RoundText::RulesName(rules));
        StatisticsWindow->Refresh();
    }
}

void TMainForm::GameSkinClick() {
    RunCommand([this] {
        QFileDialog* dialog = OpenSkinDialog();
        if (RunFileDialog(dialog) != QDialog::Accepted)
            return;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return;
        const std::string path =
            QFileInfo(files.front()).absoluteFilePath().toLocal8Bit().toStdString();
        SkinData->LoadFromCompressedFile(path);
        FitToTexts();
        game_->StoreSettings({{Settings::Skin, path}});
    });
}

void TMainForm::SelectDeckClick() {
    RunCommand([this] {
        // The chooser converts what the player picks itself; a stored theme
        // still being prepared waits, and is prepared again when the player
        // picks nothing.
        const std::string waiting = pendingThemeDeck_;
        const std::string before = CardTable->CardDeck()->DeckName();
        StopThemeDeckPreparation();
        pendingThemeDeck_.clear();
        RunDeckChooser();
        if (!waiting.empty() && CardTable->CardDeck()->DeckName() == before) {
            PrepareThemeDeck(waiting, pendingThemeBack_);
            return;
        }
        CardTable->RefreshBackground();
        // Another deck starts on its first back; the stored back follows, or
        // the next start would show the old deck's number on the new deck.
        game_->StoreSettings(
            {{Settings::Deck, CardTable->CardDeck()->DeckName()},
             {Settings::DeckBack, std::to_string(CardTable->CardDeck()->CardBack())}});
    });
}

void TMainForm::CardBackClick() {
    RunCommand([this] {
        RunCardBackChooser();
        CardTable->RefreshBackground();
        game_->StoreSettings(
            {{Settings::DeckBack, std::to_string(CardTable->CardDeck()->CardBack())}});
    });
}

// The deck and card-back choosers work on the table's deck.
void TMainForm::RunDeckChooser() {
    TCardDeck* deck = CardTable->CardDeck();
    const std::vector<std::string> skipped = ChooseDeck(*deck);
    if (!skipped.empty())
        StatusBar->showMessage(Platform::TranslatedMessage(skipped.front()), 8000);
}
void TMainForm::RunCardBackChooser() {
    ChooseCardBack(*CardTable->CardDeck());
}

void TMainForm::ApplyBackColor(TColor color) {
    TBackdrop* backdrop = CardTable->BackDrop();
    backdrop->SetStartR(RedByte(color));
    backdrop->SetStartB(BlueByte(color));
    backdrop->SetStartG(GreenByte(color));
}

void TMainForm::BackgroundColorClick() {
    RunCommand([this] {
        QColorDialog* dialog = ColorDialog();
        dialog->setCurrentColor(lastChosenColour_);
        if (dialog->exec() != QDialog::Accepted)
            return;
        lastChosenColour_ = dialog->currentColor();
        const TColor color = ToColor(lastChosenColour_);
        CardTable->SetBackgroundPicture("");
        // A picture shown earlier switched the backdrop off; without it the
        // table would show its own green instead of the colour just chosen.
        CardTable->BackDrop()->SetEnabled(true);
        ApplyBackColor(color);
        game_->StoreSettings(
            {{Settings::BackColor, ColorToString(color)}, {Settings::BackImage, ""}});
    });
}

void TMainForm::BackgroundImageClick() {
    RunCommand([this] {
        QFileDialog* dialog = OpenPictureDialog();
        if (RunFileDialog(dialog) != QDialog::Accepted)
            return;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return;
        const std::string path =
            QFileInfo(files.front()).absoluteFilePath().toLocal8Bit().toStdString();
        CardTable->SetBackgroundPicture(path);
        game_->StoreSettings({{Settings::BackImage, path}});
    });
}

void TMainForm::RestoreDefaultsClick() {
    RunCommand([this] {
        SkinData->LoadCompressedStoredSkin(*BuiltInSkin);
        ApplyBackColor(Settings::DefaultBackColor);
        CardTable->SetBackgroundPicture("");
        Settings::StoreRestoredDefaults(*game_->SettingsStore);
        CardTable->repaint();
    });
}

void TMainForm::CardSpeedClick() {
    RunCommand([this] {
        if (CardSpeedWindow)
            CardSpeedWindow->exec();
    });
}

void TMainForm::HiScoresClick() {
    RunCommand([this] {
        if (HiScoresWindow)
            HiScoresWindow->exec();
    });
}

void TMainForm::HowToPlayClick() {
    RunCommand([this] {
        if (HowToPlayWindow)
            HowToPlayWindow->exec();
    });
}

void TMainForm::AboutClick() {
    RunCommand([this] {
        if (AboutWindow)
            AboutWindow->exec();
    });
}

void TMainForm::AdviceClick() {
    RunCommand([this] {
        game_->StoreSettings({{Settings::ShowAdvice, AdviceItem->isChecked() ? "1" : "0"}});
    });
}

void TMainForm::UpdateAdvice() {
    if (!round_ || !AdvicePanel)
        return;
    std::optional<Advice::TPosition> seen;
    // The position carries the round's rules, the hand being played and the
    // insurance question. The trainer asks for the player's own decision: no
    // advice beforehand.
    if (AdviceItem->isChecked() && !shutDown_ && !round_->Practising() && !drilling_)
        seen = SeenPosition(*round_, *CardTable->CardDeck());
    AdvicePanel->ShowPosition(seen); // worked out off this thread, shown when ready
}

void TMainForm::NotePlay(int play) {
    const bool open = play == Advice::plHit          ? HitBtn->isEnabled()
                      : play == Advice::plDoubleDown ? DblBtn->isEnabled()
                      : play == Advice::plSplit      ? SplitBtn->isEnabled()
                      : play == Advice::plSurrender  ? SurrenderBtn->isEnabled()
                                                     : HoldBtn->isEnabled();
    const std::optional<Advice::TPlay> advised = AdvicePanel->ShownBest();
    if (!advised || !open || round_->Phase() != TBlackjackRound::phPlayerTurn ||
        !AdvicePanel->isVisible())
        return;
    game_->NoteAdvisedPlay(play == *advised);
    // Holding ends the player's turn: the advice goes while the dealer plays.
    if (play != Advice::plHit)
        AdvicePanel->ShowPosition(std::nullopt);
}

void TMainForm::LoadStatistics() {
    const std::string decisions = game_->LoadDecisions();
    if (!decisions.empty())
        SetStatusText(Platform::TranslatedMessage(decisions).toStdString());
    if (!game_->LoadStatistics())
        SetStatusText(Platform::TranslatedMessage("Statistics file damaged").toStdString());
    if (StatisticsWindow)
        StatisticsWindow->Refresh();
}

void TMainForm::RoundSettled() {
    game_->RecordSettledRound(*round_);
    UpdateAdvice(); // the turn is over, also before a bankruptcy's Hi Scores window
    if (StatisticsWindow)
        StatisticsWindow->Refresh();
}

void TMainForm::StatisticsClick() {
    RunCommand([this] {
        if (!StatisticsWindow)
            StatisticsWindow = new TStatisticsForm(
                game_->Statistics(), [this] { game_->SaveStatistics(); }, this,
                &game_->Decisions());
        StatisticsWindow->SetRulesName(RoundText::RulesName(game_->Session().Rules));
        StatisticsWindow->Refresh();
        StatisticsWindow->show();
        StatisticsWindow->raise();
        StatisticsWindow->activateWindow();
    });
}

void TMainForm::SetStatusText(const std::string& text) {
    MessagePanel->setText(QString::fromStdString(text));
    FitToTexts();
}

void TMainForm::ShowStatus(TRoundStatus status) {
    SetStatusText(RoundText::Status(status));
}

void TMainForm::ShowGamesPlayed(int count) {
    GamesPlayedPanel->setText(QString::fromStdString(RoundText::GamesPlayed(count)));
    FitToTexts(); // a count of more digits
}

void TMainForm::ShowEvent(TRoundEvent event) {
    EventLine->setText(
        QString::fromStdString(RoundText::Event(event, game_->Session().PlayerName)));
    FitToTexts();
}

void TMainForm::ShowOutcome(const TRoundOutcome& outcome) {
    LastHandLine->setText(
        QString::fromStdString(RoundText::LastHand(outcome, game_->Session().PlayerName)));
    ResultLine->setText(
        QString::fromStdString(RoundText::Result(outcome, game_->Session().PlayerName)));
    FitToTexts();
    // A screen reader speaks the result wherever the focus is.
    CardTable->Announce(RoundText::Spoken(outcome));
}

void TMainForm::ClearOutcome() {
    EventLine->clear();
    ResultLine->clear();
    // A drill's verdict stays over the next position it deals.
    if (!drilling_)
        VerdictLine->hide();
}

void TMainForm::ShowNewGame() {
    ClearOutcome();
    LastHandLine->setText(QString::fromStdString(RoundText::NewGame()));
}

void TMainForm::ShowHands(const TRoundHands& hands) {
    hands_ = hands;
    ShowHandTotals();
    ShowCheatFigures();
}

void TMainForm::ShowHandTotals() {
    const bool on = HandTotalsItem->isChecked();
    const int halfCard = CardTable->CardDeck()->CardWidth / 2;
    const int cardWidth = CardTable->CardDeck()->CardWidth;
    const auto show = [&](QLabel* label, const std::string& text, int cards) {
        // Hidden labels hold no text, so nothing reads a total that is not shown.
        const bool shown = on && !text.empty();
        label->setText(shown ? QString::fromStdString(text) : QString());
        // Wider for a longer wording in the player's language, never cut off
        // (its text measured in the table size's font, over the scale).
        const int width =
            std::max(HandLabelWidth, TableSize::Logical(label, label->sizeHint().width()));
        // A long hand pushes its total further right rather than lie under it.
        const int handRight = TBlackjackRound::FirstCardX + (cards - 1) * halfCard + cardWidth;
        const QRect place = TableSize::LogicalGeometry(label);
        const int left = std::min(std::max(300, handRight + 6),
                                  TableSize::LogicalGeometry(TablePanel).width() - width);
        TableSize::Place(label, QRect(left, place.y(), width, place.height()));
        label->setVisible(shown);
    };
    show(DealerHandLabel, RoundText::DealerHand(hands_), hands_.Dealer.Cards);
    // After a split each hand's label lies above it instead.
    const bool split = !hands_.Split.empty();
    show(PlayerHandLabel, split ? std::string() : RoundText::PlayerHand(hands_.Player),
         hands_.Player.Cards);
    for (int i = 0; i < MaxSplitHands; ++i) {
        QLabel* label = SplitHandLabels[i];
        const bool shown = on && i < static_cast<int>(hands_.Split.size());
        if (shown) {
            label->setText(QString::fromStdString(RoundText::SplitHand(
                hands_.Split[static_cast<std::size_t>(i)], i == hands_.Active)));
            // Bold only: the size stays the table size's.
            QFont font;
            font.setBold(i == hands_.Active);
            label->setFont(font);
            // Below its hand, wider about its middle for a longer text.
            label->ensurePolished();
            const QRect place = TableSize::LogicalGeometry(label);
            const int width = std::max(SplitLabelWidth, LogicalTextWidth(label, label->text()) +
                                                            LogicalFrame(label) + 4);
            const int tableWidth = TableSize::LogicalGeometry(TablePanel).width();
            const int left = std::clamp(round_->HandLeft(i) + SplitLabelWidth / 2 - width / 2, 0,
                                        std::max(0, tableWidth - width));
            TableSize::Place(label, left, place.y(), width, place.height());
        } else {
            label->clear();
        }
        label->setVisible(shown);
    }
}

void TMainForm::ShowCheatFigures() {
    // The cheat panel counts every card, the hole card too. Hidden, it holds
    // no text, so no reader of the screen finds the hole card in it.
    const bool shown = CheatItem->isChecked();
    DealLbl->setText(shown ? QString::fromStdString(RoundText::CheatTotal(hands_.Dealer)) : "");
    PlayLbl->setText(shown ? QString::fromStdString(RoundText::CheatTotal(hands_.Player)) : "");
}

void TMainForm::SetCash(int cash) {
    const QString figure = QLocale().toString(cash);
    CashLabel->setText(figure);
    // The three labels read as one line.
    CashLabel->setAccessibleName(tr("Cash: $%1").arg(figure));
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

void TMainForm::EnableCommand(QPushButton* button, QAction* item, bool enabled) {
    const bool hadFocus = focusWidget() == button;
    button->setEnabled(enabled);
    item->setEnabled(enabled);
    // A command switched off under the keys hands them to the next command
    // of the round (Deal to Hit, the plays back to Deal), not to whatever
    // the tab chain holds next.
    if (!enabled && hadFocus)
        commandFocusLost_ = true;
    FocusNextCommand();
}

void TMainForm::FocusNextCommand() {
    if (!commandFocusLost_)
        return;
    for (QPushButton* next : {DealBtn, InsureBtn, HitBtn, HoldBtn, DblBtn, SplitBtn, SurrenderBtn,
                              DeclineInsuranceBtn}) {
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            commandFocusLost_ = false;
            return;
        }
    }
}

void TMainForm::EnableDeal(bool enabled) {
    EnableCommand(DealBtn, DealItem, enabled);
}

void TMainForm::EnableHit(bool enabled) {
    EnableCommand(HitBtn, HitItem, enabled);
}

void TMainForm::EnableHold(bool enabled) {
    EnableCommand(HoldBtn, HoldItem, enabled);
}

void TMainForm::EnableDoubleDown(bool enabled) {
    EnableCommand(DblBtn, DoubleDownItem, enabled);
}

void TMainForm::EnableSplit(bool enabled) {
    EnableCommand(SplitBtn, SplitItem, enabled);
}

void TMainForm::EnableSurrender(bool enabled) {
    EnableCommand(SurrenderBtn, SurrenderItem, enabled);
}

void TMainForm::OfferInsurance(TInsuranceOffer offer) {
    const bool asked = offer != TInsuranceOffer::ioNone;
    InsuranceQuestion->setText(QString::fromStdString(RoundText::InsuranceQuestion(offer)));
    // The panel wider to the right for a longer question.
    InsuranceQuestion->ensurePolished();
    const int question = std::max(
        InsuranceQuestionWidth, LogicalTextWidth(InsuranceQuestion, InsuranceQuestion->text()) + 2);
    const QRect panel = TableSize::LogicalGeometry(InsurancePanel);
    TableSize::Place(InsurancePanel, panel.x(), panel.y(), question + 16, panel.height());
    const QRect line = TableSize::LogicalGeometry(InsuranceQuestion);
    TableSize::Place(InsuranceQuestion, line.x(), line.y(), question, line.height());
    InsureBtn->setText(offer == TInsuranceOffer::ioEvenMoney
                           ? tr("Even &Money", "button: a blackjack paid 1 to 1 at once")
                           : tr("&Insure", "button: take insurance"));
    InsurancePanel->setVisible(asked);
    EnableCommand(InsureBtn, InsureItem, asked);
    EnableCommand(DeclineInsuranceBtn, DeclineInsuranceItem, asked);
    InsureItem->setText(offer == TInsuranceOffer::ioEvenMoney
                            ? tr("Take Even &Money", "menu command")
                            : tr("Take &Insurance", "menu command"));
    FitToTexts();
    // A screen reader hears the question wherever the focus is.
    if (asked)
        CardTable->Announce(RoundText::InsuranceQuestion(offer));
}

void TMainForm::ShowVerdict(const std::string& text) {
    VerdictLine->setText(QString::fromStdString(text));
    // Wider to the right for a longer sentence, up to the table's edge.
    VerdictLine->ensurePolished();
    const QRect place = TableSize::LogicalGeometry(VerdictLine);
    const int room = TableSize::LogicalGeometry(TablePanel).width() - 8 - place.x();
    const int width = std::min(room, std::max(TAdvicePanel::PanelWidth,
                                              LogicalTextWidth(VerdictLine, VerdictLine->text()) +
                                                  LogicalFrame(VerdictLine) + 4));
    TableSize::Place(VerdictLine, place.x(), place.y(), width, place.height());
    VerdictLine->show();
    VerdictLine->raise();
}

void TMainForm::ShowShoe(int decks, int dealt, int cardCount, int cutAt) {
    const std::string text = RoundText::Shoe(decks, dealt, cardCount, cutAt);
    ShoeLabel->setText(QString::fromStdString(text));
    // Wider to the left for a longer line, its right edge above the stack's.
    ShoeLabel->ensurePolished();
    const QRect place = TableSize::LogicalGeometry(ShoeLabel);
    const int width = std::max(ShoeWidth, LogicalTextWidth(ShoeLabel, ShoeLabel->text()) +
                                              LogicalFrame(ShoeLabel) + 4);
    TableSize::Place(ShoeLabel, ShoeRight - width, place.y(), width, place.height());
    ShoeLabel->setVisible(!text.empty());
}

void TMainForm::EnableBetControls(bool enabled) {
    // The bet field switched off under the keys (a deal from it) hands them
    // to the round's commands, not to the sound switch after it.
    if (!enabled && focusWidget() == BetEdit)
        commandFocusLost_ = true;
    BetEdit->setEnabled(enabled);
    BetArrows->setEnabled(enabled);
    BetLabel->setEnabled(enabled);
    EnableTrainerItems(enabled);
    FocusNextCommand();
}

void TMainForm::PlaySound(TRoundSound sound) {
    game_->Play(sound);
}

void TMainForm::ShowHiScores() {
    // What happened comes first, then the list the result goes to.
    QMessageBox notice(QMessageBox::Information, Platform::ApplicationTitle,
                       QString::fromStdString(RoundText::BankruptcyNotice()), QMessageBox::Ok,
                       this);
    notice.setObjectName("BankruptcyNotice");
    notice.exec();
    if (HiScoresWindow)
        HiScoresWindow->exec();
}

TMainForm* CreateStandingWindows(const TProgramPlaces& places) {
    // The tables' decks ask the player for the card sets in the deck-path window.
    SetCardsetsDirAsker(AskCardsetsDirInWindow);
    auto window = std::make_unique<TMainForm>(places);
    TMainForm* const main = window.get();
    main->AboutWindow = new TAboutWindow(main);
    main->HowToPlayWindow = new THowToPlayWindow(main);
    TGameSession& session = main->Game().Session();
    main->HiScoresWindow = new THiScoresWindow(
        {.SubmitScore = &session.SubmitScore,
         .ScoreFileName = &session.ScoreFileName,
         // The game's cash, never a practice bankroll.
         .Cash = [main] { return main->Round().GameCash(); },
         .PlayerName = [&session] { return session.PlayerName; },
         .ProgramDir = places.ProgramDir,
         .RulesName = [&session] { return RoundText::RulesName(session.Rules); }},
        main);
    main->LoadStatistics(); // beside the hi-score file, now placed
    main->CardSpeedWindow = new TCardSpeedWindow(&main->Game().SettingsAccess(), main);
    QObject::connect(main->CardSpeedWindow, &TCardSpeedWindow::CardSpeedChosen, main,
                     [main](int speed) {
                         main->CardTable->SetCardSpeed(speed);
                         main->CardTable->repaint();
                     });
    main->PlayerNameWindow = new TPlayerNameWindow(&main->Game().SettingsAccess(), main);
    QObject::connect(main->PlayerNameWindow, &TPlayerNameWindow::PlayerNameChosen, main,
                     [&session](const std::string& name) { session.PlayerName = name; });
    main->RulesWindow = new TRulesWindow(main);
    main->RulesWindow->SetHouseEdges(PresetHouseEdges);
    return window.release();
}
