// The main window driven through its controls: start-up with and without
// stored settings, the bet arrows, the look commands, the menus that show the
// small windows, the cheat panel and closing the game.

#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/GameStatistics.h"
#include "game/Globals.h"
#include "game/MainForm.h"
#include "game/Settings.h"
#include "game/StatisticsForm.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/SkinData.h"
#include "platform/WindowPlacement.h"
#include "scores/HiScoresWindow.h"
#include "table/CardTable.h"
#include "tests/mainform/FreshGame.h"
#include "tests/support/FileFaults.h"
#include "tests/support/StandingGame.h"
#include "tests/support/TestSupport.h"
#include "windows/AboutWindow.h"
#include "windows/CardSpeedWindow.h"
#include "windows/PlayerNameWindow.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

namespace {

using TestSupport::DeleteGameWindows;
using TestSupport::MainForm;
using TestSupport::OpenGameWindows;

using namespace std::chrono_literals;

using TestSupport::WaitFor;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Input that waits in the event queue until the game gets back to it, as the
// player's clicks and keys do while a command runs.
void PostClick(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            target,
            new QMouseEvent(type, at, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

void PostKey(QWidget* target, Qt::Key key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(target, new QKeyEvent(type, key, Qt::NoModifier));
}

// Notes when queued input reaches a control, and whether a command of the main
// window was running then.
class TInputWatch : public QObject {
public:
    explicit TInputWatch(QWidget* target) { target->installEventFilter(this); }
    int Arrived = 0;
    int ArrivedDuringCommand = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) {
            ++Arrived;
            if (MainForm->CommandRunning())
                ++ArrivedDuringCommand;
        }
        return false;
    }
};

// Closes the next modal window the way its own button does.
void PressOkOnNextModal(std::string* seenName = nullptr) {
    TestSupport::OnNextModal([seenName](QWidget* modal) {
        if (seenName)
            *seenName = modal->objectName().toStdString();
        if (auto* ok = modal->findChild<QPushButton*>("OkButton"))
            ok->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        ResetGameGlobals();
        Platform::SetRandSeed(1234);
        // A modal window nobody answers would hang the test: close it and fail.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != watchedModal) {
                watchedModal = modal;
                watchedSince = std::chrono::steady_clock::now();
            } else if (modal && std::chrono::steady_clock::now() - watchedSince > 15s) {
                ADD_FAILURE() << "modal window left open: " << modal->objectName().toStdString()
                              << " \"" << modal->windowTitle().toStdString() << "\" "
                              << modal->metaObject()->className();
                modal->close();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
        });
        watchdog.start(100);
    }

    void TearDown() override {
        watchdog.stop();
        DeleteGameWindows();
    }

    std::string Path(const std::string& name) const {
        return Platform::PathJoin(programDir.path().toStdString(), name);
    }
    std::string StoreFile() const { return Path("Settings.ini"); }
    std::string ScoreFile() const { return Path("Topscores.scr"); }

    void Store(const std::string& name, const std::string& value) {
        TmRegistry store(nullptr, StoreFile());
        Settings::ConfigureStore(store, StoreFile());
        store.PutValue(name, value);
        ASSERT_TRUE(store.SaveValues());
    }
    std::string Stored(const std::string& name) const {
        TmRegistry store(nullptr, StoreFile());
        Settings::ConfigureStore(store, StoreFile());
        return store.ReadValue(name);
    }

