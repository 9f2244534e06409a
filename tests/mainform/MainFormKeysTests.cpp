// The game without a mouse: the bet field's keys, the menus' mnemonics and
// shortcut keys, the focus after the player-name window, Escape on the small
// windows, and what a screen reader reads of every control.

#include "tests/mainform/MainFormFixture.h"

#include <QAccessible>

#include <map>
#include <set>

namespace {

using namespace MainFormTesting;

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

bool AccessiblyHidden(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return !accessible || accessible->state().invisible;
}

// The controls of window that Tab can reach and a screen reader reads by no name.
std::vector<std::string> UnnamedControls(QWidget* window) {
    std::vector<std::string> unnamed;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->window() != window || !(widget->focusPolicy() & Qt::TabFocus) ||
            !widget->isVisibleTo(window) || widget->focusProxy())
            continue;
        if (AccessibleName(widget).isEmpty())
            unnamed.push_back(widget->objectName().toStdString() + " (" +
                              widget->metaObject()->className() + ")");
    }
    return unnamed;
}

// The main window active again, as after a modal window on a desktop.
bool Activate() {
    return WaitFor([] {
        if (!MainForm->isActiveWindow())
            MainForm->activateWindow();
        return MainForm->isActiveWindow();
    });
}

void PressKeys(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

TEST_F(MainFormTest, BetFieldKeysMoveTheBetByTheArrowsStepsOnlyBetweenRounds) {
    StartGame();
    TBlackjackRound& round = MainForm->Round();
    QSpinBox* bet = MainForm->BetEdit;
    // Tab reaches the field from the Deal button (the other commands are off).
    MainForm->DealBtn->setFocus();
    PressKeys(MainForm->DealBtn, Qt::Key_Tab);
    EXPECT_EQ(MainForm->focusWidget(), bet);

    const struct {
        int cash, bet;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int after;
    } cases[] = {
        {100, 50, Qt::Key_Up, Qt::NoModifier, 55},
        {100, 50, Qt::Key_Plus, Qt::NoModifier, 55},
        {100, 50, Qt::Key_Plus, Qt::KeypadModifier, 55},
        {100, 50, Qt::Key_Down, Qt::NoModifier, 45},
        {100, 50, Qt::Key_Minus, Qt::NoModifier, 45},
        {100, 50, Qt::Key_Minus, Qt::KeypadModifier, 45},
        {100, 50, Qt::Key_PageUp, Qt::NoModifier, 75},
        {100, 50, Qt::Key_PageDown, Qt::NoModifier, 25},
        // Within the cash, as the arrows: up to the cash, down to 0, with the sound.
        {100, 90, Qt::Key_PageUp, Qt::NoModifier, 100},
        {12, 10, Qt::Key_Up, Qt::NoModifier, 12},
        {100, 10, Qt::Key_PageDown, Qt::NoModifier, 0},
        {100, 0, Qt::Key_Down, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        round.Cash = c.cash;
        round.Bet = c.bet;
        sounds.clear();
        PressKeys(bet, c.key, c.modifiers);
        EXPECT_EQ(round.Bet, c.after) << c.bet << " key " << c.key;
        EXPECT_EQ(bet->value(), c.after) << c.bet << " key " << c.key;
        EXPECT_EQ(MainForm->BetArrows->Max, c.cash);
        EXPECT_EQ(sounds, std::vector<std::string>{"BetSound"}) << c.bet << " key " << c.key;
    }
    // Nothing is typed into the field.
    round.Cash = 100;
    round.Bet = 20;
    MainForm->SetBet(20);
    sounds.clear();
    for (Qt::Key key : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Delete})
        PressKeys(bet, key);
    EXPECT_EQ(round.Bet, 20);
    EXPECT_EQ(bet->text(), "20");
    EXPECT_TRUE(sounds.empty());

    // During a round the field is off; a key that still reaches it (one queued
    // before the deal) leaves the bet, without a sound.
    DealOpenRound();
    EXPECT_FALSE(bet->isEnabled());
    const int during = round.Bet;
    sounds.clear();
    PostKey(bet, Qt::Key_Up);
    PressKeys(bet, Qt::Key_PageUp);
    QCoreApplication::processEvents();
    EXPECT_EQ(round.Bet, during);
    EXPECT_EQ(bet->value(), during);
    EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "BetSound") == sounds.end());
}

