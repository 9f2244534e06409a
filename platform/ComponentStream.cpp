/*
 * Packs named runs of typed values into a byte stream and unpacks them again, both sides driven by
 * callbacks given to DefineProperty. When writing, DefineProperty runs its callback at once; the
 * Write methods append to body_ and count the values, and Data later frames body_ with header and
 * end mark. When reading, the constructor parses the whole stream into properties_, DefineProperty
 * merely stores callbacks, and ReadProperties runs them, so declarations must come before that
 * call. The Read methods work through current_ and position_, which select a value only while such
 * a callback runs.
 */
#include "platform/ComponentStream.h"

#include "platform/Exceptions.h"

#include <QIODevice>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace ComponentStream;

namespace {

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Shared by writer and parser, so both accept the same names. A digit may come first.
bool IsValidName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<size_t>(MaxNameLength))
        return false;
    // Explicit ranges keep the test independent of the locale and well defined for negative chars,
    // which std::isalnum does not accept.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// The article is part of the text because Next builds messages such as "is a string, not an
// integer" from it.
const char* KindName(TStreamValue::TKind kind) {
    switch (kind) {
    case TStreamValue::TKind::Integer:
        return "an integer";
    case TStreamValue::TKind::Boolean:
        return "a Boolean";
    case TStreamValue::TKind::String:
        return "a string";
    }
    return "a value";
}

// Reads the bytes of a stream front to back; every read is checked against
// what is left.
class TCursor {
public:
    // Keeps a reference, not a copy, so the byte array must outlive the cursor.
    explicit TCursor(const QByteArray& data) : data_(data) {}

    // Cannot wrap below zero: at_ moves forward only after Need has confirmed that the bytes are
    // there.
    size_t Left() const { return static_cast<size_t>(data_.size()) - at_; }
    bool AtEnd() const { return Left() == 0; }

    // Compares n with what is left instead of adding it to at_, so a huge n cannot overflow the
    // sum. The where text finishes the error message, for example "the stream ends in its header".
    void Need(size_t n, const std::string& where) const {
        if (Left() < n)
            throw EStreamError("Stream read error: the stream ends " + where);
    }
    std::uint8_t U8(const std::string& where) {
        Need(1, where);
        return static_cast<std::uint8_t>(data_[static_cast<qsizetype>(at_++)]);
    }
    // Assembles up to four bytes, lowest first: 0x2C 0x01 gives 0x2C + 0x01 * 256 = 300. Each char
    // goes through uint8_t first, as a negative char would otherwise spread its sign bits over the
    // higher bytes.
    std::uint32_t Unsigned(int bytes, const std::string& where) {
        Need(static_cast<size_t>(bytes), where);
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<std::uint32_t>(
                     static_cast<std::uint8_t>(data_[static_cast<qsizetype>(at_++)]))
                 << (8 * i);
        return v;
    }
    // A length of zero is allowed and yields an empty string, which is how an empty string value
    // is read.
    std::string Bytes(size_t n, const std::string& where) {
        Need(n, where);
        std::string s(data_.constData() + at_, n);
        at_ += n;
        return s;
    }

private:
    const QByteArray& data_;
    size_t at_ = 0;
};

} // namespace

// --- Writer -------------------------------------------------------------------

