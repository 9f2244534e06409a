// The player-name window: the proposed name, the name taken and stored on every
// kind of close, and its layout.

#include "effects/AnimationEffect.h"
#include "tests/support/TestSupport.h"
#include "tests/windows/FakeSettings.h"
#include "windows/PlayerNameWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each test gets a fixture of its own, so settings start empty and playerName starts as "unset".
// The windows are local to the test bodies and are destroyed before these members, which they
// refer to.
class PlayerNameTest : public ::testing::Test {
protected:
    std::unique_ptr<TPlayerNameWindow> Create() {
        auto window = std::make_unique<TPlayerNameWindow>(&settings);
        // The lambda writes into this fixture each time a window made here reports its name, so
        // with two windows alive playerName holds whichever name came last.
        QObject::connect(window.get(), &TPlayerNameWindow::PlayerNameChosen,
                         [this](const std::string& name) { playerName = name; });
        return window;
    }

    // One modal showing: action runs on the open window.
    void Run(TPlayerNameWindow& form, std::function<void(TPlayerNameWindow&)> action) {
        // The action has to be queued before exec(), which blocks until the window closes. An
        // action that left the window open would keep exec() from returning.
        TestSupport::OnNextModal([&form, action](QWidget*) { action(form); });
        form.exec();
        EXPECT_FALSE(form.isVisible());
    }

    // The widgets are not built by the constructor, so they are ensured before the lookup, which
    // would otherwise return null.
    static QLineEdit* Edit(TPlayerNameWindow& form) {
        form.EnsureWidgets();
        return form.findChild<QLineEdit*>("NameEdit");
    }
    // Builds nothing itself: the button must exist already, as it does while the window is
    // showing.
    static void ClickOk(TPlayerNameWindow& form) {
        QTest::mouseClick(form.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    }

    FakeSettings settings;
    // A value no test types or expects, so even an empty name can be told from a signal that never
    // came.
    std::string playerName = "unset";
};

TEST_F(PlayerNameTest, FirstStartProposesPlayerAndStoresIt) {
    auto form = Create();
    Run(*form, [](TPlayerNameWindow& f) {
        EXPECT_EQ(Edit(f)->text(), "Player");
        ClickOk(f);
    });
    EXPECT_EQ(playerName, "Player");
    // The whole list is compared, so an extra read, a second save or a save ahead of the put fails
    // too.
    EXPECT_EQ(settings.calls,
              (std::vector<std::string>{"Read LastPlayer", "Put LastPlayer=Player", "Save"}));
}

TEST_F(PlayerNameTest, StoredNameReplacesTheProposal) {
    settings.saved["LastPlayer"] = "Morgan";
    auto form = Create();
    Run(*form, [](TPlayerNameWindow& f) {
        EXPECT_EQ(Edit(f)->text(), "Morgan");
        ClickOk(f);
    });
    EXPECT_EQ(playerName, "Morgan");
}

TEST_F(PlayerNameTest, EveryWayOfClosingButEscapeTakesTheNameAsTyped) {
    const std::pair<const char*, std::function<void(TPlayerNameWindow&)>> closers[] = {
        {"Ok button", [](TPlayerNameWindow& f) { ClickOk(f); }},
        {"Enter", [](TPlayerNameWindow& f) { QTest::keyClick(Edit(f), Qt::Key_Return); }},
        {"window manager", [](TPlayerNameWindow& f) { f.close(); }},
    };
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.first);
        const auto& closeIt = closer.second;
        FakeSettings fresh;
        // Assigned over, not replaced, because windows are handed the address of this one object.
        // It drops the calls of the previous pass, on which the count of one "Save" below depends.
        settings = fresh;
        auto form = Create();
        // Built by this first showing.
        EXPECT_FALSE(form->WidgetsBuilt());
        Run(*form, [closeIt](TPlayerNameWindow& f) {
            Edit(f)->clear();
            // The two leading spaces and the trailing one must come back unchanged: the name is
            // not trimmed.
            QTest::keyClicks(Edit(f), "  Lee Ann ");
            closeIt(f);
        });
        EXPECT_EQ(playerName, "  Lee Ann ");
        EXPECT_EQ(settings.saved["LastPlayer"], "  Lee Ann ");
        EXPECT_EQ(std::count(settings.calls.begin(), settings.calls.end(), "Save"), 1);
    }
}

