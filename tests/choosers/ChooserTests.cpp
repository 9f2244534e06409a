// The card-back and deck choosers: what their windows show, what a click, "Ok"
// or a key changes on the game's deck, and the errors of decks that cannot load.

#include "tests/cards/CardsetFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardDeck.h"
#include "cards/CardsetSearch.h"
#include "choosers/CardBackForm.h"
#include "choosers/CardDeckForm.h"
#include "choosers/ChooserSupport.h"
#include "choosers/DeckChoosers.h"
#include "choosers/DeckPathForm.h"
#include "effects/AnimationEffect.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "table/CardTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Opaque silver, with the alpha byte set to ff so that it compares equal to whole pixels read from
// a grabbed window or a table image.
constexpr std::uint32_t SilverPixel = 0xffc0c0c0u;

// Runs action once on the next modal window of type W.
template <typename W> void OnModalOf(std::function<void(W*)> action) {
    // Call this before the code that opens the window. That code blocks in the window's own event
    // loop, and it is this loop that fires the timer. The timer polls every 5 ms until the active
    // modal window is a W.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before action runs: action may wait or open another window, which turns the
            // event loop again, and a timer still running would then start action a second time.
            timer->stop();
            timer->deleteLater();
            action(window);
        }
    });
    timer->start();
}

// Sets only the card size and the number of backs; the other fields of DeckShape keep their
// defaults.
DeckShape Shape(int width, int height, int backs) {
    DeckShape shape;
    shape.width = width;
    shape.height = height;
    shape.backs = backs;
    return shape;
}

} // namespace

class ChooserTest : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        // The asker is set outside the fixture and outlives a test, so TearDown puts an empty one
        // back.
        SetCardsetsDirAsker(AskCardsetsDirInWindow);
        cardsets = Dir("work/Cardsets");
        // No test may hang on a window nobody answers.
        watchdog_.setSingleShot(true);
        // One 20-second limit for the whole test, since the timer starts once in SetUp. It is
        // longer than the 5-second waits for a table to appear, so a single wait that fails ends
        // before the watchdog steps in.
        watchdog_.setInterval(20000);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a window was left open";
            // Goes over the top-level windows rather than just the active one, because a message
            // box can be open above a chooser. done(0) ends each dialog's modal loop as rejected,
            // which lets the blocked test go on to its checks.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                    dialog->done(0);
        });
        watchdog_.start();
    }
    void TearDown() override {
        watchdog_.stop();
        SetCardsetsDirAsker({});
        CardsetTest::TearDown();
    }

    // What the card-back window showed.
    struct BackWindow {
        QSize table, window;
        QPoint tableAt;
        std::vector<QRgb> margins;        // the window's pixels around the table
        // Filled row by row from the left, three to a row, so back n is at index n - 1. With rows
        // = 2 it holds six entries.
        std::vector<std::uint32_t> cells; // the middle of each of the nine places
        bool animated = false;
    };
    // Runs ChooseCardBack, records the window and clicks the back at (column,
    // row), or closes the window when column is negative.
    BackWindow ChooseBack(TCardDeck& deck, int column, int row, int rows = 3) {
        BackWindow seen;
        // Column and row count from 0, so the back clicked is row * 3 + column + 1: (0, 1) is back
        // 4 and (2, 2) is back 9. rows only sets how many rows are sampled. Capturing locals by
        // reference works because the action runs while ChooseCardBack below is still blocked.
        OnModalOf<TCardBackForm>([&, column, row, rows](TCardBackForm* form) {
            auto* table = form->findChild<TCardTable*>("CardTable");
            auto* effect = form->findChild<TAnimationEffect*>("Animation");
            seen.animated = effect && effect->EffectType() == etSpin && effect->AnimateOnShow() &&
                            effect->AnimateOnHide();
            // Without a table there is nothing to measure, but the window must still be closed or
            // ChooseCardBack would not return. The fields left empty then fail the caller's
            // checks.
            if (!table) {
                form->close();
                return;
            }
            seen.table = table->size();
            seen.window = form->size();
            seen.tableAt = table->pos();
            const QImage shot = form->grab().toImage();
            // Top left, bottom right, bottom left, top right, each 2 pixels in from the corner and
            // so inside the 5-pixel margin.
            for (const QPoint& p : {QPoint(2, 2), QPoint(shot.width() - 3, shot.height() - 3),
                                    QPoint(2, shot.height() - 3), QPoint(shot.width() - 3, 2)})
                seen.margins.push_back(shot.pixel(p));
            // The card size comes from the deck of the window's own table, not from the game's
            // deck passed in.
            const TCardDeck& own = *table->CardDeck();
            const int w = own.CardWidth, h = own.CardHeight;
            // Cards start 8 pixels in from the table's left and top and touch each other. With
            // cards of 4 x 5, the middle of column 0, row 1 is x = 8 + 0 + 2 = 10, y = 8 + 5 + 2 =
            // 15.
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < 3; ++c)
                    seen.cells.push_back(
                        table->TableImage().Pixel(8 + c * w + w / 2, 8 + r * h + h / 2));
            // A negative column skips both the wait and the click. Otherwise the click waits for
            // the table to be on screen, so that it meets the table as a player would.
            if (column >= 0 && QTest::qWaitFor([table] { return table->isVisible(); }, 5000))
                QTest::mouseClick(table, Qt::LeftButton, {},
                                  QPoint(8 + column * w + w / 2, 8 + row * h + h / 2));
            // A click that took a back has closed the window already; this closes it when there
            // was no click or the click did nothing, so that the modal loop ends either way.
            if (form->isVisible())
                form->close();
        });
        ChooseCardBack(deck);
        return seen;
    }

    std::string cardsets;
    QTimer watchdog_;
};