    // Builds the windows, shows the main window and waits for the start-up
    // sequence, answering the player-name window with name.
    void StartGame(const std::string& name = {}) {
        ScoreFileName = "Topscores.scr";
        OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
        MainForm->SetErrorReporter(
            [this](const std::string& message) { errors.push_back(message); });
        QObject::connect(MainForm, &TMainForm::SoundStarted, [this](const QString& component) {
            sounds.push_back(component.toStdString());
        });
        TestSupport::OnNextModal([name](QWidget* modal) {
            auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal);
            if (!nameWindow)
                return;
            if (!name.empty())
                nameWindow->NameEdit->setText(QString::fromStdString(name));
            nameWindow->OkButton->click();
        });
        MainForm->show();
        ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
    }

    // Leaves the game with its close button, pressing Ok in the Hi Scores window.
    void CloseGame() {
        std::string seen;
        PressOkOnNextModal(&seen);
        MainForm->close();
        EXPECT_EQ(seen, "HiScoresWindow");
    }

    template <class T> T* Control(const char* name) const {
        T* control = MainForm->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void Trigger(const char* actionName) {
        QAction* action = Control<QAction>(actionName);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // Runs a menu command whose dialog is answered by answer.
    void TriggerWithModal(const char* actionName, std::function<void(QWidget*)> answer) {
        bool answered = false;
        TestSupport::OnNextModal([&answered, answer](QWidget* modal) {
            answer(modal);
            answered = true;
        });
        Trigger(actionName);
        ASSERT_TRUE(WaitFor([&] { return answered && !QApplication::activeModalWidget(); }));
        QCoreApplication::processEvents();
    }

    void ChooseFile(const char* actionName, const std::string& path) {
        TriggerWithModal(actionName, [path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Typed into the file name field, as the player would.
            auto* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(fileName, nullptr);
            fileName->setText(QString::fromStdString(path));
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    void ChooseColor(const QColor& color) {
        TriggerWithModal("BackgroundColorItem", [color](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Set color");
            dialog->setCurrentColor(color);
            dialog->accept();
        });
    }

    // Deals until a round is open (a blackjack settles at once).
    void DealOpenRound() {
        for (int i = 0; i < 20 && MainForm->Round().Phase() != TBlackjackRound::phPlayerTurn; ++i)
            MainForm->DealBtn->click();
        ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    }

    // The advice is worked out off the event loop's thread: waits for it.
    void WaitForAdvice() {
        ASSERT_TRUE(WaitFor([] { return !MainForm->AdvicePanel->AdvicePending(); }));
    }

    // The table shows the round the game thinks it plays: the round's cards
    // and no others dealt and lying on the table, the rest face down in the
    // stack, and the commands and totals that belong to the round's phase.
    void ExpectTableMatchesRound() {
        const TBlackjackRound& round = MainForm->Round();
        const TCardTable* table = MainForm->CardTable;
        const TCardDeck* deck = table->CardDeck();
        const int dealt = static_cast<int>(round.RoundCards.size());
        EXPECT_EQ(deck->DealtCount, dealt);
        EXPECT_EQ(table->TableCount(), dealt);
        for (int i = 0; i < dealt; ++i) {
            EXPECT_EQ(table->TableCard(i + 1), round.RoundCards[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(deck->Cards[static_cast<size_t>(i + 1)].get(),
                      round.RoundCards[static_cast<size_t>(i)])
                << i;
        }
        for (int i = dealt + 1; i <= deck->CardCount; ++i) {
            EXPECT_FALSE(deck->Cards[static_cast<size_t>(i)]->FaceUp) << "stack card " << i;
            EXPECT_EQ(deck->Cards[static_cast<size_t>(i)]->State, 0) << "stack card " << i;
        }
        const bool open = round.Phase() == TBlackjackRound::phPlayerTurn;
        EXPECT_EQ(MainForm->HitBtn->isEnabled(), open);
        EXPECT_EQ(MainForm->HoldBtn->isEnabled(), open);
        EXPECT_EQ(MainForm->DealBtn->isEnabled(), !open);
        if (!open)
            return;
        int player = 0;
        for (int i = 0; i < dealt; ++i) {
            const TCard* card = round.RoundCards[static_cast<size_t>(i)];
            // The hole card is the dealer's first.
            EXPECT_EQ(card->FaceUp, i != 1) << i;
            if (i % 2 == 0 || i > 3)
                player += CardPoints(*card);
        }
        EXPECT_EQ(round.PlayerTotal, player);
        EXPECT_EQ(MainForm->PlayLbl->text().toInt(), player);
    }

    // A round that ends in bankruptcy: the cash and the bet are 0, so whatever
    // the cards, the settlement leaves nothing. answer closes the Hi Scores
    // window.
    void PlayToBankruptcy(std::function<void(THiScoresWindow*)> answer) {
        TBlackjackRound& round = MainForm->Round();
        round.Cash = 0;
        round.Bet = 0;
        bool answered = false;
        TestSupport::OnNextModal([&answered, answer](QWidget* modal) {
            auto* scores = qobject_cast<THiScoresWindow*>(modal);
            ASSERT_NE(scores, nullptr) << modal->objectName().toStdString();
            answer(scores);
            answered = true;
        });
        MainForm->DealBtn->click();
        if (round.Phase() == TBlackjackRound::phPlayerTurn)
            MainForm->HoldBtn->click();
        ASSERT_TRUE(answered);
    }

    QTimer watchdog;
    QWidget* watchedModal = nullptr;
    std::chrono::steady_clock::time_point watchedSince;
    QTemporaryDir programDir;
    TestSupport::ScopedCurrentDir inProgramDir{TestSupport::ProgramDir()};
    std::vector<std::string> errors;
    std::vector<std::string> sounds;
};

struct TPlace {
    const char* name;
    const char* parent;
    QRect geometry;
};

TEST_F(MainFormTest, WindowHasItsLayoutAndInitialState) {
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    EXPECT_EQ(MainForm->windowTitle(), "Velquarro BlackJack");
    EXPECT_EQ(MainForm->size(), QSize(662, 529));
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize());
    EXPECT_FALSE(MainForm->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(MainForm->windowFlags() & Qt::WindowMinimizeButtonHint);
    MainForm->ensurePolished();
    MainForm->layout()->activate();

    const TPlace places[] = {
        {"MenuBar", "MainForm", {0, 0, 662, 22}},
        {"ClientPanel", "MainForm", {0, 22, 662, 507}},
        {"StatusBar", "ClientPanel", {1, 485, 660, 21}},
        {"MessagePanel", "StatusBar", {0, 0, 153, 21}},
        {"SoundCombo", "StatusBar", {452, 0, 88, 21}},
        {"GamesPlayedPanel", "StatusBar", {540, 0, 120, 21}},
        {"ButtonPanel", "ClientPanel", {1, 430, 660, 55}},
        {"DealBtn", "ButtonPanel", {32, 16, 97, 25}},
        {"HitBtn", "ButtonPanel", {194, 16, 100, 25}},
        {"DblBtn", "ButtonPanel", {357, 16, 95, 25}},
        {"HoldBtn", "ButtonPanel", {520, 16, 97, 25}},
        {"TablePanel", "ClientPanel", {1, 1, 660, 429}},
        {"CardTable", "TablePanel", {0, 0, 660, 429}},
        {"InfoPanel", "TablePanel", {432, 16, 201, 169}},
        {"BetEdit", "InfoPanel", {32, 56, 57, 18}},
        {"BetArrows", "InfoPanel", {93, 52, 17, 25}},
        {"CashPicture", "InfoPanel", {136, 32, 48, 48}},
        {"OutcomePanel", "InfoPanel", {1, 88, 199, 63}},
        {"UserPic", "OutcomePanel", {136, 8, 48, 48}},
        {"DealerPic", "OutcomePanel", {136, 8, 48, 48}},
        {"CheatPanel", "TablePanel", {304, 16, 105, 89}},
    };
    for (const TPlace& place : places) {
        auto* widget = MainForm->findChild<QWidget*>(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), place.parent) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    }

    const struct {
        const char* name;
        const char* text;
        QPoint at;
    } labels[] = {
        {"InfoTitle", "Game Information", {1, 1}},
        {"CashCaption", "Cash:", {8, 32}},
        {"DollarSign", "$", {39, 32}},
        {"CashLabel", "100", {48, 32}},
        {"BetLabel", "Bet", {8, 56}},
        {"EventLine", "", {16, 8}},
        {"ResultLine", "", {16, 32}},
        {"LastHandLine", "Ready to play!", {1, 151}},
        {"CheatTitle", "Cheat Display", {1, 1}},
        {"DealerCaption", "Dealer:", {8, 32}},
        {"DealLbl", "0", {48, 32}},
        {"PlayerCaption", "Player:", {8, 56}},
        {"PlayLbl", "0", {48, 56}},
        {"MessagePanel", "Ready", {0, 0}},
        {"GamesPlayedPanel", "Games Played: 0", {540, 0}},
    };
    for (const auto& label : labels) {
        QLabel* widget = Control<QLabel>(label.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->text(), label.text) << label.name;
        EXPECT_EQ(widget->pos(), label.at) << label.name;
    }
    EXPECT_TRUE(MainForm->LastHandLine->font().bold());
    EXPECT_EQ(MainForm->BetEdit->value(), 10);
    EXPECT_TRUE(MainForm->BetEdit->isReadOnly());
    EXPECT_EQ(MainForm->DealBtn->text(), "&Deal");
    EXPECT_EQ(MainForm->HitBtn->text(), "Hi&t Me");
    EXPECT_EQ(MainForm->DblBtn->text(), "Double Dow&n");
    EXPECT_EQ(MainForm->HoldBtn->text(), "H&old");
    EXPECT_TRUE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->HitBtn->isEnabled());
    EXPECT_FALSE(MainForm->DblBtn->isEnabled());
    EXPECT_FALSE(MainForm->HoldBtn->isEnabled());
    EXPECT_TRUE(MainForm->UserPic->isHidden());
    EXPECT_TRUE(MainForm->DealerPic->isHidden());
    EXPECT_TRUE(MainForm->CheatPanel->isHidden());
    EXPECT_FALSE(MainForm->CashPicture->pixmap().isNull());
    EXPECT_EQ(MainForm->SoundCombo->count(), 2);
    EXPECT_EQ(MainForm->SoundCombo->itemText(0), "Sound On");
    EXPECT_EQ(MainForm->SoundCombo->itemText(1), "Sound Off");
    EXPECT_FALSE(MainForm->SoundCombo->isEditable());

    // Menus: every item with its text, accelerator and state, no shortcut keys.
    const struct {
        const char* menu;
        QStringList items; // "-" is a separator
    } menus[] = {
        {"&Play", {"&Deal", "Hi&t", "H&old", "Double Dow&n", "-", "E&xit"}},
        {"View", {"Hi Scores", "Advice", "Statistics"}},
        {"Options", {"Card Speed", "Game Graphics"}},
        {"&Help", {"&Cheat", "-", "&About"}},
    };
    const QList<QAction*> top = MainForm->MenuBar->actions();
    ASSERT_EQ(top.size(), 4);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(top[m]->text(), menus[m].menu);
        QStringList texts;
        for (QAction* item : top[m]->menu()->actions()) {
            texts << (item->isSeparator() ? "-" : item->text());
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
        }
        EXPECT_EQ(texts, menus[m].items) << menus[m].menu;
    }
    QStringList graphics;
    for (QAction* item : MainForm->GraphicsMenu->actions())
        graphics << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(graphics,
              QStringList({"Game Skin", "Select Deck", "Deck Background", "-", "Background Color",
                           "Background Image", "-", "Restore Defaults"}));
    for (const char* disabled : {"HitItem", "HoldItem", "DoubleDownItem"})
        EXPECT_FALSE(Control<QAction>(disabled)->isEnabled()) << disabled;
    EXPECT_TRUE(MainForm->CheatItem->isCheckable());
    EXPECT_FALSE(MainForm->CheatItem->isChecked());

    // The dialogs: none is built before it is first asked for, then each is
    // set up as the player will see it.
    EXPECT_EQ(MainForm->BackColorDialog, nullptr);
    EXPECT_EQ(MainForm->PictureDialog, nullptr);
    EXPECT_EQ(MainForm->SkinDialog, nullptr);
    EXPECT_TRUE(MainForm->findChildren<QFileDialog*>().isEmpty());
    EXPECT_TRUE(MainForm->findChildren<QColorDialog*>().isEmpty());
    QFileDialog* picture = MainForm->OpenPictureDialog();
    EXPECT_EQ(picture, MainForm->PictureDialog);
    EXPECT_EQ(picture->objectName(), "PictureDialog");
    EXPECT_EQ(picture->windowTitle(), "Open picture");
    EXPECT_EQ(picture->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(picture->nameFilters(), QStringList({"Pictures (*.bmp *.jpg *.jpeg)",
                                                   "Bitmaps (*.bmp)", "JPEG (*.jpg *.jpeg)"}));
    EXPECT_EQ(MainForm->OpenPictureDialog(), picture);
    QFileDialog* skin = MainForm->OpenSkinDialog();
    EXPECT_EQ(skin->objectName(), "SkinDialog");
    EXPECT_EQ(skin->windowTitle(), "Open skin");
    EXPECT_EQ(skin->nameFilters(), QStringList("Compressed skin (*.skn)"));
    QColorDialog* colour = MainForm->ColorDialog();
    EXPECT_EQ(colour->objectName(), "BackColorDialog");
    EXPECT_TRUE(colour->testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_EQ(colour->currentColor(), QColor(Qt::black));

    // Building the windows does nothing beyond that: no start-up yet.
    EXPECT_FALSE(MainForm->StartupStarted());
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardBack(), 4);
    EXPECT_EQ(MainForm->CardTable->CardSpeed(), 5);
}

// A screen that holds the window changes nothing; on a smaller one the window
// takes the screen's size and its panels, unchanged, scroll inside it, so the
// button row at the bottom can be brought into view and used.
TEST_F(MainFormTest, OnASmallScreenTheWindowFitsAndItsPanelsScroll) {
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    MainForm->FitToScreen(QRect(0, 0, 1024, 768));
    EXPECT_EQ(MainForm->ScrollArea, nullptr);
    EXPECT_EQ(MainForm->centralWidget(), MainForm->ClientPanel);
    EXPECT_EQ(MainForm->size(), QSize(662, 529));

    MainForm->FitToScreen(QRect(0, 0, 640, 480));
    QScrollArea* scroll = MainForm->ScrollArea;
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(MainForm->centralWidget(), scroll);
    EXPECT_EQ(scroll->widget(), MainForm->ClientPanel);
    // The frame, what the window manager adds included, fills the screen.
    const QMargins frame = Platform::FrameMargins(MainForm);
    EXPECT_EQ(MainForm->size().grownBy(frame), QSize(640, 480));
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize());
    EXPECT_EQ(MainForm->ClientPanel->size(), QSize(662, 507)) << "the panels keep their size";
    TestSupport::OnNextModal([](QWidget* modal) {
        if (auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal))
            nameWindow->OkButton->click();
    });
    MainForm->show();
    ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
    QWidget* viewport = scroll->viewport();
    const auto shown = [viewport](QWidget* control) {
        const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
        return viewport->rect().contains(place);
    };
    EXPECT_FALSE(shown(MainForm->DealBtn)) << "below the window's edge at first";
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(shown(MainForm->DealBtn)) << "scrolled into view";
    const int played = GamesPlayed;
    QTest::mouseClick(MainForm->DealBtn, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([played] {
        return MainForm->HoldBtn->isEnabled() || GamesPlayed > played;
    })) << "the Deal clicked dealt a round";
    CloseGame();
}

TEST_F(MainFormTest, FirstRunWithNothingStoredUsesTheDefaults) {
    StartGame();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->CardDeck()->DeckName(), "Standard");
    EXPECT_EQ(table->CardDeck()->CardBack(), 1);
    EXPECT_EQ(table->BackDrop()->StartR(), 100);
    EXPECT_EQ(table->BackDrop()->StartG(), 150);
    EXPECT_EQ(table->BackDrop()->StartB(), 120);
    EXPECT_TRUE(table->BackDrop()->Enabled());
    EXPECT_EQ(table->BackgroundPicture(), "None");
    EXPECT_EQ(table->CardSpeed(), 1);
    // The felt has the backdrop's colour, away from the deck.
    EXPECT_EQ(table->TableImage().PixelColor(5, 5), TColor(100 | 150 << 8 | 120 << 16));
    EXPECT_EQ(sounds, std::vector<std::string>{"ShuffleSound"});
    EXPECT_EQ(SoundMode, 0);
    EXPECT_EQ(MainForm->SoundCombo->currentText(), "Sound On");
    EXPECT_EQ(MainForm->MessagePanel->text(), "Ready");
    EXPECT_EQ(MainForm->GamesPlayedPanel->text(), "Games Played: 0");
    EXPECT_EQ(PlayerName, "Player");
    EXPECT_EQ(Stored("LastPlayer"), "Player");
    // The shuffled deck lies as a stack at its place.
    EXPECT_EQ(table->CardDeck()->CardsLeft(), 52);
    EXPECT_TRUE(table->CardDeck()->Cards[52]->Drawn);
    EXPECT_EQ(table->CardDeck()->Cards[52]->X, 500);
    EXPECT_EQ(table->CardDeck()->Cards[52]->Y, 250);
    // Nothing is written but the player's name.
    EXPECT_EQ(Stored("Sound"), "");
    EXPECT_FALSE(Platform::FileExists(ScoreFile()));
}

TEST_F(MainFormTest, SoundStoredOffStaysQuietUntilSwitchedOn) {
    Store("Sound", "1");
    StartGame();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(SoundMode, 1);
    EXPECT_EQ(MainForm->SoundCombo->currentText(), "Sound Off");
    MainForm->DealBtn->click();
    MainForm->BetArrows->UpButton->click();
    EXPECT_TRUE(sounds.empty());

    if (MainForm->Round().Phase() == TBlackjackRound::phPlayerTurn)
        MainForm->HoldBtn->click();
    EXPECT_TRUE(sounds.empty());

    MainForm->SoundCombo->setCurrentIndex(0);
    EXPECT_EQ(SoundMode, 0);
    EXPECT_EQ(Stored("Sound"), "0");
    MainForm->DealBtn->click();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "CardSound");

    MainForm->SoundCombo->setCurrentIndex(1);
    EXPECT_EQ(Stored("Sound"), "1");
}

