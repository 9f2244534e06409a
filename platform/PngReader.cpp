// A static plugin: built into the program, registered by InstallPngReader.
#define QT_STATICPLUGIN

#include "platform/PngReader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QtPlugin>

#include <memory>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

bool StartsAsPng(QIODevice* device) {
    return device && device->isReadable() &&
           device->peek(8) == QByteArray::fromRawData(PngSignature, 8);
}

// Set while the carried decoder is being chosen: the toolkit then finds this
// plugin under "png" again and must be sent on to the carried one.
thread_local bool choosingDecoder = false;

// Hands every question to the toolkit's own PNG decoder, which it finds by
// the format's name alone (no looking at other readers).
class TPngHandler : public QImageIOHandler {
public:
    bool canRead() const override {
        if (!StartsAsPng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override { return Decoder().read(image); }

    bool supportsOption(ImageOption option) const override {
        return option == Size || option == ImageFormat;
    }

    QVariant option(ImageOption option) const override {
        if (option == Size)
            return Decoder().size();
        if (option == ImageFormat)
            return Decoder().imageFormat();
        return {};
    }

private:
    // One decoder for the handler's life: it reads the device from where the
    // handler found it, and answers the size from the header it has read.
    QImageReader& Decoder() const {
        if (!decoder_) {
            decoder_ = std::make_unique<QImageReader>(device(), "png");
            decoder_->setAutoDetectImageFormat(false);
            choosingDecoder = true;
            // Choosing happens on the first question; ask a harmless one now.
            decoder_->canRead();
            choosingDecoder = false;
        }
        return *decoder_;
    }

    mutable std::unique_ptr<QImageReader> decoder_;
};

} // namespace

class TPngReaderPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngReader.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override {
        if (choosingDecoder || (format != "png" && !format.isEmpty()))
            return {};
        if (!device)
            return format == "png" ? CanRead : Capabilities();
        return StartsAsPng(device) ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
        auto* handler = new TPngHandler;
        handler->setDevice(device);
        handler->setFormat(format.isEmpty() ? QByteArray("png") : format);
        return handler;
    }
};

#include "PngReader.moc"

namespace Platform {

void InstallPngReader() {
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_TPngReaderPlugin());
        return true;
    }();
    (void)installed;
}

} // namespace Platform
