// The main window driven through its controls: start-up with and without
// stored settings, the bet arrows, the look commands, the menus that show the
// small windows, the cheat panel and closing the game.

#include "tests/mainform/MainFormFixture.h"

namespace {

using namespace MainFormTesting;

// The windows are opened here without StartGame, so everything checked is what building them
// leaves behind, before any setting is read. Checks that depend on start-up belong in the tests
// below that call StartGame.
TEST_F(MainFormTest, WindowHasItsLayoutAndInitialState) {
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    EXPECT_EQ(MainForm->windowTitle(), "Velquarro BlackJack");
    EXPECT_EQ(MainForm->size(), QSize(662, 529));
    // Equal minimum and maximum sizes are what stop the player resizing the window, and the
    // missing maximise button goes with that. A fixed layout relies on both.
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize());
    EXPECT_FALSE(MainForm->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(MainForm->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The window is not shown in this test, and Qt otherwise puts off styling and laying out a
    // widget until it is. Without these two calls the geometries read below could still be the
    // unlaid ones.
    MainForm->ensurePolished();
    MainForm->layout()->activate();

    // A geometry is relative to the parent widget, so the parent is compared along with the
    // rectangle. The same numbers inside the wrong panel would put a control somewhere else on
    // screen and still match.
    for (const TPlace& place : MainFormPlaces) {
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
        {"DealLbl", "", {48, 32}}, // the cheat panel's figures only while it is shown
        {"PlayerCaption", "Player:", {8, 56}},
        {"PlayLbl", "", {48, 56}},
        {"MessagePanel", "Ready", {0, 0}},
        {"GamesPlayedPanel", "Games Played: 0", {540, 0}},
    };
    // Positions are relative to each label's own panel, which is why InfoTitle and CheatTitle can
    // both sit at (1, 1), and CashCaption and DealerCaption both at (8, 32).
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

    // Menus: every item with its text, accelerator and state; the round's
    // commands and the views have shortcut keys, the rest none.
    const struct {
        const char* menu;
        QStringList items; // "-" is a separator
    } menus[] = {
        {"&Play",
         {"&Deal", "Hi&t", "H&old", "Double Dow&n", "-", "New &Game", "&Practice Mode", "D&rill",
          "-", "E&xit"}},
        {"&View", {"&Hi Scores", "&Advice", "&Statistics", "Hand &Totals", "Table Si&ze"}},
        {"Option&s", {"&Card Speed", "&Game Graphics", "&Rules"}},
        {"&Help", {"&How to Play", "-", "&Cheat", "-", "&About"}},
    };
    // Keyed by object name, while the menu table above goes by text. An action that is not listed
    // here is expected to have no shortcut at all, so giving one to a further menu item means
    // adding it to this map.
    const std::map<QString, QString> shortcuts = {
        {"DealItem", "Ctrl+D"},       {"HitItem", "Ctrl+T"},      {"HoldItem", "Ctrl+O"},
        {"DoubleDownItem", "Ctrl+B"}, {"HiScoresItem", "Ctrl+H"}, {"StatisticsItem", "Ctrl+I"},
        {"AdviceItem", "Ctrl+E"},     {"ExitItem", "Ctrl+Q"},     {"NewGameItem", "Ctrl+N"},
        {"HowToPlayItem", "F1"},
    };
    const QList<QAction*> top = MainForm->MenuBar->actions();
    // This has to be an ASSERT: the loop below indexes four entries of both lists, and a shorter
    // menu bar would be read past its end.
    ASSERT_EQ(top.size(), 4);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(top[m]->text(), menus[m].menu);
        QStringList texts;
        // The texts are gathered in menu order with separators as "-", so the single comparison
        // after the loop covers order, grouping and missing or extra items together.
        for (QAction* item : top[m]->menu()->actions()) {
            texts << (item->isSeparator() ? "-" : item->text());
            const auto keys = shortcuts.find(item->objectName());
            EXPECT_EQ(item->shortcut().toString(),
                      keys == shortcuts.end() ? QString() : keys->second)
                << item->text().toStdString();
        }
        EXPECT_EQ(texts, menus[m].items) << menus[m].menu;
    }
    // The loop above sees a submenu only as its title, "&Game Graphics" under Options, so the
    // entries inside this one are compared separately.
    QStringList graphics;
    for (QAction* item : MainForm->GraphicsMenu->actions())
        graphics << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(graphics,
              QStringList({"Game &Skin", "Select &Deck", "Deck &Background", "-",
                           "Background &Color", "Background &Image", "-", "&Restore Defaults"}));
    for (QAction* item : MainForm->GraphicsMenu->actions())
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
    for (const char* disabled : {"HitItem", "HoldItem", "DoubleDownItem"})
        EXPECT_FALSE(Control<QAction>(disabled)->isEnabled()) << disabled;
    EXPECT_TRUE(MainForm->CheatItem->isCheckable());
    EXPECT_FALSE(MainForm->CheatItem->isChecked());

    // The dialogs: none is built before it is first asked for, then each is
    // set up as the player will see it.
    EXPECT_EQ(MainForm->BackColorDialog, nullptr);
    EXPECT_EQ(MainForm->PictureDialog, nullptr);
    EXPECT_EQ(MainForm->SkinDialog, nullptr);
    // findChildren searches the whole tree under the main window, so this also catches a dialog
    // that was built early but not yet put in its member, which the null checks alone would miss.
    EXPECT_TRUE(MainForm->findChildren<QFileDialog*>().isEmpty());
    EXPECT_TRUE(MainForm->findChildren<QColorDialog*>().isEmpty());
    QFileDialog* picture = MainForm->OpenPictureDialog();
    EXPECT_EQ(picture, MainForm->PictureDialog);
    EXPECT_EQ(picture->objectName(), "PictureDialog");
    EXPECT_EQ(picture->windowTitle(), "Open picture");
    EXPECT_EQ(picture->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(picture->nameFilters(), QStringList({"Pictures (*.bmp *.jpg *.jpeg)",
                                                   "Bitmaps (*.bmp)", "JPEG (*.jpg *.jpeg)"}));
    // The second call has to return the same dialog. Building a new one each time would lose what
    // a dialog keeps between openings, such as the colour that the colour dialog tests rely on.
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
    // Card back 4 and speed 5 are the values before start-up. With nothing stored, start-up turns
    // them into 1 and 1, so finding 4 and 5 here also shows that it has not run.
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardBack(), 4);
    EXPECT_EQ(MainForm->CardTable->CardSpeed(), 5);
}

// A screen that holds the window changes nothing; on a smaller one the window
// is shown at the largest table size that fits, the choice kept; on one too
// small even for that the window takes the screen's size and its panels,
// unchanged, scroll inside it, so the button row at the bottom can be
// brought into view and used.
TEST_F(MainFormTest, OnASmallScreenTheWindowFitsAndItsPanelsScroll) {
    OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
    // The screen is passed in as a rectangle, so the outcome does not depend on the display the
    // tests run on. 1024 by 768 holds 662 by 529, and the panel stays the central widget with no
    // scroll area around it.
    MainForm->FitToScreen(QRect(0, 0, 1024, 768));
    EXPECT_EQ(MainForm->ScrollArea, nullptr);
    EXPECT_EQ(MainForm->centralWidget(), MainForm->ClientPanel);
    EXPECT_EQ(MainForm->size(), QSize(662, 529));

    // 640 is narrower than 662, so the full size does not fit. At 75 per cent the window is 662 *
    // 0.75 = 496.5 by 529 * 0.75 = 396.75, which come out as 497 by 397 and fit. The chosen size
    // stays 100, so a reduction made for the screen is not taken for the player's choice.
    MainForm->FitToScreen(QRect(0, 0, 640, 480));
    EXPECT_EQ(MainForm->ScrollArea, nullptr);
    EXPECT_EQ(MainForm->ShownTableSize(), 75);
    EXPECT_EQ(MainForm->ChosenTableSize(), 100);
    EXPECT_EQ(MainForm->size(), QSize(497, 397));
    EXPECT_EQ(Stored(Settings::TableSize), "") << "nothing stored for a size the screen chose";

    // Even the 497 by 397 window is too large here, so the panel moves from being the central
    // widget into a scroll area that takes its place.
    MainForm->FitToScreen(QRect(0, 0, 400, 300));
    QScrollArea* scroll = MainForm->ScrollArea;
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(MainForm->centralWidget(), scroll);
    EXPECT_EQ(scroll->widget(), MainForm->ClientPanel);
    // The frame, what the window manager adds included, fills the screen.
    const QMargins frame = Platform::FrameMargins(MainForm);
    EXPECT_EQ(MainForm->size().grownBy(frame), QSize(400, 300));
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize());
    // The panel keeps the height it has in the 75 per cent window, 380 of the 397; the rest lies
    // outside the central widget. Only the view onto it shrinks.
    EXPECT_EQ(MainForm->ClientPanel->size(), QSize(497, 380)) << "the panels keep their size";
    // The answer has to be in place before show(): the player-name window can come up modally
    // during start-up, and unanswered it would keep StartupDone from being reached.
    TestSupport::OnNextModal([](QWidget* modal) {
        if (auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal))
            nameWindow->OkButton->click();
    });
    MainForm->show();
    ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
    QWidget* viewport = scroll->viewport();
    // Maps the control's top left corner into the viewport and asks for the whole rectangle to lie
    // inside, so a button that is only partly visible counts as not shown.
    const auto shown = [viewport](QWidget* control) {
        const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
        return viewport->rect().contains(place);
    };
    EXPECT_FALSE(shown(MainForm->DealBtn)) << "below the window's edge at first";
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(shown(MainForm->DealBtn)) << "scrolled into view";
    const int played = MainForm->Game().Session().GamesPlayed;
    QTest::mouseClick(MainForm->DealBtn, Qt::LeftButton);
    // A round can settle during the deal itself, which leaves Hold disabled. A higher count of
    // games played is then the sign that the click dealt, so either outcome ends the wait.
    EXPECT_TRUE(WaitFor([played] {
        return MainForm->HoldBtn->isEnabled() || MainForm->Game().Session().GamesPlayed > played;
    })) << "the Deal clicked dealt a round";
    CloseGame();
}