TEST_F(MainFormTest, BetArrowsMoveByFiveWithinTheCashAndAlwaysSound) {
    StartGame();
    sounds.clear();
    TBlackjackRound& round = MainForm->Round();
    round.Cash = 12;
    round.Bet = 10;
    QToolButton* up = MainForm->BetArrows->UpButton;
    QToolButton* down = MainForm->BetArrows->DownButton;

    up->click();
    EXPECT_EQ(round.Bet, 12);
    EXPECT_EQ(MainForm->BetEdit->value(), 12);
    EXPECT_EQ(MainForm->BetArrows->Max, 12);
    down->click();
    EXPECT_EQ(round.Bet, 7);
    EXPECT_EQ(MainForm->BetEdit->value(), 7);

    round.Bet = 0;
    down->click();
    EXPECT_EQ(round.Bet, 0);
    EXPECT_EQ(MainForm->BetEdit->value(), 0);
    EXPECT_EQ(sounds, std::vector<std::string>(3, "BetSound"));

    // During a round the arrows cannot be used.
    DealOpenRound();
    EXPECT_FALSE(MainForm->BetArrows->isEnabled());
    EXPECT_FALSE(MainForm->BetEdit->isEnabled());
    EXPECT_FALSE(MainForm->BetLabel->isEnabled());
}

