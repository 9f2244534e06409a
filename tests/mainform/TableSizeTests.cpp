// The main window at a table size: the window, its controls, their fonts and
// the card table grow and shrink together around the same logical places,
// with nothing cut off; the choice is stored and the next start follows it
// as far as the screen holds the window.

#include "tests/mainform/MainFormFixture.h"

#include "game/TableSize.h"
#include "platform/Fonts.h"
#include "platform/ScreenPictures.h"

#include <QFontInfo>

namespace {

using namespace MainFormTesting;

QRect Scaled(const QRect& r, double scale) {
    return QRect(TableSize::Scaled(r.x(), scale), TableSize::Scaled(r.y(), scale),
                 TableSize::Scaled(r.width(), scale), TableSize::Scaled(r.height(), scale));
}

// Every control shown lies inside its parent, and the text of every label and
// button shown fits its control.
void ExpectNothingCutOff(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(root))
            continue;
        const std::string name = widget->objectName().toStdString();
        if (name.empty() || name.rfind("qt_", 0) == 0)
            continue;
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
            << name << " reaches beyond its parent";
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text().remove('&');
            room = button->width();
        }
        if (!text.isEmpty()) {
            EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), room)
                << name << " cuts off \"" << text.toStdString() << "\"";
        }
    }
}

TEST_F(MainFormTest, AtEveryTableSizeTheControlsGrowAroundTheSameLogicalPlaces) {
    // The program's fonts, as it starts with them (this process ends with the test).
    Platform::InstallFonts();
    StartGame();
    MainForm->CheatItem->setChecked(true);
    MainForm->LastHandLine->setText("Dealer Busts - You Win!");
    const auto fontPixels = [](const char* name) {
        auto* widget = MainForm->findChild<QWidget*>(name);
        widget->ensurePolished();
        // The size asked for: the one the font system finds may round it.
        const QFont font = widget->font();
        return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    };
    const char* const fonts[] = {"DealBtn", "CashCaption", "LastHandLine", "MessagePanel"};
    std::map<std::string, int> fontAt100;
    for (const char* name : fonts)
        fontAt100[name] = fontPixels(name);
    const double deviceRatio = MainForm->CardTable->devicePixelRatioF();

    for (const int percent : {75, 125, 150, 200, 100}) {
        SCOPED_TRACE(percent);
        MainForm->ShowAtTableSize(percent);
        QCoreApplication::processEvents();
        MainForm->layout()->activate();
        const double scale = percent / 100.0;
        EXPECT_EQ(MainForm->size(),
                  QSize(TableSize::Scaled(662, scale), TableSize::Scaled(529, scale)));
        const int menuHeight = TableSize::Scaled(22, scale);
        for (const TPlace& place : MainFormPlaces) {
            QRect expected = Scaled(place.geometry, scale);
            if (std::string(place.name) == "ClientPanel")
                expected = QRect(0, menuHeight, MainForm->width(), MainForm->height() - menuHeight);
            EXPECT_EQ(MainForm->findChild<QWidget*>(place.name)->geometry(), expected)
                << place.name;
        }
        // The game's coordinates stay logical; the table's picture has the pixels.
        TCardTable* table = MainForm->CardTable;
        EXPECT_EQ(table->TableSize(), QSize(660, 429));
        EXPECT_DOUBLE_EQ(table->PixelRatio(), deviceRatio * scale);
        EXPECT_EQ(table->TableImage().LogicalWidth(), 660);
        for (const char* name : fonts)
            EXPECT_NEAR(fontPixels(name), fontAt100[name] * scale, 1.0) << name;
        ExpectNothingCutOff(MainForm->ClientPanel);
        EXPECT_TRUE(MainForm
                        ->TableSizeItems[std::find(std::begin(TableSize::Sizes),
                                                   std::end(TableSize::Sizes), percent) -
                                         std::begin(TableSize::Sizes)]
                        ->isChecked());
    }
    EXPECT_EQ(Stored(Settings::TableSize), "") << "a size shown is not a size chosen";

    // A round at 150 % deals to the same logical places, and the totals beside
    // the hands lie at theirs, scaled.
    MainForm->ShowAtTableSize(150);
    QTest::mouseClick(MainForm->DealBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return MainForm->Round().RoundCards.size() >= 4; }));
    const auto& cards = MainForm->Round().RoundCards;
    EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](const TCard* card) {
        return card->X == TBlackjackRound::FirstCardX;
    }));
    const QRect total = TableSize::LogicalGeometry(MainForm->PlayerHandLabel);
    EXPECT_EQ(MainForm->PlayerHandLabel->geometry(), Scaled(total, 1.5));
    EXPECT_EQ(total.y(), 263);
    ExpectNothingCutOff(MainForm->ClientPanel);
    CloseGame();
}

