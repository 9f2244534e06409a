// The game's sound module: the system's sound output, loaded by the program at
// its first sound (see platform/SoundModule.h). It plays through the desktop's
// sound server (PulseAudio, or PipeWire in its place) with the server's simple
// blocking interface, on a thread of its own so that playing returns at once.
// The server takes the samples as the file holds them and converts them to
// what the device needs.

#include "platform/SoundModule.h"

#include <QObject>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// How the server is told the samples' kind, rate and channels.
using TSampleFormat = pa_sample_spec;

// The length of the server's buffer and of each piece written to it.
constexpr pa_usec_t PieceMicroseconds = 50000;

// The wave's samples as the server is told about them.
TSampleFormat FormatOf(const TWaveData& wave) {
    TSampleFormat format{};
    format.format = wave.BitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    format.rate = static_cast<std::uint32_t>(wave.SampleRate);
    format.channels = static_cast<std::uint8_t>(wave.Channels);
    return format;
}

bool SameFormat(const TSampleFormat& a, const TSampleFormat& b) {
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

// A playback stream to the server, or nullptr when there is no server to be
// reached. The server starts playing as soon as a twentieth of a second is
// buffered, so a sound starts at once and a cut-off one stops at once.
pa_simple* OpenStream(const TSampleFormat& format) {
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(PieceMicroseconds, &format));
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    return pa_simple_new(nullptr, "VQBlackJack", PA_STREAM_PLAYBACK, nullptr, "game sound", &format,
                         nullptr, &attr, &error);
}

class SystemWaveOutput : public QObject, public TWaveOutput {
public:
    explicit SystemWaveOutput(QObject* parent) : QObject(parent) {}

    ~SystemWaveOutput() override {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
            next_.reset();
            ++generation_;
        }
        wake_.notify_all();
        if (worker_.joinable())
            worker_.join();
        if (stream_)
            pa_simple_free(stream_);
    }

    void Play(const TWaveData& wave, const void* owner) override {
        Stop();
        if (wave.Empty())
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // The first sound, or the first after the server was lost, finds
            // out here whether there is a server at all, so that without
            // one nothing ever counts as playing.
            if (!stream_ && !EnsureStream(FormatOf(wave)))
                return;
            next_ = TJob{wave, owner, ++generation_};
            playing_ = owner;
            if (!worker_.joinable())
                worker_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void Stop() override {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            next_.reset();
            ++generation_;
            playing_ = nullptr;
        }
        wake_.notify_all();
    }

    const void* PlayingOwner() const override { return playing_; }

private:
    struct TJob {
        TWaveData wave;
        const void* owner;
        unsigned generation;
    };

    // With the mutex held.
    bool EnsureStream(const TSampleFormat& format) {
        if (stream_ && SameFormat(format_, format))
            return true;
        if (stream_)
            pa_simple_free(stream_);
        stream_ = OpenStream(format);
        format_ = format;
        return stream_ != nullptr;
    }

    bool Current(unsigned generation) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return generation_ == generation && !quit_;
    }

    void Run() {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_; });
            if (quit_)
                return;
            TJob job = std::move(*next_);
            next_.reset();
            const TSampleFormat format = FormatOf(job.wave);
            const bool open = EnsureStream(format);
            pa_simple* stream = stream_;
            lock.unlock();

            bool lost = !open;
            if (open) {
                // In pieces of a twentieth of a second, so that a newer sound
                // or a stop cuts this one off at once.
                const std::size_t piece =
                    std::max<std::size_t>(pa_usec_to_bytes(PieceMicroseconds, &format),
                                          static_cast<std::size_t>(job.wave.BytesPerFrame()));
                const char* data = job.wave.Pcm.constData();
                const auto size = static_cast<std::size_t>(job.wave.Pcm.size());
                int error = 0;
                for (std::size_t at = 0; at < size && !lost && Current(job.generation); at += piece)
                    lost =
                        pa_simple_write(stream, data + at, std::min(piece, size - at), &error) < 0;
                if (!lost && Current(job.generation))
                    lost = pa_simple_drain(stream, &error) < 0;
                else if (!lost)
                    lost = pa_simple_flush(stream, &error) < 0;
            }

            lock.lock();
            if (lost && stream_ == stream) {
                // The server went away: the next sound looks for it again.
                if (stream_)
                    pa_simple_free(stream_);
                stream_ = nullptr;
            }
            if (generation_ == job.generation)
                playing_ = nullptr;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    pa_simple* stream_ = nullptr; // shared by the worker and the first Play, under the mutex
    TSampleFormat format_{};      // of stream_
    std::optional<TJob> next_;
    unsigned generation_ = 0;
    bool quit_ = false;
    std::atomic<const void*> playing_{nullptr};
};

} // namespace

extern "C" Q_DECL_EXPORT bool vq_sound_output_available() {
    // The game's own sounds: 8000 Hz, mono, 16 bits.
    TWaveData sound;
    sound.SampleRate = 8000;
    sound.Channels = 1;
    sound.BitsPerSample = 16;
    pa_simple* stream = OpenStream(FormatOf(sound));
    if (stream)
        pa_simple_free(stream);
    return stream != nullptr;
}

extern "C" Q_DECL_EXPORT TWaveOutput* vq_sound_output_create(QObject* parent) {
    return new SystemWaveOutput(parent);
}