// An empty store is the reference for the other start-up tests: a stored value that cannot be used
// has to lead to the same look and speed as found here.
TEST_F(MainFormTest, FirstRunWithNothingStoredUsesTheDefaults) {
    StartGame();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->CardDeck()->DeckName(), "Standard");
    EXPECT_EQ(table->CardDeck()->CardBack(), 1);
    // These three parts are what the pixel check below packs into one TColor, red in the lowest
    // byte: 100 | 150 << 8 | 120 << 16.
    EXPECT_EQ(table->BackDrop()->StartR(), 100);
    EXPECT_EQ(table->BackDrop()->StartG(), 150);
    EXPECT_EQ(table->BackDrop()->StartB(), 120);
    EXPECT_TRUE(table->BackDrop()->Enabled());
    EXPECT_EQ(table->BackgroundPicture(), "None");
    EXPECT_EQ(table->CardSpeed(), 1);
    // The felt has the backdrop's colour, away from the deck.
    EXPECT_EQ(table->TableImage().PixelColor(5, 5), TColor(100 | 150 << 8 | 120 << 16));
    EXPECT_EQ(sounds, std::vector<std::string>{"ShuffleSound"});
    EXPECT_TRUE(MainForm->Game().Session().SoundOn);
    EXPECT_EQ(MainForm->SoundCombo->currentText(), "Sound On");
    EXPECT_EQ(MainForm->MessagePanel->text(), "Ready");
    EXPECT_EQ(MainForm->GamesPlayedPanel->text(), "Games Played: 0");
    EXPECT_EQ(MainForm->Game().Session().PlayerName, "Player");
    EXPECT_EQ(Stored("LastPlayer"), "Player");
    // The shuffled deck lies as a stack at its place.
    EXPECT_EQ(table->CardDeck()->CardsLeft(), 52);
    // The cards are counted from 1, so index 52 is the last card of a full deck and not one past
    // the end.
    EXPECT_TRUE(table->CardDeck()->Cards[52]->Drawn);
    EXPECT_EQ(table->CardDeck()->Cards[52]->X, 500);
    EXPECT_EQ(table->CardDeck()->Cards[52]->Y, 250);
    // Nothing is written but the player's name.
    EXPECT_EQ(Stored("Sound"), "");
    EXPECT_FALSE(Platform::FileExists(ScoreFile()));
}

