/*
 * Holds one sound per component and sends it to a single shared output, which knows the playing
 * component by its address. Play checks the condition, reads a stored sound if one is waiting,
 * then creates the system output if there is none yet. Stopping and asking go through
 * Output(false), which never creates one, so a program that stays silent does not load the sound
 * module by destroying its components.
 */
#include "platform/WaveSound.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

TWaveOutput* replacementOutput = nullptr;

// The system's output, made at the first sound; it belongs to the
// application object.
TWaveOutput* SystemOutput(bool create) {
    static QPointer<QObject> owner;
    static TWaveOutput* output = nullptr;
    // The QPointer turns null when the application object deletes the helper; the raw output
    // pointer is then stale and is cleared with it.
    if (!owner) {
        output = nullptr;
        if (!create || !QCoreApplication::instance())
            return nullptr;
        const Platform::TSoundModule& module = Platform::SoundModule();
        if (!module.Loaded())
            return nullptr;
        // A helper object owned by the application holds the output, so the
        // output goes when the application object does.
        owner = new QObject(QCoreApplication::instance());
        output = module.CreateOutput(owner);
    }
    return output;
}

TWaveOutput* Output(bool create) {
    if (replacementOutput)
        return replacementOutput;
    return SystemOutput(create);
}

} // namespace

TLMDWaveComp::TLMDWaveComp(QObject* owner) : QObject(owner) {}

TLMDWaveComp::~TLMDWaveComp() {
    Stop();
}

void TLMDWaveComp::LoadFromFile(const std::string& fileName) {
    // Nothing valid is larger than the biggest data chunk and its headers.
    const std::size_t limit = static_cast<std::size_t>(TWaveData::MaxPcmSize) + 64 * 1024;
    QByteArray bytes;
    const auto read = Platform::ReadRegularFile(fileName, limit, bytes);
    if (read == Platform::TFileRead::frTooBig)
        throw EStreamError("Not a valid wave sound: " + fileName);
    if (read != Platform::TFileRead::frRead)
        throw EFOpenError(FormatMessage("Cannot open file %s", fileName));
    SetWave(bytes, fileName);
}

void TLMDWaveComp::SetWave(const QByteArray& riffWave, const std::string& name) {
    // Parsed into a local first: if this throws, the sound that plays, the one held and a waiting
    // stored name all stay as they were.
    TWaveData wave = TWaveData::Parse(riffWave, name);
    Stop();
    wave_ = std::move(wave);
    storedSound_.clear();
}

void TLMDWaveComp::SetStoredSound(const std::string& fileName) {
    Stop();
    wave_ = TWaveData();
    storedSound_ = fileName;
}

void TLMDWaveComp::LoadStoredSound() const {
    if (storedSound_.empty())
        return;
    // The name is cleared before the read, so a file that fails is tried once and not again at
    // each Play.
    const std::string name = std::move(storedSound_);
    storedSound_.clear();
    try {
        TLMDWaveComp reader;
        reader.LoadFromFile(name);
        wave_ = std::move(reader.wave_);
    } catch (const std::exception&) {
        // Silent, like a machine without sound output.
    }
}

const TWaveData& TLMDWaveComp::Wave() const {
    LoadStoredSound();
    return wave_;
}

void TLMDWaveComp::Play() {
    // Asked before Wave(), so a sound that is switched off is not read from disk.
    if (condition_ && !condition_())
        return;
    if (Wave().Empty())
        return;
    if (TWaveOutput* output = Output(true))
        output->Play(wave_, this);
}

void TLMDWaveComp::Stop() {
    TWaveOutput* output = Output(false);
    // Another component may have taken over the output since; its sound must go on.
    if (output && output->PlayingOwner() == this)
        output->Stop();
}

bool TLMDWaveComp::Playing() const {
    const TWaveOutput* output = Output(false);
    return output && output->PlayingOwner() == this;
}

bool TLMDWaveComp::OutputAvailable() {
    // Asks the system's module even when a replacement output is set, and may load the module to
    // do so.
    const Platform::TSoundModule& module = Platform::SoundModule();
    return module.Loaded() && module.OutputAvailable();
}

void TLMDWaveComp::StopAll() {
    if (TWaveOutput* output = Output(false))
        output->Stop();
}

void TLMDWaveComp::SetOutput(TWaveOutput* output) {
    // The old output is stopped while it is still the current one; after the switch StopAll would
    // reach only the new one.
    if (output != replacementOutput)
        StopAll();
    replacementOutput = output;
}
