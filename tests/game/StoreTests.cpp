// The settings store: text forms of the values, colours as text, the file
// behind the store and what happens when it cannot be written or is damaged.

#include "game/ColorText.h"
#include "game/Settings.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "scores/ScoreList.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened gives the same empty string as an empty file, so a comparison with
// "" also holds for a path where nothing could be created.
std::string ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// Each test gets its own temporary folder and its own store_, so neither files nor queued pairs
// pass from one test to the next.
class StoreTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
    // invalid folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::string Path(const std::string& name = "Settings.ini") const {
        return Platform::PathJoin(dir_.path().toStdString(), name);
    }
    // A store set up as the main window sets up its own, on a file of ours.
    TmRegistry& Store() {
        // The tests call Store() afresh for nearly every step, so this runs again on the same
        // component between a PutValue and its SaveValues. They depend on it leaving the queued
        // pairs in place.
        Settings::ConfigureStore(store_, Path());
        return store_;
    }
    // A second component on the same file: what the next run of the game reads.
    std::unique_ptr<TmRegistry> NextRun() {
        // A new component has no queued pairs and nothing read earlier, so what it returns can
        // only come from the file. Checking through store_ would not prove that a value was
        // written.
        auto next = std::make_unique<TmRegistry>();
        Settings::ConfigureStore(*next, Path());
        return next;
    }

    // Declared before store_ so that it is destroyed after it: the folder is removed only once the
    // store on it is gone.
    QTemporaryDir dir_;
    TmRegistry store_;
};

TEST_F(StoreTest, EveryValueKeepsItsTextForm) {
    // The values include spaces, slashes, a hyphen and an apostrophe, which must come back
    // unchanged. BackColor goes in as the text ColorToString makes of 0x0000FF, checked below to
    // be "clRed".
    const std::vector<std::pair<std::string, std::string>> values = {
        {Settings::Skin, "/home/player/skins/Wood Panel.skn"},
        {Settings::Deck, "Standard"},
        {Settings::DeckBack, "4"},
        {Settings::BackColor, ColorToString(0x0000FF)},
        {Settings::BackImage, "/pictures/felt table.jpg"},
        {Settings::CSpeed, "12"},
        {Settings::Sound, "1"},
        {Settings::LastPlayer, "Jean-Luc O'Neil"},
    };
    for (const auto& [name, value] : values)
        Store().PutValue(name, value);
    ASSERT_TRUE(Store().SaveValues());

    auto next = NextRun();
    for (const auto& [name, value] : values)
        EXPECT_EQ(next->ReadValue(name), value) << name;
    EXPECT_EQ(next->ReadValue(Settings::BackColor), "clRed");

    // The file holds the key as a section under the local-machine root.
    const std::string text = ReadAll(Path());
    // With a start position of 0, rfind can match only at the beginning: it gives 0 if the header
    // comes first and npos otherwise.
    EXPECT_EQ(text.rfind("[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\n", 0), 0u) << text;
    // The newlines on both sides make this match a whole line, so neither a longer name nor a
    // value such as 123 would pass.
    EXPECT_NE(text.find("\nCSpeed=12\n"), std::string::npos) << text;
}

TEST_F(StoreTest, NothingReachesTheFileBeforeSaving) {
    Store().PutValue(Settings::Deck, "Fancy");
    EXPECT_FALSE(Platform::FileExists(Path()));
    // The file does not exist at this point, and reading from it gives an empty value, not an
    // error.
    EXPECT_EQ(NextRun()->ReadValue(Settings::Deck), "");
}

