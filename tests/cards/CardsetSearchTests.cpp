// Finding the card-set directory: the current directory, "Config.txt", the
// search path and the deck-path window.

#include "cards/CardDeck.h"
#include "cards/CardsetSearch.h"
#include "choosers/DeckPathForm.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "tests/cards/CardsetFixture.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Lays out card-set folders, a Config.txt and a search path, then builds a TCardDeck, whose
// constructor carries out the search. CardsetsDir tells which place won, an ECardTableError that
// none did, and modalsSeen whether the player was asked. The window is modal and opens inside the
// constructor, so its answer has to be prepared before the deck is built. A Config.txt that can be
// read but names no usable directory leads to the window and not on to the search path.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares the whole message. An exception of another type is not caught here and fails the
// calling test.
void ExpectNotFound(const std::function<void()>& create) {
    try {
        create();
        ADD_FAILURE() << "a deck was created";
    } catch (const ECardTableError& e) {
        EXPECT_STREQ(e.what(), "Cardsets directory not found.");
    }
}

// The game's asker: the deck-path window, which the tests answer.
class CardsetSearch : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        SetCardsetsDirAsker(AskCardsetsDirInWindow);
    }
    void TearDown() override {
        // The asker is set outside the fixture and would outlast it; an empty one keeps a later
        // test from opening the window.
        SetCardsetsDirAsker({});
        CardsetTest::TearDown();
    }
};

TEST_F(CardsetSearch, CurrentDirectoryBeatsConfigTxt) {
    // Both directories hold a loadable Standard deck, so nothing but the order of the search
    // decides between them.
    MakeDeck(work + "/Cardsets", "Standard");
    const std::string other = Dir("other/Cardsets");
    MakeDeck(other, "Standard");
    TestSupport::WriteFile(work + "/Config.txt", other + "\n");
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, work + "/Cardsets");
    EXPECT_EQ(deck.DeckName(), "Standard");
    EXPECT_EQ(modalsSeen, 0);
}

TEST_F(CardsetSearch, ConfigTxtFirstLineIsUsedVerbatim) {
    const std::string dir = Dir("elsewhere/My Cards");
    MakeDeck(dir, "Standard");
    TestSupport::WriteFile(work + "/Config.txt", dir + "\nignored second line\n");
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, dir);

    // A trailing blank is part of the name: that directory does not exist.
    TestSupport::WriteFile(work + "/Config.txt", dir + " \n");
    // Button2 cancels. The window appears because Config.txt is there but its line, blank
    // included, names no directory.
    AnswerPathWindow("", "Button2");
    ExpectNotFound([] { TCardDeck deck; });
    EXPECT_EQ(modalsSeen, 1);
}

TEST_F(CardsetSearch, BadConfigTxtAsksThePlayerInsteadOfTheSearchPath) {
    const std::string bin = Dir("bin");
    // This deck would be found if the search went on to the path, so the window appearing shows
    // that it did not.
    MakeDeck(bin + "/Cardsets", "Standard");
    SetSearchPath(bin);
    // Two ways to be bad: a file without any line, and a line naming a directory that exists but
    // holds no Standard deck.
    for (const std::string& content : {std::string(), Dir("nodeck") + "\n"}) {
        TestSupport::WriteFile(work + "/Config.txt", content);
        modalsSeen = 0;
        AnswerPathWindow("", "Button2");
        ExpectNotFound([] { TCardDeck deck; });
        EXPECT_EQ(modalsSeen, 1) << "Config.txt: " << content;
    }
}

// The bytes this process has read from files so far.
long long BytesRead() {
    // Linux lists its counters here as pairs of a key and a number. The one called rchar counts
    // what read calls returned, even where the data came from memory and not from the disk.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    // Reached when the file is missing or lacks the key; the caller stops the test on a negative
    // value.
    return -1;
}