TEST_F(ChooserTest, FourBacksLieInTwoRowsOfThreeAndAClickTakesTheBack) {
    MakeDeck(cardsets, "Standard", Shape(4, 5, 4));
    TCardDeck deck;
    const BackWindow seen = ChooseBack(deck, 0, 1, 2);
    // Two rows for four backs: 3 * 4 + 10 = 22 wide and 2 * 5 + 24 = 34 high. The window adds 10
    // each way, which is the 5-pixel margin on both sides.
    EXPECT_EQ(seen.table, QSize(3 * 4 + 10, 2 * 5 + 24));
    // The table lies in the client area with an even margin all round, on silver.
    EXPECT_EQ(seen.window, QSize(3 * 4 + 20, 2 * 5 + 34));
    EXPECT_EQ(seen.tableAt, QPoint(5, 5));
    EXPECT_EQ(seen.margins, std::vector<QRgb>(4, SilverPixel));
    // Four backs leave the last two places of the second row empty, and there the table's silver
    // shows.
    EXPECT_EQ(seen.cells, (std::vector<std::uint32_t>{BackPixel(1), BackPixel(2), BackPixel(3),
                                                      BackPixel(4), SilverPixel, SilverPixel}));
    EXPECT_TRUE(seen.animated);
    EXPECT_EQ(deck.CardBack(), 4);
    // The picture is checked as well as the number: the game's deck must have loaded the new back,
    // not just noted it.
    EXPECT_EQ(deck.BackImage.Pixel(1, 1), BackPixel(4));
}

TEST_F(ChooserTest, ClickOnTheBackInUseReloadsNothing) {
    MakeDeck(cardsets, "Standard", Shape(4, 5, 4));
    TCardDeck deck;
    // Loads back 2 from the file as MakeDeck wrote it, before the action below overwrites that
    // file.
    deck.SetCardBack(2);
    // The file changes once the window has laid its backs out; the game's deck
    // must not read it again.
    OnModalOf<TCardBackForm>([&](TCardBackForm* form) {
        TBitmap other(4, 5);
        other.Fill(0x123456);
        other.SaveToFile(cardsets + "/Standard/Back2.bmp");
        auto* table = form->findChild<TCardTable*>("CardTable");
        // The point (14, 10) lies in column 1 of the first row, which is back 2, the one in use.
        // The right button is used here, where ChooseBack uses the left.
        if (table && QTest::qWaitFor([table] { return table->isVisible(); }, 5000))
            QTest::mouseClick(table, Qt::RightButton, {}, QPoint(8 + 4 + 2, 10));
        if (form->isVisible())
            form->close();
    });
    ChooseCardBack(deck);
    EXPECT_EQ(deck.CardBack(), 2);
    // Had the click read the file again, this pixel would have the colour written over Back2.bmp.
    EXPECT_EQ(deck.BackImage.Pixel(1, 1), BackPixel(2));
}

