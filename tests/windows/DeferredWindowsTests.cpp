// The small standing windows build their widgets on their first showing: a
// window created and never shown has none (and no native window), its size is
// right already, and the widgets built are the same on every later showing.

#include "scores/HiScoresWindow.h"
#include "tests/windows/FakeSettings.h"
#include "windows/AboutWindow.h"
#include "windows/CardSpeedWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/PlayerNameWindow.h"

#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TWindowCase {
    const char* name;
    QSize size;
    const char* child; // one of its controls, with its place
    QRect place;
    const char* focused; // the control that has the focus when shown; null: any
};

class DeferredWindowsTest : public ::testing::Test {
protected:
    std::unique_ptr<TDeferredDialog> Create(const std::string& name) {
        if (name == "AboutWindow")
            return std::make_unique<TAboutWindow>();
        if (name == "HiScoresWindow")
            return std::make_unique<THiScoresWindow>(
                THiScoresBindings{.SubmitScore = &submitScore,
                                  .ScoreFileName = &scoreFileName,
                                  .Cash = [] { return 0; },
                                  .PlayerName = [] { return std::string(); },
                                  .ProgramDir = dir.path().toStdString(),
                                  .RulesName = {}});
        if (name == "HowToPlayWindow")
            return std::make_unique<THowToPlayWindow>();
        if (name == "CardSpeedWindow")
            return std::make_unique<TCardSpeedWindow>(&settings);
        return std::make_unique<TPlayerNameWindow>(&settings);
    }

    QTemporaryDir dir;
    bool submitScore = false;
    std::string scoreFileName = "Topscores.scr";
    FakeSettings settings;
};

TEST_F(DeferredWindowsTest, CreatedBareAndBuiltWholeOnTheFirstShowingOnly) {
    const TWindowCase cases[] = {
        {"AboutWindow", QSize(387, 225), "CreditsText", QRect(1, 1, 231, 151), nullptr},
        {"HiScoresWindow", QSize(386, 244), "ScoreListBox", QRect(40, 37, 305, 129), nullptr},
        {"CardSpeedWindow", QSize(216, 131), "SpeedEdit", QRect(56, 24, 89, 18), "OkButton"},
        {"PlayerNameWindow", QSize(385, 259), "NameEdit", QRect(112, 26, 153, 18), "NameEdit"},
        {"HowToPlayWindow", QSize(480, 420), "HelpText", QRect(2, 2, 460, 367), "HelpText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Create(c.name);
        EXPECT_EQ(form->objectName(), c.name);
        // Placing a window before it shows reads its size.
        EXPECT_EQ(form->size(), c.size);
        EXPECT_FALSE(form->WidgetsBuilt());
        EXPECT_TRUE(form->findChildren<QWidget*>().isEmpty());
        EXPECT_FALSE(form->testAttribute(Qt::WA_WState_Created));

        form->show();
        ASSERT_TRUE(form->WidgetsBuilt());
        const QList<QWidget*> built = form->findChildren<QWidget*>();
        auto* child = form->findChild<QWidget*>(c.child);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->geometry(), c.place);
        EXPECT_TRUE(child->isVisible());
        EXPECT_EQ(form->size(), c.size);
        if (c.focused) {
            EXPECT_EQ(form->focusWidget(), form->findChild<QWidget*>(c.focused));
        }
        form->hide();

        form->show();
        form->EnsureWidgets();
        EXPECT_EQ(form->findChildren<QWidget*>(), built);
        form->hide();
    }
}

// This binary carries none of the program's resources: a build without the
// help text says so in the window instead of showing it empty.
TEST(HowToPlayWithoutResourcesTest, SaysTheTextIsMissing) {
    THowToPlayWindow form;
    form.EnsureWidgets();
    EXPECT_EQ(form.HelpText->toPlainText(),
              "The help text is missing from this build of the game.");
}

} // namespace
