#include "effects/AnimationEffect.h"
#include "tests/effects/RecordingCanvas.h"

#include "platform/ProcessPriority.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include <sys/resource.h>

namespace {

// Counts the pauses (and the step each follows) instead of waiting.
class TTestEffect : public TAnimationEffect {
public:
    using TAnimationEffect::TAnimationEffect;
    std::vector<int> pausedSteps;

protected:
    void Pause(std::uint16_t) override { pausedSteps.push_back(CurrentStep()); }
};

// A window that is never shown; the effect is run directly.
struct Animated {
    // rect: the window's frame on the screen.
    explicit Animated(TAnimationEffectType type, QRect rect = QRect(100, 50, 240, 120)) {
        effect = new TTestEffect(&window); // makes the native window and so its frame
        window.setGeometry(rect);
        const QRect frame = window.frameGeometry();
        const QRect inner = window.geometry();
        window.resize(rect.width() - (frame.width() - inner.width()),
                      rect.height() - (frame.height() - inner.height()));
        window.move(rect.topLeft());
        EXPECT_EQ(window.frameGeometry(), rect);
        effect->SetEffectType(type);
        effect->SetScreenCanvas(&canvas);
    }
    void Run(bool show) {
        canvas.Clear();
        effect->pausedSteps.clear();
        if (show)
            effect->ShowEffect();
        else
            effect->HideEffect();
    }
    // The outlines of the last drawing, made after the last pause.
    const std::vector<TOutline>& Final() const { return canvas.batches.back(); }

    QWidget window;
    TRecordingCanvas canvas;
    TTestEffect* effect;
};

TOutline Quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)};
}

QPointF Mean(const TOutline& outline) {
    QPointF sum;
    for (const QPoint& p : outline)
        sum += p;
    return sum / static_cast<qreal>(outline.size());
}

const TAnimationEffectType AllKinds[] = {etSpin, etVortex, etScatterGather, etSpike, etFireworks};

} // namespace

TEST(AnimationEffect, DefaultsFollowTheDesign) {
    QWidget window;
    TAnimationEffect effect(&window);
    EXPECT_EQ(effect.Delay(), 100);
    EXPECT_EQ(effect.Frames(), 6);
    EXPECT_EQ(effect.FireworkBlasts(), 10);
    EXPECT_EQ(effect.Steps(), 50);
    EXPECT_EQ(effect.EffectType(), etRandom);
    EXPECT_FALSE(effect.AnimateOnShow());
    effect.SetEffectType(static_cast<TAnimationEffectType>(9));
    EXPECT_EQ(effect.EffectType(), etRandom);

    auto* made = TAnimationEffect::CreateFor(&window, etFireworks);
    EXPECT_EQ(made->objectName(), "Animation");
    EXPECT_EQ(made->parent(), &window);
    EXPECT_TRUE(made->AnimateOnShow() && made->AnimateOnHide());
    EXPECT_EQ(made->EffectType(), etFireworks);
}

struct StepOrderCase {
    bool show;
    int steps;
    int frames;
    std::vector<int> pausedSteps;
};

TEST(AnimationEffect, StepsAreDrawnInTheirOrderEachFollowedByAPause) {
    const StepOrderCase cases[] = {
        {true, 4, 2, {0, 1, 2, 0, 3, 1, 2, 3, 4}},
        {false, 4, 2, {3, 2, 1, 3, 0, 2, 1, 0}},
        {true, 3, 0, {0, 0, 1, 1, 2, 2, 3}},
        {false, 3, 0, {2, 2, 1, 1, 0, 0}},
        {true, 2, 5, {0, 1, 0, 1, 2}},
        {false, 2, 5, {1, 0, 1, 0}},
    };
    for (const StepOrderCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.show ? "show" : "hide") << " S=" << c.steps << " F=" << c.frames);
        Animated a(etSpin);
        a.effect->SetSteps(static_cast<std::uint8_t>(c.steps));
        a.effect->SetFrames(static_cast<std::uint8_t>(c.frames));
        a.Run(c.show);
        EXPECT_EQ(a.effect->pausedSteps, c.pausedSteps);
        // One flush per pause, and one for the last drawing, which has none.
        ASSERT_EQ(a.canvas.batches.size(), c.pausedSteps.size() + 1);
        EXPECT_EQ(a.canvas.begins, 1);
        // The last drawing repeats the last step: the window's outline after
        // a show (erasing it), the collapsed shape (nothing) after a hide.
        if (c.show)
            EXPECT_EQ(a.Final(), a.canvas.batches[a.canvas.batches.size() - 2]);
        else
            EXPECT_TRUE(a.Final().empty());
    }
}