TEST_F(MainFormTest, EveryMenuTitleAndItemHasItsOwnMnemonicAndEveryShortcutIsOne) {
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    // The menu titles and the buttons answer Alt with their letter in one window.
    std::map<QChar, QString> windowLetters;
    const auto note = [&windowLetters](const QString& text) {
        const QChar letter = TestSupport::MnemonicLetter(text);
        EXPECT_FALSE(letter.isNull()) << text.toStdString();
        const auto [place, added] = windowLetters.emplace(letter, text);
        EXPECT_TRUE(added) << text.toStdString() << " and " << place->second.toStdString();
    };
    for (QPushButton* button :
         {MainForm->DealBtn, MainForm->HitBtn, MainForm->DblBtn, MainForm->HoldBtn})
        note(button->text());
    std::set<QString> shortcuts;
    std::function<void(QMenu*)> checkMenu = [&](QMenu* menu) {
        std::map<QChar, QString> letters;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QChar letter = TestSupport::MnemonicLetter(item->text());
            EXPECT_FALSE(letter.isNull()) << item->text().toStdString();
            const auto [place, added] = letters.emplace(letter, item->text());
            EXPECT_TRUE(added) << item->text().toStdString() << " and "
                               << place->second.toStdString();
            if (!item->shortcut().isEmpty()) {
                EXPECT_TRUE(shortcuts.insert(item->shortcut().toString()).second)
                    << item->shortcut().toString().toStdString();
            }
            if (item->menu())
                checkMenu(item->menu());
        }
    };
    for (QAction* title : MainForm->MenuBar->actions()) {
        note(title->text());
        ASSERT_NE(title->menu(), nullptr);
        checkMenu(title->menu());
    }
    // The menus show the round's commands' and the views' keys.
    for (const char* shown :
         {"Ctrl+D", "Ctrl+T", "Ctrl+O", "Ctrl+B", "Ctrl+H", "Ctrl+I", "Ctrl+E", "Ctrl+Q"})
        EXPECT_TRUE(shortcuts.count(shown)) << shown;
}