void TWriter::DefineProperty(const std::string& name, TReaderProc, TWriterProc write,
                             bool hasData) {
    // A property without data leaves no trace in the stream, and its name is not checked or
    // remembered.
    if (!hasData || !write)
        return;
    // These three checks come before anything is changed, so a refused call needs no undoing. A
    // valid name has at most 63 characters, so its length fits the single byte written below.
    if (!IsValidName(name))
        throw EStreamError("Stream write error: " + Quoted(name) + " is not a property name");
    if (std::find(names_.begin(), names_.end(), name) != names_.end())
        throw EStreamError("Stream write error: property " + Quoted(name) + " written twice");
    if (inProperty_)
        throw EStreamError("Stream write error: property " + Quoted(name) +
                           " written inside another");
    // A property that fails half-way is taken out again, so the stream stays whole.
    const qsizetype start = body_.size();
    names_.push_back(name);
    Put(static_cast<std::uint8_t>(name.size()));
    body_.append(name.data(), static_cast<qsizetype>(name.size()));
    // The count is unknown until the callback has run, so two zero bytes hold its place. The
    // position is kept as an offset because body_ may reallocate while values are appended.
    countAt_ = static_cast<int>(body_.size());
    PutU16(0);
    count_ = 0;
    inProperty_ = true;
    try {
        // The callback calls the Write methods on this same writer; each passes through
        // CountValue, which keeps count_ in step with the tags appended.
        write(*this);
    } catch (...) {
        inProperty_ = false;
        body_.truncate(start);
        names_.pop_back();
        throw;
    }
    inProperty_ = false;
    // Fills in the reserved count, low byte first. CountValue stops at 4096, so two bytes are
    // enough.
    body_[countAt_] = static_cast<char>(count_ & 0xff);
    body_[countAt_ + 1] = static_cast<char>((count_ >> 8) & 0xff);
}