TEST_F(ChooserTest, NineBacksFillThreeRowsAndATenthIsNeverShown) {
    MakeDeck(cardsets, "Standard", Shape(4, 5, 10));
    TCardDeck deck;
    // Samples all three rows and clicks the last place, (2, 2), which is back 2 * 3 + 2 + 1 = 9.
    // The deck has ten backs, yet the table keeps the height of three rows.
    const BackWindow seen = ChooseBack(deck, 2, 2);
    EXPECT_EQ(seen.table, QSize(22, 3 * 5 + 24));
    std::vector<std::uint32_t> nine;
    for (int n = 1; n <= 9; ++n)
        nine.push_back(BackPixel(n));
    EXPECT_EQ(seen.cells, nine);
    EXPECT_EQ(deck.CardBack(), 9);
}

TEST_F(ChooserTest, FullSizeCardsWithFiveBacksAndAWindowClosedWithoutAClick) {
    MakeDeck(cardsets, "Standard", Shape(71, 96, 5));
    TCardDeck deck;
    deck.SetCardBack(3);
    const BackWindow seen = ChooseBack(deck, -1, -1, 2);
    EXPECT_EQ(seen.table, QSize(223, 216));
    EXPECT_EQ(seen.window, QSize(233, 226));
    // Index 4 is row 1, column 1, the fifth and last back.
    EXPECT_EQ(seen.cells[4], BackPixel(5));
    // Closed by the window system: the back stays.
    EXPECT_EQ(deck.CardBack(), 3);
}

// From the keyboard: the frame starts on the back in use, the arrows move it
// (Up and Down by a row, never off the backs), Enter or Space take the framed
// back and Escape leaves the back in use.
TEST_F(ChooserTest, KeysMoveTheFrameOverTheBacksAndTakeOneOrLeaveTheBackInUse) {
    MakeDeck(cardsets, "Standard", Shape(4, 5, 5));
    // With five backs the second row holds only 4 and 5. In the third case Down and Right leave
    // the frame on 5, as there is no back 8 or 6; Left moves it to 4, Up to 1, and the second Up
    // changes nothing. In the fourth, Up goes from 4 to 1, Left stays there, End jumps to 5, and
    // Escape still leaves back 4 in use.
    const struct {
        int inUse;
        std::vector<Qt::Key> keys;
        int framed; // where the frame is before the last key
        int chosen;
    } cases[] = {
        {2, {Qt::Key_Right, Qt::Key_Return}, 3, 3},
        {1, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space}, 5, 5},
        {5,
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter},
         1,
         1},
        {4, {Qt::Key_Up, Qt::Key_Left, Qt::Key_End, Qt::Key_Escape}, 5, 4},
        {3, {Qt::Key_Home, Qt::Key_Left, Qt::Key_Escape}, 1, 3},
    };
    for (const auto& c : cases) {
        TCardDeck deck;
        deck.SetCardBack(c.inUse);
        int startedOn = 0, framedLast = 0;
        QRect frameAt;
        OnModalOf<TCardBackForm>([&](TCardBackForm* form) {
            startedOn = form->FramedBack();
            // Sends all keys but the last. The last one closes the window, so the frame has to be
            // read before it.
            for (size_t k = 0; k + 1 < c.keys.size(); ++k)
                QTest::keyClick(form, c.keys[k]);
            framedLast = form->FramedBack();
            // If no frame is found, frameAt stays an empty rectangle and the check on its place
            // fails.
            if (auto* frame = form->findChild<QWidget*>("BackFrame"))
                frameAt = frame->geometry();
            QTest::keyClick(form, c.keys.back());
            if (form->isVisible())
                form->close();
        });
        ChooseCardBack(deck);
        EXPECT_EQ(startedOn, c.inUse) << c.chosen;
        EXPECT_EQ(framedLast, c.framed) << c.chosen;
        // The frame lies around the framed card.
        const int index = c.framed - 1;
        // For back 5 the index is 4, so column 1 and row 1, and the card lies at (8 + 4, 8 + 5) =
        // (12, 13). The frame may be larger than the card but must enclose it.
        EXPECT_TRUE(frameAt.contains(QRect(8 + index % 3 * 4, 8 + index / 3 * 5, 4, 5)))
            << frameAt.x() << "," << frameAt.y();
        EXPECT_EQ(deck.CardBack(), c.chosen) << c.inUse;
    }
}

TEST_F(ChooserTest, DeckFoldersAreListedAlphabeticallyWithoutDotNames) {
    // Created out of order and in mixed case. The expected list ignores case, and puts "ABC"
    // before "abc" where only case differs; both can exist only on a file system that tells case
    // apart.
    for (const char* name : {"beta", "Alpha", "gamma", ".hidden", "Zeta", "abc", "ABC"})
        Dir(std::string("list/") + name);
    // A plain file beside the folders must not be listed.
    TestSupport::WriteFile(Dir("list") + "/file.txt", "x");
    EXPECT_EQ(TCardDeckForm::ListDeckFolders(Dir("list")),
              (QStringList{"ABC", "abc", "Alpha", "beta", "gamma", "Zeta"}));
}

