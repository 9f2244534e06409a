// The theme cache against what others may plant in it: links where the cache,
// a deck folder or the hidden temporary folder should be, and the importer
// given paths that end in "/" or "..", or a folder holding links under the
// names of the pictures. Nothing outside the one deck folder the game made is
// ever emptied, removed or written.

#include "tests/cards/CardsetFixture.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "cards/ThemeImport.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ThemeCacheHostileTest : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        // The game converts a theme by running the importer.
        SetThemeImportProgram(VQ_IMPORT_DECK_TOOL);
        MakeDeck(Dir("work/Cardsets"), "Standard");
        themeDir = TestSupport::WriteCardTheme(Dir("xdg-data"), "test-theme", "Test Theme");
        documents = Dir("documents");
        TestSupport::WriteFile(documents + "/letter.txt", "precious");
    }
    void TearDown() override {
        SetThemeImportProgram({});
        CardsetTest::TearDown();
    }
    std::string CacheOf(const std::string& id) const {
        return Platform::PathJoin(ThemeCacheDir(), id);
    }
    // The player's documents are as they were: one letter, unchanged.
    void ExpectDocumentsKept() const {
        EXPECT_EQ(QDir(QString::fromStdString(documents))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"letter.txt"});
        std::string text;
        Platform::ReadRegularFile(documents + "/letter.txt", 100, text);
        EXPECT_EQ(text, "precious");
    }
    static bool IsLink(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    // Runs the importer with the test's folders; its exit code, and what it said.
    int Import(const QStringList& arguments, std::string* said = nullptr) const {
        QProcess tool;
        tool.setProgram(VQ_IMPORT_DECK_TOOL);
        tool.setArguments(arguments);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start();
        if (!tool.waitForFinished(60000)) {
            tool.kill();
            tool.waitForFinished();
            ADD_FAILURE() << "the importer was still running after 60 seconds";
            return -1;
        }
        if (said)
            *said = tool.readAll().toStdString();
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    std::string themeDir;
    std::string documents;
};

TEST_F(ThemeCacheHostileTest, ALinkWhereTheDeckFolderShouldBeIsRefusedAndItsTargetKept) {
    QDir().mkpath(QString::fromStdString(ThemeCacheDir()));
    ASSERT_EQ(::symlink(documents.c_str(), CacheOf("test-theme").c_str()), 0);
    TCardDeck deck;
    try {
        deck.SetDeckName("carddecks/test-theme");
        ADD_FAILURE() << "accepted";
    } catch (const ECardTableError& error) {
        EXPECT_NE(std::string(error.what()).find("it is a link"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(deck.DeckName(), "Standard");
    EXPECT_TRUE(IsLink(CacheOf("test-theme")));
    ExpectDocumentsKept();
}

TEST_F(ThemeCacheHostileTest, ALinkWhereTheCacheShouldBeIsRefusedAndItsTargetKept) {
    const std::string cache = ThemeCacheDir();
    QDir().mkpath(QString::fromStdString(Platform::ParentPath(cache)));
    ASSERT_EQ(::symlink(documents.c_str(), cache.c_str()), 0);
    TCardDeck deck;
    EXPECT_THROW(deck.SetDeckName("carddecks/test-theme"), ECardTableError);
    ExpectDocumentsKept();
}

TEST_F(ThemeCacheHostileTest, ALinkPlantedAsTheTemporaryFolderIsNeitherEmptiedNorFilled) {
    QDir().mkpath(QString::fromStdString(ThemeCacheDir()));
    const std::string temp = CacheOf(".test-theme.tmp" + std::to_string(::getpid()));
    ASSERT_EQ(::symlink(documents.c_str(), temp.c_str()), 0);
    TCardDeck deck;
    deck.SetDeckName("carddecks/test-theme");
    EXPECT_EQ(deck.CardWidth, 71);
    ExpectDocumentsKept();
    EXPECT_FALSE(IsLink(CacheOf("test-theme")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(temp)));
}

// The importer, given a theme by the path of its folder as the shell writes
// it, converts that theme and touches no other deck of the cache; a path that
// leads to no theme is refused with a pointer to the list.
TEST_F(ThemeCacheHostileTest, TheImporterTakesAThemeFolderHoweverItsPathEnds) {
    const std::string other = CacheOf("svg-other");
    QDir().mkpath(QString::fromStdString(other));
    TestSupport::WriteFile(other + "/theme.txt", "kept\n");
    Dir("xdg-data/carddecks/test-theme/sub");
    for (const std::string& path : {themeDir + "/", themeDir + "/sub/.."}) {
        std::string said;
        EXPECT_EQ(Import({QString::fromStdString(path)}, &said), 0) << path << ": " << said;
        EXPECT_TRUE(Platform::FileExists(CacheOf("test-theme") + "/theme.txt")) << path;
        EXPECT_TRUE(Platform::FileExists(other + "/theme.txt")) << path;
    }
    for (const std::string& path : {themeDir + "/..", themeDir + "/sub", std::string("/")}) {
        std::string said;
        EXPECT_EQ(Import({QString::fromStdString(path)}, &said), 1) << path;
        EXPECT_NE(said.find("no card theme called " + path + "; see --list"), std::string::npos)
            << said;
        EXPECT_TRUE(Platform::FileExists(other + "/theme.txt")) << path;
    }
    EXPECT_EQ(QDir(QString::fromStdString(ThemeCacheDir()))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"svg-other", "test-theme"}));
}

TEST_F(ThemeCacheHostileTest, TheImporterReplacesLinksInTheFolderItWritesIntoNotTheirTargets) {
    const std::string into = Dir("into");
    ASSERT_EQ(::symlink((documents + "/letter.txt").c_str(), (into + "/Back1.bmp").c_str()), 0);
    ASSERT_EQ(::symlink(documents.c_str(), (into + "/CardMask.bmp").c_str()), 0);
    std::string said;
    EXPECT_EQ(Import({"test-theme", "--into", QString::fromStdString(into)}, &said), 0) << said;
    for (const char* name : {"Back1.bmp", "CardMask.bmp"}) {
        EXPECT_FALSE(IsLink(into + "/" + name)) << name;
        EXPECT_TRUE(Platform::FileExists(into + "/" + name)) << name;
    }
    ExpectDocumentsKept();
}

} // namespace