TEST_F(MainFormTest, SoundStoredOffStaysQuietUntilSwitchedOn) {
    // The stored value is the index in the sound box, so "1" means Sound Off and "0" Sound On.
    // With nothing stored the sound is on.
    Store("Sound", "1");
    StartGame();
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(MainForm->Game().Session().SoundOn);
    EXPECT_EQ(MainForm->SoundCombo->currentText(), "Sound Off");
    MainForm->DealBtn->click();
    MainForm->BetArrows->UpButton->click();
    EXPECT_TRUE(sounds.empty());

    // The deal may already have settled the round, so Hold is clicked only while it is the
    // player's turn. Either way the round is over afterwards, which the Deal further down needs in
    // order to be available.
    if (MainForm->Round().Phase() == TBlackjackRound::phPlayerTurn)
        MainForm->HoldBtn->click();
    EXPECT_TRUE(sounds.empty());

    MainForm->SoundCombo->setCurrentIndex(0);
    EXPECT_TRUE(MainForm->Game().Session().SoundOn);
    EXPECT_EQ(Stored("Sound"), "0");
    MainForm->DealBtn->click();
    ASSERT_FALSE(sounds.empty());
    // Only the first sound is compared, because what follows the cards depends on how the shuffled
    // deck falls.
    EXPECT_EQ(sounds.front(), "CardSound");

    MainForm->SoundCombo->setCurrentIndex(1);
    EXPECT_EQ(Stored("Sound"), "1");
}