TEST_F(ChooserTest, DeckWindowSelectsTheDeckRegardlessOfCaseAndPreviewsItsSpades) {
    MakeDeck(cardsets, "Standard");
    MakeDeck(cardsets, "Other", Shape(6, 7, 3));
    // A dot folder among the decks; the count of two below shows that it is left out.
    Dir("work/Cardsets/.cache");
    {
        TCardDeckForm form(cardsets, "standard");
        ASSERT_EQ(form.DeckList->count(), 2);
        EXPECT_EQ(form.DeckList->item(0)->text(), "Other");
        EXPECT_EQ(form.SelectedDeck(), "Standard");
        EXPECT_EQ(form.windowTitle(), "Select a card deck");
        TCardTable* preview = form.PreviewTable();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->geometry(), QRect(300, 0, 2 * 4 + 10, 5 + 24));
        EXPECT_EQ(form.size(), QSize(2 * 4 + 10 + 320, 244));
        // Its size is that of what it shows: nothing would fill a larger one.
        EXPECT_EQ(form.minimumSize(), form.size());
        EXPECT_EQ(form.maximumSize(), form.size());
        // The preview lays two cards side by side: the six of spades is sampled at x = 8 + 2 = 10
        // and the king, one card width further on, at x = 14.
        EXPECT_EQ(preview->TableImage().Pixel(8 + 2, 10), FacePixel(csSpade, cvSix));
        EXPECT_EQ(preview->TableImage().Pixel(4 + 8 + 2, 10), FacePixel(csSpade, cvKing));
        // Another deck in the list shows its own cards.
        form.DeckList->setCurrentRow(0);
        EXPECT_EQ(preview->CardDeck()->DeckName(), "Other");
        EXPECT_EQ(preview->geometry(), QRect(300, 0, 2 * 6 + 10, 7 + 24));
        EXPECT_EQ(form.minimumSize(), QSize(2 * 6 + 10 + 320, 244));
        EXPECT_EQ(form.maximumSize(), QSize(2 * 6 + 10 + 320, 244));
        EXPECT_EQ(preview->TableImage().Pixel(6 + 8 + 3, 11), FacePixel(csSpade, cvKing));
    }
    // A name that matches no folder selects nothing, rather than falling back to the first deck.
    TCardDeckForm none(cardsets, "Missing");
    EXPECT_EQ(none.SelectedDeck(), "");
}

TEST_F(ChooserTest, OkEnterOrSpaceSwitchTheGamesDeckAndEscapeKeepsIt) {
    MakeDeck(cardsets, "Standard");
    MakeDeck(cardsets, "Other", Shape(6, 7, 3));
    TCardDeck deck;
    deck.SetCardBack(3);

    OnModalOf<TCardDeckForm>([](TCardDeckForm* form) {
        QListWidget* list = form->DeckList;
        QListWidgetItem* other = list->item(0);
        // Sent to the viewport, because visualItemRect gives the item's place in the viewport's
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(other).center());
        QTest::mouseClick(form->OkButton, Qt::LeftButton);
        if (form->isVisible())
            form->close();
    });
    ChooseDeck(deck);
    EXPECT_EQ(deck.DeckName(), "Other");
    // "Other" has three backs too, so back 3 would have been possible: a switch of deck starts
    // again at back 1.
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(deck.CardWidth, 6);

    OnModalOf<TCardDeckForm>([](TCardDeckForm* form) {
        form->DeckList->setCurrentRow(1);
        QTest::keyClick(form->DeckList, Qt::Key_Return);
        if (form->isVisible())
            form->close();
    });
    ChooseDeck(deck);
    EXPECT_EQ(deck.DeckName(), "Standard");
    EXPECT_EQ(deck.CardWidth, 4);

    // The arrows move through the list; Space takes the deck as Enter does.
    OnModalOf<TCardDeckForm>([](TCardDeckForm* form) {
        // The list has the focus from the start, so the player's first arrow key reaches it
        // without a click or Tab.
        EXPECT_EQ(form->focusWidget(), form->DeckList);
        QTest::keyClick(form->DeckList, Qt::Key_Up);
        QTest::keyClick(form->DeckList, Qt::Key_Space);
        if (form->isVisible())
            form->close();
    });
    ChooseDeck(deck);
    EXPECT_EQ(deck.DeckName(), "Other");

    // Escape leaves the window and the deck in use, whatever the list shows.
    OnModalOf<TCardDeckForm>([](TCardDeckForm* form) {
        QTest::keyClick(form->DeckList, Qt::Key_Down);
        // Shows that the selection did move, so that the deck kept below is due to Escape and not
        // to a key that was ignored.
        EXPECT_EQ(form->SelectedDeck(), "Standard");
        QTest::keyClick(form->DeckList, Qt::Key_Escape);
        if (form->isVisible())
            form->close();
    });
    ChooseDeck(deck);
    EXPECT_EQ(deck.DeckName(), "Other");
    EXPECT_EQ(deck.CardWidth, 6);
}