TEST_F(StoreTest, TheLastOfTwoWritesWins) {
    // Twice in one save, and once more in a later save.
    Store().PutValue(Settings::CSpeed, "3");
    Store().PutValue(Settings::Deck, "Standard");
    // The same name is queued as 3 and then as 7 with another pair in between. The later value
    // must win wherever the earlier one stands in the queue.
    Store().PutValue(Settings::CSpeed, "7");
    ASSERT_TRUE(Store().SaveValues());
    EXPECT_EQ(NextRun()->ReadValue(Settings::CSpeed), "7");

    Store().PutValue(Settings::CSpeed, "9");
    ASSERT_TRUE(Store().SaveValues());
    EXPECT_EQ(NextRun()->ReadValue(Settings::CSpeed), "9");
    // The second save had only CSpeed queued. Deck is still there because a save merges its pairs
    // into what the file holds and does not replace the whole section.
    EXPECT_EQ(NextRun()->ReadValue(Settings::Deck), "Standard");

    // Another component writing the same value in between does not survive
    // a later save of ours that queued the value again.
    auto other = NextRun();
    other->PutValue(Settings::CSpeed, "2");
    ASSERT_TRUE(other->SaveValues());
    // The file goes from 9 to 2 by the other component and then to 5 by ours: the order of the
    // saves decides, not which component had the file first.
    Store().PutValue(Settings::CSpeed, "5");
    ASSERT_TRUE(Store().SaveValues());
    EXPECT_EQ(NextRun()->ReadValue(Settings::CSpeed), "5");
}

TEST_F(StoreTest, MissingKeyOrValueReadsEmpty) {
    // No file at all.
    EXPECT_EQ(Store().ReadValue(Settings::Skin), "");

    // A file with another key only, and another root with our key.
    TestSupport::WriteFile(Path(), "[HKEY_LOCAL_MACHINE\\software\\Other\\]\nSkin=a.skn\n"
                                   "[HKEY_CURRENT_USER\\software\\VQBlackJack\\]\nSkin=b.skn\n");
    // The first section has our root with a different key, the second our key under a different
    // root, so a match needs both. The store found no file a moment ago, so this also needs it to
    // notice that one has appeared.
    EXPECT_EQ(Store().ReadValue(Settings::Skin), "");

    // Our key, without the value asked for.
    Store().PutValue(Settings::Deck, "Standard");
    ASSERT_TRUE(Store().SaveValues());
    EXPECT_EQ(Store().ReadValue(Settings::Skin), "");
    EXPECT_EQ(Store().ReadValue(Settings::Deck), "Standard");
    // Saving kept the other sections as they were.
    TmRegistry elsewhere;
    elsewhere.SetStoreFile(Path());
    // The section in the file ends in a backslash and this key does not, yet both must name the
    // same section.
    elsewhere.Key = "\\software\\Other";
    elsewhere.RootKey = TRootKey::rkLocalMachine;
    EXPECT_EQ(elsewhere.ReadValue("Skin"), "a.skn");
}

TEST_F(StoreTest, KeyAndNamesMatchRegardlessOfCaseAndBackslashes) {
    Store().PutValue(Settings::Sound, "1");
    ASSERT_TRUE(Store().SaveValues());
    TmRegistry same;
    same.SetStoreFile(Path());
    same.RootKey = TRootKey::rkLocalMachine;
    // In memory this holds two backslashes between the words and none at either end, while the
    // saved header has single ones and one at the end. The letter case differs as well.
    same.Key = "SOFTWARE\\\\vqblackjack";
    EXPECT_EQ(same.ReadValue("sound"), "1");
    // The component has already read the file under the other root. A change of RootKey must count
    // at the next read, without a new component.
    same.RootKey = TRootKey::rkCurrentUser;
    EXPECT_EQ(same.ReadValue("Sound"), "");
}

TEST_F(StoreTest, WithoutCanCreateAMissingKeyIsNotCreated) {
    TmRegistry store;
    store.SetStoreFile(Path());
    store.RootKey = TRootKey::rkLocalMachine;
    store.Key = Settings::StoreKey;
    // This forbids adding the section, not writing values: the save fails while the key is missing
    // and works once another component has made it.
    store.CanCreate = false;
    store.PutValue(Settings::Deck, "Fancy");
    EXPECT_FALSE(store.SaveValues());
    EXPECT_FALSE(Platform::FileExists(Path()));

    // Once the key exists, the same component writes into it.
    Store().PutValue(Settings::Sound, "0");
    ASSERT_TRUE(Store().SaveValues());
    // There is no second PutValue here: Deck is still queued from the refused save and is written
    // now.
    EXPECT_TRUE(store.SaveValues());
    EXPECT_EQ(NextRun()->ReadValue(Settings::Deck), "Fancy");
}