TEST_F(MainFormTest, BetArrowsMoveByFiveWithinTheCashAndAlwaysSound) {
    StartGame();
    sounds.clear();
    TBlackjackRound& round = MainForm->Round();
    // The round's fields are set directly and the window is not told, so the controls still show
    // the old figures until an arrow is clicked. With 12 in cash and a bet of 10, a step of five
    // up would make 15 and is cut to 12; a step down from there gives 7.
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

    // The edit still shows 7 at this point. If the arrows worked from the edit, the click would
    // give 2; a result of 0 shows that they take the bet from the round and stop at zero.
    round.Bet = 0;
    down->click();
    EXPECT_EQ(round.Bet, 0);
    EXPECT_EQ(MainForm->BetEdit->value(), 0);
    // Three clicks, three sounds: the last one sounded although the bet could not go any lower.
    EXPECT_EQ(sounds, std::vector<std::string>(3, "BetSound"));

    // During a round the arrows cannot be used.
    DealOpenRound();
    EXPECT_FALSE(MainForm->BetArrows->isEnabled());
    EXPECT_FALSE(MainForm->BetEdit->isEnabled());
    EXPECT_FALSE(MainForm->BetLabel->isEnabled());
}

TEST_F(MainFormTest, ColourChosenWhilePictureShownReplacesItAndComesBack) {
    TBitmap picture(40, 30);
    // A TColor holds blue, green and red from the high byte down, so 0x0000ff00 is pure green, and
    // the 0x0000ff expected further down is pure red.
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
    // Pure red is stored under its colour name, while a colour such as the restored default is
    // stored as a hex number. Start-up has to read both forms.
    EXPECT_EQ(Stored("BackColor"), "clRed");
    // The stored picture has to go when a colour is chosen. Otherwise the next start would find
    // both entries, and the restart at the end of this test could bring the picture back over the
    // colour.
    EXPECT_EQ(Stored("BackImage"), "");
    // The chosen colour shows at once, although the picture had switched the
    // backdrop off.
    EXPECT_TRUE(table->BackDrop()->Enabled());
    EXPECT_EQ(table->TableImage().PixelColor(5, 5), TColor(0x0000ff));
    // The dialog keeps the colour last chosen.
    EXPECT_EQ(MainForm->BackColorDialog->currentColor(), QColor(255, 0, 0));

    // The second start uses the store that the first one wrote, so it checks the saved choice and
    // not what was left in memory. The old windows have to be gone before new ones are opened.
    CloseGame();
    DeleteGameWindows();
    StartGame();
    // The table went with the deleted windows, so the pointer has to be fetched again before it is
    // used.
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
    // Qt looks up the user's folders in this file under XDG_CONFIG_HOME. A folder name other than
    // "Pictures" shows that the entry is followed and not a fixed English name.
    TestSupport::WriteFile((config + "/user-dirs.dirs").toStdString(),
                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Both variables have to stay set across both openings below, since the folder is looked up
    // again each time.
    const TestSupport::ScopedEnv homeEnv("HOME", home.path().toStdString());
    const TestSupport::ScopedEnv configEnv("XDG_CONFIG_HOME", config.toStdString());
    const auto openedIn = [this] {
        OpenGameWindows({.StoreFile = StoreFile(), .ProgramDir = programDir.path().toStdString()});
        // The skin dialog is built first because Qt's file dialogs can take over the folder
        // another one used last; the picture dialog must not. The windows are then deleted, since
        // a dialog once built is kept and would not look for the folder again.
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
        // Filled in by the handler through a reference and returned after the dialog has closed.
        // If no colour dialog came up it stays an invalid QColor, which equals none of the colours
        // expected below.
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
    // Red is accepted, then blue and green are picked but cancelled. Each later opening has to
    // start at red, although the dialog object is kept and had the cancelled colour set in it.
    EXPECT_EQ(openDialog(QColor(255, 0, 0), true), QColor(Qt::black));
    EXPECT_EQ(openDialog(QColor(0, 0, 255), false), QColor(255, 0, 0));
    EXPECT_EQ(openDialog(QColor(0, 255, 0), false), QColor(255, 0, 0));
    EXPECT_EQ(Stored("BackColor"), "clRed");
    EXPECT_EQ(MainForm->CardTable->BackDrop()->StartR(), 255);
}

TEST_F(MainFormTest, CancelledDialogsChangeAndStoreNothing) {
    StartGame();
    // Read after start-up, because start-up itself writes the player's name. From here on the
    // whole file has to stay the same, byte for byte, so an entry nobody thought to check would
    // show as well.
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
    // Exactly one report, naming the file. This is the answer to a skin the player has just
    // picked; a stored skin that does not load at start-up is passed over without any report, as
    // the next test shows.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("broken.skn"), std::string::npos) << errors.front();
    EXPECT_EQ(Stored("Skin"), "");
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    // The game goes on.
    MainForm->DealBtn->click();
    // The opening deal is four cards. The lower bound holds whether the round is still open or has
    // settled within the click.
    EXPECT_GE(MainForm->Round().RoundCards.size(), 4u);
}

TEST_F(MainFormTest, StoredValuesThatDoNotLoadCountAsNotStored) {
    // This file is not created, so the stored skin points at nothing. The other entries hold words
    // where a number or colour is expected, and each one has to fall back without holding up the
    // rest.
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
    EXPECT_TRUE(MainForm->Game().Session().SoundOn);
    EXPECT_EQ(sounds, std::vector<std::string>{"ShuffleSound"});
    EXPECT_EQ(MainForm->Game().Session().PlayerName, "Player");
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardsLeft(), 52);
    // What was stored stays.
    EXPECT_EQ(Stored("Skin"), broken);
    EXPECT_EQ(Stored("CSpeed"), "fast");
}

TEST_F(MainFormTest, StoredSettingsAreApplied) {
    Store("DeckBack", "3");
    Store("CSpeed", "12");
    // Written as blue, green, red from the left: 20, 40 and 80 in hex, so the red part of the
    // backdrop becomes 0x80 and the blue part 0x20.
    Store("BackColor", "$00204080");
    Store("LastPlayer", "Ann");
    StartGame();
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->CardDeck()->CardBack(), 3);
    EXPECT_EQ(table->CardSpeed(), 12);
    EXPECT_EQ(table->BackDrop()->StartR(), 0x80);
    EXPECT_EQ(table->BackDrop()->StartG(), 0x40);
    EXPECT_EQ(table->BackDrop()->StartB(), 0x20);
    EXPECT_EQ(MainForm->Game().Session().PlayerName, "Ann");
}

