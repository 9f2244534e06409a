// The desktop's SVG card themes as decks: a small theme written by the test
// converted into a deck folder (sizes, the face at each file name, the mask,
// the backs), the themes that must be refused, the cache that a later start
// reads again, the deck chooser's list, and every theme installed on the
// machine converted and loaded.

#include "tests/cards/CardsetFixture.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "cards/ThemeImport.h"
#include "choosers/CardDeckForm.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "table/CardTable.h"
#include "tests/cards/PictureChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

#include <cstdlib>
#include <optional>

namespace {

using PictureChecks::Load;

using TestSupport::TThemeShape;

// Writes small themes into a temporary data folder, has them turned into folders of BMPs and reads
// sizes, single pixels and file times back. A test either calls the converter directly or asks a
// TCardDeck for "carddecks/<id>", which leads through the cache. The fixture lays down a plain
// Standard deck first, so a default-built deck has something to load and a refused theme has
// something to leave in place. The last test does without the fixture: it takes the machine's own
// themes and moves only the cache elsewhere.
void WriteFile(const std::string& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    TestSupport::WriteFile(path, bytes);
}

// Both arguments count from 0 and follow the order of the card enums: suit 2 with value 4 is the
// face stored as 05h.bmp.
QColor FaceColour(int suit, int value) {
    return TestSupport::ThemeFaceColour(suit, value);
}

std::string Gzip(const std::string& text) {
    return TestSupport::Gzip(text);
}

class CardThemeTest : public CardsetTest {
protected:
    // The Standard deck takes the default DeckShape of 4 x 5 pixels, which is why a deck that kept
    // its old cards shows a CardWidth of 4 in the tests below, while a converted theme shows 71.
    void SetUp() override {
        CardsetTest::SetUp();
        MakeDeck(Dir("work/Cardsets"), "Standard");
        SetThemeImportProgram(VQ_PROGRAM_DIR "/vqblackjack-import-deck");
    }
    // Writes a theme into the test's $XDG_DATA_HOME/carddecks/<id>, with an
    // index naming the SVG.
    std::string MakeTheme(const std::string& id, const std::string& name,
                          const TThemeShape& shape = {}, bool compressed = true) {
        return TestSupport::WriteCardTheme(Dir("xdg-data"), id, name, shape, compressed);
    }
    // Only puts the path together and creates nothing, so it also serves to show that a refused
    // theme left no folder in the cache.
    std::string CacheOf(const std::string& id) const {
        return Platform::PathJoin(ThemeCacheDir(), id);
    }
};

// Converts straight into a folder of the test's own, without the cache or a deck in between, so a
// failure here points at the conversion itself.
TEST_F(CardThemeTest, ConversionGivesADeckFolderWithEachFaceAtItsNameAndTheCardsShape) {
    MakeTheme("test-theme", "Test Theme");
    const auto theme = FindCardTheme("test-theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->name, "Test Theme");
    const std::string out = Dir("converted");
    ConvertCardTheme(*theme, out);

    // 71 wide and as high as the 100 x 140 cards are in proportion.
    const int w = 71, h = 99;
    // The expected height comes from 71 x 140 / 100 = 99.4, kept as 99 whole pixels. The mask, the
    // first and last face, the backs, the bottoms and the shade must share one size.
    for (const char* name : {"CardMask.bmp", "01c.bmp", "13s.bmp", "Back1.bmp", "Back2.bmp",
                             "Bottom01.bmp", "Bottom07.bmp", "Shade.bmp"}) {
        const TBitmap picture = Load(out, name);
        EXPECT_EQ(picture.Width(), w) << name;
        EXPECT_EQ(picture.Height(), h) << name;
    }
    // Of the two shadow pictures only the side that runs along the card is checked: the width of
    // Shadow00 and the height of Shadow01.
    EXPECT_EQ(Load(out, "Shadow00.bmp").Width(), w);
    EXPECT_EQ(Load(out, "Shadow01.bmp").Height(), h);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out + "/Back3.bmp")));

    // Goes through all 52 faces by file name. The middle pixel (35, 49) must have the colour the
    // theme was given for that suit and value, so a face stored under the name of a differently
    // coloured one is noticed.
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v) {
            const auto suit = static_cast<TCardSuit>(s);
            const auto value = static_cast<TCardValue>(v);
            const TBitmap face = Load(out, FaceFileName(suit, value));
            EXPECT_EQ(face.Pixel(w / 2, h / 2), FaceColour(s, v).rgb() | 0xff000000u)
                << FaceFileName(suit, value);
            EXPECT_EQ(face.Pixel(0, 0), 0xff000000u) << "black outside the card";
        }
    // The mask is the card's rounded shape: white in the corners, black inside.
    const TBitmap mask = Load(out, "CardMask.bmp");
    // With w = 71 and h = 99 the corners are (0, 0), (70, 0), (0, 98) and (70, 98).
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_EQ(mask.Pixel(x, y), 0xffffffffu) << x << "," << y;
    // The middles of the top, left and right edges must be black like the centre: the card reaches
    // the border of the picture, and only its rounded corners are cut away.
    for (auto [x, y] : {std::pair{w / 2, 0}, {0, h / 2}, {w / 2, h / 2}, {w - 1, h / 2}})
        EXPECT_EQ(mask.Pixel(x, y), 0xff000000u) << x << "," << y;
    EXPECT_EQ(Load(out, "Back2.bmp").Pixel(w / 2, h / 2), 0xffff00ffu);
}

