#pragma once
// The wave-sound component: holds one RIFF WAVE in memory and plays it
// asynchronously. All components share one output, so a sound started while
// another still plays cuts the first one off. Nothing plays, silently and at
// once, when the machine has no sound output or while the play condition
// (the game's sound switch) says no.

#include "platform/WaveFile.h"
#include "platform/WaveOutput.h"

#include <QObject>

#include <functional>
#include <string>

class TLMDWaveComp : public QObject {
    Q_OBJECT
public:
    explicit TLMDWaveComp(QObject* owner = nullptr);
    // Stops this component's sound if it is still playing.
    ~TLMDWaveComp() override;

    // Take the sound. A file (or resource such as ":/sounds/card.wav") that
    // cannot be read raises EFOpenError "Cannot open file <name>"; bytes that
    // are not a valid wave raise EStreamError "Not a valid wave sound: <name>".
    // The sound held before stays when either fails.
    void LoadFromFile(const std::string& fileName);
    void SetWave(const QByteArray& riffWave, const std::string& name);
    // Take a sound stored with the program (a resource or file the program
    // ships), read and decoded only when it is first needed, so sounds that
    // do not play yet cost neither start-up time nor memory. A stored sound
    // that turns out unreadable stays silent.
    void SetStoredSound(const std::string& fileName);
    const TWaveData& Wave() const;
    bool Empty() const { return Wave().Empty(); }

    // Play does nothing while the condition returns false. Unset: always plays.
    void SetPlayCondition(std::function<bool()> condition) { condition_ = std::move(condition); }

    // Starts the sound and returns at once; stops whatever sound plays.
    void Play();
    // Stops the sound if it is this component's.
    void Stop();
    bool Playing() const;

    // Whether the machine has a sound output at all.
    static bool OutputAvailable();
    // Stops any sound that plays.
    static void StopAll();
    // Puts output in place of the system's sound output (nullptr: back to
    // it); the caller keeps ownership.
    static void SetOutput(TWaveOutput* output);

private:
    void LoadStoredSound() const;

    mutable TWaveData wave_;
    mutable std::string storedSound_; // read when first needed; empty once read
    std::function<bool()> condition_;
};
