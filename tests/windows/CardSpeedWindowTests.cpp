// The card speed window: what reaches the table and the store on closing, the
// speed kept within a run, and the field's keys, wheel and pop-up slider.

#include "effects/AnimationEffect.h"
#include "tests/support/TestSupport.h"
#include "tests/windows/FakeSettings.h"
#include "windows/CardSpeedWindow.h"
#include "windows/TrackEdit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A look under which a click on a slider's track jumps the thumb there.
class JumpingSliderStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The hint names the buttons that set the slider directly. Looks differ in it, so the test
        // forces the jumping behaviour instead of relying on the look of the machine it runs on;
        // other hints go to the base style.
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton | Qt::MiddleButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Stands in for the card table, which refuses speeds below 1.
struct FakeTable {
    int speed = 0;
    int repaints = 0;
    // A 0 or less is dropped without a word. The window's ChosenSpeed is 0 as long as nothing was
    // chosen, so such a closing leaves the table's speed alone.
    void SetCardSpeed(int value) {
        if (value > 0)
            speed = value;
    }
};

class CardSpeedTest : public ::testing::Test {
protected:
    // The window keeps using the fixture's settings, and the connection its table, so it must not
    // outlive the fixture. The tests hold it in a local variable, which goes first.
    std::unique_ptr<TCardSpeedWindow> Create() {
        auto window = std::make_unique<TCardSpeedWindow>(&settings);
        QObject::connect(window.get(), &TCardSpeedWindow::CardSpeedChosen, [this](int speed) {
            table.SetCardSpeed(speed);
            // Counted even when the table refuses the value, so a test can tell that the signal
            // came although the speed stayed.
            ++table.repaints;
        });
        return window;
    }

    // The action has to close the window itself, by OK, close() or Escape; otherwise exec() would
    // not return.
    void Run(TCardSpeedWindow& form, std::function<void(TCardSpeedWindow&)> action) {
        TestSupport::OnNextModal([&form, action](QWidget*) { action(form); });
        form.exec();
        EXPECT_FALSE(form.isVisible());
    }

    static TTrackEdit* Field(TCardSpeedWindow& form) {
        form.EnsureWidgets();
        return form.findChild<TTrackEdit*>("SpeedEdit");
    }
    static void ClickOk(TCardSpeedWindow& form) {
        QTest::mouseClick(form.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    }
    static void Press(TCardSpeedWindow& form, Qt::Key key, int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Field(form), key);
    }

    FakeSettings settings;
    FakeTable table;
};

TEST_F(CardSpeedTest, ClosingAtOnceKeepsTheTableSpeedButStoresTheFieldsOne) {
    table.speed = 10;
    auto form = Create();
    Run(*form, [](TCardSpeedWindow& f) {
        EXPECT_EQ(Field(f)->text(), "1");
        ClickOk(f);
    });
    // The field shows 1 but nobody touched it, so the window reports 0 and the table keeps its 10.
    // The store still gets the field's 1.
    EXPECT_EQ(table.speed, 10);
    EXPECT_EQ(table.repaints, 1);
    // The whole record is compared: one value queued, then one save, and no reading of the stored
    // speed.
    EXPECT_EQ(settings.calls, (std::vector<std::string>{"Put CSpeed=1", "Save"}));
}

TEST_F(CardSpeedTest, ChosenSpeedGoesToTableAndStoreAndStaysForTheRun) {
    table.speed = 10;
    auto form = Create();
    Run(*form, [](TCardSpeedWindow& f) {
        Field(f)->setFocus();
        // 35 steps up from 1 would give 36; the field stops at 30.
        Press(f, Qt::Key_Up, 35);
        ClickOk(f);
    });
    EXPECT_EQ(table.speed, 30);
    EXPECT_EQ(settings.saved.at("CSpeed"), "30");

    // The table's speed is changed behind the window's back. The window opens with its own 30 all
    // the same, and closing it untouched hands that 30 to the table again.
    table.speed = 7;
    Run(*form, [](TCardSpeedWindow& f) {
        EXPECT_EQ(Field(f)->text(), "30");
        f.close();
    });
    EXPECT_EQ(table.speed, 30);
    EXPECT_EQ(settings.saved.at("CSpeed"), "30");
}

