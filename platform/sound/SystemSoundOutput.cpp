// The game's sound module: the system's sound output on Qt Multimedia, loaded
// by the program at its first sound (see platform/SoundModule.h).

#include "platform/SoundModule.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The audio back end complains on standard error when it finds no sound
// server; having no sound is normal for the game, so that stays quiet.
void QuietHandler(QtMsgType, const QMessageLogContext&, const QString&) {}

QAudioDevice DefaultOutput() {
    const QtMessageHandler previous = qInstallMessageHandler(QuietHandler);
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    QAudioDevice device = any ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    qInstallMessageHandler(previous);
    return device;
}

QAudioFormat FormatOf(const TWaveData& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.SampleRate);
    format.setChannelCount(wave.Channels);
    format.setSampleFormat(wave.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// The sound in a format the device takes: linear resampling, channels copied
// or mixed, samples converted.
QByteArray Convert(const TWaveData& wave, const QAudioFormat& to) {
    const int inChannels = wave.Channels;
    const std::int64_t inFrames = wave.FrameCount();
    const int outChannels = std::max(1, to.channelCount());
    const std::int64_t outFrames = inFrames * to.sampleRate() / wave.SampleRate;
    const auto* in = reinterpret_cast<const unsigned char*>(wave.Pcm.constData());
    auto sample = [&](std::int64_t frame, int channel) -> float {
        frame = std::clamp<std::int64_t>(frame, 0, inFrames - 1);
        channel = std::min(channel, inChannels - 1);
        if (wave.BitsPerSample == 8)
            return (in[frame * inChannels + channel] - 128) / 128.0f;
        const unsigned char* s = in + (frame * inChannels + channel) * 2;
        return static_cast<std::int16_t>(s[0] | (s[1] << 8)) / 32768.0f;
    };
    QByteArray out(static_cast<qsizetype>(outFrames * outChannels * to.bytesPerSample()), '\0');
    char* o = out.data();
    for (std::int64_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * wave.SampleRate / to.sampleRate();
        const auto i = static_cast<std::int64_t>(at);
        const float t = static_cast<float>(at - i);
        for (int c = 0; c < outChannels; ++c) {
            const float v = std::clamp(sample(i, c) * (1 - t) + sample(i + 1, c) * t, -1.0f, 1.0f);
            switch (to.sampleFormat()) {
            case QAudioFormat::UInt8:
                *reinterpret_cast<std::uint8_t*>(o) = static_cast<std::uint8_t>(128 + v * 127);
                break;
            case QAudioFormat::Int16: {
                const auto s = static_cast<std::int16_t>(v * 32767);
                std::memcpy(o, &s, 2);
                break;
            }
            case QAudioFormat::Int32: {
                const auto s = static_cast<std::int32_t>(v * 2147483647.0);
                std::memcpy(o, &s, 4);
                break;
            }
            case QAudioFormat::Float:
                std::memcpy(o, &v, 4);
                break;
            default:
                return QByteArray();
            }
            o += to.bytesPerSample();
        }
    }
    return out;
}

// The system's sound output.
class SystemWaveOutput : public QObject, public TWaveOutput {
public:
    using QObject::QObject;

    void Play(const TWaveData& wave, const void* owner) override {
        Stop();
        const QAudioDevice device = DefaultOutput();
        if (device.isNull() || wave.Empty())
            return;
        QAudioFormat format = FormatOf(wave);
        QByteArray pcm = wave.Pcm;
        if (!device.isFormatSupported(format)) {
            format = device.preferredFormat();
            pcm = format.isValid() ? Convert(wave, format) : QByteArray();
            if (pcm.isEmpty())
                return;
        }
        sink_ = new QAudioSink(device, format, this);
        owner_ = owner;
        auto* buffer = new QBuffer(sink_);
        buffer->setData(pcm);
        buffer->open(QIODevice::ReadOnly);
        QAudioSink* sink = sink_;
        connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
            if (sink == sink_ && (state == QAudio::IdleState || state == QAudio::StoppedState))
                Stop();
        });
        sink->start(buffer);
    }

    void Stop() override {
        if (!sink_)
            return;
        QAudioSink* sink = sink_;
        sink_ = nullptr;
        owner_ = nullptr;
        sink->stop();
        sink->deleteLater();
    }

    const void* PlayingOwner() const override { return sink_ ? owner_ : nullptr; }

private:
    QAudioSink* sink_ = nullptr;
    const void* owner_ = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT bool vq_sound_output_available() {
    return !DefaultOutput().isNull();
}

extern "C" Q_DECL_EXPORT TWaveOutput* vq_sound_output_create(QObject* parent) {
    return new SystemWaveOutput(parent);
}