TEST_F(CardThemeTest, AThemeDeckLoadsFromTheCacheAndALaterStartReadsItAgain) {
    TThemeShape threeBacks;
    threeBacks.extraBacks = 2;
    MakeTheme("test-theme", "Test Theme", threeBacks);
    {
        // This deck lives in a block of its own, so it is gone before the second one is built.
        // What the second deck finds can then come only from the folder on disk, as after a new
        // start of the game.
        TCardDeck deck;
        deck.SetDeckName("carddecks/test-theme");
        EXPECT_EQ(deck.DeckName(), "carddecks/test-theme");
        EXPECT_EQ(deck.BackCount, 3);
        EXPECT_EQ(deck.CardWidth, 71);
        EXPECT_EQ(deck.CardHeight, 99);
    }
    const QString stamp = QString::fromStdString(CacheOf("test-theme") + "/theme.txt");
    // The time of theme.txt stands for the time of the conversion. A second conversion would write
    // the file anew and move it, so an equal time shows that the cached folder was used as it
    // stood.
    const QDateTime converted = QFileInfo(stamp).lastModified();
    TCardDeck restarted;
    restarted.SetDeckName("carddecks/test-theme");
    EXPECT_EQ(restarted.CardWidth, 71);
    EXPECT_EQ(QFileInfo(stamp).lastModified(), converted) << "converted once";
    // No temporary folder is left beside it.
    EXPECT_EQ(QDir(QString::fromStdString(ThemeCacheDir()))
                  .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"test-theme"});
}

TEST_F(CardThemeTest, BrokenThemesAreRefusedWithTheirReasonAndLeaveTheDeckAsItWas) {
    // The text in "what" does two jobs: it labels a failure, and the loop compares it to choose
    // the theme's shape. Rewording one of the first two labels without changing the loop would
    // produce an intact theme, and the case would fail as accepted.
    struct TCase {
        const char* what;
        // Runs on the finished theme folder. It is empty for the two cases whose flaw is already
        // drawn into the SVG through TThemeShape.
        std::function<void(const std::string& dir)> spoil;
        const char* reason;
    };
    // The last two cases stop at different steps. Half a gzip stream cannot be unpacked, while
    // "<html>" unpacks without trouble and is refused only when it is read as an SVG, so the
    // reasons differ.
    const TCase cases[] = {
        {"a missing face", [](const std::string&) {}, "no card queen_heart"},
        {"no back", [](const std::string&) {}, "no card back"},
        {"a truncated svgz",
         [](const std::string& dir) {
             QFile f(QString::fromStdString(dir + "/cards.svgz"));
             f.open(QIODevice::ReadWrite);
             f.resize(f.size() / 2);
         },
         "damaged"},
        {"not an SVG",
         [](const std::string& dir) { WriteFile(dir + "/cards.svgz", Gzip("<html>")); },
         "does not read"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TThemeShape shape;
        if (std::string(c.what) == "a missing face")
            shape.without = "queen_heart";
        if (std::string(c.what) == "no back")
            shape.withBack = false;
        const std::string dir = MakeTheme("broken", "Broken", shape);
        c.spoil(dir);
        TCardDeck deck;
        try {
            deck.SetDeckName("carddecks/broken");
            ADD_FAILURE() << "accepted";
        } catch (const ECardTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        // The deck was built with Standard before the theme was asked for. A failed change must
        // keep both the name and the loaded size, not just one of them.
        EXPECT_EQ(deck.DeckName(), "Standard");
        EXPECT_EQ(deck.CardWidth, 4);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CacheOf("broken"))));
        // Each case uses the id "broken" again, so the folder goes before the next round and no
        // file of one case reaches another.
        QDir(QString::fromStdString(dir)).removeRecursively();
    }
}