TEST_F(MainFormTest, ColourChosenWhilePictureShownReplacesItAndComesBack) {
    TBitmap picture(40, 30);
    picture.Fill(0x0000ff00); // green
    const std::string pictureFile = Path("felt.bmp");
    picture.SaveToFile(pictureFile);

    StartGame();
    ChooseFile("BackgroundImageItem", pictureFile);
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->BackgroundPicture(), pictureFile);
    EXPECT_EQ(Stored("BackImage"), pictureFile);
    EXPECT_EQ(table->TableImage().PixelColor(5, 5), TColor(0x0000ff00));

    ChooseColor(QColor(255, 0, 0));
    EXPECT_EQ(table->BackgroundPicture(), "None");
    EXPECT_EQ(table->BackDrop()->StartR(), 255);
    EXPECT_EQ(table->BackDrop()->StartG(), 0);
    EXPECT_EQ(table->BackDrop()->StartB(), 0);
    EXPECT_EQ(Stored("BackColor"), "clRed");
    EXPECT_EQ(Stored("BackImage"), "");
    // The chosen colour shows at once, although the picture had switched the
    // backdrop off.
    EXPECT_TRUE(table->BackDrop()->Enabled());
    EXPECT_EQ(table->TableImage().PixelColor(5, 5), TColor(0x0000ff));
    // The dialog keeps the colour last chosen.
    EXPECT_EQ(MainForm->BackColorDialog->currentColor(), QColor(255, 0, 0));

    CloseGame();
    DeleteGameWindows();
    StartGame();
    table = MainForm->CardTable;
    EXPECT_EQ(table->BackgroundPicture(), "None");
    EXPECT_EQ(table->TableImage().PixelColor(5, 5), TColor(0x0000ff));
    EXPECT_TRUE(errors.empty());
}

// The picture dialog opens in the player's pictures folder (home when there is
// none), not in whatever folder the game runs in or another dialog showed.
TEST_F(MainFormTest, PictureDialogStartsInThePicturesFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.path() + "/config";
    ASSERT_TRUE(QDir().mkpath(config));
    TestSupport::WriteFile((config + "/user-dirs.dirs").toStdString(),
                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const TestSupport::ScopedEnv homeEnv("HOME", home.path().toStdString());
    const TestSupport::ScopedEnv configEnv("XDG_CONFIG_HOME", config.toStdString());
    const auto openedIn = [this] {
        OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
        MainForm->OpenSkinDialog();
        const std::string folder =
            MainForm->OpenPictureDialog()->directory().absolutePath().toStdString();
        DeleteGameWindows();
        return folder;
    };
    EXPECT_EQ(openedIn(), home.path().toStdString()) << "no pictures folder yet";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Bilder"));
    EXPECT_EQ(openedIn(), (home.path() + "/Bilder").toStdString());
}

TEST_F(MainFormTest, ColourDialogStartsAtBlackThenAtTheLastColourChosenNotACancelledOne) {
    StartGame();
    // What the dialog shows when it opens, then a colour picked and the answer.
    auto openDialog = [this](const QColor& pick, bool confirm) {
        QColor start;
        TriggerWithModal("BackgroundColorItem", [&start, pick, confirm](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            start = dialog->currentColor();
            dialog->setCurrentColor(pick);
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        return start;
    };
    EXPECT_EQ(openDialog(QColor(255, 0, 0), true), QColor(Qt::black));
    EXPECT_EQ(openDialog(QColor(0, 0, 255), false), QColor(255, 0, 0));
    EXPECT_EQ(openDialog(QColor(0, 255, 0), false), QColor(255, 0, 0));
    EXPECT_EQ(Stored("BackColor"), "clRed");
    EXPECT_EQ(MainForm->CardTable->BackDrop()->StartR(), 255);
}

TEST_F(MainFormTest, CancelledDialogsChangeAndStoreNothing) {
    StartGame();
    const std::string before = ReadText(StoreFile());
    for (const char* command : {"BackgroundImageItem", "BackgroundColorItem", "GameSkinItem"})
        TriggerWithModal(command, [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(ReadText(StoreFile()), before);
    EXPECT_EQ(MainForm->CardTable->BackgroundPicture(), "None");
    EXPECT_EQ(MainForm->CardTable->BackDrop()->StartR(), 100);
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
}

TEST_F(MainFormTest, BrokenSkinFileIsReportedAndNotStored) {
    const std::string broken = Path("broken.skn");
    TestSupport::WriteFile(broken, "not a skin at all");
    StartGame();
    ChooseFile("GameSkinItem", broken);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("broken.skn"), std::string::npos) << errors.front();
    EXPECT_EQ(Stored("Skin"), "");
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    // The game goes on.
    MainForm->DealBtn->click();
    EXPECT_GE(MainForm->Round().RoundCards.size(), 4u);
}

TEST_F(MainFormTest, StoredValuesThatDoNotLoadCountAsNotStored) {
    const std::string broken = Path("gone.skn");
    Store("Skin", broken);
    Store("DeckBack", "two");
    Store("CSpeed", "fast");
    Store("Sound", "loud");
    Store("BackColor", "greenish");
    StartGame();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardBack(), 1);
    EXPECT_EQ(MainForm->CardTable->CardSpeed(), 1);
    EXPECT_EQ(MainForm->CardTable->BackDrop()->StartR(), 100);
    EXPECT_EQ(SoundMode, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"ShuffleSound"});
    EXPECT_EQ(PlayerName, "Player");
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardsLeft(), 52);
    // What was stored stays.
    EXPECT_EQ(Stored("Skin"), broken);
    EXPECT_EQ(Stored("CSpeed"), "fast");
}

TEST_F(MainFormTest, StoredSettingsAreApplied) {
    Store("DeckBack", "3");
    Store("CSpeed", "12");
    Store("BackColor", "$00204080");
    Store("LastPlayer", "Ann");
    StartGame();
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->CardDeck()->CardBack(), 3);
    EXPECT_EQ(table->CardSpeed(), 12);
    EXPECT_EQ(table->BackDrop()->StartR(), 0x80);
    EXPECT_EQ(table->BackDrop()->StartG(), 0x40);
    EXPECT_EQ(table->BackDrop()->StartB(), 0x20);
    EXPECT_EQ(PlayerName, "Ann");
}

