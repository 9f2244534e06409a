// The About window: the scrolling text restarting on every showing, its cycle
// and its dragging, the start-up stop, the link and the layout.

#include "effects/AnimationEffect.h"
#include "platform/FileSystem.h"
#include "tests/support/TestSupport.h"
#include "windows/AboutWindow.h"
#include "windows/LinkImage.h"
#include "windows/ScrollText.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window builds its widgets late, so EnsureWidgets() must run before findChild(), which would
// otherwise return null. Calling this helper therefore has a side effect: a test that checks for a
// window without widgets has to do so before its first call here.
TScrollText* Text(TAboutWindow& form) {
    form.EnsureWidgets();
    return form.findChild<TScrollText*>("CreditsText");
}

void ClickOk(TAboutWindow& form) {
    QTest::mouseClick(form.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
}

// Records the addresses handed to the system's "open" action.
class UrlRecorder : public QObject {
    Q_OBJECT

public slots:
    // QDesktopServices finds its handler by the method's name, so this has to stay a slot called
    // Open that takes a QUrl; renaming it means changing the string given to setUrlHandler() as
    // well.
    void Open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

TEST(AboutTest, EveryShowingStartsTheTextFromTheBottom) {
    TAboutWindow form;
    TScrollText* text = Text(form);
    const int bottom = text->height();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // The action is set up before exec(), which returns only once the window has closed; the
        // click on OK at its end is what lets the test go on.
        TestSupport::OnNextModal([&form, text, bottom](QWidget*) {
            EXPECT_TRUE(text->Active());
            EXPECT_EQ(text->BlockTop(), bottom);
            // The timer moves it up while the window is open.
            QTRY_VERIFY(text->BlockTop() <= bottom - 2);
            // These 40 steps come on top of the 2 or more pixels the timer has already moved, so
            // the block ends at least 42 above the bottom and the strict comparison with bottom -
            // 40 holds after closing.
            for (int i = 0; i < 40; ++i)
                text->Step();
            ClickOk(form);
        });
        form.exec();
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(text->Active());
        // The text stays where it stopped when the window closes. The second round's check for the
        // bottom position thus shows that the restart belongs to the showing, not to the closing.
        EXPECT_LT(text->BlockTop(), bottom - 40);
    }
}

TEST(AboutTest, StoppedTextFreezes) {
    TAboutWindow form;
    TScrollText* text = Text(form);
    text->SetActive(false);
    const int frozen = text->BlockTop();
    // Three intervals give a timer that was still running time to move the text, so an unchanged
    // position means something.
    QTest::qWait(3 * TScrollText::IntervalMs);
    EXPECT_EQ(text->BlockTop(), frozen);
}

TEST(AboutTest, StartUpTimerStopsTheTextOnlyWhileTheWindowIsHidden) {
    TAboutWindow form;
    EXPECT_TRUE(form.Timer1.isActive());
    EXPECT_EQ(form.Timer1.interval(), 1000);
    EXPECT_TRUE(Text(form)->Active());
    // The handler is called directly instead of waiting out the second. This window was never
    // shown, so the text stops; the one below is visible when its handler runs, and its text goes
    // on.
    form.Timer1Timer();
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_FALSE(Text(form)->Active());

    TAboutWindow open;
    open.show();
    open.Timer1Timer();
    EXPECT_TRUE(Text(open)->Active());
    open.hide();

    // A window first built after the start-up second has no run to join; its
    // first showing starts the text all the same.
    TAboutWindow late;
    late.Timer1Timer();
    // This check has to come before Text(late), which builds the widgets itself.
    EXPECT_FALSE(late.WidgetsBuilt());
    EXPECT_FALSE(Text(late)->Active());
    late.show();
    EXPECT_TRUE(Text(late)->Active());
    late.hide();
}

TEST(AboutTest, BlockAsHighAsTheBoxPassesWholeBeforeTheTextReturns) {
    TAboutWindow form;
    TScrollText* text = Text(form);
    EXPECT_EQ(text->Lines().size(), 5);
    EXPECT_EQ(text->Lines()[3], "An addicting BlackJack game which includes ");
    // The count of 2h moves below is right only if the block is as high as the box, so the test
    // stops here if it is not.
    ASSERT_EQ(text->BlockHeight(), text->height());
    // Off and on again puts the block back at the bottom edge. No event loop runs from here on, so
    // the timer cannot add moves to the counted ones.
    text->SetActive(false);
    text->SetActive(true);
    const int h = text->height();
    // After 2h moves the block has just left through the top and starts again.
    for (int i = 0; i < 2 * h - 1; ++i)
        text->Step();
    // With a box 151 high, the block starts at 151 and after 301 steps stands at -150, its last
    // row still in view. Step 302 gives 151 again instead of -151.
    EXPECT_EQ(text->BlockTop(), -h + 1);
    text->Step();
    EXPECT_EQ(text->BlockTop(), h);
    text->SetActive(false);
}

TEST(AboutTest, HeldButtonPausesAndTheTextFollowsThePointerAroundTheEdges) {
    TAboutWindow form;
    TScrollText* text = Text(form);
    const int h = text->height();
    text->SetActive(true);
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(50, 100));
    // A step while the button is held must leave the block where it is.
    text->Step();
    EXPECT_EQ(text->BlockTop(), h);
    const auto moveTo = [text](int y) {
        // The event is built by hand so that it carries the left button as held, which is what
        // makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, y), text->mapToGlobal(QPointF(50, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text, &move);
    };
    moveTo(40);
    // The pointer went from 100 to 40, so the block follows by 60 upwards.
    EXPECT_EQ(text->BlockTop(), h - 60);
    // Dragging down past the bottom edge brings the block in from the top.
    moveTo(100);
    moveTo(110);
    // Back at 100 the block stands at h again, and 10 further down would put it at h + 10, below
    // the box. One full cycle, block height plus box height, is taken off: 161 - 302 = -141 for a
    // height of 151.
    EXPECT_EQ(text->BlockTop(), h + 10 - (text->BlockHeight() + h));
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(50, 110));
    const int released = text->BlockTop();
    text->Step();
    // Letting go resumes the scrolling from where the drag left the block, not from the bottom.
    EXPECT_EQ(text->BlockTop(), released - 1);
    text->SetActive(false);
}