TEST_F(CardThemeTest, IndexFilesThatNameNoSvgOfTheirOwnFolderAreSkippedWithAReason) {
    MakeTheme("good", "Good");
    // The SVG named here does exist, in the folder of the theme "good" made above. The entry is
    // therefore skipped for leading out of its own folder and not for a missing file.
    WriteFile(Dir("xdg-data/carddecks/escape") + "/index.desktop",
              "Name=Escape\nSVG=../good/cards.svgz\n");
    WriteFile(Dir("xdg-data/carddecks/nosvg") + "/index.desktop", "Name=Pictures only\nBack=x\n");
    WriteFile(Dir("xdg-data/carddecks/gone") + "/index.desktop", "Name=Gone\nSVG=gone.svgz\n");
    Dir("xdg-data/carddecks/empty");
    std::vector<std::string> skipped;
    const auto themes = ListCardThemes(&skipped);
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].id, "good");
    // Three and not four: "escape", "nosvg" and "gone" each give a reason, while "empty" has no
    // index file and is passed over without one.
    EXPECT_EQ(skipped.size(), 3u);
    // As a path this would lead to the theme "good", but an id is a plain folder name and must not
    // be followed as a path.
    EXPECT_FALSE(FindCardTheme("../carddecks/good"));
}

TEST_F(CardThemeTest, AThemeFolderGivenAsAPathIsNamedByTheFolderItLeadsTo) {
    const std::string dir = MakeTheme("test-theme", "Test Theme");
    // The folder has to exist for "/sub/.." to lead back to the theme. It holds no index, so it
    // also serves below as a path that leads to no theme.
    Dir("xdg-data/carddecks/test-theme/sub");
    for (const std::string& path : {dir, dir + "/", dir + "//", dir + "/sub/..", dir + "/./"}) {
        std::string why;
        const auto theme = ReadCardTheme(path, &why);
        ASSERT_TRUE(theme) << path << ": " << why;
        EXPECT_EQ(theme->id, "test-theme") << path;
        // The SVG's path is compared with the plain form of the folder, so the extra slashes,
        // "/./" and "/sub/.." must be gone from it too.
        EXPECT_EQ(theme->svgFile, dir + "/cards.svgz") << path;
    }
    // Paths that lead to no theme's folder, or to one whose name cannot name a
    // deck folder of the cache.
    MakeTheme(".hidden", "Hidden");
    for (const std::string& path :
         {dir + "/..", dir + "/sub", std::string("/"), Dir("xdg-data/carddecks/.hidden")}) {
        std::string why;
        EXPECT_FALSE(ReadCardTheme(path, &why)) << path;
        EXPECT_FALSE(why.empty()) << path;
    }
    // The name is refused by every way in: as a path above, here as an id, and below as a deck
    // name. As a folder of the cache, ".." would mean the folder above it.
    EXPECT_FALSE(FindCardTheme(".hidden"));
    EXPECT_FALSE(IsThemeDeckName("carddecks/.."));
    EXPECT_FALSE(IsThemeDeckName("carddecks/.hidden"));
}

TEST_F(CardThemeTest, ACachedDeckWhosePicturesWereDamagedIsConvertedAgain) {
    MakeTheme("test-theme", "Test Theme");
    {
        TCardDeck deck;
        deck.SetDeckName("carddecks/test-theme");
    }
    const std::string cached = CacheOf("test-theme");
    // The stamp stays as it was; one picture is gone, another cut short.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(cached + "/05h.bmp")));
    // ReadWrite keeps the content on opening, where WriteOnly alone would empty the file. Cutting
    // it to 100 bytes leaves a picture that is there but incomplete, a different damage from the
    // missing 05h.bmp.
    QFile back(QString::fromStdString(cached + "/Back1.bmp"));
    ASSERT_TRUE(back.open(QIODevice::ReadWrite));
    back.resize(100);
    back.close();

    TCardDeck deck;
    deck.SetDeckName("carddecks/test-theme");
    EXPECT_EQ(deck.DeckName(), "carddecks/test-theme");
    EXPECT_EQ(deck.CardWidth, 71);
    EXPECT_EQ(deck.BackImage.Height(), 99);
    // The removed face is back in the cache folder itself, with its own colour in the middle of
    // the 71 x 99 picture.
    EXPECT_EQ(Load(cached, "05h.bmp").Pixel(35, 49), FaceColour(2, 4).rgb() | 0xff000000u);
}

