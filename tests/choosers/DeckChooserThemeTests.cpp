// The deck chooser on a desktop card theme not yet converted for the screen:
// it converts on a thread of its own, shows how far it has come while the
// window goes on working, then the preview at the screen's pixels; a deck
// taken meanwhile is taken when it is converted, and Escape abandons it.
//
// CTest runs this binary at ratio 1 and, with QT_SCALE_FACTOR, at ratio 2.

#include "tests/cards/CardsetFixture.h"
#include "tests/support/CardThemeFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardDeck.h"
#include "cards/CardTheme.h"
#include "cards/ThemeImport.h"
#include "choosers/CardDeckForm.h"
#include "table/CardTable.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

class DeckChooserThemeTest : public CardsetTest {
protected:
    void SetUp() override {
        CardsetTest::SetUp();
        MakeDeck(Dir("work/Cardsets"), "Standard");
        TestSupport::WriteCardTheme(Dir("xdg-data"), "test-theme", "Test Theme");
        theme = *FindCardTheme("test-theme");
        // The importer, after a pause: the window has time to show that it
        // works on while it waits.
        const std::string slow = Dir("bin") + "/slow-import";
        TestSupport::WriteFile(slow, "#!/bin/sh\nsleep 0.5\nexec \"" VQ_PROGRAM_DIR
                                     "/vqblackjack-import-deck\" \"$@\"\n");
        QFile::setPermissions(QString::fromStdString(slow),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        SetThemeImportProgram(slow);
    }
    void TearDown() override {
        SetThemeImportProgram({});
        CardsetTest::TearDown();
    }
    // Selects the theme, the list's last row.
    void SelectTheme(TCardDeckForm& form) {
        form.DeckList->setCurrentRow(form.DeckList->count() - 1);
        ASSERT_EQ(form.SelectedDeck(), "carddecks/test-theme");
    }
    double Ratio(const TCardDeckForm& form) const {
        return form.PreviewTable()->CardDeck()->PixelRatio();
    }
    TCardTheme theme;
};

TEST_F(DeckChooserThemeTest, AThemeIsConvertedBesideTheWindowWithItsProgressThenPreviewed) {
    TCardDeckForm form(Dir("work/Cardsets"), "Standard");
    form.show();
    ASSERT_NE(form.PreviewTable(), nullptr);
    const double ratio = Ratio(form);
    EXPECT_DOUBLE_EQ(ratio, form.devicePixelRatioF());
    std::vector<int> values;
    QObject::connect(form.ConversionProgress, &QProgressBar::valueChanged,
                     [&](int value) { values.push_back(value); });
    SelectTheme(form);
    // The selection came back before the theme was converted: the preview
    // waits for it, and the progress line says what goes on.
    EXPECT_TRUE(form.Converting());
    EXPECT_FALSE(ThemeDeckCached(theme, ThemeCardWidth, ratio));
    EXPECT_EQ(form.PreviewTable()->CardDeck()->DeckName(), "Standard");
    EXPECT_TRUE(form.ConversionProgress->isVisible());
    EXPECT_TRUE(form.ConversionProgress->format().startsWith("Converting Test Theme"))
        << form.ConversionProgress->format().toStdString();

    // The window's events go on meanwhile.
    int turns = 0, turnsWhileConverting = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++turns;
        turnsWhileConverting += form.Converting();
    });
    // A timer of no interval turns at every pass of the event loop: however
    // quick the conversion, a blocked window would give it no turn at all.
    timer.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Converting(); }, 60000));
    EXPECT_GE(turnsWhileConverting, 5) << turns;

    // Picture by picture up to all of them: the shape, 52 faces and two backs.
    ASSERT_FALSE(values.empty());
    EXPECT_GT(values.size(), 10u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 55);
    EXPECT_EQ(form.ConversionProgress->maximum(), 55);
    EXPECT_FALSE(form.ConversionProgress->isVisible());

    // Then the preview shows the theme at the screen's pixels.
    const TCardDeck* deck = form.PreviewTable()->CardDeck();
    EXPECT_EQ(deck->DeckName(), "carddecks/test-theme");
    EXPECT_EQ(deck->CardWidth, 71);
    EXPECT_EQ(deck->MaskImage.Width(), static_cast<int>(std::lround(71 * ratio)));
    EXPECT_TRUE(ThemeDeckCached(theme, ThemeCardWidth, ratio));
}

TEST_F(DeckChooserThemeTest, OkWhileConvertingTakesTheThemeOnceItIsConverted) {
    TCardDeckForm form(Dir("work/Cardsets"), "Standard");
    form.show();
    const double ratio = Ratio(form);
    SelectTheme(form);
    ASSERT_TRUE(form.Converting());
    form.OkButton->click();
    EXPECT_TRUE(form.isVisible()) << "closed before the theme was converted";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 60000));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.Cancelled());
    EXPECT_EQ(form.SelectedDeck(), "carddecks/test-theme");
    // The game's deck then loads it from the cache without converting.
    EXPECT_TRUE(ThemeDeckCached(theme, ThemeCardWidth, ratio));
}

TEST_F(DeckChooserThemeTest, EscapeWhileConvertingAbandonsTheConversion) {
    TCardDeckForm form(Dir("work/Cardsets"), "Standard");
    form.show();
    const double ratio = Ratio(form);
    SelectTheme(form);
    ASSERT_TRUE(form.Converting());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Cancelled());
    EXPECT_FALSE(form.Converting());
    // Nothing is left in the cache: neither the deck nor its temporary folder.
    EXPECT_FALSE(ThemeDeckCached(theme, ThemeCardWidth, ratio));
    EXPECT_TRUE(QDir(QString::fromStdString(ThemeCacheDir(ratio)))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

} // namespace
