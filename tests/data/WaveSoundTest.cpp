// Playing sounds: one output for every component, so a new sound cuts off the
// one still playing; nothing plays while the sound is switched off; and on a
// machine without sound output, playing returns at once and says nothing.
// The system's output comes from the sound module, which the tests load from
// the build.

#include "platform/WaveSound.h"
#include "platform/SoundModule.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

QByteArray Sound(int rate, double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i % 40) * 1000 - 20000);
    return TWaveData::BuildMono16(rate, samples);
}

// An output that only remembers what it was asked to do.
class RecordingOutput : public TWaveOutput {
public:
    void Play(const TWaveData& wave, const void* owner) override {
        played.push_back(wave.SampleRate);
        owner_ = owner;
    }
    void Stop() override { owner_ = nullptr; }
    const void* PlayingOwner() const override { return owner_; }

    std::vector<int> played;

private:
    const void* owner_ = nullptr;
};

class WaveSoundTest : public ::testing::Test {
protected:
    void SetUp() override { TLMDWaveComp::SetOutput(&output); }
    void TearDown() override { TLMDWaveComp::SetOutput(nullptr); }

    RecordingOutput output;
};

TEST_F(WaveSoundTest, ANewSoundCutsOffTheOneStillPlaying) {
    TLMDWaveComp card, bet;
    card.SetWave(Sound(8000, 0.51), "card");
    bet.SetWave(Sound(44100, 0.35), "bet");
    card.Play();
    EXPECT_TRUE(card.Playing());
    bet.Play();
    EXPECT_FALSE(card.Playing());
    EXPECT_TRUE(bet.Playing());
    // Stopping a component that no longer plays leaves the other's sound.
    card.Stop();
    EXPECT_TRUE(bet.Playing());
    EXPECT_EQ(output.played, (std::vector<int>{8000, 44100}));
}

TEST_F(WaveSoundTest, NothingPlaysWhileTheSoundIsOff) {
    int soundMode = 1;
    TLMDWaveComp card, bet;
    card.SetWave(Sound(8000, 0.51), "card");
    bet.SetWave(Sound(44100, 0.35), "bet");
    card.SetPlayCondition([&soundMode] { return soundMode == 0; });
    bet.Play();
    card.Play();
    EXPECT_TRUE(bet.Playing()) << "a sound that is off must not cut off another";
    EXPECT_EQ(output.played, std::vector<int>{44100});
    soundMode = 0;
    card.Play();
    EXPECT_TRUE(card.Playing());
}

TEST_F(WaveSoundTest, AComponentWithoutASoundCutsNothingOff) {
    TLMDWaveComp card, empty;
    card.SetWave(Sound(8000, 0.51), "card");
    card.Play();
    empty.Play();
    EXPECT_TRUE(card.Playing());
    EXPECT_EQ(output.played.size(), 1u);
}

TEST_F(WaveSoundTest, ASoundEndsWithItsComponentAndWhenItsWaveIsReplaced) {
    auto card = std::make_unique<TLMDWaveComp>();
    card->SetWave(Sound(8000, 0.51), "card");
    card->Play();
    ASSERT_NE(output.PlayingOwner(), nullptr);
    card->SetWave(Sound(8000, 0.2), "other");
    EXPECT_EQ(output.PlayingOwner(), nullptr);
    card->Play();
    card.reset();
    EXPECT_EQ(output.PlayingOwner(), nullptr);
}

TEST_F(WaveSoundTest, AStoredSoundIsReadWhenFirstPlayedAndABrokenOneStaysSilent) {
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name).toStdString();
    };
    const std::string shuffle = dir.filePath("shuffle.wav").toStdString();
    const std::string broken = write("broken.wav", "RIFF\x10\x00\x00\x00WAVEfmt ");
    int soundMode = 1;
    TLMDWaveComp stored, bad;
    stored.SetPlayCondition([&soundMode] { return soundMode == 0; });
    // Nothing is read yet: the file may even come later.
    stored.SetStoredSound(shuffle);
    bad.SetStoredSound(broken);
    stored.Play();
    write("shuffle.wav", Sound(8000, 0.51));
    EXPECT_TRUE(output.played.empty());
    soundMode = 0;
    stored.Play();
    EXPECT_EQ(output.played, std::vector<int>{8000});
    EXPECT_EQ(stored.Wave().SampleRate, 8000);
    // Read once: the file is no longer needed.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(shuffle)));
    stored.Play();
    EXPECT_EQ(output.played, (std::vector<int>{8000, 8000}));

    EXPECT_NO_THROW(bad.Play());
    EXPECT_TRUE(bad.Empty());
    EXPECT_FALSE(bad.Playing());
    EXPECT_EQ(output.played.size(), 2u);
}