TEST_F(CardThemeTest, ACardWidthWhoseCardsASetCannotHoldIsRefusedBeforeAnythingIsWritten) {
    TThemeShape tall;
    tall.cardHeight = 300; // three times as tall as wide
    MakeTheme("tall", "Tall", tall);
    const auto theme = FindCardTheme("tall");
    ASSERT_TRUE(theme);
    // Dir creates "out" but not "deck" within it, so the later check that "deck" does not exist
    // proves the refusal came before the first write.
    const std::string out = Platform::PathJoin(Dir("out"), "deck");
    try {
        ConvertCardTheme(*theme, out, 400);
        ADD_FAILURE() << "accepted";
    } catch (const ECardTableError& error) {
        // 400 x 1200 is past the 512 x 512 pixels a card picture may have;
        // 295 x 885 is the widest within them.
        EXPECT_NE(std::string(error.what()).find("400 x 1200"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("at most 295 pixels wide"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out)));
    // One pixel wider is already too much. The limit is 512 x 512 = 262144 pixels; 296 x 888 makes
    // 262848, while 295 x 885 makes 261075 and fits.
    EXPECT_THROW(CachedThemeDeck(*theme, 296), ECardTableError);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CacheOf("tall"))));

    // The widest allowed converts into a deck the game reads.
    const std::string dir = CachedThemeDeck(*theme, 295);
    // Reads the cached folder as an ordinary deck: the cache takes the place of the card-set
    // directory and the id is the folder's name. CardsetsDir must be set before SetDeckName, which
    // looks there.
    TCardDeck deck(TCardDeck::WithoutPictures{});
    deck.CardsetsDir = ThemeCacheDir();
    deck.SetDeckName("tall");
    EXPECT_EQ(deck.CardWidth, 295);
    EXPECT_EQ(deck.CardHeight, 885);
}

TEST_F(CardThemeTest, ARemovedThemeFailsAsAMissingPictureAndTheDeckStays) {
    TCardDeck deck;
    try {
        deck.SetDeckName("carddecks/svg-removed");
        ADD_FAILURE() << "accepted";
    } catch (const EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file carddecks/svg-removed/index.desktop");
    }
    EXPECT_EQ(deck.DeckName(), "Standard");
}

TEST_F(CardThemeTest, TheDeckChooserListsThemesAfterTheFoldersAndChoosesOne) {
    MakeDeck(Dir("work/Cardsets"), "Other");
    // The ids sort the opposite way to the names, so the expected list can only come from sorting
    // the themes by the name shown.
    MakeTheme("b-theme", "Alpha Cards");
    MakeTheme("a-theme", "Zeta Cards");
    TCardDeckForm form(Dir("work/Cardsets"), "carddecks/a-theme");
    QStringList shown;
    for (int i = 0; i < form.DeckList->count(); ++i)
        shown << form.DeckList->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"Other", "Standard", "Alpha Cards", "Zeta Cards"}));
    EXPECT_EQ(form.SelectedDeck(), "carddecks/a-theme");
    // The preview table must be there at once, while the theme may still be converting. Its deck
    // is looked at only after the wait below.
    ASSERT_NE(form.PreviewTable(), nullptr);
    // The theme is converted beside the window, then shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Converting(); }, 60000));
    EXPECT_EQ(form.PreviewTable()->CardDeck()->DeckName(), "carddecks/a-theme");
    EXPECT_EQ(form.PreviewTable()->CardDeck()->CardWidth, 71);
    // Row 1 is "Standard", since the list starts with "Other" at row 0.
    form.DeckList->setCurrentRow(1);
    EXPECT_EQ(form.SelectedDeck(), "Standard");
}

// Every card theme installed on this machine converts and loads as a deck.
TEST(InstalledCardThemes, EveryInstalledThemeConvertsAndLoads) {
    // Declared before cacheHome and so destroyed after it: the variable no longer points to this
    // folder when the folder is removed.
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const TestSupport::ScopedEnv cacheHome("XDG_CACHE_HOME", cache.path().toStdString());
    SetThemeImportProgram(VQ_PROGRAM_DIR "/vqblackjack-import-deck");
    std::vector<std::string> skipped;
    const auto themes = ListCardThemes(&skipped);
    // Only the themes whose cards no player reads as cards are left out, and
    // the reason says so.
    for (const std::string& why : skipped)
        if (why.find("left out: its cards are tiles") == std::string::npos)
            ADD_FAILURE() << "skipped: " << why;
    EXPECT_FALSE(FindCardTheme("svg-future"));
    // The test command installs the desktop's card themes.
    EXPECT_GE(themes.size(), 10u) << "are the card themes installed?";
    // The minimum above matters here: with an empty list this loop would check nothing and the
    // test would pass.
    for (const TCardTheme& theme : themes) {
        SCOPED_TRACE(theme.id);
        // A theme that throws is recorded under its id and the loop goes on, so one run reports
        // all the themes that fail.
        try {
            const std::string dir = CachedThemeDeck(theme);
            TCardDeck deck(TCardDeck::WithoutPictures{});
            deck.CardsetsDir = ThemeCacheDir();
            deck.SetDeckName(theme.id);
            std::printf("converted %-28s %-24s %dx%d, %d back(s)\n", theme.id.c_str(),
                        theme.name.c_str(), deck.CardWidth, deck.CardHeight, deck.BackCount);
            // 71 wide and standing, as high as the theme's cards are.
            EXPECT_EQ(deck.CardWidth, 71);
            EXPECT_GT(deck.CardHeight, deck.CardWidth);
            EXPECT_GE(deck.BackCount, 1);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace
