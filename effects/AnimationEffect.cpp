/*
 * Draws the outline animation that plays when a window appears or goes away. ShowEffect and
 * HideEffect both lead to Animate, which measures the window, picks the shape, lets Prepare
 * compute what stays the same throughout, and then runs through the steps. DrawStep turns a step
 * number into polygons: step 0 is a collapsed shape, the last step the full-sized one. It draws to
 * drawContext_, first a canvas that only measures and then the real one. An outline is removed by
 * drawing the same step again, so a step must give identical pixels both times.
 */
#include "effects/AnimationEffect.h"

#include "platform/HighResCounter.h"
#include "platform/ProcessPriority.h"
#include "platform/Random.h"
#include "platform/ScreenCanvas.h"
#include "platform/WindowPlacement.h"

#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
// In radians, like the other angles here; five such turns bring the vortex's rectangles round to
// the first one's place.
constexpr float VortexAngle = 1.2566371f; // a fifth of a turn
constexpr float SpikeFirstAngle = 0.5759586530534090f;
constexpr float SpikeAngleStep = 0.3839724354317712f;

// The test is negated so that NaN, which fails any comparison, is caught too and gives the
// positive limit. Converting such values to int directly would be undefined. In range, -2.7 gives
// -2.
int ToPixel(float v) {
    // Truncation toward zero, kept inside what a screen coordinate can be.
    if (!(std::fabs(v) < 1e9f))
        return v < 0 ? -1'000'000'000 : 1'000'000'000;
    return static_cast<int>(v);
}

// Collects the area that the outlines of an animation touch.
class TBoundsCanvas : public Platform::TScreenCanvas {
public:
    void Polyline(std::span<const QPoint> points) override {
        // A point counts as a one-pixel rectangle because uniting with an empty one would add
        // nothing. Corners are enough: the lines between them stay inside their bounding
        // rectangle.
        for (const QPoint& p : points)
            bounds_ |= QRect(p, QSize(1, 1));
    }
    void Flush() override {}
    QRect Bounds() const { return bounds_; }

private:
    QRect bounds_;
};

QRect ScreenRect(QWidget* form) {
    // The frame the window appears with, in the screen's pixels, also before
    // its first showing, when the toolkit does not know the window manager's
    // frame yet.
    return Platform::ExpectedDeviceFrameGeometry(form);
}

} // namespace

// ---------------------------------------------------------------------------
// Pauses

TPauseClock SystemPauseClock() {
    return {Platform::HighResFrequency, Platform::HighResCounter};
}