TEST(AnimationEffect, DefaultShowMakes101PausesAndHide100) {
    Animated a(etSpin);
    a.Run(true);
    EXPECT_EQ(a.effect->pausedSteps.size(), 101u);
    EXPECT_EQ(a.effect->pausedSteps.back(), 50);
    a.Run(false);
    EXPECT_EQ(a.effect->pausedSteps.size(), 100u);
    // A hide starts from the step next to the window's own size.
    EXPECT_EQ(a.effect->pausedSteps.front(), 49);
}

TEST(AnimationEffect, EveryKindLeavesTheScreenAsItWas) {
    for (TAnimationEffectType kind : AllKinds)
        for (bool show : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << (show ? " show" : " hide"));
            Animated a(kind);
            a.Run(show);
            TScreenModel screen;
            int most = 0;
            for (const auto& batch : a.canvas.batches) {
                screen.Apply(batch);
                most = std::max(most, screen.Visible());
            }
            EXPECT_GT(most, 0);
            EXPECT_EQ(screen.Visible(), 0);
            // The overlay gets told where all of it happens.
            for (const auto& batch : a.canvas.batches)
                for (const TOutline& outline : batch)
                    for (const QPoint& p : outline)
                        ASSERT_TRUE(a.canvas.area.contains(p));
        }
}

TEST(AnimationEffect, TrailLengthFollowsFrames) {
    struct Case {
        int frames;
        int mostVisible;
    };
    // At the pause after a new outline the trail holds Frames + 1 of them,
    // after the erasure that follows it Frames; with Frames >= Steps all 49
    // non-empty outlines are up before the first goes.
    for (const Case& c : {Case{6, 7}, Case{0, 1}, Case{1, 2}, Case{60, 49}, Case{255, 49}}) {
        SCOPED_TRACE(c.frames);
        Animated a(etSpin);
        a.effect->SetFrames(static_cast<std::uint8_t>(c.frames));
        a.Run(true);
        TScreenModel screen;
        int most = 0;
        for (size_t i = 0; i + 1 < a.canvas.batches.size(); ++i) {
            screen.Apply(a.canvas.batches[i]);
            most = std::max(most, screen.Visible());
        }
        EXPECT_EQ(most, c.mostVisible);
        // The window's own outline is the only one left before the last drawing.
        ASSERT_EQ(screen.Visible(), 1);
        EXPECT_EQ(screen.Outlines()[0], Quad(100, 50, 100, 170, 340, 170, 340, 50));
    }
}

TEST(AnimationEffect, NothingIsDrawnAtTheFirstStepAndTheWindowAtTheLast) {
    // Window 240 x 120 at (100, 50): centre (220, 110), half sizes 120 and 60.
    std::vector<TOutline> tiles;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            tiles.push_back(Quad(100 + 40 * i, 70 + 20 * j, 140 + 40 * i, 70 + 20 * j, 140 + 40 * i,
                                 50 + 20 * j, 100 + 40 * i, 50 + 20 * j));
    std::vector<TOutline> spikes;
    const QPoint c(220, 110);
    for (int i = 0; i < 4; ++i)
        spikes.push_back({c, QPoint(100 + 60 * i, 170), QPoint(160 + 60 * i, 170)});
    for (int i = 0; i < 4; ++i)
        spikes.push_back({c, QPoint(340, 170 - 30 * i), QPoint(340, 140 - 30 * i)});
    for (int i = 0; i < 4; ++i)
        spikes.push_back({c, QPoint(340 - 60 * i, 50), QPoint(280 - 60 * i, 50)});
    for (int i = 0; i < 4; ++i)
        spikes.push_back({c, QPoint(100, 50 + 30 * i), QPoint(100, 80 + 30 * i)});
    const TOutline rect = Quad(100, 170, 340, 170, 340, 50, 100, 50);
    const TOutline corners = Quad(100, 50, 340, 50, 340, 170, 100, 170);

    const std::pair<TAnimationEffectType, std::vector<TOutline>> cases[] = {
        {etSpin, {Quad(100, 50, 100, 170, 340, 170, 340, 50)}},
        {etVortex, std::vector<TOutline>(5, rect)},
        {etScatterGather, tiles},
        {etSpike, spikes},
        {etFireworks, std::vector<TOutline>(10, corners)},
    };
    for (const auto& [kind, last] : cases) {
        SCOPED_TRACE(int(kind));
        Animated a(kind);
        a.Run(true);
        EXPECT_EQ(a.effect->pausedSteps[0], 0);
        EXPECT_TRUE(a.canvas.batches[0].empty());
        EXPECT_EQ(a.Final(), last);
        // Something is drawn at every step in between.
        EXPECT_FALSE(a.canvas.batches[1].empty());
    }
}