TEST_F(MainFormTest, StoredCardSpeedIsReadIntoTheCardSpeedWindowsRange) {
    const struct {
        const char* stored;
        int speed;
    } cases[] = {{"2147483647", 30}, {"0", 1}, {"-5", 1}, {"fast", 1}, {"30", 30}};
    for (const auto& c : cases) {
        Store("CSpeed", c.stored);
        StartGame();
        EXPECT_EQ(MainForm->CardTable->CardSpeed(), c.speed) << c.stored;
        // What is stored stays as it was.
        EXPECT_EQ(Stored("CSpeed"), c.stored);
        DeleteGameWindows();
    }
}

TEST_F(MainFormTest, StoreTroublesAreToldOnTheStatusLineOnce) {
    // One bad line among the settings: the rest still apply, and the first save
    // keeps the damaged file aside.
    const std::string damaged =
        "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\nDeckBack=3\nnot a setting\n";
    TestSupport::WriteFile(StoreFile(), damaged);
    StartGame("Ann");
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardBack(), 3);
    EXPECT_EQ(MainForm->MessagePanel->text(), "Bad settings: see .bad");
    std::ifstream bad(StoreFile() + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), damaged);
    EXPECT_EQ(Stored("DeckBack"), "3");
    EXPECT_EQ(Stored("LastPlayer"), "Ann");

    // Saves the system refuses: said once, the setting stays on screen only.
    {
        TestSupport::TFileSizeLimit full(16);
        MainForm->MessagePanel->setText("Ready.");
        MainForm->SoundCombo->setCurrentIndex(1);
        EXPECT_EQ(MainForm->MessagePanel->text(), "Settings not saved");
        MainForm->MessagePanel->setText("Ready.");
        MainForm->SoundCombo->setCurrentIndex(0);
        EXPECT_EQ(MainForm->MessagePanel->text(), "Ready.");
    }
    EXPECT_EQ(Stored("Sound"), "");
    EXPECT_EQ(SoundMode, 0);
    CloseGame();
    EXPECT_TRUE(errors.empty());
}