TEST_F(MainFormTest, TheChosenTableSizeIsStoredAndTheNextStartFollowsItAsTheScreenAllows) {
    StartGame();
    QAction* item75 = MainForm->findChild<QAction*>("TableSize75Item");
    ASSERT_NE(item75, nullptr);
    item75->trigger();
    ASSERT_TRUE(WaitFor([] { return MainForm->ShownTableSize() == 75; }));
    EXPECT_EQ(MainForm->ChosenTableSize(), 75);
    EXPECT_EQ(MainForm->size(), QSize(497, 397));
    EXPECT_EQ(Stored(Settings::TableSize), "75");
    EXPECT_TRUE(item75->isChecked());
    EXPECT_FALSE(MainForm->findChild<QAction*>("TableSize100Item")->isChecked());
    // Sizes the screen cannot hold are offered switched off (the test screen
    // is 800 x 600: 100 % is the largest that fits).
    emit MainForm->TableSizeMenu->aboutToShow(); // as the menu opens
    const auto enabled = [](int percent) {
        return MainForm->findChild<QAction*>(QStringLiteral("TableSize%1Item").arg(percent))
            ->isEnabled();
    };
    EXPECT_TRUE(enabled(75));
    EXPECT_TRUE(enabled(100));
    EXPECT_FALSE(enabled(125));
    EXPECT_FALSE(enabled(200));
    CloseGame();
    DeleteGameWindows();

    // On the small screen the next start shows the largest size that fits and
    // keeps the choice; a screen that holds it shows it.
    Store(Settings::TableSize, "150");
    StartGame();
    EXPECT_EQ(MainForm->ChosenTableSize(), 150);
    EXPECT_EQ(MainForm->ShownTableSize(), 100);
    EXPECT_EQ(MainForm->size(), QSize(662, 529));
    MainForm->FitToScreen(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(MainForm->ShownTableSize(), 150);
    EXPECT_EQ(MainForm->size(), QSize(993, 794));
    EXPECT_TRUE(MainForm->findChild<QAction*>("TableSize150Item")->isChecked());
    CloseGame();
    EXPECT_EQ(Stored(Settings::TableSize), "150") << "the choice outlives a smaller screen";
}

// The program's pictures come from their files of twice the pixels on a screen
// or at a size above 1, smoothly scaled where those pixels are not the ones
// shown; the plain file otherwise.
TEST(ScreenPictures, PicturesAtTheScreensPixelsComeFromTheirDoubleSizeFiles) {
    const QString cash = ":/pictures/cash.png";
    const QImage plain(cash);
    const QImage twice(Platform::DoubleSizeName(cash));
    ASSERT_EQ(plain.size(), QSize(48, 48));
    ASSERT_EQ(twice.size(), QSize(96, 96)) << "painted again, not enlarged";
    const auto same = [](const QPixmap& shown, const QImage& expected) {
        QImage a = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        a.setDevicePixelRatio(1);
        b.setDevicePixelRatio(1);
        return a == b;
    };
    EXPECT_TRUE(same(Platform::ScreenPicture(cash, 1, 1), plain));
    const QPixmap fine = Platform::ScreenPicture(cash, 1, 2);
    EXPECT_TRUE(same(fine, twice));
    EXPECT_DOUBLE_EQ(fine.devicePixelRatio(), 2.0);
    const QPixmap larger = Platform::ScreenPicture(cash, 1.5, 1);
    EXPECT_TRUE(
        same(larger, twice.scaled(72, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    EXPECT_DOUBLE_EQ(larger.devicePixelRatio(), 1.0);
    EXPECT_EQ(Platform::ScreenPicture(cash, 0.75, 1).size(), QSize(36, 36));
    EXPECT_TRUE(Platform::ScreenPicture(":/pictures/none.png", 2, 1).isNull());
    EXPECT_EQ(Platform::DoubleSizeName(":/pictures/banner.jpg"), ":/pictures/banner@2x.jpg");
    EXPECT_EQ(Platform::DoubleSizeName("/a.b/noext"), "/a.b/noext@2x");
}

TEST(TableSizeStore, OnlyTheOfferedSizesAreRead) {
    const struct {
        const char* text;
        int size;
    } cases[] = {{"75", 75},   {"100", 100}, {"125", 125}, {"150", 150}, {"200", 200},
                 {"", 100},    {"130", 100}, {" 75", 100}, {"075", 100}, {"-75", 100},
                 {"1e2", 100}, {"300", 100}, {"75%", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(TableSize::StoredTableSize(c.text), c.size) << c.text;
}

// The skin's lengths grow with the window; colours, names and pictures stay.
TEST(TableSizeStyleSheet, LengthsAreScaledAndNothingElse) {
    const QString sheet =
        "QPushButton#DealBtn { border: 1px solid #3a0a14; font-size: 11px; padding: 0px 4px; "
        "image: url(\":/vq-skin/x/arrow-up2px.png\"); font: 8pt \"Arial\"; margin: 1.5px; }";
    EXPECT_EQ(TableSize::ScaledStyleSheet(sheet, 2.0),
              "QPushButton#DealBtn { border: 2px solid #3a0a14; font-size: 22px; padding: 0px 8px; "
              "image: url(\":/vq-skin/x/arrow-up2px.png\"); font: 16pt \"Arial\"; margin: 3px; }");
    EXPECT_EQ(TableSize::ScaledStyleSheet(sheet, 0.75),
              "QPushButton#DealBtn { border: 1px solid #3a0a14; font-size: 8px; padding: 0px 3px; "
              "image: url(\":/vq-skin/x/arrow-up2px.png\"); font: 6pt \"Arial\"; margin: 1px; }");
    EXPECT_EQ(TableSize::ScaledStyleSheet(sheet, 1.0), sheet);
}

} // namespace