// Everything written to standard error while action runs.
std::string StandardErrorOf(const std::function<void()>& action) {
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("stderr").toLocal8Bit();
    std::fflush(stderr);
    const int saved = dup(2);
    const int capture = open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    dup2(capture, 2);
    close(capture);
    action();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QFile file(QString::fromLocal8Bit(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

TEST(WaveSoundNoOutputTest, PlayingWithoutSoundOutputReturnsAtOnceAndSaysNothing) {
    std::string printed;
    Platform::TSoundModule module;
    printed += StandardErrorOf([&] { module = Platform::LoadSoundModule(VQ_SOUND_MODULE_FILE); });
    ASSERT_TRUE(module.Loaded()) << printed;
    bool available = true;
    printed += StandardErrorOf([&] { available = module.OutputAvailable(); });
    if (available)
        GTEST_SKIP() << "this machine has a sound output";

    TWaveOutput* output = module.CreateOutput(QCoreApplication::instance());
    ASSERT_NE(output, nullptr);
    TLMDWaveComp::SetOutput(output);
    TLMDWaveComp wins, card;
    wins.SetWave(Sound(8000, 4.88), "playerwins");
    card.SetWave(Sound(8000, 0.51), "card");
    QElapsedTimer clock;
    printed += StandardErrorOf([&] {
        clock.start();
        wins.Play();
        card.Play();
        wins.Play();
    });
    // Waiting for the sound would take its whole length of almost five seconds.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(wins.Playing());
    EXPECT_FALSE(card.Playing());
    TLMDWaveComp::SetOutput(nullptr);
}

// A module that is not there leaves the game silent without a word (the tests
// themselves run so); one that is there but broken says why.
TEST(SoundModuleTest, MissingOrBrokenModulesAreNotLoaded) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("vqblackjack-sound.so");
    Platform::TSoundModule module;
    EXPECT_EQ(StandardErrorOf([&] { module = Platform::LoadSoundModule(missing); }), "");
    EXPECT_FALSE(module.Loaded());

    const QString broken = dir.filePath("broken.so");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object");
    file.close();
    const std::string said = StandardErrorOf([&] { module = Platform::LoadSoundModule(broken); });
    EXPECT_FALSE(module.Loaded());
    EXPECT_EQ(said.rfind("Sound is off: ", 0), 0u) << said;

    // Outside the program's folder nothing is found, so the tests' own sounds
    // are silent unless a test puts an output in place.
    EXPECT_FALSE(Platform::SoundModule().Loaded());
    EXPECT_FALSE(TLMDWaveComp::OutputAvailable());
}

// A sound server of the tests' own (PulseAudio with a null sink, where
// PipeWire would stand on a desktop): the module's sounds really reach a
// server, end there, and are cut off by the next one.
class SoundServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString server = QStandardPaths::findExecutable("pulseaudio");
        if (server.isEmpty())
            GTEST_SKIP() << "no pulseaudio to run a sound server with";
        ASSERT_TRUE(dir_.isValid());
        const QString socket = dir_.filePath("native");
        home_ = std::make_unique<TestSupport::ScopedEnv>("HOME", dir_.path().toStdString());
        runtime_ =
            std::make_unique<TestSupport::ScopedEnv>("XDG_RUNTIME_DIR", dir_.path().toStdString());
        address_ = std::make_unique<TestSupport::ScopedEnv>("PULSE_SERVER",
                                                            ("unix:" + socket).toStdString());
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start(server, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "--log-level=error", "-L", "module-null-sink sink_name=tests", "-L",
                               "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        ASSERT_TRUE(server_.waitForStarted());
        ASSERT_TRUE(TestSupport::WaitFor([&] { return QFile::exists(socket); }))
            << "the sound server did not start";
        module_ = Platform::LoadSoundModule(VQ_SOUND_MODULE_FILE);
        ASSERT_TRUE(module_.Loaded());
        output_ = module_.CreateOutput(&owner_);
        TLMDWaveComp::SetOutput(output_);
    }
    void TearDown() override {
        TLMDWaveComp::SetOutput(nullptr);
        for (QObject* output : owner_.children())
            delete output; // its thread ends before the server does
        server_.kill();
        server_.waitForFinished();
    }

    QTemporaryDir dir_;
    std::unique_ptr<TestSupport::ScopedEnv> home_, runtime_, address_;
    QProcess server_;
    Platform::TSoundModule module_;
    QObject owner_;
    TWaveOutput* output_ = nullptr;
};

TEST_F(SoundServerTest, SoundsPlayToTheEndOrUntilTheNextOneCutsThemOff) {
    EXPECT_TRUE(module_.OutputAvailable());

    TLMDWaveComp shortSound, longSound, next;
    shortSound.SetWave(Sound(8000, 0.3), "short");
    longSound.SetWave(Sound(22050, 30), "long");
    next.SetWave(Sound(8000, 0.3), "next");

    QElapsedTimer clock;
    clock.start();
    shortSound.Play();
    EXPECT_LT(clock.elapsed(), 2000) << "playing waited for the sound";
    EXPECT_TRUE(shortSound.Playing());
    EXPECT_TRUE(TestSupport::WaitFor([&] { return !shortSound.Playing(); }))
        << "a sound of 0.3 s never ended";
    // It played out rather than being dropped: the server took it in real time.
    EXPECT_GE(clock.elapsed(), 250);

    longSound.Play();
    EXPECT_TRUE(longSound.Playing());
    clock.restart();
    next.Play();
    EXPECT_FALSE(longSound.Playing());
    EXPECT_TRUE(next.Playing());
    // The half-minute sound was cut off: the next one ends in its own time.
    EXPECT_TRUE(TestSupport::WaitFor([&] { return !next.Playing(); }));
    EXPECT_LT(clock.elapsed(), 10000);
}

} // namespace
