// The windows find the pictures the program carries under their names.

#include "data/DataResources.h"
#include "scores/HiScoresWindow.h"
#include "windows/AboutWindow.h"
#include "windows/LinkImage.h"
#include "windows/PlayerNameWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the pictures are registered before any
    // window looks them up by name.
    static void SetUpTestSuite() { InitDataResources(); }
};

TEST_F(PictureTest, PlayerNameWindowShowsTheBannerCentred) {
    // The settings may be null here because the window is only built, never shown or closed.
    TForm4 form(nullptr, [](const std::string&) {});
    form.EnsureWidgets();
    auto* image = form.findChild<QLabel*>("Image1");
    // The label is 385 wide, so centring the 380 pixel picture leaves 5 pixels to share between
    // the sides.
    EXPECT_EQ(image->pixmap().size(), QSize(380, 161));
    EXPECT_EQ(image->alignment(), Qt::AlignCenter);
}

TEST_F(PictureTest, AboutWindowShowsTheAceWithItsCornerSeeThrough) {
    TForm1 form;
    form.EnsureWidgets();
    auto* link = form.findChild<TLinkImage*>("spSkinLinkImage1");
    const QImage shown = link->pixmap().toImage();
    // Stops the test before pixels outside a wrong-sized picture are read: (0, 122) is the bottom
    // left corner and (39, 61) the middle.
    ASSERT_EQ(shown.size(), QSize(79, 123));
    EXPECT_EQ(qAlpha(shown.pixel(0, 122)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(39, 61)), 255);
}

TEST_F(PictureTest, HiScoresRowsShowTheHeadPicture) {
    QTemporaryDir dir;
    std::string flag, file = "Topscores.scr";
    // The window receives pointers to flag and file, so both are declared before it and outlive
    // it.
    TForm2 form({.SubmitScore = &flag,
                 .ScoreFileName = &file,
                 .Cash = [] { return 0; },
                 .PlayerName = [] { return std::string(); },
                 .ProgramDir = dir.path().toStdString()});
    form.EnsureWidgets();
    auto* box = form.findChild<QListWidget*>("spSkinListBox1");
    // The folder is new and empty, so all five rows appear without a score file.
    ASSERT_EQ(box->count(), 5);
    for (int i = 0; i < box->count(); ++i)
        EXPECT_FALSE(box->item(i)->icon().isNull());
    EXPECT_EQ(box->visualItemRect(box->item(0)).height(), 20);
}

} // namespace
