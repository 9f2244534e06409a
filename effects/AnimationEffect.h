#pragma once
// Outline animations for the secondary windows: just before a window appears,
// and just after it has gone, a trail of thin outlines is drawn straight on the
// screen, converging on the window's rectangle (or leaving it). Each outline
// inverts what it covers and is drawn a second time to erase it, so the screen
// is left as it was.
//
// Giving a window its animation (in the window's constructor):
//     auto* effect = new TAnimationEffect(this);   // this: the QWidget / QDialog
//     effect->setObjectName("Animation");
//     effect->SetEffectType(etSpin);
//     effect->SetAnimateOnShow(true);
//     effect->SetAnimateOnHide(true);
// or, the same in one call:
//     TAnimationEffect::CreateFor(this, etSpin);
// The window then animates on show(), exec(), hide() and close(). The effect is
// a child of the window and goes with it.
//
// An animation keeps the user-interface thread busy for its whole length: its
// pauses are busy waits on the high-resolution counter, PauseMicroseconds for
// every unit of Delay, so a show or hide with the defaults lasts about 0.3 s on
// any processor.

#include "effects/EffectGeometry.h"
#include "effects/EffectUtils.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace Platform {
class TScreenCanvas;
}

enum TAnimationEffectType : std::uint8_t {
    etRandom,
    etSpin,
    etVortex,
    etScatterGather,
    etSpike,
    etFireworks
};

// The length of one unit of Delay. With the default Delay of 100, a show's 101
// pauses and a hide's 100 last about 0.3 s each.
constexpr std::int64_t PauseMicroseconds = 30;

// The counter the pauses are measured on; the system's high-resolution one by
// default.
struct TPauseClock {
    std::function<std::int64_t()> Frequency; // counter ticks per second
    std::function<std::int64_t()> Counter;
};
TPauseClock SystemPauseClock();
// How many counter ticks one pause of length delay waits, on a counter of that
// frequency: none when delay is 0.
std::int64_t PauseTicks(std::uint16_t delay, std::int64_t frequency);

class TAnimationEffect : public TFormAnimationEffect {
    Q_OBJECT
public:
    explicit TAnimationEffect(QObject* owner);
    // A new effect on window, named "Animation", animating its showing
    // and its hiding with the given kind.
    static TAnimationEffect* CreateFor(QWidget* window, TAnimationEffectType type);

    // Length of the pause after every outline drawn.
    std::uint16_t Delay() const { return delay_; }
    void SetDelay(std::uint16_t value) { delay_ = value; }
    // How many steps later an outline is erased: the length of the trail.
    std::uint8_t Frames() const { return frames_; }
    void SetFrames(std::uint8_t value) { frames_ = value; }
    // Number of rectangles of etFireworks.
    std::uint8_t FireworkBlasts() const { return fireworkBlasts_; }
    void SetFireworkBlasts(std::uint8_t value) { fireworkBlasts_ = value; }
    TAnimationEffectType EffectType() const { return effectType_; }
    void SetEffectType(TAnimationEffectType value);
    // Steps from the collapsed shape to the window's own; 0 animates nothing.
    std::uint8_t Steps() const { return steps_; }
    void SetSteps(std::uint8_t value) { steps_ = value; }

    // Where the outlines go; null (the default) for the whole screen. The
    // canvas is not owned and must outlive the animations drawn on it.
    void SetScreenCanvas(Platform::TScreenCanvas* canvas) { canvas_ = canvas; }
    // The counter the pauses wait on.
    void SetPauseClock(TPauseClock clock) { pauseClock_ = std::move(clock); }

    void ShowEffect() override;
    void HideEffect() override;

    // The animation last played (1 = etSpin .. 5 = etFireworks) and the step
    // being drawn.
    int Kind() const { return kind_; }
    int CurrentStep() const { return currentStep_; }

protected:
    // The busy wait after every outline drawn: PauseTicks on the pause clock.
    virtual void Pause(std::uint16_t delay);

private:
    void Animate(bool show);
    void Prepare();
    void DrawStep(int k);
    void DrawStepAndPause(int k);
    void DrawPolygon(std::span<const TEffectPoint> points);
    void DrawRectangle(TEffectPoint centre, float hx, float hy);

    std::uint16_t delay_ = 100;
    std::uint8_t frames_ = 6;
    std::uint8_t fireworkBlasts_ = 10;
    TAnimationEffectType effectType_ = etRandom;
    std::uint8_t steps_ = 50;
    Platform::TScreenCanvas* canvas_ = nullptr;
    TPauseClock pauseClock_ = SystemPauseClock();

    // State of the animation running.
    Platform::TScreenCanvas* drawContext_ = nullptr;
    float kindParameter_ = 0;
    // Turns an offset from the centre by a fifth of a turn (etVortex).
    TEffectMatrix vortexTurn_;
    std::array<TEffectPoint, 256> blastPoints_{};
    int frameCount_ = 0;
    int stepCount_ = 0;
    int currentStep_ = 0;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
    TEffectPoint centre_;
    std::array<TEffectPoint, 16> spikeApex_{};
    std::array<TEffectPoint, 16> spikeBase1_{};
    std::array<TEffectPoint, 16> spikeBase2_{};
    std::array<TEffectPoint, 16> spikeCentroid_{};
    std::array<TEffectPoint, 16> spikeTarget_{};
    std::array<TEffectMatrix, 16> spikeShift_{};
    std::uint8_t kind_ = 0;
};