// With 1500 microseconds and 1000 ticks a second the exact wait is 1.5 ticks; the sum is 2,499,999
// / 1,000,000, which gives 2. A zero delay or an unusable frequency gives no wait.
std::int64_t PauseTicks(std::uint16_t delay, std::int64_t frequency) {
    if (delay == 0 || frequency <= 0)
        return 0;
    // Rounded up, so a slow counter still waits at least one tick.
    const std::int64_t microseconds = delay * PauseMicroseconds;
    return (microseconds * frequency + 999'999) / 1'000'000;
}

// ---------------------------------------------------------------------------
// TAnimationEffect

TAnimationEffect::TAnimationEffect(QObject* owner) : TFormAnimationEffect(owner) {}

TAnimationEffect* TAnimationEffect::CreateFor(QWidget* window, TAnimationEffectType type) {
    auto* effect = new TAnimationEffect(window);
    effect->setObjectName(QStringLiteral("Animation"));
    effect->SetEffectType(type);
    effect->SetAnimateOnShow(true);
    effect->SetAnimateOnHide(true);
    return effect;
}

// A value past the last effect is ignored and the earlier effect stays.
void TAnimationEffect::SetEffectType(TAnimationEffectType value) {
    if (value <= etFireworks)
        effectType_ = value;
}

void TAnimationEffect::ShowEffect() {
    TFormAnimationEffect::ShowEffect();
    Animate(true);
}

void TAnimationEffect::HideEffect() {
    TFormAnimationEffect::HideEffect();
    Animate(false);
}

// Without a complete clock there is no wait at all. The Counter must advance by itself, as nothing
// else ends the loop.
void TAnimationEffect::Pause(std::uint16_t delay) {
    if (!pauseClock_.Frequency || !pauseClock_.Counter)
        return;
    const std::int64_t ticks = PauseTicks(delay, pauseClock_.Frequency());
    if (ticks <= 0)
        return;
    // Busy, with no message processing: the animation owns the thread.
    const std::int64_t start = pauseClock_.Counter();
    while (pauseClock_.Counter() - start < ticks) {
    }
}

void TAnimationEffect::Animate(bool show) {
    QWidget* form = GetForm();
    // Nothing to draw for a child control, and with no steps there is no
    // shape to draw (every step is a fraction of Steps).
    if (!form || steps_ == 0)
        return;
    Platform::TPriorityBoost boost;
    std::unique_ptr<Platform::TScreenCanvas> screen;
    Platform::TScreenCanvas* canvas = canvas_;
    // A canvas set from outside is used and stays its owner's; one opened here lives until the end
    // of this call.
    if (!canvas) {
        screen = Platform::OpenScreenCanvas();
        canvas = screen.get();
    }

    const QRect r = ScreenRect(form);
    // Halves are kept as fractions: a width of 101 from left 10 gives 60.5, so outlines stay
    // symmetrical about the true middle.
    centre_ = {r.width() / 2.0f + r.left(), r.height() / 2.0f + r.top()};
    halfWidth_ = r.width() / 2.0f;
    halfHeight_ = r.height() / 2.0f;
    frameCount_ = frames_;
    stepCount_ = steps_;
    // The draw goes into kind_ and leaves effectType_ at random, so a window's show and its hide
    // can get different shapes.
    if (effectType_ == etRandom) {
        Platform::Randomize();
        kind_ = static_cast<std::uint8_t>(1 + Platform::Random(5));
    } else {
        kind_ = effectType_;
    }
    switch (kind_) {
    case etSpin:
    case etFireworks:
        kindParameter_ = TwoPi;
        break;
    case etVortex:
    case etSpike:
        kindParameter_ = Pi;
        break;
    default:
        kindParameter_ = 6;
        break;
    }
    Prepare();

    // Tell the screen where the outlines will be (an overlay window needs it).
    TBoundsCanvas bounds;
    // A dry run over all steps, the full-sized one included. It needs the values from Prepare and
    // calls DrawStep directly, without pauses.
    drawContext_ = &bounds;
    for (int k = 0; k <= stepCount_; ++k)
        DrawStep(k);
    canvas->Begin(bounds.Bounds());

    drawContext_ = canvas;
    const int s = stepCount_;
    const int f = frameCount_;
    // Step k is drawn at i = k and erased at i = k + f, which leaves a trail of about f outlines.
    // With s = 3 and f = 2: draw 0, draw 1, draw 2 and erase 0, erase 1, erase 2, draw 3. Step s
    // is drawn just once here, so the call after the loops must erase it.
    if (show) {
        for (int i = 0; i <= s + f; ++i) {
            if (i < s)
                DrawStepAndPause(i);
            if (i >= f)
                DrawStepAndPause(i - f);
        }
    } else {
        // The same trail backwards, from step s - 1 to step 0; the full-sized step s is left out.
        for (int i = s + f - 1; i >= 0; --i) {
            if (i >= f)
                DrawStepAndPause(i - f);
            if (i < s)
                DrawStepAndPause(i);
        }
    }
    // Erases the last outline: the window's own after a show, and the
    // collapsed shape (nothing) after a hide.
    DrawStep(currentStep_);
    canvas->Flush();
    // The canvas may be the one opened above, which is destroyed on return.
    drawContext_ = nullptr;
}

void TAnimationEffect::Prepare() {
    const TEffectPoint c = centre_;
    const float hw = halfWidth_;
    const float hh = halfHeight_;
    switch (kind_) {
    case etVortex:
        vortexTurn_ = TEffectMatrix::Rotation({0, 0}, VortexAngle);
        break;
    case etSpike: {
        const float left = c.x - hw;
        const float right = c.x + hw;
        const float bottom = c.y + hh;
        const float top = c.y - hh;
        const TEffectPoint p0{0, 0.8f * (hw - hh)};
        // The 16 triangles share the centre as apex, and their bases divide the window's edge,
        // four to a side: bottom from left to right, right side upwards, top from right to left,
        // left side downwards. One base ends where the next begins: i = 3 ends at the right
        // corner, where i = 4 starts.
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i);
            TEffectPoint b1;
            TEffectPoint b2;
            if (i < 4) {
                b1 = {((4 - a) * left + a * right) / 4, bottom};
                b2 = {((3 - a) * left + (a + 1) * right) / 4, bottom};
            } else if (i < 8) {
                b1 = {right, ((8 - a) * bottom + (a - 4) * top) / 4};
                b2 = {right, ((7 - a) * bottom + (a - 3) * top) / 4};
            } else if (i < 12) {
                b1 = {((12 - a) * right + (a - 8) * left) / 4, top};
                b2 = {((11 - a) * right + (a - 7) * left) / 4, top};
            } else {
                b1 = {left, ((16 - a) * top + (a - 12) * bottom) / 4};
                b2 = {left, ((15 - a) * top + (a - 11) * bottom) / 4};
            }
            spikeApex_[i] = c;
            spikeBase1_[i] = b1;
            spikeBase2_[i] = b2;
            spikeCentroid_[i] = {(c.x + b1.x + b2.x) / 3, (c.y + b1.y + b2.y) / 3};
            // Targets lie on a circle about the centre, its radius 0.8 times the difference of the
            // half sizes: 80 for 400 by 300, and 0 for a square window.
            spikeTarget_[i] = c + Rotated(p0, SpikeFirstAngle - a * SpikeAngleStep);
            const TEffectPoint shift = spikeTarget_[i] - spikeCentroid_[i];
            spikeShift_[i] = TEffectMatrix::Translation(shift.x, shift.y);
        }
        break;
    }
    case etFireworks: {
        // Blast points are spread evenly on a circle that also shrinks to the centre for a square
        // window.
        const TEffectPoint q{0, (5.0f / 3.0f) * (hw - hh)};
        const int n = fireworkBlasts_;
        for (int b = 0; b < n; ++b)
            blastPoints_[b] = c + Rotated(q, 2 * b * Pi / n);
        break;
    }
    default:
        break;
    }
}