TEST_F(ChooserTest, FoldersWithoutPicturesAreListedButFailWithTheCardSetErrors) {
    MakeDeck(cardsets, "Standard");
    Dir("work/Cardsets/Empty");
    DeckShape broken;
    // A single missing face is enough to make the whole deck fail.
    broken.leaveOut = {"07d.bmp"};
    MakeDeck(cardsets, "Broken", broken);
    TCardDeck deck;
    const struct {
        const char* folder;
        std::string message;
    } cases[] = {
        {"Empty", "No CardBacks Found."},
        {"Broken", "Cannot open file " + cardsets + "/Broken/07d.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        QString shown;
        bool stayedOpen = false;
        // The two watchers nest. Selecting the folder opens the message box from within
        // setCurrentItem, whose event loop fires the inner watcher, so the box is read and closed
        // before setCurrentItem returns. The inner one must therefore be set up before the
        // selection.
        OnModalOf<TCardDeckForm>([&](TCardDeckForm* form) {
            // The preview's error is shown at once and the window stays.
            OnModalOf<QMessageBox>([&](QMessageBox* box) {
                shown = box->text();
                box->close();
            });
            const auto items = form->DeckList->findItems(c.folder, Qt::MatchExactly);
            if (!items.isEmpty())
                form->DeckList->setCurrentItem(items.first());
            stayedOpen = form->isVisible();
            // "Ok" on the deck that failed its preview closes the window, and the same error then
            // comes out of ChooseDeck as an exception.
            QTest::mouseClick(form->OkButton, Qt::LeftButton);
            if (form->isVisible())
                form->close();
        });
        try {
            ChooseDeck(deck);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(shown.toStdString(), c.message);
        EXPECT_TRUE(stayedOpen);
        // The failed load must leave the game's deck whole, both its name and its card size; the
        // second case also relies on this.
        EXPECT_EQ(deck.DeckName(), "Standard");
        EXPECT_EQ(deck.CardWidth, 4);
    }
}

TEST_F(ChooserTest, CardsetDirectoryNotNamedCardsetsIsSearchedForAgainFromItsParent) {
    const std::string mine = Dir("elsewhere/MyCards");
    MakeDeck(mine, "Standard");
    TestSupport::WriteFile(work + "/Config.txt", mine + "\n");
    TCardDeck deck;
    // The rest of the test means something only if the deck took its folder from Config.txt, so it
    // stops here if not.
    ASSERT_EQ(deck.CardsetsDir, mine);
    // From its parent the chooser's table finds nothing and asks; Cancel fails
    // the chooser and leaves the back and the working directory as they were.
    AnswerPathWindow("", "Button2");
    EXPECT_THROW(ChooseCardBack(deck), ECardTableError);
    // Asked once, and not again after Cancel.
    EXPECT_EQ(modalsSeen, 1);
    EXPECT_EQ(deck.CardBack(), 1);
    EXPECT_EQ(Platform::GetCurrentDir(), work);
}

TEST(CardsetsParent, CutsBeforeTheLastSeparator) {
    // The root is its own parent, and "/Cardsets" keeps its slash instead of becoming empty. A
    // name without a separator gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"/games/vq/Cardsets", "/games/vq"},
        // A trailing separator goes, and only that one.
        {"/games/vq/Cardsets/", "/games/vq/Cardsets"},
        {"/games/vq/Cardsets//", "/games/vq/Cardsets/"},
        {"/Cardsets", "/"},
        {"/", "/"},
        {"Cardsets", ""},
        {"cards/Cardsets", "cards"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardsetsParent(c.first), c.second) << c.first;
}