TEST_F(StoreTest, ValuesCannotAddLinesOrKeys) {
    // The text tries to end its own line, open a section and set Skin. It also ends with the four
    // characters \x41 and a lone backslash, which must come back as they are: the escape is not to
    // be turned into an A, nor may the last backslash swallow the end of the line.
    const std::string sneaky =
        "x\n[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\nSkin=evil.skn\r\n\t\x01\\x41\\";
    // A name needs escaping as much as a value does: a bracket could open a section, the equals
    // sign end the name, the semicolon start a comment and the newline cut the line.
    const std::string oddName = "[a=b;c]\n";
    Store().PutValue(Settings::LastPlayer, sneaky);
    Store().PutValue(oddName, "  padded  ");
    // The byte E9 followed by a slash is not valid UTF-8, so this value survives only if the store
    // handles text as bytes and does not convert it.
    Store().PutValue(Settings::BackImage, "/caf\xe9/pic.bmp");
    ASSERT_TRUE(Store().SaveValues());

    auto next = NextRun();
    EXPECT_EQ(next->ReadValue(Settings::LastPlayer), sneaky);
    EXPECT_EQ(next->ReadValue(Settings::Skin), "");
    EXPECT_EQ(next->ReadValue(oddName), "  padded  ");
    EXPECT_EQ(next->ReadValue(Settings::BackImage), "/caf\xe9/pic.bmp");
    // One header and three values: four lines.
    const std::string text = ReadAll(Path());
    // Written unescaped, the three newlines in sneaky and the one in oddName would raise the count
    // from four to eight.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << text;
}

TEST_F(StoreTest, AFailedSaveWritesNothingAndTheQueueSurvivesIt) {
    Store().PutValue(Settings::Deck, "Standard");
    ASSERT_TRUE(Store().SaveValues());
    const std::string before = ReadAll(Path());

    // A folder the game may not write in. (A super-user writes anywhere, so
    // the folder is only used when it really refuses a new file.)
    const std::string locked = Path("locked");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(locked)));
    const std::string lockedFile = Platform::PathJoin(locked, "Settings.ini");
    TestSupport::WriteFile(lockedFile, before);
    ::chmod(locked.c_str(), 0555);
    // Asks the system instead of trusting the mode just set, since the mode does not bind a
    // super-user. The folder gets its write permission back after the loop, without which its
    // contents could not be removed with the temporary folder.
    const bool lockedRefuses = ::access(locked.c_str(), W_OK) != 0;

    // A store whose folder is a plain file cannot be written by anyone.
    TestSupport::WriteFile(Path("plain"), "not a folder");
    // The path leads through a regular file as if it were a folder, which the system refuses
    // whatever the user's rights. So at least one failing case runs even for a super-user.
    std::vector<std::string> unwritable = {Platform::PathJoin(Path("plain"), "Settings.ini")};
    if (lockedRefuses)
        unwritable.push_back(lockedFile);

    for (const auto& file : unwritable) {
        TmRegistry store;
        Settings::ConfigureStore(store, file);
        store.PutValue(Settings::Deck, "Fancy");
        EXPECT_FALSE(store.SaveValues()) << file;
        // Nothing can exist below the plain file, so ReadAll gives "" there. The file in the
        // locked folder must still hold its old text.
        EXPECT_EQ(ReadAll(file), file == lockedFile ? before : "") << file;
        // The one file is the Settings.ini put there above: a failed save may leave no temporary
        // or lock file beside it.
        EXPECT_EQ(QDir(QString::fromStdString(locked)).entryList(QDir::Files).size(), 1);
    }
    ::chmod(locked.c_str(), 0755);

    // The pair queued before the failure is written by the next save that works.
    TmRegistry store;
    Settings::ConfigureStore(store, Platform::PathJoin(Path("plain"), "Settings.ini"));
    store.PutValue(Settings::CSpeed, "4");
    EXPECT_FALSE(store.SaveValues());
    // The same component moves to a file it can write. The queue belongs to the component and not
    // to the path, so CSpeed goes along and is saved together with Sound.
    store.SetStoreFile(Path());
    store.PutValue(Settings::Sound, "1");
    ASSERT_TRUE(store.SaveValues());
    EXPECT_EQ(NextRun()->ReadValue(Settings::CSpeed), "4");
    EXPECT_EQ(NextRun()->ReadValue(Settings::Sound), "1");
}