TEST_F(CardsetSearch, AConfigTxtLineWithANulOrLongerThanAPathNamesNoDirectory) {
    const std::string dir = Dir("cards");
    MakeDeck(dir, "Standard");
    // The same directory written with 1000 characters, and with one more.
    std::string longest = dir;
    // Each "/." adds two characters without changing the directory. A path of 41 characters gets
    // to 999 this way, and the extra slash inserted below makes it 1000; one of 40 characters
    // arrives at 1000 directly.
    while (longest.size() + 2 <= 1000)
        longest += "/.";
    if (longest.size() < 1000)
        longest.insert(dir.size(), "/");
    ASSERT_EQ(longest.size(), 1000u);
    // The second line has 1001 characters and still means the same directory, so only its length
    // can rule it out. In the last one a reader that stopped at the NUL would see the valid
    // directory and wrongly accept it.
    const struct {
        std::string line;
        bool found;
    } cases[] = {
        {longest, true},
        {longest.substr(0, dir.size()) + "/" + longest.substr(dir.size()), false},
        {std::string("/\0", 2) + dir, false}, // the system would look at "/" only
        {dir + std::string("\0", 1), false},
    };
    for (const auto& c : cases) {
        TestSupport::WriteFile(work + "/Config.txt", c.line + "\n");
        modalsSeen = 0;
        if (c.found) {
            TCardDeck deck;
            EXPECT_EQ(deck.CardsetsDir, c.line);
            EXPECT_EQ(modalsSeen, 0);
        } else {
            AnswerPathWindow("", "Button2");
            ExpectNotFound([] { TCardDeck deck; });
            EXPECT_EQ(modalsSeen, 1) << c.line.size() << " characters";
        }
    }
}

TEST_F(CardsetSearch, OnlyAsMuchOfConfigTxtIsReadAsAPathCanTake) {
    // One line of 600 MB (a sparse file of NULs, which costs no disk).
    TestSupport::WriteFile(work + "/Config.txt", "");
    // Growing the file with truncate leaves a hole that reads as NULs, so the line never ends in a
    // newline.
    ASSERT_EQ(::truncate((work + "/Config.txt").c_str(), 600LL * 1024 * 1024), 0);
    const long long before = BytesRead();
    ASSERT_GE(before, 0) << "no /proc/self/io";
    AnswerPathWindow("", "Button2");
    ExpectNotFound([] { TCardDeck deck; });
    EXPECT_EQ(modalsSeen, 1);
    // The difference takes in whatever the process read meanwhile, the window included. One
    // megabyte leaves room for that and is still far below the 600 of the file.
    EXPECT_LT(BytesRead() - before, 1024 * 1024);
}

TEST_F(CardsetSearch, AConfigTxtThatIsNoFileIsNotThereAndNeverWaitedFor) {
    const std::string bin = Dir("bin");
    MakeDeck(bin + "/Cardsets", "Standard");
    SetSearchPath(bin);
    // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
    // here. The watchdog is started before the deck so that such a wait cannot hang the test run.
    TestSupport::MakeFifo(work + "/Config.txt");
    TestSupport::TWatchdog watchdog("the card-set search", 10);
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, bin + "/Cardsets");
    EXPECT_EQ(modalsSeen, 0);
}

TEST_F(CardsetSearch, SearchPathEntriesAreTriedInOrder) {
    const std::string games = Dir("Games"); // holds a Standard folder, but no Cardsets
    MakeDeck(games, "Standard");
    const std::string first = Dir("first"), second = Dir("second");
    MakeDeck(first + "/Cardsets", "Standard");
    MakeDeck(second + "/Cardsets", "Standard");
    // Empty entries, a missing directory and one without Cardsets come before the match. "second"
    // wins although "first" is valid too, and its trailing slash must not be doubled in the
    // result.
    SetSearchPath(":/nonexistent::" + games + ":" + second + "/:" + first);
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, second + "/Cardsets");
    EXPECT_EQ(modalsSeen, 0);
}

TEST_F(CardsetSearch, OverlongSearchPathIsNotSearched) {
    const std::string bin = Dir("bin");
    MakeDeck(bin + "/Cardsets", "Standard");
    // 999 characters fit the buffer with the terminator, 1000 do not.
    std::string fits = bin + ":";
    // Fills up to 998 characters and leaves one for the slash: if bin and its colon take 41, 957
    // times "x" are added.
    fits += std::string(999 - fits.size() - 1, 'x');
    fits += "/";
    ASSERT_EQ(fits.size(), 999u);
    SetSearchPath(fits);
    TCardDeck found;
    EXPECT_EQ(found.CardsetsDir, bin + "/Cardsets");

    // The valid directory still stands at the front, so it would be found if the text were merely
    // cut short. The whole search path is dropped instead.
    SetSearchPath(fits + "y");
    AnswerPathWindow("", "Button2");
    ExpectNotFound([] { TCardDeck deck; });
    EXPECT_EQ(modalsSeen, 1);
}

