#pragma once
// The component stream: the extra properties a component stores beside its
// published ones. Each property is a name followed by its whole run of values,
// every value tagged with its type.
//
// Layout, little-endian:
//   "VQTS"            signature
//   u16               format version (FormatVersion)
//   property, repeated:
//     u8              name length, 1 .. MaxNameLength (letters, digits, '_')
//     name
//     u16             number of values, at most MaxValues
//     value, repeated: a tag byte and its data
//       TagFalse, TagTrue             no data
//       TagInt8, TagInt16, TagInt32   1, 2 or 4 bytes (the writer takes the smallest)
//       TagString                     u16 length (at most MaxStringLength), 8-bit characters
//   u8 0              end of the properties; nothing may follow
//
// A reader takes in the whole stream and checks every tag and length before any
// property is handed out, so a broken stream is refused before anything reads it.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QIODevice;
class TReader;
class TWriter;

namespace ComponentStream {

inline constexpr char Signature[4] = {'V', 'Q', 'T', 'S'};
constexpr int FormatVersion = 1;
constexpr int MaxStreamSize = 1 << 20;
constexpr int MaxNameLength = 63;
constexpr int MaxValues = 4096;
constexpr int MaxStringLength = 4096;

enum TValueTag : std::uint8_t {
    TagFalse = 0x01,
    TagTrue = 0x02,
    TagInt8 = 0x03,
    TagInt16 = 0x04,
    TagInt32 = 0x05,
    TagString = 0x06,
};

} // namespace ComponentStream

// One value of a property.
struct TStreamValue {
    enum class TKind { Integer, Boolean, String };
    TKind Kind = TKind::Integer;
    std::int32_t Integer = 0;
    bool Boolean = false;
    std::string String;

    static TStreamValue OfInteger(std::int32_t v) { return {TKind::Integer, v, false, {}}; }
    static TStreamValue OfBoolean(bool v) { return {TKind::Boolean, 0, v, {}}; }
    static TStreamValue OfString(std::string v) { return {TKind::String, 0, false, std::move(v)}; }
    bool operator==(const TStreamValue&) const = default;
};

struct TStreamProperty {
    std::string Name;
    std::vector<TStreamValue> Values;
};

// What a component declares its extra properties to; a writer and a reader are
// both filers, so one declaring function serves saving and loading.
class TFiler {
public:
    using TReaderProc = std::function<void(TReader&)>;
    using TWriterProc = std::function<void(TWriter&)>;
    virtual ~TFiler() = default;
    // hasData: the property has something to write (a writer skips it otherwise).
    virtual void DefineProperty(const std::string& name, TReaderProc read, TWriterProc write,
                                bool hasData) = 0;
};

class TWriter : public TFiler {
public:
    // Writes the name and then whatever write puts in, when hasData. A name
    // that is not a valid property name or comes twice raises EStreamError.
    void DefineProperty(const std::string& name, TReaderProc read, TWriterProc write,
                        bool hasData) override;
    // Values of the property being written; EStreamError outside a property or
    // past MaxValues (and MaxStringLength for a string).
    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value);
    void WriteString(const std::string& value);
    void WriteValue(const TStreamValue& value);

    // The whole stream: signature, version, the properties, the end mark.
    QByteArray Data() const;
    // Writes Data() to an open device; EStreamError when it does not take it all.
    void SaveTo(QIODevice& device) const;

private:
    void Put(std::uint8_t byte) { body_.append(static_cast<char>(byte)); }
    void PutU16(int value);
    void CountValue();

    QByteArray body_;
    std::vector<std::string> names_;
    bool inProperty_ = false;
    int countAt_ = 0;
    int count_ = 0;
};

class TReader : public TFiler {
public:
    // Reads the whole stream (at most MaxStreamSize bytes) from an open device,
    // or takes it from memory, and checks it all: EStreamError with a message
    // saying what is wrong when it is truncated, oversized or garbled.
    explicit TReader(QIODevice& device);
    explicit TReader(const QByteArray& data);

    // Remembers the reader of a property; write and hasData are not used.
    void DefineProperty(const std::string& name, TReaderProc read, TWriterProc write,
                        bool hasData) override;
    // Hands every property of the stream whose name was declared to its reader,
    // in stream order. Names nobody declared are passed over. A reader that
    // leaves values unread raises EStreamError.
    void ReadProperties();

    // Inside a reader: the property being read and its values in order. Reading
    // past the last value or a value of another type raises EStreamError.
    const std::string& PropertyName() const;
    int ValueCount() const;
    bool EndOfList() const;
    std::int32_t ReadInteger();
    bool ReadBoolean();
    std::string ReadString();

    // Every property of the stream, in stream order.
    const std::vector<TStreamProperty>& Properties() const { return properties_; }

private:
    void Parse(const QByteArray& data);
    const TStreamValue& Next(TStreamValue::TKind kind, const char* what);

    std::vector<TStreamProperty> properties_;
    std::map<std::string, TReaderProc> readers_;
    const TStreamProperty* current_ = nullptr;
    size_t position_ = 0;
};