// The header just as a save writes it, newline included, for the tests that build a file by hand.
const std::string OurKey = "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\n";

TEST_F(StoreTest, EveryWellFormedLineIsReadAndADamagedFileIsKeptAsideOnce) {
    // In each row Deck stands before Sound, and in most the damage lies between them. Deck shows
    // that what precedes the damage is kept, Sound whether reading goes on after it.
    const struct {
        const char* what;
        // A std::string and not a plain C string, because one row contains a NUL byte. That row
        // gives the length 9, which counts the NUL and the newline, so the text is not cut at the
        // NUL.
        std::string text;
        const char* sound; // what the well-formed "Sound" line gives
    } damaged[] = {
        {"no equals sign", OurKey + "Deck=Fancy\nthis is not a pair\nSound=1\n", "1"},
        {"lone backslash", OurKey + "Deck=Fancy\nSkin=C:\\\nSound=1\n", "1"},
        {"bad escape", OurKey + "Deck=Fancy\nSkin=a\\qb\nSound=1\n", "1"},
        {"cut escape", OurKey + "Deck=Fancy\nSkin=a\\x4\nSound=1\n", "1"},
        {"NUL byte", OurKey + "Deck=Fancy\n" + std::string("Skin=a\0b\n", 9) + "Sound=1\n", "1"},
        {"line too long",
         OurKey + "Deck=Fancy\nSkin=" + std::string(TmRegistry::MaxLineLength, 'a') + "\nSound=1\n",
         "1"},
        {"value before any key", "Skin=a.skn\n" + OurKey + "Deck=Fancy\nSound=1\n", "1"},
        // What follows a broken header belongs to no key we know.
        {"broken header", OurKey + "Deck=Fancy\n[HKEY_LOCAL_MACHINE\\other\nSound=1\n", ""},
    };
    // Each row starts with its own damaged file and no .bad file, so the one found after the save
    // must come from this row.
    for (const auto& c : damaged) {
        TestSupport::WriteFile(Path(), c.text);
        ::unlink(Path("Settings.ini.bad").c_str());
        TmRegistry store;
        Settings::ConfigureStore(store, Path());
        std::vector<std::string> told;
        store.SetProblemReporter([&](const std::string& m) { told.push_back(m); });
        EXPECT_EQ(store.ReadValue(Settings::Deck), "Fancy") << c.what;
        EXPECT_EQ(store.ReadValue(Settings::Sound), c.sound) << c.what;
        // A damaged line gives nothing at all, not a shortened or half-decoded value. A Skin line
        // standing before the first header is not credited to our key either.
        EXPECT_EQ(store.ReadValue(Settings::Skin), "") << c.what;

        // The first save keeps the damaged file beside the new one and says so.
        store.PutValue(Settings::CSpeed, "4");
        ASSERT_TRUE(store.SaveValues()) << c.what;
        EXPECT_EQ(ReadAll(Path("Settings.ini.bad")), c.text) << c.what;
        // Comparing the whole list demands exactly one message, as well as its text.
        EXPECT_EQ(told, std::vector<std::string>{"Bad settings: see .bad"}) << c.what;
        auto next = NextRun();
        // The values that could be read are carried into the new file. After the broken header
        // Sound stays empty here too, since it was never taken as ours.
        EXPECT_EQ(next->ReadValue(Settings::Deck), "Fancy") << c.what;
        EXPECT_EQ(next->ReadValue(Settings::Sound), c.sound) << c.what;
        EXPECT_EQ(next->ReadValue(Settings::CSpeed), "4") << c.what;

        // The new file is sound: later saves neither set it aside nor say more.
        store.PutValue(Settings::CSpeed, "5");
        ASSERT_TRUE(store.SaveValues()) << c.what;
        // If this save set the file aside again, the new contents would replace the damaged text
        // in the .bad file and that text would be lost.
        EXPECT_EQ(ReadAll(Path("Settings.ini.bad")), c.text) << c.what;
        EXPECT_EQ(told.size(), 1u) << c.what;
        // This component first read the file after the repair, so it must leave the .bad file
        // alone because of what the file holds, not because it remembers an earlier save.
        next->PutValue(Settings::Deck, "Other");
        ASSERT_TRUE(next->SaveValues()) << c.what;
        EXPECT_EQ(ReadAll(Path("Settings.ini.bad")), c.text) << c.what;
    }

    // A sound file edited by hand: comments, blank lines, CRLF, spaces.
    TestSupport::WriteFile(Path(), "; edited\r\n\r\n  " + OurKey.substr(0, OurKey.size() - 1) +
                                       "  \r\nDeck=Fancy\r\n# done\r\n");
    ::unlink(Path("Settings.ini.bad").c_str());
    auto edited = NextRun();
    EXPECT_EQ(edited->ReadValue(Settings::Deck), "Fancy");
    edited->PutValue(Settings::Sound, "1");
    ASSERT_TRUE(edited->SaveValues());
    EXPECT_FALSE(Platform::FileExists(Path("Settings.ini.bad")));
}