TEST_F(CardSpeedTest, MovingAwayAndBackToOneSetsOne) {
    table.speed = 10;
    auto form = Create();
    Run(*form, [](TCardSpeedWindow& f) {
        Press(f, Qt::Key_Up, 4);
        // Four steps up from 1 give 5, and each change reaches ChosenSpeed at once, before the
        // window closes.
        EXPECT_EQ(f.ChosenSpeed, 5);
        Press(f, Qt::Key_Down, 4);
        f.close();
    });
    // The field shows 1 as it did on opening, but this 1 was chosen: ChosenSpeed is 1, not 0, and
    // so replaces the table's 10.
    EXPECT_EQ(table.speed, 1);
    EXPECT_EQ(settings.saved.at("CSpeed"), "1");
}

// Escape leaves the table's speed and the stored one as they were, and the
// next showing opens where this one did.
TEST_F(CardSpeedTest, EscapeClosesWithoutAChange) {
    table.speed = 10;
    settings.saved["CSpeed"] = "10";
    auto form = Create();
    Run(*form, [](TCardSpeedWindow& f) {
        Press(f, Qt::Key_Up, 4);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(table.speed, 10);
    EXPECT_EQ(settings.saved.at("CSpeed"), "10");
    EXPECT_EQ(std::count(settings.calls.begin(), settings.calls.end(), "Save"), 0);
    Run(*form, [](TCardSpeedWindow& f) {
        EXPECT_EQ(Field(f)->text(), "1");
        // The 5 reached before Escape is forgotten, both in the field and as a choice. Two steps
        // up therefore lead to 3 below, not to 7.
        EXPECT_EQ(f.ChosenSpeed, 0);
        Press(f, Qt::Key_Up, 2);
        f.close();
    });
    EXPECT_EQ(table.speed, 3);
    EXPECT_EQ(settings.saved.at("CSpeed"), "3");
}

TEST_F(CardSpeedTest, KeysAndWheelStepWithinTheRangeAndOnlyChangesAreSignalled) {
    auto form = Create();
    TTrackEdit* field = Field(*form);
    QSignalSpy changes(field, &TTrackEdit::Changed);

    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->Value(), 1);
    // At the lower end the key changes nothing, so no signal may come.
    EXPECT_EQ(changes.count(), 0);

    // A notch downwards raises the value, upwards lowers it; half notches add up.
    const auto wheel = [field](int delta) {
        // The turn is given in eighths of a degree, 120 to a notch, and negative when the wheel
        // turns towards the user.
        QWheelEvent event(QPointF(5, 5), field->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(field, &event);
    };
    wheel(-120);
    EXPECT_EQ(field->Value(), 2);
    // Half a notch moves nothing yet but is remembered: the next half completes it and takes the
    // value from 2 to 3.
    wheel(-60);
    EXPECT_EQ(field->Value(), 2);
    wheel(-60);
    EXPECT_EQ(field->Value(), 3);
    wheel(120 * 3);
    EXPECT_EQ(field->Value(), 1);
    // The moves were 1 to 2, 2 to 3 and 3 to 1. Three notches in one event, cut off at the lower
    // end, count as a single change.
    EXPECT_EQ(changes.count(), 3);

    field->SetValue(30);
    // Drops what SetValue() may have signalled, so that only the key and the wheel at the upper
    // end are counted.
    changes.clear();
    QTest::keyClick(field, Qt::Key_Up);
    wheel(-120);
    EXPECT_EQ(field->Value(), 30);
    EXPECT_EQ(changes.count(), 0);

    // Out of range is brought to the nearer end; the text cannot be typed.
    field->SetValue(99);
    EXPECT_EQ(field->text(), "30");
    field->SetValue(-4);
    EXPECT_EQ(field->text(), "1");
    QTest::keyClicks(field, "7");
    EXPECT_EQ(field->text(), "1");
    // Values set from code reach the window too: going from 30 to 1 is a change, so the choice is
    // 1 and not the 0 of an untouched field.
    EXPECT_EQ(form->ChosenSpeed, 1);
}

TEST_F(CardSpeedTest, SliderOpensBelowTheFieldAndMovesOnlyByItsThumb) {
    auto form = Create();
    form->show();
    TTrackEdit* field = Field(*form);
    QTest::mouseClick(field->Button(), Qt::LeftButton);
    QFrame* popup = field->Popup();
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_EQ(popup->width(), field->width());
    EXPECT_EQ(popup->y(), field->mapToGlobal(QPoint(0, field->height())).y());

    QSlider* slider = field->Slider();
    JumpingSliderStyle jumping;
    // The slider does not take over the style, which is a local declared after the form and so
    // destroyed before it. It has to be taken off again before the test ends.
    slider->setStyle(&jumping);
    // QSlider keeps its own way of filling the option protected, so the fields that decide the
    // thumb's place are set by hand. This comes after setStyle(), as each look places its thumb
    // differently.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, slider);

    // A click on the track far from the thumb changes nothing, whatever the look.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton})
        QTest::mouseClick(slider, button, {}, QPoint(slider->width() - 3, thumb.center().y()));
    // Both buttons named by the style's hint were tried near the right end, where a jump would
    // have given a value close to 30.
    EXPECT_EQ(field->Value(), 1);

    // Dragging the thumb to the far end gives the top of the range.
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb.center());
    // The pointer goes 50 pixels past the right end, so the top of the range is reached wherever
    // on the thumb it was gripped.
    QMouseEvent move(QEvent::MouseMove, QPointF(slider->width() + 50, thumb.center().y()),
                     slider->mapToGlobal(QPointF(slider->width() + 50, thumb.center().y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, {},
                        QPoint(slider->width() - 1, thumb.center().y()));
    EXPECT_EQ(field->Value(), 30);
    EXPECT_EQ(field->text(), "30");
    EXPECT_EQ(form->ChosenSpeed, 30);
    form->close();
    slider->setStyle(nullptr);
    // The slider was left open on purpose: closing the window has to take its pop-up along.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(table.speed, 30);
}

TEST_F(CardSpeedTest, SliderOpensAboveTheFieldAtTheBottomOfTheScreen) {
    auto form = Create();
    const QRect screen = form->screen()->availableGeometry();
    form->show(); // centred on showing; then dragged down by the player
    // The move has to follow show(), which centres the window and would undo an earlier one.
    form->move(screen.left() + 10, screen.bottom() - 60);
    TTrackEdit* field = Field(*form);
    // Makes sure there is too little room below. The field ends 24 + 18 = 42 below the window's
    // top, so without a title bar its lower edge is at bottom - 18, and 24 more pass the screen's
    // end by 6.
    ASSERT_GT(field->mapToGlobal(QPoint(0, field->height())).y() + 24, screen.bottom());
    field->OpenSlider();
    // QRect::bottom() is the last row inside the rectangle, so one more is the row where the field
    // begins: the pop-up touches it without covering it.
    EXPECT_EQ(field->Popup()->geometry().bottom() + 1, field->mapToGlobal(QPoint(0, 0)).y());
    field->CloseSlider();
    form->hide();
}

TEST_F(CardSpeedTest, LayoutAndTexts) {
    auto form = Create();
    EXPECT_EQ(form->windowTitle(), "Card Speed Settings");
    EXPECT_EQ(form->size(), QSize(216, 131));
    // Equal limits mean that the player cannot resize the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    form->EnsureWidgets();
    EXPECT_EQ(Field(*form)->geometry(), QRect(56, 24, 89, 18));
    EXPECT_TRUE(Field(*form)->isReadOnly());
    EXPECT_EQ(Field(*form)->font().pixelSize(), 14);
    auto* ok = form->findChild<QPushButton*>("OkButton");
    EXPECT_EQ(ok->geometry(), QRect(56, 80, 89, 25));
    EXPECT_EQ(ok->text(), "Ok");
    // Tab leads from the button to the field.
    EXPECT_EQ(ok->nextInFocusChain(), Field(*form));
    EXPECT_EQ(form->ChosenSpeed, 0);
    // The number is captioned: what it is above the field, which end is fast
    // below it, both clear of the field and the button and inside the window.
    const struct {
        const char* name;
        const char* text;
    } captions[] = {{"SpeedCaption", "Card speed"}, {"SpeedRange", "1 = slowest, 30 = fastest"}};
    for (const auto& caption : captions) {
        auto* label = form->findChild<QLabel*>(caption.name);
        ASSERT_NE(label, nullptr) << caption.name;
        EXPECT_EQ(label->text(), caption.text);
        EXPECT_TRUE(form->rect().contains(label->geometry())) << caption.name;
        EXPECT_FALSE(label->geometry().intersects(Field(*form)->geometry())) << caption.name;
        EXPECT_FALSE(label->geometry().intersects(ok->geometry())) << caption.name;
        // A caption wider than its label would be cut off, and the checks on the label's place
        // would not notice it.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << caption.name;
    }
    auto* effect = form->findChild<TAnimationEffect*>("Animation");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->EffectType(), etSpin);
    EXPECT_TRUE(effect->AnimateOnShow());
    EXPECT_TRUE(effect->AnimateOnHide());
}

} // namespace