// A file whose save failed stays named on the status bar, whatever the rounds
// write on it, until a save of that file works; one still failing when the
// game closes is told in a message before the game ends.
TEST_F(MainFormTest, FailedSavesStayOnTheStatusBarUntilTheFileIsSaved) {
    StartGame("Ann");
    QLabel* failed = MainForm->FailedSavesPanel;
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->isHidden());
    const auto playRound = [this] {
        DealOpenRound();
        MainForm->HoldBtn->click();
    };
    {
        TestSupport::TFileSizeLimit full(16);
        MainForm->SoundCombo->setCurrentIndex(1); // the settings store
        EXPECT_EQ(failed->text(), "Not saved: Settings.ini");
        playRound(); // the statistics
        EXPECT_EQ(failed->text(), "Not saved: Settings.ini, Statistics.txt");
        EXPECT_TRUE(failed->isVisibleTo(MainForm));
        EXPECT_TRUE(failed->toolTip().contains(QString::fromStdString(Path("Statistics.txt"))));
    }
    // A Deal writes on the status line; the failed saves stay until saved.
    MainForm->DealBtn->click();
    EXPECT_NE(MainForm->MessagePanel->text(), "Settings not saved");
    ASSERT_TRUE(
        WaitFor([&] { return MainForm->HoldBtn->isEnabled() || MainForm->DealBtn->isEnabled(); }));
    if (MainForm->HoldBtn->isEnabled())
        MainForm->HoldBtn->click(); // the round settles, and its statistics are saved
    EXPECT_EQ(failed->text(), "Not saved: Settings.ini");
    MainForm->SoundCombo->setCurrentIndex(0);
    EXPECT_TRUE(failed->isHidden());
    EXPECT_EQ(Stored("Sound"), "0");

    // Closing on a full disk: the hi-score list tells its own failure, the
    // statistics are tried once more and their loss is told.
    std::vector<std::string> scoreErrors;
    MainForm->HiScoresWindow->SetErrorReporter(
        [&](const std::string& m) { scoreErrors.push_back(m); });
    TestSupport::TFileSizeLimit full(16);
    playRound();
    EXPECT_EQ(failed->text(), "Not saved: Statistics.txt");
    ASSERT_TRUE(errors.empty());
    CloseGame();
    ASSERT_TRUE(WaitFor([&] { return !scoreErrors.empty(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(Path("Statistics.txt")), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("Topscores.scr"), std::string::npos) << "told twice: " << errors[0];
}

TEST_F(MainFormTest, RestoreDefaultsBringsBackTheDefaultLookOnly) {
    Store("Deck", "Standard");
    Store("DeckBack", "2");
    Store("Sound", "1");
    Store("CSpeed", "9");
    TBitmap picture(8, 8);
    picture.Fill(0x00ffffff);
    const std::string pictureFile = Path("white.bmp");
    picture.SaveToFile(pictureFile);
    Store("BackImage", pictureFile);
    StartGame();
    ASSERT_EQ(MainForm->CardTable->BackgroundPicture(), pictureFile);

    Trigger("RestoreDefaultsItem");
    ASSERT_TRUE(WaitFor([&] { return Stored("CSpeed") == "1"; }));
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->BackgroundPicture(), "None");
    EXPECT_EQ(table->BackDrop()->StartR(), 0);
    EXPECT_EQ(table->BackDrop()->StartG(), 128);
    EXPECT_EQ(table->BackDrop()->StartB(), 64);
    EXPECT_EQ(table->CardSpeed(), 9);
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    EXPECT_EQ(Stored("Skin"), "");
    EXPECT_EQ(Stored("BackColor"), "$00408000");
    EXPECT_EQ(Stored("BackImage"), "");
    EXPECT_EQ(Stored("DeckBack"), "2");
    EXPECT_EQ(Stored("Sound"), "1");
    EXPECT_EQ(Stored("LastPlayer"), "Player");
}

TEST_F(MainFormTest, MenusShowTheSmallWindowsModally) {
    StartGame();
    const struct {
        const char* action;
        const char* window;
    } commands[] = {{"HiScoresItem", "HiScoresWindow"},
                    {"CardSpeedItem", "CardSpeedWindow"},
                    {"AboutItem", "AboutWindow"}};
    for (const auto& command : commands) {
        std::string seen;
        TriggerWithModal(command.action, [&seen](QWidget* modal) {
            seen = modal->objectName().toStdString();
            modal->findChild<QPushButton*>("OkButton")->click();
        });
        EXPECT_EQ(seen, command.window) << command.action;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, HiScoresFromTheMenuAddsNothing) {
    StartGame("Zed");
    int lines = -1;
    TriggerWithModal("HiScoresItem", [&lines](QWidget* modal) {
        auto* scores = qobject_cast<THiScoresWindow*>(modal);
        ASSERT_NE(scores, nullptr);
        lines = scores->ScoreListBox->topLevelItemCount();
        // Empty ranks: the rank number alone.
        for (int i = 0; i < lines; ++i)
            for (int column : {THiScoresWindow::NameColumn, THiScoresWindow::CashColumn})
                EXPECT_EQ(scores->ScoreListBox->topLevelItem(i)->text(column), "");
        EXPECT_EQ(scores->MarkedRank(), 0);
        scores->OkButton->click();
    });
    EXPECT_EQ(lines, 5);
    EXPECT_EQ(SubmitScore, "");
    EXPECT_FALSE(Platform::FileExists(ScoreFile()));
}

TEST_F(MainFormTest, ClosingInTheMiddleOfARoundSubmitsTheCashBeforeIt) {
    StartGame("Mia");
    DealOpenRound();
    const int cash = MainForm->Round().Cash;
    ASSERT_EQ(MainForm->CashLabel->text().toInt(), cash);

    CloseGame();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(MainForm->SettingsStore, nullptr);
    EXPECT_EQ(SubmitScore, "");
    const std::string scores = ReadText(ScoreFile());
    EXPECT_NE(scores.find("Score=" + std::to_string(cash) + "\r\nName=Mia\r\n"), std::string::npos)
        << scores;
    EXPECT_EQ(Stored("LastPlayer"), "Mia");
    // A second close goes straight through.
    MainForm->close();
    EXPECT_EQ(ReadText(ScoreFile()), scores);
}

// A logout or a lost display: the same shut-down with no window shown.
TEST_F(MainFormTest, EndingWithoutWindowsEntersTheCashAndSavesTheStatistics) {
    StartGame("Lou");
    DealOpenRound();
    const int cash = MainForm->Round().Cash;
    // Saved after each settled round: gone, it shows the shut-down's save.
    std::remove(Path("Statistics.txt").c_str());

    MainForm->EndWithoutWindows();
    EXPECT_FALSE(MainForm->HiScoresWindow->WidgetsBuilt()) << "the Hi Scores window was shown";
    EXPECT_EQ(SubmitScore, "");
    const std::string scores = ReadText(ScoreFile());
    EXPECT_NE(scores.find("Score=" + std::to_string(cash) + "\r\nName=Lou\r\n"), std::string::npos)
        << scores;
    EXPECT_TRUE(Platform::FileExists(Path("Statistics.txt")));
    EXPECT_EQ(Stored("LastPlayer"), "Lou");
    EXPECT_TRUE(errors.empty());
    // Once only, and a close afterwards shows nothing either.
    MainForm->EndWithoutWindows();
    MainForm->close();
    EXPECT_EQ(ReadText(ScoreFile()), scores);
    EXPECT_FALSE(MainForm->HiScoresWindow->WidgetsBuilt());
}

TEST_F(MainFormTest, ExitItemRunsTheShutDown) {
    StartGame("Ed");
    std::string seen;
    PressOkOnNextModal(&seen);
    Trigger("ExitItem");
    ASSERT_TRUE(WaitFor([] { return !MainForm->isVisible(); }));
    EXPECT_EQ(seen, "HiScoresWindow");
    EXPECT_NE(ReadText(ScoreFile()).find("Ed"), std::string::npos);
}

TEST_F(MainFormTest, CheatItemShowsAndHidesTheTotals) {
    StartGame();
    Trigger("CheatItem");
    EXPECT_TRUE(MainForm->CheatItem->isChecked());
    EXPECT_TRUE(MainForm->CheatPanel->isVisible());
    DealOpenRound();
    EXPECT_EQ(MainForm->PlayLbl->text().toInt(), MainForm->Round().PlayerTotal);
    EXPECT_EQ(MainForm->DealLbl->text().toInt(), MainForm->Round().DealerTotal);
    Trigger("CheatItem");
    EXPECT_FALSE(MainForm->CheatItem->isChecked());
    EXPECT_FALSE(MainForm->CheatPanel->isVisible());
}

TEST_F(MainFormTest, RoundCommandsFollowTheRound) {
    StartGame();
    DealOpenRound();
    EXPECT_FALSE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->DealItem->isEnabled());
    for (QWidget* button :
         {(QWidget*)MainForm->HitBtn, (QWidget*)MainForm->HoldBtn, (QWidget*)MainForm->DblBtn})
        EXPECT_TRUE(button->isEnabled());
    // The menus other than Play stay usable during a round.
    for (const char* item :
         {"HiScoresItem", "CardSpeedItem", "CheatItem", "AboutItem", "RestoreDefaultsItem"})
        EXPECT_TRUE(Control<QAction>(item)->isEnabled()) << item;
    MainForm->HoldBtn->click();
    EXPECT_EQ(MainForm->Round().Phase(), TBlackjackRound::phBetweenRounds);
    EXPECT_TRUE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->HitBtn->isEnabled());
    EXPECT_EQ(MainForm->MessagePanel->text(), "Place Your Bet");
    EXPECT_EQ(MainForm->GamesPlayedPanel->text(), QString("Games Played: %1").arg(GamesPlayed));
    EXPECT_GE(GamesPlayed, 1);
}