// The outlines are drawn on the screen's device pixels: on a screen of a
// higher pixel ratio (CTest runs this one again at QT_SCALE_FACTOR 2 and 1.5)
// the last one lies on the window's frame there, not at its logical place.
TEST(AnimationEffect, TheLastOutlineLiesOnTheFrameInTheScreensPixels) {
    Animated a(etVortex);
    const double ratio = a.window.devicePixelRatioF();
    const auto dev = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    a.Run(true);
    const int left = dev(100), top = dev(50), right = dev(100 + 240), bottom = dev(50 + 120);
    EXPECT_EQ(a.Final().front(), Quad(left, bottom, right, bottom, right, top, left, top))
        << "at ratio " << ratio;
}

TEST(AnimationEffect, FireworksCancelAtTheEndOnlyWithAnEvenNumberOfBlasts) {
    for (int blasts : {10, 7, 0}) {
        SCOPED_TRACE(blasts);
        Animated a(etFireworks);
        a.effect->SetFireworkBlasts(static_cast<std::uint8_t>(blasts));
        a.Run(true);
        TScreenModel screen;
        for (size_t i = 0; i + 1 < a.canvas.batches.size(); ++i)
            screen.Apply(a.canvas.batches[i]);
        // What is on the screen during the last pause.
        EXPECT_EQ(screen.Visible(), blasts % 2);
        if (blasts == 0) {
            for (const auto& batch : a.canvas.batches)
                EXPECT_TRUE(batch.empty());
        }
    }
}

TEST(AnimationEffect, BlastPointsAndSpikeTargetsDependOnTheWindowsShape) {
    struct Case {
        QRect rect;
        int side; // +1 below the centre, -1 above, 0 on it
    };
    for (const Case& c : {Case{QRect(100, 50, 240, 120), 1}, Case{QRect(100, 50, 120, 240), -1},
                          Case{QRect(100, 50, 120, 120), 0}}) {
        SCOPED_TRACE(testing::Message() << c.rect.width() << "x" << c.rect.height());
        const QPointF centre = QRectF(c.rect).center();
        Animated fireworks(etFireworks, c.rect);
        fireworks.Run(true);
        // Step 1: the first rectangle still sits near its blast point.
        const double dy = Mean(fireworks.canvas.batches[1][0]).y() - centre.y();
        Animated spike(etSpike, c.rect);
        spike.Run(true);
        const double spikeDy = Mean(spike.canvas.batches[1][0]).y() - centre.y();
        if (c.side == 0) {
            EXPECT_LE(std::fabs(dy), 1.0);
            EXPECT_LE(std::fabs(spikeDy), 1.0);
            // All copies and all spikes gather round the centre all the time.
            for (size_t i = 1; i + 1 < fireworks.canvas.batches.size(); ++i)
                for (const TOutline& outline : fireworks.canvas.batches[i])
                    ASSERT_EQ(outline, fireworks.canvas.batches[i][0]);
            for (int k = 1; k < 25; ++k)
                for (const TOutline& outline : spike.canvas.batches[k])
                    ASSERT_LE(QLineF(Mean(outline), centre).length(), 1.5) << "batch " << k;
        } else {
            EXPECT_GT(dy * c.side, 50.0);
            EXPECT_GT(spikeDy * c.side, 20.0);
        }
    }
}

TEST(AnimationEffect, RandomPicksEveryKindAnew) {
    Animated a(etRandom);
    a.effect->SetSteps(2);
    a.effect->SetFrames(0);
    a.effect->SetFireworkBlasts(7);
    // Outlines at the window's own step tell the kinds apart.
    const std::map<int, size_t> outlines = {
        {etSpin, 1}, {etVortex, 5}, {etScatterGather, 36}, {etSpike, 16}, {etFireworks, 7}};
    std::set<int> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (seen.size() < 5 && std::chrono::steady_clock::now() < until) {
        a.Run(true);
        const int kind = a.effect->Kind();
        ASSERT_TRUE(outlines.count(kind)) << kind;
        EXPECT_EQ(a.Final().size(), outlines.at(kind));
        seen.insert(kind);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.effect->EffectType(), etRandom);
}

TEST(AnimationEffect, NoStepsOrAChildControlDrawNothingButStillSignal) {
    int signalled = 0;
    Animated a(etSpin);
    a.effect->SetSteps(0);
    a.effect->SetOnShowEffect([&](QObject* sender) {
        EXPECT_EQ(sender, a.effect);
        ++signalled;
    });
    a.effect->ShowEffect();
    QWidget child(&a.window);
    TTestEffect onChild(&child);
    TRecordingCanvas canvas;
    onChild.SetScreenCanvas(&canvas);
    onChild.SetOnHideEffect([&](QObject*) { ++signalled; });
    onChild.HideEffect();
    EXPECT_EQ(signalled, 2);
    for (const TRecordingCanvas* c : {&a.canvas, &canvas}) {
        EXPECT_EQ(c->begins, 0);
        EXPECT_TRUE(c->batches.empty());
    }
    EXPECT_TRUE(a.effect->pausedSteps.empty() && onChild.pausedSteps.empty());
}

