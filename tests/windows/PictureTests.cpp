// The windows find the pictures the program carries under their names.

#include "data/DataResources.h"
#include "scores/HiScoresWindow.h"
#include "windows/AboutWindow.h"
#include "windows/LinkImage.h"
#include "windows/PlayerNameWindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class PictureTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the pictures are registered before any
    // window looks them up by name.
    static void SetUpTestSuite() { InitDataResources(); }
};

TEST_F(PictureTest, PlayerNameWindowShowsTheBannerCentred) {
    TPlayerNameWindow form(nullptr);
    form.EnsureWidgets();
    auto* image = form.findChild<QLabel*>("Banner");
    EXPECT_EQ(image->pixmap().size(), QSize(380, 161));
    EXPECT_EQ(image->alignment(), Qt::AlignCenter);
}

// The banner's row of marks under the title shows the four suits, spade,
// heart, diamond and club, and its fan of cards lies whole inside it.
TEST_F(PictureTest, BannerShowsTheFourSuitsAndItsCardsWhole) {
    const QImage banner(":/pictures/banner.jpg");
    ASSERT_EQ(banner.size(), QSize(380, 161));
    // The ink of the mark in the i'th box of the row: dark, red or none.
    enum Ink { None, Dark, Red };
    const auto inkAt = [&](int mark, int x, int y) {
        const QColor c = banner.pixelColor(22 + 22 * mark + x, 120 + y);
        if (c.red() < 70 && c.green() < 70 && c.blue() < 70)
            return Dark;
        if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
            return Red;
        return None;
    };
    const Ink colours[] = {Dark, Red, Red, Dark};
    for (int mark = 0; mark < 4; ++mark) {
        int inked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 14; ++x)
                inked += inkAt(mark, x, y) == colours[mark];
        EXPECT_GT(inked, 40) << "mark " << mark << " in its colour";
    }
    // A club is no second spade: its three round leaves ink where the
    // spade's point and shoulders do not.
    int unlike = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 14; ++x)
            unlike += (inkAt(0, x, y) == Dark) != (inkAt(3, x, y) == Dark);
    EXPECT_GT(unlike, 8) << unlike << "the fourth mark is the first one again";
    // No card reaches the banner's edges: only the felt and its rails there.
    const auto cardWhite = [&](int x, int y) {
        const QColor c = banner.pixelColor(x, y);
        return c.red() > 180 && c.green() > 180 && c.blue() > 180;
    };
    int edgeWhite = 0;
    for (int y = 8; y < 153; ++y)
        for (int x : {0, 1, 2, 377, 378, 379})
            edgeWhite += cardWhite(x, y);
    EXPECT_EQ(edgeWhite, 0) << "a card is cut at the banner's edge";
}

TEST_F(PictureTest, AboutWindowShowsTheAceWithItsCornerSeeThrough) {
    TAboutWindow form;
    form.EnsureWidgets();
    auto* link = form.findChild<TLinkImage*>("HomePageLink");
    const QImage shown = link->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(79, 123));
    EXPECT_EQ(qAlpha(shown.pixel(0, 122)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(39, 61)), 255);
}

TEST_F(PictureTest, HiScoresEntriesShowTheHeadPictureAndEmptyRanksNone) {
    QTemporaryDir dir;
    bool flag = true;
    std::string file = "Topscores.scr";
    THiScoresWindow form({.SubmitScore = &flag,
                          .ScoreFileName = &file,
                          .Cash = [] { return 50; },
                          .PlayerName = [] { return std::string("Ann"); },
                          .ProgramDir = dir.path().toStdString(),
                          .RulesName = {}});
    form.FormShow();
    form.EnsureWidgets();
    auto* box = form.findChild<QTreeWidget*>("ScoreListBox");
    ASSERT_EQ(box->topLevelItemCount(), 5);
    EXPECT_FALSE(box->topLevelItem(0)->icon(THiScoresWindow::NameColumn).isNull());
    for (int i = 1; i < box->topLevelItemCount(); ++i)
        EXPECT_TRUE(box->topLevelItem(i)->icon(THiScoresWindow::NameColumn).isNull()) << i;
    EXPECT_EQ(box->visualItemRect(box->topLevelItem(0)).height(), 20);
}

} // namespace
