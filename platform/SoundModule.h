#pragma once
// The system's sound output lives in a module of its own, loaded when the
// first sound plays or the game first asks whether the machine has sound, so
// the sound server's client libraries cost start-up nothing.

#include "platform/WaveOutput.h"

#include <QString>

class QObject;

namespace Platform {

struct TSoundModule {
    // Whether the machine has a sound output.
    bool (*OutputAvailable)() = nullptr;
    // The system's sound output, owned by parent (the application object, so
    // that no audio object outlives the audio back end).
    TWaveOutput* (*CreateOutput)(QObject* parent) = nullptr;

    bool Loaded() const { return OutputAvailable && CreateOutput; }
};

// The module's file name, the same in the program's folder and installed.
QString SoundModuleFileName();

// The module in file, loaded for good (it is never unloaded: its objects live
// until the program ends). Not loaded when the file is missing, cannot be
// loaded or is not our module; a file that is there but fails says why on
// standard error.
TSoundModule LoadSoundModule(const QString& file);

// The module that ships with the program, looked for once, at the first call:
// beside the program (its portable folder), then in the installed library
// folder relative to the program's bin/. Without it the game plays silently.
const TSoundModule& SoundModule();

} // namespace Platform

// What the module exports.
extern "C" bool vq_sound_output_available();
extern "C" TWaveOutput* vq_sound_output_create(QObject* parent);
