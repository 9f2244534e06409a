#pragma once
// Where the sounds go: one output for the whole program.

#include "platform/WaveFile.h"

// The system's sound output is used unless another is put in its place (as
// tests do).
class TWaveOutput {
public:
    virtual ~TWaveOutput() = default;
    // Starts the sound for owner, cutting off any sound still playing; returns
    // at once.
    virtual void Play(const TWaveData& wave, const void* owner) = 0;
    virtual void Stop() = 0;
    // The owner of the sound that plays, nullptr when none does.
    virtual const void* PlayingOwner() const = 0;
};