TEST_F(MainFormTest, ShortcutKeysPlayARoundAndOpenTheWindows) {
    StartGame();
    ASSERT_TRUE(Activate());
    TBlackjackRound& round = MainForm->Round();
    const auto press = [](Qt::Key key) {
        QTest::keyClick(MainForm->focusWidget() ? MainForm->focusWidget() : MainForm, key,
                        Qt::ControlModifier);
    };

    // Ctrl+D deals (here from the bet field), Ctrl+O holds; the round is then over.
    MainForm->BetEdit->setFocus();
    for (int i = 0; i < 20 && round.Phase() != TBlackjackRound::phPlayerTurn; ++i) {
        press(Qt::Key_D);
        ASSERT_TRUE(WaitFor([] { return !MainForm->Game().CommandRunning(); }));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(round.Phase(), TBlackjackRound::phPlayerTurn);
    // The keys follow the round: from Deal to Hit, and back to Deal.
    EXPECT_EQ(MainForm->focusWidget(), MainForm->HitBtn);
    const int played = MainForm->Game().Session().GamesPlayed;
    press(Qt::Key_O);
    ASSERT_TRUE(WaitFor([&round] { return round.Phase() == TBlackjackRound::phBetweenRounds; }));
    EXPECT_EQ(MainForm->Game().Session().GamesPlayed, played + 1);
    EXPECT_EQ(MainForm->focusWidget(), MainForm->DealBtn);

    // Ctrl+E switches the advice, Ctrl+H opens the Hi Scores window, which
    // Escape closes.
    const bool advice = MainForm->AdviceItem->isChecked();
    press(Qt::Key_E);
    EXPECT_NE(MainForm->AdviceItem->isChecked(), advice);
    std::string seen;
    TestSupport::OnNextModal([&seen](QWidget* modal) {
        seen = modal->objectName().toStdString();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    press(Qt::Key_H);
    ASSERT_TRUE(WaitFor([&seen] { return !seen.empty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(seen, "HiScoresWindow");

    // Ctrl+I shows the statistics beside the game; Escape closes them.
    ASSERT_TRUE(Activate());
    press(Qt::Key_I);
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    QTest::keyClick(MainForm->StatisticsWindow, Qt::Key_Escape);
    EXPECT_FALSE(MainForm->StatisticsWindow->isVisible());

    // Ctrl+Q leaves the game through the Hi Scores window, closed by Enter.
    ASSERT_TRUE(Activate());
    seen.clear();
    TestSupport::OnNextModal([&seen](QWidget* modal) {
        seen = modal->objectName().toStdString();
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    });
    press(Qt::Key_Q);
    ASSERT_TRUE(WaitFor([] { return !MainForm->isVisible(); }));
    EXPECT_EQ(seen, "HiScoresWindow");
    EXPECT_NE(ReadText(ScoreFile()).find("Player"), std::string::npos);
}

// Wherever the focus lay before (here the sound switch), the keys start on
// the first command once the name is given.
TEST_F(MainFormTest, TheKeysStartOnTheDealButtonAfterTheNameWindow) {
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    MainForm->SoundCombo->setFocus();
    QWidget* focusInNameWindow = nullptr;
    QWidget* nameEdit = nullptr;
    TestSupport::OnNextModal([&](QWidget* modal) {
        auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal);
        ASSERT_NE(nameWindow, nullptr);
        focusInNameWindow = nameWindow->focusWidget();
        nameEdit = nameWindow->NameEdit;
        QTest::keyClick(nameWindow->NameEdit, Qt::Key_Return);
    });
    MainForm->show();
    ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
    EXPECT_EQ(focusInNameWindow, nameEdit);
    // Asked once, the window is let go with what it holds.
    EXPECT_EQ(MainForm->PlayerNameWindow, nullptr);
    EXPECT_TRUE(WaitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return MainForm->findChild<TPlayerNameWindow*>() == nullptr;
    }));
    EXPECT_EQ(MainForm->focusWidget(), MainForm->DealBtn);
}

// Escape closes a small window and changes nothing: the name proposed stays
// the player's name, the card speed stays where it was.
TEST_F(MainFormTest, EscapeClosesTheSmallWindowsWithoutAChange) {
    Store("LastPlayer", "Ann");
    Store("CSpeed", "7");
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    TestSupport::OnNextModal([](QWidget* modal) {
        auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal);
        ASSERT_NE(nameWindow, nullptr);
        nameWindow->NameEdit->setFocus();
        QTest::keyClicks(nameWindow->NameEdit, "Zed");
        QTest::keyClick(nameWindow->NameEdit, Qt::Key_Escape);
    });
    MainForm->show();
    ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
    EXPECT_EQ(MainForm->Game().Session().PlayerName, "Ann");
    EXPECT_EQ(Stored("LastPlayer"), "Ann");

    const int speed = MainForm->CardTable->CardSpeed();
    TriggerWithModal("CardSpeedItem", [](QWidget* modal) {
        QWidget* field = modal->findChild<QWidget*>("SpeedEdit");
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(modal->isVisible());
    });
    EXPECT_EQ(MainForm->CardTable->CardSpeed(), speed);
    EXPECT_EQ(Stored("CSpeed"), "7");

    // The same window closed with Ok keeps the keys' speed.
    TriggerWithModal("CardSpeedItem", [](QWidget* modal) {
        QWidget* field = modal->findChild<QWidget*>("SpeedEdit");
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_Up);
        modal->findChild<QPushButton*>("OkButton")->click();
    });
    // (The window opens on 1, whatever the table's speed.)
    EXPECT_EQ(MainForm->CardTable->CardSpeed(), 2);
    EXPECT_EQ(Stored("CSpeed"), "2");

    TriggerWithModal("AboutItem", [](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        EXPECT_FALSE(modal->isVisible());
    });
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainFormTest, EveryControlReadsByItsNameAndTheCashAsOneLine) {
    StartGame();
    EXPECT_EQ(UnnamedControls(MainForm), std::vector<std::string>());
    const std::map<QWidget*, QString> names = {
        {MainForm->BetEdit, "Bet"},
        {MainForm->BetArrows->UpButton, "Raise bet"},
        {MainForm->BetArrows->DownButton, "Lower bet"},
        {MainForm->CashLabel, "Cash: $100"},
    };
    for (const auto& [widget, name] : names)
        EXPECT_EQ(AccessibleName(widget), name) << widget->objectName().toStdString();
    // A combo box reads its choice as its name; its own name comes with it.
    EXPECT_EQ(MainForm->SoundCombo->accessibleName(), "Sound");
    EXPECT_EQ(AccessibleName(MainForm->SoundCombo), "Sound On");
    for (QWidget* picture :
         {static_cast<QWidget*>(MainForm->CashPicture), static_cast<QWidget*>(MainForm->UserPic),
          static_cast<QWidget*>(MainForm->DealerPic)})
        EXPECT_FALSE(AccessibleName(picture).isEmpty()) << picture->objectName().toStdString();

    // The cash reads once, as one line that follows the figure; its captions
    // are not read again, and a hidden picture is not shown to a reader.
    TBlackjackRound& round = MainForm->Round();
    round.Cash = 250;
    round.ShowBankroll();
    EXPECT_EQ(AccessibleName(MainForm->CashLabel), "Cash: $250");
    EXPECT_FALSE(AccessiblyHidden(MainForm->CashLabel));
    EXPECT_TRUE(AccessiblyHidden(MainForm->CashCaption));
    EXPECT_TRUE(AccessiblyHidden(MainForm->DollarSign));
    EXPECT_TRUE(AccessiblyHidden(MainForm->UserPic));
    EXPECT_TRUE(AccessiblyHidden(MainForm->CheatPanel));
    EXPECT_FALSE(AccessiblyHidden(MainForm->CashPicture));

    // The small windows, each as it shows.
    const struct {
        const char* item;
        const char* picture; // a picture that must read by what it shows
    } windows[] = {
        {"AboutItem", "HomePageLink"}, {"HiScoresItem", nullptr}, {"CardSpeedItem", nullptr}};
    for (const auto& w : windows) {
        TriggerWithModal(w.item, [&w](QWidget* modal) {
            EXPECT_EQ(UnnamedControls(modal), std::vector<std::string>()) << w.item;
            if (w.picture) {
                auto* picture = modal->findChild<QWidget*>(w.picture);
                ASSERT_NE(picture, nullptr) << w.picture;
                EXPECT_FALSE(AccessibleName(picture).isEmpty()) << w.picture;
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    }
    Trigger("StatisticsItem");
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    EXPECT_EQ(UnnamedControls(MainForm->StatisticsWindow), std::vector<std::string>());
    // A figure reads with its row and column.
    auto* rounds = MainForm->StatisticsWindow->findChild<QLabel*>("Figure0_1");
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(AccessibleName(rounds), "Rounds played, this game: " + rounds->text());
    MainForm->StatisticsWindow->close();

    // The player-name window and its banner (the game's went once answered).
    TPlayerNameWindow nameWindowShown(&MainForm->Game().SettingsAccess(), MainForm);
    TPlayerNameWindow* nameWindow = &nameWindowShown;
    nameWindow->show();
    EXPECT_EQ(UnnamedControls(nameWindow), std::vector<std::string>());
    EXPECT_FALSE(AccessibleName(nameWindow->Banner).isEmpty());
    QTest::keyClick(nameWindow, Qt::Key_Escape);
    EXPECT_FALSE(nameWindow->isVisible());
}

} // namespace
