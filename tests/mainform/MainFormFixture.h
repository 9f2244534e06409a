#pragma once
// The main window's tests share this: a game in a folder of its own, driven
// through its controls on the offscreen platform (MainFormTest), and the
// helpers that click, press keys and answer the modal windows.

#include "cards/CardDeck.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/GameController.h"
#include "game/GameSession.h"
#include "game/GameStatistics.h"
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
#include "windows/HowToPlayWindow.h"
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
#include <numeric>
#include <sstream>

namespace MainFormTesting {

using TestSupport::DeleteGameWindows;
using TestSupport::MainForm;
using TestSupport::OpenGameWindows;

using namespace std::chrono_literals;

using TestSupport::WaitFor;

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Input that waits in the event queue until the game gets back to it, as the
// player's clicks and keys do while a command runs.
inline void PostClick(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            target,
            new QMouseEvent(type, at, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

inline void PostKey(QWidget* target, Qt::Key key) {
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
            if (MainForm->Game().CommandRunning())
                ++ArrivedDuringCommand;
        }
        return false;
    }
};

// Closes the next modal window the way its own button does.
inline void PressOkOnNextModal(std::string* seenName = nullptr) {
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
    // The next cards of the game's stack get these points (1 an ace), in the
    // dealing order: player, hole card, player, up card, then each card drawn.
    static void ArrangeNext(const std::vector<int>& points) {
        TCardTable* table = MainForm->CardTable;
        table->ResetTable();
        std::vector<int> places(points.size());
        std::iota(places.begin(), places.end(), 1);
        ASSERT_TRUE(ArrangeByPoints(*table->CardDeck(), places, points))
            << "the deck lacks a card asked for";
        table->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    }
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        FreshProgramState();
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
        OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
        MainForm->Game().SetErrorReporter(
            [this](const std::string& message) { errors.push_back(message); });
        QObject::connect(
            &MainForm->Game(), &TGameController::SoundStarted,
            [this](const QString& component) { sounds.push_back(component.toStdString()); });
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
        // The cheat panel holds its figures only while it is shown.
        if (MainForm->CheatItem->isChecked()) {
            EXPECT_EQ(MainForm->PlayLbl->text().section(' ', 0, 0).toInt(), player);
        } else {
            EXPECT_EQ(MainForm->PlayLbl->text(), "");
        }
    }

    // A round that ends in bankruptcy: the cash and the bet are 0, so whatever
    // the cards, the settlement leaves nothing. The notice of what happened
    // comes first (its text kept in BankruptcyNotice), then answer closes the
    // Hi Scores window.
    void PlayToBankruptcy(std::function<void(THiScoresWindow*)> answer) {
        TBlackjackRound& round = MainForm->Round();
        round.Cash = 0;
        round.Bet = 0;
        bool answered = false;
        BankruptcyNotice.clear();
        TestSupport::OnNextModal([this, &answered, answer](QWidget* notice) {
            auto* box = qobject_cast<QMessageBox*>(notice);
            ASSERT_NE(box, nullptr) << notice->objectName().toStdString();
            BankruptcyNotice = box->text().toStdString();
            TestSupport::OnNextModal([&answered, answer](QWidget* modal) {
                auto* scores = qobject_cast<THiScoresWindow*>(modal);
                ASSERT_NE(scores, nullptr) << modal->objectName().toStdString();
                answer(scores);
                answered = true;
            });
            box->button(QMessageBox::Ok)->click();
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
    std::string BankruptcyNotice; // as the last PlayToBankruptcy showed it
};

struct TPlace {
    const char* name;
    const char* parent;
    QRect geometry;
};

// The main window's controls at 100 %: name, parent and geometry.
inline const TPlace MainFormPlaces[] = {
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

} // namespace MainFormTesting

using MainFormTesting::MainFormTest;
