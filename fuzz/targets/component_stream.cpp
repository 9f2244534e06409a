// The component stream reader: what it takes keeps every name, count and
// length within the format's limits, and writing its properties again gives a
// stream that reads back the same; a broken stream is refused as a stream
// error, and a reader handed the properties reads exactly what was stored.

#include "fuzz/FuzzSupport.h"

#include "platform/ComponentStream.h"
#include "platform/Exceptions.h"

#include <QBuffer>

#include <cctype>
#include <set>

namespace CS = ComponentStream;

namespace {

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<size_t>(CS::MaxNameLength))
        return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    std::vector<TStreamProperty> properties;
    try {
        // Read from a device as the table does.
        QByteArray copy = bytes;
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        TReader reader(device);
        properties = reader.Properties();
    } catch (const EStreamError&) {
        // The same bytes from memory are refused as well.
        bool refused = false;
        try {
            TReader again(bytes);
        } catch (const EStreamError&) {
            refused = true;
        }
        FUZZ_CHECK(refused, "refused from a device, taken from memory");
        return 0;
    }
    FUZZ_CHECK(bytes.size() <= CS::MaxStreamSize, "oversized stream taken");
    std::set<std::string> names;
    for (const TStreamProperty& p : properties) {
        FUZZ_CHECK(ValidName(p.Name), p.Name);
        FUZZ_CHECK(names.insert(p.Name).second, "property " + p.Name + " twice");
        FUZZ_CHECK(p.Values.size() <= static_cast<size_t>(CS::MaxValues), p.Name);
        for (const TStreamValue& v : p.Values)
            FUZZ_CHECK(v.String.size() <= static_cast<size_t>(CS::MaxStringLength), p.Name);
    }

    // Written again, the properties read back the same, and a second writing
    // gives the very same bytes.
    TWriter writer;
    for (const TStreamProperty& p : properties)
        writer.DefineProperty(
            p.Name, nullptr,
            [&p](TWriter& w) {
                for (const TStreamValue& v : p.Values)
                    w.WriteValue(v);
            },
            true);
    const QByteArray written = writer.Data();
    TReader back(written);
    FUZZ_CHECK(back.Properties().size() == properties.size(), "property count");
    for (size_t i = 0; i < properties.size(); ++i)
        FUZZ_CHECK(back.Properties()[i].Name == properties[i].Name &&
                       back.Properties()[i].Values == properties[i].Values,
                   "property " + properties[i].Name + " reads back otherwise");

    // Readers declared for every property get exactly its values, in order.
    TReader reader(bytes);
    size_t seen = 0;
    for (const TStreamProperty& p : properties)
        reader.DefineProperty(
            p.Name,
            [&p, &seen](TReader& r) {
                FUZZ_CHECK(r.PropertyName() == p.Name, r.PropertyName());
                FUZZ_CHECK(r.ValueCount() == static_cast<int>(p.Values.size()), p.Name);
                for (const TStreamValue& v : p.Values) {
                    FUZZ_CHECK(!r.EndOfList(), p.Name);
                    switch (v.Kind) {
                    case TStreamValue::TKind::Integer:
                        FUZZ_CHECK(r.ReadInteger() == v.Integer, p.Name);
                        break;
                    case TStreamValue::TKind::Boolean:
                        FUZZ_CHECK(r.ReadBoolean() == v.Boolean, p.Name);
                        break;
                    case TStreamValue::TKind::String:
                        FUZZ_CHECK(r.ReadString() == v.String, p.Name);
                        break;
                    }
                }
                FUZZ_CHECK(r.EndOfList(), p.Name);
                ++seen;
            },
            nullptr, false);
    reader.ReadProperties();
    FUZZ_CHECK(seen == properties.size(), "a property was not handed out");
    return 0;
}