// A counter that moves one tick each time it is read.
struct TFakeCounter {
    std::int64_t now = 1'000'000;
    std::int64_t reads = 0;
    TPauseClock Clock(std::int64_t frequency) {
        return {[frequency] { return frequency; },
                [this] {
                    ++reads;
                    return now++;
                }};
    }
};

// A window animated with delay; the counter ticks waited in all.
std::int64_t TicksWaited(std::uint16_t delay, std::int64_t frequency, bool show, int steps = 50) {
    QWidget window;
    window.setGeometry(0, 0, 50, 50);
    TRecordingCanvas canvas;
    TAnimationEffect effect(&window);
    effect.SetEffectType(etSpin);
    effect.SetScreenCanvas(&canvas);
    effect.SetDelay(delay);
    effect.SetSteps(static_cast<std::uint8_t>(steps));
    TFakeCounter counter;
    effect.SetPauseClock(counter.Clock(frequency));
    if (show)
        effect.ShowEffect();
    else
        effect.HideEffect();
    return counter.now - 1'000'000;
}

TEST(AnimationEffect, PauseWaitsDelayTimesAFixedTimeOnTheCounter) {
    EXPECT_EQ(PauseTicks(1, 1'000'000), PauseMicroseconds);
    EXPECT_EQ(PauseTicks(100, 10'000'000), 100 * PauseMicroseconds * 10);
    EXPECT_EQ(PauseTicks(65535, 10'000'000), 65535LL * PauseMicroseconds * 10);
    EXPECT_EQ(PauseTicks(0, 10'000'000), 0);
    // A counter slower than a pause still waits a tick.
    EXPECT_EQ(PauseTicks(1, 1000), 1);

    // The whole default show (101 pauses) and hide (100) last about 0.3 s each
    // whatever the processor: each pause reads the counter once to start, then
    // until its ticks have passed.
    const std::int64_t frequency = 10'000'000;
    const std::int64_t pause = PauseTicks(100, frequency);
    EXPECT_EQ(TicksWaited(100, frequency, true), 101 * (pause + 1));
    EXPECT_EQ(TicksWaited(100, frequency, false), 100 * (pause + 1));
    const double showSeconds = 101.0 * pause / frequency;
    EXPECT_GT(showSeconds, 0.25);
    EXPECT_LT(showSeconds, 0.35);

    // Delay 0 and Steps 0 wait nothing.
    EXPECT_EQ(TicksWaited(0, frequency, true), 0);
    EXPECT_EQ(TicksWaited(100, frequency, true, 0), 0);
}

TEST(ProcessPriority, BoostNeverLeavesThePriorityChanged) {
    const int before = getpriority(PRIO_PROCESS, 0);
    {
        Platform::TPriorityBoost boost;
        // Only the unprivileged allowance: never below what RLIMIT_NICE grants.
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_NICE, &limit), 0);
        if (limit.rlim_cur != RLIM_INFINITY) {
            EXPECT_GE(getpriority(PRIO_PROCESS, 0),
                      std::min<int>(before, 20 - static_cast<int>(limit.rlim_cur)));
        }
    }
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

TEST(EffectMatrix, ComposesLeftToRightAndTurnsClockwiseOnScreen) {
    const TEffectPoint c{10, 20};
    // A quarter turn takes a point right of c to below it (y grows down).
    const TEffectPoint turned = TEffectMatrix::Rotation(c, 1.5707964f).Transform({11, 20});
    EXPECT_NEAR(turned.x, 10, 1e-5);
    EXPECT_NEAR(turned.y, 21, 1e-5);
    // Translation then scaling differs from scaling then translation.
    const TEffectMatrix move = TEffectMatrix::Translation(1, 0);
    const TEffectMatrix twice = TEffectMatrix::Scaling({0, 0}, 2, 2);
    EXPECT_EQ((move * twice).Transform({1, 1}), (TEffectPoint{4, 2}));
    EXPECT_EQ((twice * move).Transform({1, 1}), (TEffectPoint{3, 2}));
    EXPECT_EQ(TEffectMatrix::Scaling(c, 3, 3).Transform(c), c);
    const TEffectMatrix half = TEffectMatrix::Blend(TEffectMatrix::Identity(), move, 0.25f);
    EXPECT_EQ(half.Transform({0, 0}), (TEffectPoint{0.75f, 0}));
}