TEST_F(CardsetSearch, TypedPathIsTakenAndRememberedOnOk) {
    const std::string dir = Dir("typed/Cardsets");
    MakeDeck(dir, "Standard");
    QString title, prompt;
    // Runs while the constructor of the deck below waits for the window, so the strings captured
    // by reference are filled once that line is done.
    OnModal([&](QWidget* window) {
        title = window->windowTitle();
        prompt = window->findChild<QLabel*>("Label1")->text();
        // Its size, wider where the prompt's text needs it (nothing cut off).
        EXPECT_EQ(window->height(), 175);
        EXPECT_GE(window->width(), 340);
        const auto* label = window->findChild<QLabel*>("Label1");
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width());
        EXPECT_LE(label->geometry().right(), window->width());
        QTest::keyClicks(window->findChild<QLineEdit*>("Edit1"), QString::fromLocal8Bit(dir));
        QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    TCardDeck deck;
    EXPECT_EQ(modalsSeen, 1);
    EXPECT_EQ(title, "CardTable Configuration.");
    EXPECT_EQ(prompt, "Enter the path of the Cardsets directory:");
    EXPECT_EQ(deck.CardsetsDir, dir);
    EXPECT_EQ(ReadAll(work + "/Config.txt"), dir + "\n");

    // The next deck finds it through Config.txt without asking.
    modalsSeen = 0;
    TCardDeck next;
    EXPECT_EQ(next.CardsetsDir, dir);
    EXPECT_EQ(modalsSeen, 0);
}

TEST_F(CardsetSearch, EnterInTheEditCountsAsOk) {
    const std::string dir = Dir("typed/Cardsets");
    MakeDeck(dir, "Standard");
    AnswerPathWindow(dir, "Enter");
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, dir);
    EXPECT_TRUE(Platform::FileExists(work + "/Config.txt"));
}

TEST_F(CardsetSearch, CancelOrAnInvalidPathFailsAndWritesNothing) {
    const std::string dir = Dir("typed/Cardsets");
    MakeDeck(dir, "Standard");
    // A valid path that is cancelled, an accepted path whose folder has Cardsets in it but no
    // Standard deck of its own, and an empty answer confirmed with Enter.
    const struct {
        std::string typed, how;
    } cases[] = {{dir, "Button2"}, {Dir("typed"), "Button1"}, {"", "Enter"}};
    for (const auto& c : cases) {
        AnswerPathWindow(c.typed, c.how);
        ExpectNotFound([] { TCardDeck deck; });
        EXPECT_FALSE(Platform::FileExists(work + "/Config.txt")) << c.typed << " " << c.how;
    }
    // The count is not reset between the cases, so it adds up to one window for each of the three.
    EXPECT_EQ(modalsSeen, 3);
}

TEST_F(CardsetSearch, UnwritableConfigTxtStillTakesTheTypedPath) {
    // The working directory cannot hold a new file: the typed answer is still used.
    const std::string dir = Dir("typed/Cardsets");
    MakeDeck(dir, "Standard");
    QFile::setPermissions(QString::fromLocal8Bit(work),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    AnswerPathWindow(dir, "Button1");
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, dir);
    // Gives the owner the right to write back, without which the files in the folder could not be
    // removed after the test.
    QFile::setPermissions(QString::fromLocal8Bit(work),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(CardsetSearch, TheInstalledAskerIsAskedAndWithoutOneTheSearchFailsAtOnce) {
    const std::string dir = Dir("asked/Cardsets");
    MakeDeck(dir, "Standard");
    int asked = 0;
    // Takes the place of the fixture's asker, so the directory comes from this function and no
    // window is involved.
    SetCardsetsDirAsker([&asked, dir](QWidget*) {
        ++asked;
        return dir;
    });
    TCardDeck deck;
    EXPECT_EQ(deck.CardsetsDir, dir);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadAll(work + "/Config.txt"), dir + "\n");

    // Nobody to ask: no window, only the message.
    QFile::remove(QString::fromLocal8Bit(work + "/Config.txt"));
    SetCardsetsDirAsker({});
    AnswerPathWindow("", "Button2"); // a window would be answered, and counted
    ExpectNotFound([] { TCardDeck deck; });
    // Lets waiting timers and events run first; otherwise a window about to be answered could be
    // missed by the count.
    QApplication::processEvents();
    EXPECT_EQ(modalsSeen, 0);
}

} // namespace