TEST_F(MainFormTest, StoredCardSpeedIsReadIntoTheCardSpeedWindowsRange) {
    const struct {
        const char* stored;
        // The range is 1 to 30. The largest 32-bit number is cut to 30, 0 and -5 are raised to 1,
        // text that is no number gives the default of 1, and 30 itself passes unchanged.
        int speed;
    } cases[] = {{"2147483647", 30}, {"0", 1}, {"-5", 1}, {"fast", 1}, {"30", 30}};
    for (const auto& c : cases) {
        Store("CSpeed", c.stored);
        StartGame();
        EXPECT_EQ(MainForm->CardTable->CardSpeed(), c.speed) << c.stored;
        // What is stored stays as it was.
        EXPECT_EQ(Stored("CSpeed"), c.stored);
        // Each case needs a fresh start-up, since the speed is read from the store at that point.
        // The store file stays, and the next case overwrites its entry.
        DeleteGameWindows();
    }
}

TEST_F(MainFormTest, StoreTroublesAreToldOnTheStatusLineOnce) {
    // One bad line among the settings: the rest still apply, and the first save
    // keeps the damaged file aside.
    const std::string damaged =
        "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\nDeckBack=3\nnot a setting\n";
    TestSupport::WriteFile(StoreFile(), damaged);
    // Storing the name Ann during start-up is the first save, and so the moment at which the
    // damaged file is put aside as .bad.
    StartGame("Ann");
    EXPECT_EQ(MainForm->CardTable->CardDeck()->CardBack(), 3);
    EXPECT_EQ(MainForm->MessagePanel->text(), "Bad settings: see .bad");
    // Read as binary and compared whole: the copy has to be the damaged text exactly, bad line
    // included, so that nothing the player wrote is lost.
    std::ifstream bad(StoreFile() + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), damaged);
    EXPECT_EQ(Stored("DeckBack"), "3");
    EXPECT_EQ(Stored("LastPlayer"), "Ann");

    // Saves the system refuses: said once, the setting stays on screen only.
    {
        // Files cannot grow beyond 16 bytes while this object lives, which is too little for the
        // settings. The block ends the limit before the checks that follow it.
        TestSupport::TFileSizeLimit full(16);
        // A marker text, set again before the second failing save. The first failure replaces it;
        // after the second it is still there, which shows that the message is not repeated.
        MainForm->MessagePanel->setText("Ready.");
        MainForm->SoundCombo->setCurrentIndex(1);
        EXPECT_EQ(MainForm->MessagePanel->text(), "Settings not saved");
        MainForm->MessagePanel->setText("Ready.");
        MainForm->SoundCombo->setCurrentIndex(0);
        EXPECT_EQ(MainForm->MessagePanel->text(), "Ready.");
    }
    // Neither save got through, so the file has no sound entry, while the session follows the last
    // choice made on screen.
    EXPECT_EQ(Stored("Sound"), "");
    EXPECT_TRUE(MainForm->Game().Session().SoundOn);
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
        playRound(); // the statistics, and the decision made in the round
        // The names add up in one line: the settings entry from before stays in front when the
        // round's two files fail after it.
        EXPECT_EQ(failed->text(), "Not saved: Settings.ini, Statistics.txt, Decisions.txt");
        EXPECT_TRUE(failed->isVisibleTo(MainForm));
        EXPECT_TRUE(failed->toolTip().contains(QString::fromStdString(Path("Statistics.txt"))));
    }
    // A Deal writes on the status line; the failed saves stay until saved.
    MainForm->DealBtn->click();
    EXPECT_NE(MainForm->MessagePanel->text(), "Settings not saved");
    // The deal ends either in an open round, with Hold available, or in one settled at once, with
    // Deal available again. Only the first needs a Hold to bring it to its end.
    ASSERT_TRUE(
        WaitFor([&] { return MainForm->HoldBtn->isEnabled() || MainForm->DealBtn->isEnabled(); }));
    if (MainForm->HoldBtn->isEnabled())
        MainForm->HoldBtn->click(); // the round settles, and its statistics are saved
    // With the limit gone, the settled round has written its own files and their names drop out.
    // No setting was saved in between, so Settings.ini stays until the next change of the sound
    // box stores it.
    EXPECT_EQ(failed->text(), "Not saved: Settings.ini");
    MainForm->SoundCombo->setCurrentIndex(0);
    EXPECT_TRUE(failed->isHidden());
    EXPECT_EQ(Stored("Sound"), "0");

    // Closing on a full disk: the hi-score list tells its own failure, the
    // statistics are tried once more and their loss is told.
    std::vector<std::string> scoreErrors;
    // The Hi Scores window gets its own list here, so that its failure can be told apart from the
    // messages the main window puts in errors.
    MainForm->HiScoresWindow->SetErrorReporter(
        [&](const std::string& m) { scoreErrors.push_back(m); });
    // This limit is not in a block of its own: it has to last through CloseGame, so that the last
    // attempt to save fails too.
    TestSupport::TFileSizeLimit full(16);
    playRound();
    EXPECT_EQ(failed->text(), "Not saved: Statistics.txt, Decisions.txt");
    ASSERT_TRUE(errors.empty());
    CloseGame();
    ASSERT_TRUE(WaitFor([&] { return !scoreErrors.empty(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(Path("Statistics.txt")), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(Path("Decisions.txt")), std::string::npos) << errors[0];
    // The score file's failure has already gone to scoreErrors, so naming it in this message as
    // well would tell the player twice.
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
    // Waits until the stored speed has gone from 9 to 1. The table itself still runs at 9 below:
    // the command resets the stored speed and leaves the running one alone.
    ASSERT_TRUE(WaitFor([&] { return Stored("CSpeed") == "1"; }));
    TCardTable* table = MainForm->CardTable;
    EXPECT_EQ(table->BackgroundPicture(), "None");
    EXPECT_EQ(table->BackDrop()->StartR(), 0);
    EXPECT_EQ(table->BackDrop()->StartG(), 128);
    EXPECT_EQ(table->BackDrop()->StartB(), 64);
    EXPECT_EQ(table->CardSpeed(), 9);
    EXPECT_EQ(MainForm->SkinData->SkinFile(), "MetalGreen.skn");
    EXPECT_EQ(Stored("Skin"), "");
    // Blue 0x40, green 0x80, red 0, the same 0, 128, 64 as on the backdrop. It is not the 100,
    // 150, 120 of a first run with an empty store.
    EXPECT_EQ(Stored("BackColor"), "$00408000");
    EXPECT_EQ(Stored("BackImage"), "");
    EXPECT_EQ(Stored("DeckBack"), "2");
    EXPECT_EQ(Stored("Sound"), "1");
    EXPECT_EQ(Stored("LastPlayer"), "Player");
}

// F1 is Help → How to Play: the window opens over the game, modal, and
// Escape closes it.
TEST_F(MainFormTest, F1ShowsHowToPlayAndEscapeClosesIt) {
    StartGame();
    EXPECT_EQ(MainForm->HowToPlayItem->shortcut(), QKeySequence(Qt::Key_F1));
    std::string seen;
    bool answered = false;
    TestSupport::OnNextModal([&](QWidget* modal) {
        seen = modal->objectName().toStdString();
        // The key goes to the widget that has the focus, as a real key press would, so the test
        // also fails if that widget keeps Escape from reaching the window.
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
        answered = true;
    });
    // A window's shortcuts work while it is the active window. Qt's offscreen
    // platform leaves the hidden player-name window active; a window manager
    // activates the main window once it has gone.
    QApplication::setActiveWindow(MainForm);
    ASSERT_EQ(QApplication::activeWindow(), MainForm);
    QTest::keyClick(MainForm, Qt::Key_F1);
    // The flag is set inside the handler, while the window may still be closing. Waiting for the
    // modal widget to go as well keeps the visibility check below from running too early.
    ASSERT_TRUE(WaitFor([&] { return answered && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(seen, "HowToPlayWindow");
    EXPECT_FALSE(MainForm->HowToPlayWindow->isVisible());
    EXPECT_TRUE(errors.empty());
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
        // The click has to come from inside the handler, since the modal window holds up the
        // command until it is closed. If no window appears, seen stays empty and the comparison
        // fails.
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
    // Starts at -1, a count no list can have, so the check after the window has closed also fails
    // when the handler did not run.
    int lines = -1;
    TriggerWithModal("HiScoresItem", [&lines](QWidget* modal) {
        auto* scores = qobject_cast<THiScoresWindow*>(modal);
        ASSERT_NE(scores, nullptr);
        lines = scores->ScoreListBox->topLevelItemCount();
        // Empty ranks: the rank number alone.
        for (int i = 0; i < lines; ++i)
            for (int column : {THiScoresWindow::NameColumn, THiScoresWindow::CashColumn})
                EXPECT_EQ(scores->ScoreListBox->topLevelItem(i)->text(column), "");
        // 0 means that no rank is marked. Ranks count from 1, and one is marked when a score has
        // just been entered.
        EXPECT_EQ(scores->MarkedRank(), 0);
        scores->OkButton->click();
    });
    EXPECT_EQ(lines, 5);
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);
    EXPECT_FALSE(Platform::FileExists(ScoreFile()));
}

TEST_F(MainFormTest, ClosingInTheMiddleOfARoundSubmitsTheCashBeforeIt) {
    StartGame("Mia");
    DealOpenRound();
    // Read while the round is open. The bet is not taken off the cash at the deal, so this is
    // still the cash from before the round, and the amount that has to reach the list.
    const int cash = MainForm->Round().Cash;
    ASSERT_EQ(MainForm->CashLabel->text().toInt(), cash);

    CloseGame();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(MainForm->Game().SettingsStore, nullptr);
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);
    const std::string scores = ReadText(ScoreFile());
    // Score and name are searched for as one piece, so they have to stand together under the same
    // rank and not merely both occur in the file.
    EXPECT_NE(scores.find("Score=" + std::to_string(cash) + "\r\nName=Mia\r\n"), std::string::npos)
        << scores;
    EXPECT_EQ(Stored("LastPlayer"), "Mia");
    // A second close goes straight through.
    MainForm->close();
    // An unchanged file shows that the second close did not enter Mia's cash again.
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
    // The Hi Scores window object exists from the start, but its widgets are built only when
    // needed. That they are still unbuilt shows that the score was entered without the window.
    EXPECT_FALSE(MainForm->HiScoresWindow->WidgetsBuilt()) << "the Hi Scores window was shown";
    EXPECT_FALSE(MainForm->Game().Session().SubmitScore);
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
    // Set up before the command, because the shut-down shows the Hi Scores window modally and goes
    // on only after its OK.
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
    // The figures are compared with the round's own totals. An empty label would read as 0, which
    // no open round with cards on the table can have.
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
    // The casts give the list one common element type, which the loop needs when the buttons are
    // of different classes.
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
    EXPECT_EQ(MainForm->GamesPlayedPanel->text(),
              QString("Games Played: %1").arg(MainForm->Game().Session().GamesPlayed));
    // At least one, not exactly one: rounds that settled at the deal may have been played before
    // an open one came up.
    EXPECT_GE(MainForm->Game().Session().GamesPlayed, 1);
}
} // namespace