TEST(AboutTest, LinkOpensTheHomePageBesideTheProgram) {
    UrlRecorder recorder;
    const QUrl home = TAboutWindow::HomePageUrl();
    // The handler is set for whichever scheme the home page has, web or file, so the click reaches
    // the recorder and no browser opens during the test.
    QDesktopServices::setUrlHandler(home.scheme(), &recorder, "Open");
    TAboutWindow form;
    form.EnsureWidgets();
    auto* link = form.findChild<TLinkImage*>("HomePageLink");
    EXPECT_EQ(link->toolTip(), "Visit Our Website!");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, 10));
    // The handler is global and points to a local object. It is removed before the first ASSERT,
    // which could leave the test early and let the pointer outlive the recorder.
    QDesktopServices::unsetUrlHandler(home.scheme());
    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened[0], home);
    if (home.isLocalFile()) {
        EXPECT_EQ(home.toLocalFile().toStdString(),
                  Platform::ExecutableDir() + "/" + TAboutWindow::HomePage().toStdString());
    }
    EXPECT_EQ(form.findChild<QLabel*>("HomePageLabel")->text(), TAboutWindow::HomePage());
}

TEST(AboutTest, HomePageIsAWebAddressOrAFileOfTheProgramFolder) {
    const QString programDir = QString::fromStdString(Platform::ExecutableDir());
    // A relative page is taken from the program's folder and its ".." parts are resolved, so
    // docs/../help becomes help; an absolute path stays without the folder in front.
    const std::pair<const char*, QUrl> cases[] = {
        {"https://example.org/vq/", QUrl("https://example.org/vq/")},
        {"README.md", QUrl::fromLocalFile(programDir + "/README.md")},
        {"docs/../help/index.html", QUrl::fromLocalFile(programDir + "/help/index.html")},
        {"/usr/share/doc/vq/index.html", QUrl::fromLocalFile("/usr/share/doc/vq/index.html")},
    };
    for (const auto& [page, url] : cases)
        EXPECT_EQ(TAboutWindow::HomePageUrl(page), url) << page;
}