// The flush comes before the pause so that the change is on the screen during the wait. Erasing
// goes through here too, so a show pauses 2s + 1 times and a hide 2s times.
void TAnimationEffect::DrawStepAndPause(int k) {
    DrawStep(k);
    drawContext_->Flush();
    Pause(delay_);
}

void TAnimationEffect::DrawStep(int k) {
    // Remembered so that Animate can repeat the last step drawn and thereby erase it.
    currentStep_ = k;
    const int s = stepCount_;
    const float t = static_cast<float>(k) / static_cast<float>(s);
    const TEffectPoint c = centre_;
    const float hw = halfWidth_;
    const float hh = halfHeight_;
    switch (kind_) {
    case etSpin: {
        // The angle runs from a full turn back to 0, so the last step is the upright window.
        // Opposite corners mirror each other, so two turned vectors give all four.
        const float a = (t - 1) * kindParameter_;
        const TEffectPoint p1 = Rotated(t * TEffectPoint{hw, hh}, a);
        const TEffectPoint p2 = Rotated(t * TEffectPoint{hw, -hh}, a);
        const TEffectPoint polygon[] = {c - p1, c - p2, c + p1, c + p2};
        DrawPolygon(polygon);
        break;
    }
    case etVortex: {
        // Centres as offsets from the window's centre, so that the last step
        // lands exactly on the window.
        const float f = 4.0f * static_cast<float>(s - k) / (3.0f * static_cast<float>(s));
        // Halfway, with s = 10 and k = 5, f is 2/3, the turn a quarter circle and the rectangles
        // half size. At k = s the offset is 0 and all five coincide.
        TEffectPoint offset = Rotated(f * TEffectPoint{hw, hh}, k * kindParameter_ / s);
        for (int j = 0; j < 5; ++j) {
            DrawRectangle(c + offset, t * hw, t * hh);
            offset = vortexTurn_.Transform(offset);
        }
        break;
    }
    case etScatterGather: {
        const int n = static_cast<int>(kindParameter_);
        // The spread falls from 3 to 1. At 1 the n by n tiles, now full size, touch and fill the
        // window.
        const float g = static_cast<float>(3 * s - 2 * k) / static_cast<float>(s);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const TEffectPoint offset{(2 * i - n + 1) * hw / n, (2 * j - n + 1) * hh / n};
                DrawRectangle(c + g * offset, t * hw / n, t * hh / n);
            }
        break;
    }
    case etSpike:
        for (int i = 0; i < 16; ++i) {
            const TEffectPoint centroid = spikeCentroid_[i];
            TEffectMatrix m = TEffectMatrix::Scaling(centroid, t, t);
            // In the first half a spike grows at its target while turning from a half turn towards
            // none. In the second it keeps growing without turning; with s = 10, u goes from 0 at
            // k = 5 to 1 at k = 10.
            if (k < s / 2) {
                m = m * TEffectMatrix::Rotation(centroid, (1 - 2.0f * k / s) * kindParameter_) *
                    spikeShift_[i];
            } else {
                const float u = static_cast<float>(2 * k - s) / static_cast<float>(s);
                m = m * TEffectMatrix::Blend(TEffectMatrix::Identity(), spikeShift_[i], u);
            }
            const TEffectPoint polygon[] = {m.Transform(spikeApex_[i]), m.Transform(spikeBase1_[i]),
                                            m.Transform(spikeBase2_[i])};
            DrawPolygon(polygon);
        }
        break;
    case etFireworks: {
        const float a = (1 - t) * kindParameter_;
        const TEffectPoint corners[] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        for (int b = 0; b < fireworkBlasts_; ++b) {
            // The rectangle's middle travels in a straight line from its blast point to the
            // window's centre.
            const TEffectPoint place = (1 - t) * blastPoints_[b] + t * c;
            TEffectPoint polygon[4];
            for (int i = 0; i < 4; ++i)
                polygon[i] = t * Rotated(corners[i], a) + place;
            DrawPolygon(polygon);
        }
        break;
    }
    default:
        break;
    }
}

void TAnimationEffect::DrawPolygon(std::span<const TEffectPoint> points) {
    // Callers do not repeat the first point to close a shape, so equal ends mean that it has
    // collapsed, as at step 0.
    if (points.empty() || points.back() == points.front())
        return;
    std::vector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const TEffectPoint& p : points)
        pixels.emplace_back(ToPixel(p.x), ToPixel(p.y));
    drawContext_->Polygon(pixels);
}

void TAnimationEffect::DrawRectangle(TEffectPoint c, float hx, float hy) {
    if (hx == 0 || hy == 0)
        return;
    const TEffectPoint polygon[] = {
        {c.x - hx, c.y + hy}, {c.x + hx, c.y + hy}, {c.x + hx, c.y - hy}, {c.x - hx, c.y - hy}};
    DrawPolygon(polygon);
}
