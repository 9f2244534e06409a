// The small standing windows build their widgets on their first showing: a
// window created and never shown has none (and no native window), its size is
// right already, and the widgets built are the same on every later showing.

#include "scores/HiScoresWindow.h"
#include "tests/windows/FakeSettings.h"
#include "windows/AboutWindow.h"
#include "windows/CardSpeedWindow.h"
#include "windows/PlayerNameWindow.h"

#include <QTemporaryDir>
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
        if (name == "Form1")
            return std::make_unique<TForm1>();
        if (name == "Form2")
            return std::make_unique<TForm2>(
                THiScoresBindings{.SubmitScore = &submitScore,
                                  .ScoreFileName = &scoreFileName,
                                  .Cash = [] { return 0; },
                                  .PlayerName = [] { return std::string(); },
                                  .ProgramDir = dir.path().toStdString()});
        if (name == "Form3")
            return std::make_unique<TForm3>(
                &settings, [](int) {}, [] {});
        return std::make_unique<TForm4>(&settings, [](const std::string&) {});
    }

    QTemporaryDir dir;
    std::string submitScore;
    std::string scoreFileName = "Topscores.scr";
    FakeSettings settings;
};

TEST_F(DeferredWindowsTest, CreatedBareAndBuiltWholeOnTheFirstShowingOnly) {
    const TWindowCase cases[] = {
        {"Form1", QSize(387, 225), "JvScrollText1", QRect(1, 1, 231, 151), nullptr},
        {"Form2", QSize(386, 224), "spSkinListBox1", QRect(40, 37, 305, 129), nullptr},
        {"Form3", QSize(216, 131), "spSkinTrackEdit1", QRect(56, 24, 89, 18), "spSkinButton1"},
        {"Form4", QSize(385, 259), "spSkinEdit1", QRect(112, 26, 153, 18), "spSkinEdit1"},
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

} // namespace