TEST(AboutTest, LayoutAndTexts) {
    TAboutWindow form;
    EXPECT_EQ(form.windowTitle(), "About");
    EXPECT_EQ(form.size(), QSize(387, 225));
    form.EnsureWidgets();
    // geometry() is relative to the parent widget: the text's 231 by 151 at (1, 1) is the panel's
    // 233 by 153 less one pixel on each side.
    const std::pair<const char*, QRect> places[] = {
        {"HomePageLink", QRect(24, 24, 79, 123)},
        {"CreditsPanel", QRect(128, 16, 233, 153)},
        {"CreditsText", QRect(1, 1, 231, 151)},
        {"OkButton", QRect(0, 200, 387, 25)},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(form.findChild<QWidget*>(name)->geometry(), place) << name;
    EXPECT_EQ(form.findChild<QLabel*>("HomePageLabel")->pos(), QPoint(16, 152));
    EXPECT_EQ(Text(form)->font().pixelSize(), 11);
    auto* effect = form.findChild<TAnimationEffect*>("Animation");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->EffectType(), etSpin);
    EXPECT_TRUE(effect->AnimateOnShow());
    EXPECT_TRUE(effect->AnimateOnHide());
}

TEST(AboutTest, LinkPictureTakesItsSizeAndSeesThroughItsCornerColour) {
    TLinkImage link;
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0, 128, 0));
    // One pixel differs from the green ground: it has to stay opaque while the green at the corner
    // turns see-through.
    picture.setPixel(2, 1, qRgb(255, 0, 0));
    link.SetTransparentPicture(picture);
    EXPECT_EQ(link.size(), QSize(6, 4));
    const QImage shown = link.pixmap().toImage();
    EXPECT_EQ(qAlpha(shown.pixel(2, 1)), 255);
    EXPECT_EQ(qRed(shown.pixel(2, 1)), 255);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    // A null image is accepted and clears the picture shown before.
    link.SetTransparentPicture(QImage());
    EXPECT_TRUE(link.pixmap().isNull());
}

// A card painted at twice the pixels on a screen of ratio 1.5: scaled to the
// screen's pixels, its see-through colour stays see-through and only its
// edge blends; at its own ratio, and at 1 without a ratio given, as it is.
TEST(AboutTest, LinkPictureOnAScreenOfAnotherRatioIsScaledSmoothlyAfterItsColourIsSeeThrough) {
    QImage twice(40, 20, QImage::Format_RGB32);
    twice.fill(qRgb(0, 128, 0));
    // At 1.5 / 2 = 0.75 the red's sides at 9 and 31 fall on 6.75 and 23.25, and its top and bottom
    // at 5 and 15 on 3.75 and 11.25. No edge meets a pixel border, so smooth scaling has to blend.
    for (int y = 5; y < 15; ++y) // its sides between two of the screen's pixels
        for (int x = 9; x < 31; ++x)
            twice.setPixel(x, y, qRgb(255, 0, 0));
    twice.setDevicePixelRatio(2.0);
    TLinkImage link;
    link.SetTransparentPicture(twice, 1.5);
    // 40 by 20 pixels at ratio 2 measure 20 by 10 on the screen, and that size stays; at ratio 1.5
    // it takes 30 by 15 pixels.
    EXPECT_EQ(link.size(), QSize(20, 10));
    const QImage shown = link.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown.size(), QSize(30, 15));
    EXPECT_EQ(shown.devicePixelRatio(), 1.5);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(15, 7), qRgb(255, 0, 0));
    // The edge is part red, part see-through, never the green it stood on.
    bool blended = false;
    for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, 7);
        // Scaling first would mix red with green along the edge, and the mixed pixels would no
        // longer match the see-through colour. A green part of 0 across the row shows that the
        // order is kept.
        EXPECT_EQ(qGreen(p), 0) << x;
        blended = blended || (qAlpha(p) > 0 && qAlpha(p) < 255);
    }
    EXPECT_TRUE(blended);

    // Neither ratio leads to scaling: all 40 by 20 pixels are kept, still shown at 20 by 10.
    for (const double ratio : {2.0, 0.0}) {
        link.SetTransparentPicture(twice, ratio);
        EXPECT_EQ(link.pixmap().size(), QSize(40, 20)) << ratio;
        EXPECT_EQ(link.size(), QSize(20, 10)) << ratio;
    }
}

} // namespace

#include "AboutWindowTests.moc"