TEST_F(StoreTest, AFileThatCannotBeReadWholeIsKeptAsideNotOverwritten) {
    const std::string target = Path("elsewhere.ini");
    const std::string precious = OurKey + "Deck=Fancy\n";
    const struct {
        const char* what;
        // Puts the object at Path(). The loop removes whatever the previous case left there first,
        // because neither a FIFO nor a link can be made over an existing name.
        std::function<void()> make;
        mode_t kept; // what Settings.ini.bad is then
    } cases[] = {
        {"too big",
         [&] {
             // The text passes the limit by the length of precious. It starts with a well-formed
             // Deck line, so the empty Deck expected below shows that an oversized file is not
             // read in part.
             TestSupport::WriteFile(Path(), precious + std::string(TmRegistry::MaxFileSize, ';'));
         },
         S_IFREG},
        {"FIFO", [&] { TestSupport::MakeFifo(Path()); }, S_IFIFO},
        {"link",
         [&] {
             TestSupport::WriteFile(target, precious);
             ASSERT_EQ(::symlink(target.c_str(), Path().c_str()), 0);
         },
         S_IFLNK},
    };
    for (const auto& c : cases) {
        ::unlink(Path().c_str());
        ::unlink(Path("Settings.ini.bad").c_str());
        c.make();
        // Opening a FIFO to read normally blocks until something opens it to write, and nothing
        // here does. A store that simply opened it would hang, hence the watchdog around the case.
        TestSupport::TWatchdog watchdog(c.what, 10);
        auto store = NextRun();
        // The link's target also says Deck=Fancy, so an empty answer means that the link was not
        // followed.
        EXPECT_EQ(store->ReadValue(Settings::Deck), "") << c.what;
        store->PutValue(Settings::Sound, "1");
        ASSERT_TRUE(store->SaveValues()) << c.what;

        struct stat st {};
        // lstat looks at the name itself. With stat, a link to a regular file would pass for a
        // regular file, and the check on the .bad name would see the target's type.
        ASSERT_EQ(::lstat(Path().c_str(), &st), 0) << c.what;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
        ASSERT_EQ(::lstat(Path("Settings.ini.bad").c_str(), &st), 0) << c.what;
        // The mask leaves only the file type. A FIFO must still be a FIFO and a link still a link,
        // so the object itself is moved aside, not a copy of its contents.
        EXPECT_EQ(st.st_mode & S_IFMT, c.kept) << c.what;
        EXPECT_EQ(NextRun()->ReadValue(Settings::Sound), "1") << c.what;
    }
    // The link's target was never written.
    EXPECT_EQ(ReadAll(target), precious);
}