void TWriter::PutU16(int value) {
    Put(static_cast<std::uint8_t>(value & 0xff));
    Put(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

// Called once for each value, before its tag goes out, so a refused value adds no bytes.
void TWriter::CountValue() {
    if (!inProperty_)
        throw EStreamError("Stream write error: a value written outside a property");
    if (count_ >= MaxValues)
        throw EStreamError("Stream write error: more than " + std::to_string(MaxValues) +
                           " values in property " + Quoted(names_.back()));
    ++count_;
}

void TWriter::WriteInteger(std::int32_t value) {
    CountValue();
    // The unsigned form has the same two's complement bits and can be cut into bytes by shifting:
    // -1 becomes 0xFFFFFFFF and is stored as the single byte 0xFF.
    const auto v = static_cast<std::uint32_t>(value);
    // Picks the narrowest signed width that holds the value: 127 takes one byte, while 200 exceeds
    // the int8 range and is stored as TagInt16 with 0xC8 0x00.
    if (value >= std::numeric_limits<std::int8_t>::min() &&
        value <= std::numeric_limits<std::int8_t>::max()) {
        Put(TagInt8);
        Put(static_cast<std::uint8_t>(v));
    } else if (value >= std::numeric_limits<std::int16_t>::min() &&
               value <= std::numeric_limits<std::int16_t>::max()) {
        Put(TagInt16);
        PutU16(static_cast<int>(v & 0xffff));
    } else {
        Put(TagInt32);
        for (int i = 0; i < 4; ++i)
            Put(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void TWriter::WriteBoolean(bool value) {
    CountValue();
    Put(value ? TagTrue : TagFalse);
}

void TWriter::WriteString(const std::string& value) {
    // Tested before CountValue, so a callback that catches this error and goes on still has a
    // count matching the values written.
    if (value.size() > static_cast<size_t>(MaxStringLength))
        throw EStreamError("Stream write error: a string longer than " +
                           std::to_string(MaxStringLength) + " characters");
    CountValue();
    Put(TagString);
    PutU16(static_cast<int>(value.size()));
    body_.append(value.data(), static_cast<qsizetype>(value.size()));
}

// Kind alone decides which field is stored; the other fields of the value are ignored.
void TWriter::WriteValue(const TStreamValue& value) {
    switch (value.Kind) {
    case TStreamValue::TKind::Integer:
        WriteInteger(value.Integer);
        break;
    case TStreamValue::TKind::Boolean:
        WriteBoolean(value.Boolean);
        break;
    case TStreamValue::TKind::String:
        WriteString(value.String);
        break;
    }
}

// Builds a new array on each call and leaves the writer as it was. The closing zero cannot be
// mistaken for a property, since a name length is at least 1. With no properties the result is 4 +
// 2 + 1 = 7 bytes.
QByteArray TWriter::Data() const {
    QByteArray data(Signature, sizeof Signature);
    data.append(static_cast<char>(FormatVersion & 0xff));
    data.append(static_cast<char>((FormatVersion >> 8) & 0xff));
    data.append(body_);
    data.append('\0');
    return data;
}

void TWriter::SaveTo(QIODevice& device) const {
    const QByteArray data = Data();
    // A short write counts as a failure just like an error result, though bytes the device has
    // already accepted are not taken back.
    if (!device.isWritable() || device.write(data) != data.size())
        throw EStreamError("Stream write error: the stream could not be written");
}

// --- Reader -------------------------------------------------------------------

TReader::TReader(QIODevice& device) {
    if (!device.isReadable())
        throw EStreamError("Stream read error: the stream cannot be read");
    // One byte more than the limit tells an oversized stream from a full one.
    QByteArray data;
    // A device may deliver less than was asked for, so pieces are gathered until one comes back
    // empty or the array reaches MaxStreamSize + 1 bytes, which Parse then refuses.
    while (data.size() <= MaxStreamSize) {
        const QByteArray piece = device.read(MaxStreamSize + 1 - data.size());
        if (piece.isEmpty())
            break;
        data.append(piece);
    }
    Parse(data);
}

TReader::TReader(const QByteArray& data) {
    Parse(data);
}

void TReader::Parse(const QByteArray& data) {
    if (data.size() > MaxStreamSize)
        throw EStreamError("Stream read error: the stream is larger than " +
                           std::to_string(MaxStreamSize) + " bytes");
    TCursor in(data);
    if (in.Left() < sizeof Signature ||
        std::memcmp(data.constData(), Signature, sizeof Signature) != 0)
        throw EStreamError("Invalid stream format: the stream does not begin with \"VQTS\"");
    // Moves the cursor past the signature just compared; the returned string is not needed.
    in.Bytes(sizeof Signature, "");
    const std::uint32_t version = in.Unsigned(2, "in its header");
    if (version != static_cast<std::uint32_t>(FormatVersion))
        throw EStreamError("Invalid stream format: version " + std::to_string(version) +
                           " is not supported");

    std::vector<TStreamProperty> properties;
    for (;;) {
        // Describes the position by the last complete property, because the next one has no known
        // name until its bytes have been read and checked.
        const std::string before = properties.empty()
                                       ? std::string("before the first property")
                                       : "after property " + Quoted(properties.back().Name);
        // A zero length is the end mark. Running out of bytes here is an error, so a stream cut
        // off neatly between two properties is still noticed.
        const std::uint8_t nameLength = in.U8(before);
        if (nameLength == 0)
            break;
        if (nameLength > MaxNameLength)
            throw EStreamError("Invalid stream format: a property name of " +
                               std::to_string(nameLength) + " characters " + before);
        TStreamProperty property;
        property.Name = in.Bytes(nameLength, "inside a property name " + before);
        if (!IsValidName(property.Name))
            throw EStreamError("Invalid stream format: a garbled property name " + before);
        for (const TStreamProperty& seen : properties)
            if (seen.Name == property.Name)
                throw EStreamError("Invalid stream format: property " + Quoted(property.Name) +
                                   " appears twice");
        // From here on the name is known to be printable, so error messages can quote it.
        const std::string inside = "inside property " + Quoted(property.Name);
        const std::uint32_t count = in.Unsigned(2, inside);
        if (count > static_cast<std::uint32_t>(MaxValues))
            throw EStreamError("Invalid stream format: property " + Quoted(property.Name) +
                               " claims " + std::to_string(count) + " values");
        // Every value takes a byte at least: a count the stream cannot hold is
        // refused before anything is reserved for it.
        in.Need(count, inside);
        property.Values.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t tag = in.U8(inside);
            switch (tag) {
            case TagFalse:
            case TagTrue:
                property.Values.push_back(TStreamValue::OfBoolean(tag == TagTrue));
                break;
            case TagInt8:
                // Narrowing to the stored width before widening restores the sign: byte 0xFF is
                // read as 255, becomes -1 as int8_t and stays -1 as int32_t. The 16-bit case works
                // the same way.
                property.Values.push_back(TStreamValue::OfInteger(
                    static_cast<std::int8_t>(static_cast<std::uint8_t>(in.Unsigned(1, inside)))));
                break;
            case TagInt16:
                property.Values.push_back(TStreamValue::OfInteger(
                    static_cast<std::int16_t>(static_cast<std::uint16_t>(in.Unsigned(2, inside)))));
                break;
            case TagInt32:
                property.Values.push_back(
                    TStreamValue::OfInteger(static_cast<std::int32_t>(in.Unsigned(4, inside))));
                break;
            case TagString: {
                const std::uint32_t length = in.Unsigned(2, inside);
                if (length > static_cast<std::uint32_t>(MaxStringLength))
                    throw EStreamError("Invalid stream format: a string of " +
                                       std::to_string(length) + " characters " + inside);
                property.Values.push_back(TStreamValue::OfString(in.Bytes(length, inside)));
                break;
            }
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", tag);
                throw EStreamError(std::string("Invalid stream format: unknown value tag ") + hex +
                                   " " + inside);
            }
            }
        }
        properties.push_back(std::move(property));
    }
    if (!in.AtEnd())
        throw EStreamError("Invalid stream format: " + std::to_string(in.Left()) +
                           " bytes follow the end of the stream");
    // Reached only when every check has passed, so properties_ never holds part of a broken
    // stream.
    properties_ = std::move(properties);
}

// Nothing is read yet. Declaring a name again replaces its earlier callback, while an empty
// callback is ignored and leaves an earlier one in place.
void TReader::DefineProperty(const std::string& name, TReaderProc read, TWriterProc, bool) {
    if (read)
        readers_[name] = std::move(read);
}

void TReader::ReadProperties() {
    for (const TStreamProperty& property : properties_) {
        const auto reader = readers_.find(property.Name);
        if (reader == readers_.end())
            continue;
        // Opens the property for the Read methods, starting at its first value.
        current_ = &property;
        position_ = 0;
        try {
            reader->second(*this);
        } catch (...) {
            // Closes the property before the error travels on, so later Read calls are refused
            // instead of continuing in it.
            current_ = nullptr;
            throw;
        }
        // Cannot wrap, because Next advances position_ only after finding a value there.
        const size_t left = property.Values.size() - position_;
        current_ = nullptr;
        if (left != 0)
            throw EStreamError("Invalid property value: property " + Quoted(property.Name) +
                               " holds " + std::to_string(left) + " values too many");
    }
}

// Returns a reference, so outside a callback it needs a lasting empty string to refer to.
const std::string& TReader::PropertyName() const {
    static const std::string none;
    return current_ ? current_->Name : none;
}

// The total for the current property, not what remains; reading values does not lower it.
int TReader::ValueCount() const {
    return current_ ? static_cast<int>(current_->Values.size()) : 0;
}

// True outside a property as well, so a loop that reads until the end of the list stops at once
// there.
bool TReader::EndOfList() const {
    return !current_ || position_ >= current_->Values.size();
}

// The one path by which values are handed out. The returned reference points into properties_,
// which does not change after construction.
const TStreamValue& TReader::Next(TStreamValue::TKind kind, const char* what) {
    if (!current_)
        throw EStreamError(std::string("Stream read error: ") + what + " read outside a property");
    if (position_ >= current_->Values.size())
        throw EStreamError("Invalid property value: property " + Quoted(current_->Name) +
                           " holds too few values");
    const TStreamValue& value = current_->Values[position_];
    // The position has not moved yet, so after a type mismatch the same value is still the next
    // one. The message counts from 1, so position 0 is reported as value 1.
    if (value.Kind != kind)
        throw EStreamError("Invalid property value: value " + std::to_string(position_ + 1) +
                           " of property " + Quoted(current_->Name) + " is " +
                           KindName(value.Kind) + ", not " + what);
    ++position_;
    return value;
}

std::int32_t TReader::ReadInteger() {
    return Next(TStreamValue::TKind::Integer, "an integer").Integer;
}

bool TReader::ReadBoolean() {
    return Next(TStreamValue::TKind::Boolean, "a Boolean").Boolean;
}

std::string TReader::ReadString() {
    return Next(TStreamValue::TKind::String, "a string").String;
}