// Escape drops what was typed: the name proposed (stored, or the default)
// is the player's.
TEST_F(PlayerNameTest, EscapeKeepsTheNameProposed) {
    for (const std::string& stored : {std::string("Morgan"), std::string()}) {
        SCOPED_TRACE(stored);
        FakeSettings fresh;
        settings = fresh;
        // For the empty case the key is left out altogether, as on a first start, and "Player" is
        // what Escape must yield.
        if (!stored.empty())
            settings.saved["LastPlayer"] = stored;
        auto form = Create();
        Run(*form, [](TPlayerNameWindow& f) {
            Edit(f)->clear();
            QTest::keyClicks(Edit(f), "Lee");
            QTest::keyClick(Edit(f), Qt::Key_Escape);
            // Checked inside the action: the key press itself has already hidden the window,
            // before exec() returns.
            EXPECT_FALSE(f.isVisible());
        });
        const std::string proposed = stored.empty() ? "Player" : stored;
        EXPECT_EQ(playerName, proposed);
        EXPECT_EQ(settings.saved["LastPlayer"], proposed);
    }
}

TEST_F(PlayerNameTest, EmptyNameIsStoredButNotProposedNextTime) {
    auto form = Create();
    Run(*form, [](TPlayerNameWindow& f) {
        Edit(f)->clear();
        ClickOk(f);
    });
    EXPECT_EQ(playerName, "");
    // at() fails on a missing key, where [] would create an empty entry and pass without anything
    // stored.
    EXPECT_EQ(settings.saved.at("LastPlayer"), "");

    // The next run starts with a new window.
    auto next = Create();
    Run(*next, [](TPlayerNameWindow& f) {
        EXPECT_EQ(Edit(f)->text(), "Player");
        ClickOk(f);
    });
    // In the same run the edit keeps what it held.
    Run(*form, [](TPlayerNameWindow& f) {
        // This window's edit was left empty, but the second window has since stored "Player" in
        // the settings they share.
        EXPECT_EQ(Edit(f)->text(), "Player");
        Edit(f)->setText("Kim");
        ClickOk(f);
    });
    // The last close stored "Kim". Blanking it means the "Kim" expected next can come from the
    // edit alone, and that an empty stored name does not bring back "Player".
    settings.saved["LastPlayer"] = "";
    Run(*form, [](TPlayerNameWindow& f) {
        EXPECT_EQ(Edit(f)->text(), "Kim");
        ClickOk(f);
    });
}

TEST_F(PlayerNameTest, LayoutAndTexts) {
    auto form = Create();
    EXPECT_EQ(form->windowTitle(), "Velquarro BlackJack");
    // Checked before the widgets are built, so the size cannot depend on them. The two panels
    // below fill its height: 161 + 98 = 259.
    EXPECT_EQ(form->size(), QSize(385, 259));
    form->EnsureWidgets();
    const std::pair<const char*, QRect> places[] = {
        {"BannerPanel", QRect(0, 0, 385, 161)}, {"Banner", QRect(0, 0, 385, 161)},
        {"NamePanel", QRect(0, 161, 385, 98)},  {"NameEdit", QRect(112, 26, 153, 18)},
        {"OkButton", QRect(1, 72, 383, 25)},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(form->findChild<QWidget*>(name)->geometry(), place) << name;
    EXPECT_EQ(form->findChild<QLabel*>("Prompt")->text(), "Enter your player name ");
    EXPECT_EQ(Edit(*form)->font().pixelSize(), 14);
    // The prompt is as large as the name it asks for, centred over the field.
    auto* prompt = form->findChild<QLabel*>("Prompt");
    EXPECT_EQ(prompt->font().pixelSize(), Edit(*form)->font().pixelSize());
    EXPECT_EQ(prompt->font().family(), Edit(*form)->font().family());
    EXPECT_EQ(prompt->y(), 8);
    // Measured without the label's trailing space, which would shift the centre of the visible
    // words.
    const int inkWidth = prompt->fontMetrics().horizontalAdvance("Enter your player name");
    // QRect::center() rounds down: for x 112 and width 153 it gives 188, and the added 0.5 makes
    // the true middle, 188.5.
    EXPECT_NEAR(prompt->x() + inkWidth / 2.0, Edit(*form)->geometry().center().x() + 0.5, 1.0);
    EXPECT_LE(prompt->geometry().bottom(), Edit(*form)->y()) << "above the field";
    EXPECT_EQ(Edit(*form)->nextInFocusChain(), form->findChild<QPushButton*>("OkButton"));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(39, 123, 39));
    auto* effect = form->findChild<TAnimationEffect*>("Animation");
    // Asserted, not just expected, since the lines after it dereference the pointer.
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->EffectType(), etFireworks);
    EXPECT_TRUE(effect->AnimateOnShow());
    EXPECT_TRUE(effect->AnimateOnHide());
}

} // namespace