TEST_F(StoreTest, AFullDiskKeepsTheStoredSettingsAndSaysSoOnce) {
    // A real full disk where one can be mounted; else the system's file-size
    // limit, which refuses a write the same way.
    TestSupport::TTinyDisk disk(512 * 1024);
    const std::string file = disk.Mounted() ? disk.Path("Settings.ini") : Path();
    // The fixture's NextRun always reads Path(), which is the wrong file when the small disk is in
    // use.
    const auto nextRun = [&] {
        auto next = std::make_unique<TmRegistry>();
        Settings::ConfigureStore(*next, file);
        return next;
    };
    TmRegistry store;
    Settings::ConfigureStore(store, file);
    std::vector<std::string> told;
    store.SetProblemReporter([&](const std::string& m) { told.push_back(m); });
    store.PutValue(Settings::Deck, "Fancy");
    store.PutValue(Settings::Skin, "/skins/Wood.skn");
    ASSERT_TRUE(store.SaveValues());
    const std::string before = ReadAll(file);
    const std::string folder = file.substr(0, file.rfind('/'));
    const auto entries = [&] {
        return QDir(QString::fromStdString(folder)).entryList(QDir::Files);
    };

    {
        // Held by pointer because only one of the two ways needs it. It ends with this block, so
        // the limit is gone before the save that has to work.
        std::unique_ptr<TestSupport::TFileSizeLimit> limit;
        if (disk.Mounted())
            disk.Fill();
        else
            limit = std::make_unique<TestSupport::TFileSizeLimit>(before.size());
        // Listed after the disk is filled, so a file that filling may add does not count as one
        // left behind by the failed saves.
        const auto filesBefore = entries();
        // A long name does not fit where the old file did.
        store.PutValue(Settings::LastPlayer, std::string(100 * 1024, 'n'));
        EXPECT_FALSE(store.SaveValues());
        // The long name is still queued, so adding a short pair does not help: the next save has
        // to write both and fails again.
        store.PutValue(Settings::CSpeed, "9");
        EXPECT_FALSE(store.SaveValues());
        EXPECT_EQ(ReadAll(file), before);
        EXPECT_EQ(entries(), filesBefore);
        EXPECT_EQ(nextRun()->ReadValue(Settings::Deck), "Fancy");
        // The value was queued by the store but never reached the file, so the next run finds
        // nothing.
        EXPECT_EQ(nextRun()->ReadValue(Settings::CSpeed), "");
        // Two saves have failed by now, but only the first is reported.
        EXPECT_EQ(told, std::vector<std::string>{"Settings not saved"});
        if (disk.Mounted())
            disk.Free();
    }
    // With room again everything queued is saved, and a new failure is news.
    ASSERT_TRUE(store.SaveValues());
    EXPECT_EQ(nextRun()->ReadValue(Settings::CSpeed), "9");
    EXPECT_EQ(nextRun()->ReadValue(Settings::Skin), "/skins/Wood.skn");
    {
        // Too small even for the section header, which takes 43 bytes with its newline. Nothing
        // has been queued since the save that worked, so the failure also shows that a save writes
        // the file with an empty queue.
        TestSupport::TFileSizeLimit limit(16);
        EXPECT_FALSE(store.SaveValues());
    }
    // One message for the two failures in a row and one for this failure. The successful save
    // between them is what makes the store speak again.
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(StoreTest, TemporaryFilesLeftByACrashAreRemovedWhenTheStoreIsRead) {
    TestSupport::WriteFile(Path(), OurKey + "Deck=Fancy\n");
    // The text breaks off without a newline, like a write cut short. Its Deck value differs from
    // the real one, so reading the wrong file would show.
    TestSupport::WriteFile(Path("Settings.ini.tmp-Ab12Cd"), OurKey + "Deck=Half");
    EXPECT_EQ(NextRun()->ReadValue(Settings::Deck), "Fancy");
    // No save was made: reading alone removes the leftover.
    EXPECT_FALSE(Platform::FileExists(Path("Settings.ini.tmp-Ab12Cd")));
}

TEST_F(StoreTest, TheFileIsReadOnceForEveryValueOfAStart) {
    TestSupport::WriteFile(Path(), OurKey + "Deck=Fancy\nSound=1\n");
    // Taken once, so that ConfigureStore does not run again between the reads being counted.
    TmRegistry& store = Store();
    for (const char* name :
         {Settings::Skin, Settings::DeckBack, Settings::Deck, Settings::BackColor,
          Settings::BackImage, Settings::CSpeed, Settings::Sound, Settings::LastPlayer})
        store.ReadValue(name);
    // Six of the eight names are not in the file. A missing value must be answered from the one
    // reading too, not by looking in the file again.
    EXPECT_EQ(store.FileReads(), 1u);
    store.PutValue(Settings::LastPlayer, "Ann");
    ASSERT_TRUE(store.SaveValues());
    EXPECT_EQ(store.ReadValue(Settings::LastPlayer), "Ann");
    // The store's own save changed the file, yet it need not read it back: it tells its own
    // writing from someone else's.
    EXPECT_EQ(store.FileReads(), 1u);

    // A file replaced by someone else is read again.
    TestSupport::WriteFile(Path("new.ini"), OurKey + "Deck=Other\n");
    // The rename puts a different file under the name in one step, and the store must notice that
    // at its next read.
    ASSERT_EQ(::rename(Path("new.ini").c_str(), Path().c_str()), 0);
    EXPECT_EQ(store.ReadValue(Settings::Deck), "Other");
    EXPECT_EQ(store.FileReads(), 2u);
}

TEST_F(StoreTest, EveryValueTheGameCanPutIsStored) {
    // The player-name field's longest name, in characters of three bytes
    // (the most a UTF-16 unit takes in UTF-8) and in control characters,
    // which the file writes escaped.
    std::string euros;
    for (int i = 0; i < MaxPlayerNameLength; ++i)
        euros += "\xE2\x82\xAC"; // the euro sign
    const std::string controls(MaxPlayerNameLength, '\x01');
    for (const std::string& name : {euros, controls}) {
        Store().PutValue(Settings::LastPlayer, name);
        // Queued with the long name so that one save has to hold both: a path of 4096 characters
        // and a name at its greatest size.
        Store().PutValue(Settings::BackImage, "/" + std::string(4095, 'p'));
        ASSERT_TRUE(Store().SaveValues());
        // (Compared whole, printed by size: a failure would print too much.)
        const std::string stored = NextRun()->ReadValue(Settings::LastPlayer);
        EXPECT_TRUE(stored == name) << stored.size() << " bytes stored of " << name.size();
    }
}

TEST_F(StoreTest, OverlongPairsAreNotStored) {
    Store().PutValue(Settings::Deck, "Standard");
    // One character over the limit. The pair is dropped whole, so the earlier "Standard" stays
    // queued and is neither replaced nor followed by a shortened value.
    Store().PutValue(Settings::Deck, std::string(TmRegistry::MaxValueLength + 1, 'x'));
    Store().PutValue(std::string(TmRegistry::MaxNameLength + 1, 'n'), "1");
    // Exactly at the limit, and made of newlines, which take more room in the file once escaped.
    // The limit therefore applies to the value as given, and the longer line must still be
    // readable.
    const std::string longest(TmRegistry::MaxValueLength, '\n');
    Store().PutValue(Settings::LastPlayer, longest);
    ASSERT_TRUE(Store().SaveValues());
    EXPECT_EQ(NextRun()->ReadValue(Settings::Deck), "Standard");
    EXPECT_EQ(NextRun()->ReadValue(Settings::LastPlayer), longest);
}

TEST_F(StoreTest, RestoreDefaultsStoresTheLookOnly) {
    Store().PutValue(Settings::Skin, "/skins/Wood.skn");
    Store().PutValue(Settings::Deck, "Fancy");
    Store().PutValue(Settings::DeckBack, "3");
    Store().PutValue(Settings::BackColor, "clRed");
    Store().PutValue(Settings::BackImage, "/pictures/felt.jpg");
    Store().PutValue(Settings::CSpeed, "8");
    Store().PutValue(Settings::Sound, "1");
    Store().PutValue(Settings::LastPlayer, "Ann");
    ASSERT_TRUE(Store().SaveValues());

    // No SaveValues follows, yet a new component sees the defaults, so this call writes the file
    // itself. Its result tells whether that worked.
    EXPECT_TRUE(Settings::StoreRestoredDefaults(Store()));

    auto next = NextRun();
    EXPECT_EQ(next->ReadValue(Settings::Skin), "");
    // The default colour is none of the named ones, so it is stored in the hexadecimal form.
    EXPECT_EQ(next->ReadValue(Settings::BackColor), "$00408000");
    EXPECT_EQ(next->ReadValue(Settings::BackImage), "");
    EXPECT_EQ(next->ReadValue(Settings::CSpeed), "1");
    EXPECT_EQ(next->ReadValue(Settings::Deck), "Fancy");
    EXPECT_EQ(next->ReadValue(Settings::DeckBack), "3");
    EXPECT_EQ(next->ReadValue(Settings::Sound), "1");
    EXPECT_EQ(next->ReadValue(Settings::LastPlayer), "Ann");
}

// One row of the tables below. The lowest byte of the value is red and the third is blue: clRed is
// 0x0000FF and clBlue 0xFF0000, the reverse of the usual web order.
struct TNamedColor {
    const char* name;
    TColor value;
};

TEST(ColorText, TheTwentyNamesBothWays) {
    const TNamedColor names[] = {
        {"clBlack", 0x000000},   {"clMaroon", 0x000080},     {"clGreen", 0x008000},
        {"clOlive", 0x008080},   {"clNavy", 0x800000},       {"clPurple", 0x800080},
        {"clTeal", 0x808000},    {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},     {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},    {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},   {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
        {"clMedGray", 0xA4A0A0}, {"clCream", 0xF0FBFF},
    };
    for (const auto& [name, value] : names) {
        EXPECT_EQ(ColorToString(value), name);
        EXPECT_EQ(StringToColor(name), value) << name;
    }
    EXPECT_EQ(StringToColor("CLRED"), 0x0000FFu);
}

TEST(ColorText, NamesMatchByAsciiCaseInATurkishLocale) {
    TestSupport::ScopedTurkishLocale turkish;
    if (!turkish.Active())
        GTEST_SKIP() << "the system has no tr_TR.UTF-8 locale";
    EXPECT_EQ(StringToColor("CLLIME"), 0x00FF00u);
    EXPECT_EQ(StringToColor("CLWHITE"), 0xFFFFFFu);
    EXPECT_EQ(StringToColor("clmedgray"), 0xA4A0A0u);
    TColor color = 0x123456;
    EXPECT_FALSE(TryStringToColor("cl\xc4\xb0ime", color)) << "a dotted capital I is no I";
    // The length 6 takes in the NUL after the five letters. Passed as a plain C string, the text
    // would end before it and be a valid name.
    EXPECT_FALSE(TryStringToColor(std::string("clRed\0", 6), color)) << "nor is a name and a NUL";
}

TEST(ColorText, OtherColoursAsHexadecimal) {
    EXPECT_EQ(ColorToString(0x408000), "$00408000");
    // Only one away from clRed, but a name is used for an exact match alone, never for the nearest
    // colour.
    EXPECT_EQ(ColorToString(0x0000FE), "$000000FE");
    EXPECT_EQ(ColorToString(0xFFFFFFFF), "$FFFFFFFF");
    EXPECT_EQ(ColorToString(0x01000000), "$01000000"); // not black: the top byte counts

    // A dollar sign or 0x introduces hexadecimal, and plain digits are decimal with an optional
    // sign: 4227072 is 64 * 65536 + 128 * 256, thus 0x408000. The text -1 becomes 32 set bits.
    const TNamedColor read[] = {
        {"$00408000", 0x408000}, {"$ff", 0xFF},
        {"0x10", 0x10},          {"4227072", 0x408000},
        {"-1", 0xFFFFFFFF},      {"$FFFFFFFF", 0xFFFFFFFF},
        {"+255", 0xFF},          {"2147483647", 0x7FFFFFFF},
    };
    for (const auto& [text, value] : read)
        EXPECT_EQ(StringToColor(text), value) << text;
}

TEST(ColorText, TextThatIsNoColour) {
    // Prefixes without digits, spaces at either end and a double sign are all refused.
    // "$100000000" needs 33 bits, and "2147483648" is one more than the largest signed 32-bit
    // number, a bound that holds for decimal text although hexadecimal may go up to $FFFFFFFF.
    for (const char* text : {"", "clNone", "clDefault", "green", "$", "$1G", "12 ", " 12",
                             "$100000000", "2147483648", "0x", "--1"}) {
        // An arbitrary starting value that must still be there after the failed call: callers can
        // set a default first and keep it when the text is no colour.
        TColor color = 0x123456;
        EXPECT_FALSE(TryStringToColor(text, color)) << text;
        EXPECT_EQ(color, 0x123456u) << text;
        EXPECT_THROW(StringToColor(text), EConvertError) << text;
    }
}

} // namespace