TEST_F(MainFormTest, BankruptcyOffersTheCashRewritesTheListAndStartsANewGame) {
    // A list of losers: a result of 0 enters at the top.
    std::string file;
    for (int rank = 1; rank <= 5; ++rank)
        file += "[Rank " + std::to_string(rank) + "]\r\nScore=-50\r\nName=Old" +
                std::to_string(rank) + "\r\n";
    TestSupport::WriteFile(ScoreFile(), file);
    StartGame("Bo");
    sounds.clear();
    std::string cashShown, firstLine, fileWhileShown;
    int markedRank = 0;
    PlayToBankruptcy([&](THiScoresWindow* scores) {
        cashShown = MainForm->CashLabel->text().toStdString();
        const QTreeWidgetItem* first = scores->ScoreListBox->topLevelItem(0);
        firstLine = (first->text(THiScoresWindow::NameColumn) + "  " +
                     first->text(THiScoresWindow::CashColumn))
                        .toStdString();
        markedRank = scores->MarkedRank();
        fileWhileShown = ReadText(ScoreFile());
        scores->OkButton->click();
    });
    EXPECT_EQ(cashShown, "0");
    EXPECT_EQ(firstLine, "Bo  0");
    EXPECT_EQ(markedRank, 1);
    EXPECT_EQ(fileWhileShown.rfind("[Rank 1]\r\nScore=0\r\nName=Bo\r\n", 0), 0u) << fileWhileShown;
    EXPECT_NE(fileWhileShown.find("Name=Old4"), std::string::npos);
    EXPECT_EQ(fileWhileShown.find("Name=Old5"), std::string::npos);
    EXPECT_EQ(SubmitScore, "");

    // A new game on a fresh, shuffled deck.
    const TBlackjackRound& round = MainForm->Round();
    EXPECT_EQ(round.Cash, 100);
    EXPECT_EQ(round.Bet, 10);
    EXPECT_EQ(MainForm->CashLabel->text(), "100");
    EXPECT_EQ(MainForm->BetEdit->value(), 10);
    EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
    EXPECT_EQ(MainForm->EventLine->text(), "");
    EXPECT_EQ(MainForm->ResultLine->text(), "");
    EXPECT_TRUE(MainForm->UserPic->isHidden());
    EXPECT_TRUE(MainForm->DealerPic->isHidden());
    EXPECT_EQ(GamesPlayed, 1);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "ShuffleSound");
    const TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->TableCount(), 0);
    EXPECT_EQ(table->CardDeck()->CardsLeft(), 52);
    const TCard* bottom = table->CardDeck()->Cards[52].get();
    EXPECT_TRUE(bottom->Drawn);
    EXPECT_EQ(bottom->X, 500);
    EXPECT_EQ(bottom->Y, 250);
    for (int i = 1; i <= 52; ++i) {
        EXPECT_FALSE(table->CardDeck()->Cards[static_cast<size_t>(i)]->FaceUp) << i;
        EXPECT_EQ(table->CardDeck()->Cards[static_cast<size_t>(i)]->State, 0) << i;
    }
    EXPECT_TRUE(MainForm->DealBtn->isEnabled());
    EXPECT_FALSE(MainForm->HitBtn->isEnabled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, DealQueuedWhileTheBankruptcysHiScoresCloseRunsAfterTheReset) {
    StartGame("Bo");
    PlayToBankruptcy([](THiScoresWindow* scores) {
        // The click arrives as the window goes away.
        PostClick(MainForm->DealBtn);
        scores->OkButton->click();
    });
    TBlackjackRound& round = MainForm->Round();
    const TCardDeck* deck = MainForm->CardTable->CardDeck();
    ASSERT_TRUE(WaitFor([&] { return deck->DealtCount > 0; }));
    QCoreApplication::processEvents();
    // One round on the new game's deck, dealt after the reset had gathered it.
    EXPECT_EQ(round.RoundCards.size(), 4u);
    ExpectTableMatchesRound();
    // It plays on to its end.
    if (round.Phase() == TBlackjackRound::phPlayerTurn) {
        EXPECT_EQ(round.Cash, 100);
        EXPECT_EQ(MainForm->LastHandLine->text(), "New Game");
        MainForm->HoldBtn->click();
        EXPECT_EQ(round.Phase(), TBlackjackRound::phBetweenRounds);
        ExpectTableMatchesRound();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, DealClickedAgainDuringADealIsHandledAfterIt) {
    StartGame();
    TInputWatch watch(MainForm->DealBtn);
    bool posted = false;
    MainForm->CardTable->SetAnimationObserver([&](const TAnimationStep&) {
        if (!posted)
            PostClick(MainForm->DealBtn);
        posted = true;
    });
    MainForm->DealBtn->click();
    ASSERT_TRUE(posted);
    ASSERT_TRUE(WaitFor([&] { return watch.Arrived == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.ArrivedDuringCommand, 0);
    // By then the round is open and Deal is not available: the click is lost.
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    EXPECT_EQ(MainForm->Round().RoundCards.size(), 4u);
    EXPECT_EQ(GamesPlayed, 0);
    ExpectTableMatchesRound();
}

TEST_F(MainFormTest, KeyPressedDuringASlideWaitsAndActsOnTheRoundItFinds) {
    StartGame();
    TInputWatch watch(MainForm->HitBtn);
    bool posted = false;
    MainForm->CardTable->SetAnimationObserver([&](const TAnimationStep&) {
        // Hit is not available while the cards are dealt.
        if (!posted)
            PostKey(MainForm->HitBtn, Qt::Key_Space);
        posted = true;
    });
    MainForm->DealBtn->click();
    ASSERT_TRUE(posted);
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    ASSERT_TRUE(WaitFor([&] { return watch.Arrived == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.ArrivedDuringCommand, 0);
    // It reached the open round: a Hit.
    EXPECT_EQ(MainForm->Round().RoundCards.size(), 5u);
    ExpectTableMatchesRound();
}

TEST_F(MainFormTest, AdviceItemShowsTheValuesDuringThePlayersTurnAndIsStored) {
    StartGame();
    EXPECT_TRUE(MainForm->AdviceItem->isCheckable());
    EXPECT_FALSE(MainForm->AdviceItem->isChecked()) << "off by default";
    DealOpenRound();
    EXPECT_FALSE(MainForm->AdvicePanel->isVisible());
    Trigger("AdviceItem");
    EXPECT_EQ(Stored(Settings::ShowAdvice), "1");
    WaitForAdvice();
    EXPECT_TRUE(MainForm->AdvicePanel->isVisible()) << "shown mid-round";

    const auto seen = SeenPosition(MainForm->Round(), *MainForm->CardTable->CardDeck());
    ASSERT_TRUE(seen);
    const auto advice = Advice::Evaluate(*seen);
    ASSERT_TRUE(advice);
    const QString hold = MainForm->AdvicePanel->HoldLabel->text();
    EXPECT_TRUE(hold.startsWith(QString::fromStdString("Hold: " + FormatAdviceValue(advice->Hold))))
        << hold.toStdString();
    int marked = 0;
    for (QLabel* play : {MainForm->AdvicePanel->HitLabel, MainForm->AdvicePanel->HoldLabel,
                         MainForm->AdvicePanel->DoubleDownLabel})
        marked += play->text().endsWith("(best)");
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(MainForm->AdvicePanel->DealerLabel->text().contains("bust "));
    EXPECT_TRUE(MainForm->AdvicePanel->toolTip().contains("face-down card is not used"));

    // A Hit closes Double Down: its value goes with it (below 12 nothing busts).
    if (MainForm->Round().PlayerTotal < 12) {
        MainForm->HitBtn->click();
        WaitForAdvice();
        EXPECT_TRUE(MainForm->AdvicePanel->isVisible());
        EXPECT_FALSE(MainForm->AdvicePanel->DoubleDownLabel->isVisible());
    }
    if (MainForm->Round().Phase() == TBlackjackRound::phPlayerTurn)
        MainForm->HoldBtn->click();
    EXPECT_FALSE(MainForm->AdvicePanel->isVisible()) << "only during the player's turn";

    CloseGame();
    DeleteGameWindows();
    StartGame();
    EXPECT_TRUE(MainForm->AdviceItem->isChecked()) << "the stored choice comes back";
    Trigger("AdviceItem");
    EXPECT_EQ(Stored(Settings::ShowAdvice), "0");
}

// Holds back each advice the main window's panel works out until the test
// lets it go, and marks it with its place in line as its Hold value (+1.00,
// +2.00 ...). Lets everything go when it ends, so the panel's thread can stop.
class TAdviceGate {
public:
    explicit TAdviceGate(TAdviceWorker& worker) : state_(std::make_shared<TState>()) {
        worker.SetEvaluator([state = state_](const Advice::TPosition& position) {
            std::unique_lock lock(state->mutex);
            const int place = ++state->started;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->released >= place; });
            auto advice = Advice::Evaluate(position);
            if (advice)
                advice->Hold = place;
            return advice;
        });
    }
    ~TAdviceGate() { Release(1000); }
    void Release(int count = 1) {
        const std::lock_guard lock(state_->mutex);
        state_->released += count;
        state_->changed.notify_all();
    }
    int Started() const {
        const std::lock_guard lock(state_->mutex);
        return state_->started;
    }
    // Whether count positions have reached the gate within a few seconds.
    bool WaitStarted(int count) const {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, 10s, [&] { return state_->started >= count; });
    }

private:
    struct TState {
        std::mutex mutex;
        std::condition_variable changed;
        int started = 0;
        int released = 0;
    };
    std::shared_ptr<TState> state_;
};

TEST_F(MainFormTest, AdviceIsWorkedOutBesideTheCommandsAndAStaleOneIsDropped) {
    StartGame();
    Trigger("AdviceItem");
    TAdviceGate gate(MainForm->AdvicePanel->Worker());
    TAdvicePanel* panel = MainForm->AdvicePanel;

    // The deal's advice is held back: the deal is done all the same, and so is
    // the Hold that follows it, while the panel waits.
    DealOpenRound();
    ASSERT_TRUE(gate.WaitStarted(1));
    EXPECT_TRUE(panel->AdvicePending());
    EXPECT_FALSE(panel->isVisible()) << "nothing shown before the values are there";
    EXPECT_TRUE(MainForm->HoldBtn->isEnabled());
    const int before = GamesPlayed;
    MainForm->HoldBtn->click();
    EXPECT_EQ(GamesPlayed, before + 1) << "the Hold settled the round before the advice came";
    EXPECT_EQ(gate.Started(), 1) << "still the first advice, still held back";
    EXPECT_FALSE(panel->AdvicePending()) << "no advice between rounds";

    // The next round's advice is asked for; the first one comes back only then
    // (its result is handed over before the panel's thread starts on the next)
    // and belongs to a round gone by: dropped.
    DealOpenRound();
    gate.Release();
    ASSERT_TRUE(gate.WaitStarted(2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->AdvicePending());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->ShownBest());

    gate.Release();
    WaitForAdvice();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->HoldLabel->text().startsWith("Hold: +2.00")) << "the second advice";
    EXPECT_TRUE(panel->ShownBest());
}

TEST_F(MainFormTest, StatisticsWindowFollowsTheRoundsAndKeepsItsFile) {
    StartGame();
    Trigger("AdviceItem");
    DealOpenRound();
    WaitForAdvice();
    const int dealt = GamesPlayed; // blackjacks may have settled rounds already
    const bool holdIsBest = MainForm->AdvicePanel->HoldLabel->text().endsWith("(best)");
    MainForm->HoldBtn->click();
    ASSERT_EQ(GamesPlayed, dealt + 1);
    Trigger("StatisticsItem");
    QCoreApplication::processEvents();
    TStatisticsForm* window = MainForm->StatisticsWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal()) << "it stays up beside the game";
    EXPECT_EQ(window->windowTitle(), "Statistics");
    // Its size is what its rows and chart ask for, not to be stretched or
    // maximised into empty space.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->Figure(0, false)->text(), QString::number(GamesPlayed));
    EXPECT_EQ(window->Figure(0, true)->text(), QString::number(GamesPlayed));
    EXPECT_EQ(window->Figure(11, false)->text(), holdIsBest ? "1 of 1 (100%)" : "0 of 1 (0%)")
        << "the Hold was made with the advice shown";

    // Each settled round reaches the file at once and the open window.
    const std::string file = Path("Statistics.txt");
    EXPECT_EQ(MainForm->StatisticsFile(), file);
    EXPECT_NE(ReadText(file).find("rounds " + std::to_string(GamesPlayed) + "\n"),
              std::string::npos);
    DealOpenRound();
    MainForm->HoldBtn->click();
    EXPECT_EQ(window->Figure(0, true)->text(), QString::number(GamesPlayed));

    // Reset asks first: no keeps everything, yes clears the all-time figures.
    const auto answer = [](QMessageBox::StandardButton button) {
        TestSupport::OnNextModal([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    window->ResetButton->click();
    EXPECT_EQ(MainForm->Statistics().AllTime().Rounds, GamesPlayed);
    answer(QMessageBox::Yes);
    window->ResetButton->click();
    EXPECT_EQ(MainForm->Statistics().AllTime().Rounds, 0);
    EXPECT_EQ(MainForm->Statistics().Game().Rounds, GamesPlayed) << "the game's stay";
    EXPECT_EQ(window->Figure(0, true)->text(), "0");
    EXPECT_NE(ReadText(file).find("rounds 0\n"), std::string::npos);
    window->CloseButton->click();
    EXPECT_FALSE(window->isVisible());
    CloseGame();
}

TEST_F(MainFormTest, DamagedStatisticsFileGivesFreshFiguresAndAStatusLine) {
    TestSupport::WriteFile(Path("Statistics.txt"), "VQBlackJack statistics 1\nrounds lots\n");
    StartGame();
    EXPECT_EQ(MainForm->MessagePanel->text(), "Statistics file damaged");
    EXPECT_EQ(MainForm->Statistics().AllTime().Rounds, 0);
    CloseGame();
    DeleteGameWindows();

    // A FIFO under the file's name is no file: the start goes on at once.
    TestSupport::MakeFifo(Path("Statistics.txt"));
    {
        TestSupport::TWatchdog watchdog("a start with a FIFO for the statistics", 20);
        StartGame();
    }
    EXPECT_EQ(MainForm->MessagePanel->text(), "Statistics file damaged");
    DealOpenRound();
    MainForm->HoldBtn->click();
    EXPECT_NE(ReadText(Path("Statistics.txt")).find("rounds " + std::to_string(GamesPlayed)),
              std::string::npos)
        << "the next round writes a good file";
    CloseGame();
}

TEST_F(MainFormTest, StartUpRemovesTheStatisticsTemporaryFilesOfADeadSave) {
    const std::string left = Path("Statistics.txt.tmp-Ab12Cd");
    TestSupport::WriteFile(left, "VQBlackJack statistics 1\nrounds");
    StartGame();
    EXPECT_FALSE(Platform::FileExists(left));
    CloseGame();
}

TEST(ProgramStart, MissingCardSetsEndTheStartWithTheirMessage) {
    QTemporaryDir empty;
    TestSupport::ScopedCurrentDir there(empty.path().toStdString());
    const std::string path = Platform::GetEnvironmentVariableNoCase("PATH");
    ::setenv("PATH", empty.path().toLocal8Bit().constData(), 1);
    // The player is asked for the card sets and gives up.
    TestSupport::OnNextModal([](QWidget* modal) {
        if (auto* cancel = modal->findChild<QPushButton*>("Button2"))
            cancel->click();
    });
    try {
        OpenGameWindows({.StoreFile = empty.filePath("s.ini").toStdString(),
                         .ProgramDir = empty.path().toStdString()});
        ADD_FAILURE() << "the windows were built without card sets";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cardsets directory not found.");
    }
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(MainForm, nullptr) << "no window is left behind";
}

} // namespace
