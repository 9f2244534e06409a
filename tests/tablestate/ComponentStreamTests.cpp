// The component stream on its own: the value forms it writes and reads back.

#include "platform/ComponentStream.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Signature, version, name length, "p", value count.
constexpr int HeaderBytes = 4 + 2;
// The head is this short only for a one-letter name such as "p". Together with the header it puts
// the first value's tag at offset 6 + 4 = 10.
constexpr int PropertyHead = 1 + 1 + 2;

// The callback runs inside DefineProperty, as it must: a write outside a property throws. The
// reading side is null because a writer never calls it, and the final true says there is data to
// store.
QByteArray OneProperty(const std::function<void(TWriter&)>& write) {
    TWriter writer;
    writer.DefineProperty("p", nullptr, write, true);
    return writer.Data();
}

// Each value is checked twice: once by its size and tag in the raw bytes, so a form that is too
// wide is caught, and once by reading it back.
TEST(ComponentStreamTest, IntegersTakeTheSmallestFormAndReadBack) {
    struct Case {
        std::int32_t value;
        std::uint8_t tag;
        int dataBytes;
    };
    using namespace ComponentStream;
    // The cases sit on both sides of each boundary: 127 and -128 are the last to fit one byte, 128
    // and -129 the first to need two. 32767 and -32768 are the last to fit two, and 32768 needs
    // four.
    const Case cases[] = {{0, TagInt8, 1},       {127, TagInt8, 1},    {-128, TagInt8, 1},
                          {128, TagInt16, 2},    {-129, TagInt16, 2},  {32767, TagInt16, 2},
                          {-32768, TagInt16, 2}, {32768, TagInt32, 4}, {INT_MIN, TagInt32, 4},
                          {INT_MAX, TagInt32, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray data = OneProperty([&](TWriter& w) { w.WriteInteger(c.value); });
        // After the heads come the tag byte, the data and one closing byte. For 128 that is 6 + 4
        // + 1 + 2 + 1 = 14.
        ASSERT_EQ(data.size(), HeaderBytes + PropertyHead + 1 + c.dataBytes + 1);
        EXPECT_EQ(static_cast<std::uint8_t>(data[HeaderBytes + PropertyHead]), c.tag);
        TReader reader(data);
        // Constructing the reader already parses the stream, so Properties() can be inspected
        // without ReadProperties().
        ASSERT_EQ(reader.Properties().size(), 1u);
        EXPECT_EQ(reader.Properties()[0].Values,
                  std::vector<TStreamValue>{TStreamValue::OfInteger(c.value)});
    }
}

TEST(ComponentStreamTest, BooleansStringsAndRunsReadBackInOrder) {
    // A byte above 127 and a control character must come back unchanged. The space after each
    // escape also ends it: a hex escape takes every hex digit that follows, so "\x01end" would
    // swallow the "e".
    const std::string eightBit = "Caf\xe9 \x01 end";
    TWriter writer;
    writer.DefineProperty(
        "first", nullptr,
        [&](TWriter& w) {
            w.WriteBoolean(true);
            w.WriteBoolean(false);
            w.WriteString("");
            w.WriteString(eightBit);
            w.WriteInteger(-7);
        },
        true);
    // With false as the last argument the property is left out entirely, though its callback could
    // write a value. "empty" below passes true and is kept, with no values.
    writer.DefineProperty(
        "skipped", nullptr, [](TWriter& w) { w.WriteInteger(1); }, false);
    writer.DefineProperty(
        "empty", nullptr, [](TWriter&) {}, true);

    TReader reader(writer.Data());
    ASSERT_EQ(reader.Properties().size(), 2u);
    EXPECT_EQ(reader.Properties()[0].Name, "first");
    EXPECT_EQ(
        reader.Properties()[0].Values,
        (std::vector<TStreamValue>{TStreamValue::OfBoolean(true), TStreamValue::OfBoolean(false),
                                   TStreamValue::OfString(""), TStreamValue::OfString(eightBit),
                                   TStreamValue::OfInteger(-7)}));
    EXPECT_EQ(reader.Properties()[1].Name, "empty");
    EXPECT_TRUE(reader.Properties()[1].Values.empty());

    // Readers are handed their own property; an undeclared one is passed over.
    std::vector<std::string> seen;
    // This only registers the callback; ReadProperties() calls it later. "empty" is in the stream
    // but deliberately gets no declaration here.
    reader.DefineProperty(
        "first",
        [&](TReader& r) {
            seen.push_back(r.PropertyName());
            EXPECT_EQ(r.ValueCount(), 5);
            EXPECT_TRUE(r.ReadBoolean());
            EXPECT_FALSE(r.ReadBoolean());
            EXPECT_EQ(r.ReadString(), "");
            EXPECT_EQ(r.ReadString(), eightBit);
            EXPECT_EQ(r.ReadInteger(), -7);
            // The five reads above must use up the list exactly, in the order written, since a
            // value left over is an error.
            EXPECT_TRUE(r.EndOfList());
        },
        nullptr, false);
    reader.ReadProperties();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

// Each block builds its own reader over the same two integers, so one failed read can't affect the
// next.
TEST(ComponentStreamTest, ReaderRefusesWrongTypesAndValuesLeftOver) {
    const QByteArray data = OneProperty([](TWriter& w) {
        w.WriteInteger(1);
        w.WriteInteger(2);
    });
    {
        TReader reader(data);
        // The stored value is tagged as an integer, and asking for a boolean must throw rather
        // than convert it.
        reader.DefineProperty(
            "p", [](TReader& r) { r.ReadBoolean(); }, nullptr, false);
        EXPECT_THROW(reader.ReadProperties(), EStreamError);
    }
    {
        TReader reader(data);
        reader.DefineProperty(
            "p", [](TReader& r) { r.ReadInteger(); }, nullptr, false);
        // A plain EXPECT_THROW could not look at the message, which has to name the offending
        // property in quotes. FAIL() returns from the test if nothing is thrown.
        try {
            reader.ReadProperties();
            FAIL() << "a value left unread went unnoticed";
        } catch (const EStreamError& e) {
            EXPECT_NE(std::string(e.what()).find("\"p\""), std::string::npos) << e.what();
        }
    }
    {
        TReader reader(data);
        reader.DefineProperty(
            "p",
            [](TReader& r) {
                // Two values are stored, so the third read runs past the end of the list.
                for (int i = 0; i < 3; ++i)
                    r.ReadInteger();
            },
            nullptr, false);
        EXPECT_THROW(reader.ReadProperties(), EStreamError);
    }
}

// One writer serves every attempt, so the last check can tell whether a refused property left
// bytes among the accepted ones.
TEST(ComponentStreamTest, WriterRefusesWhatItCouldNotReadBack) {
    TWriter writer;
    EXPECT_THROW(writer.DefineProperty(
                     "", nullptr, [](TWriter&) {}, true),
                 EStreamError);
    EXPECT_THROW(writer.DefineProperty(
                     "a b", nullptr, [](TWriter&) {}, true),
                 EStreamError);
    EXPECT_THROW(writer.DefineProperty(
                     std::string(64, 'n'), nullptr, [](TWriter&) {}, true),
                 EStreamError);
    EXPECT_THROW(writer.WriteInteger(1), EStreamError); // outside a property
    writer.DefineProperty(
        "twice", nullptr, [](TWriter&) {}, true);
    // A repeated name is refused even though both definitions are empty, and the first one stays
    // in the stream.
    EXPECT_THROW(writer.DefineProperty(
                     "twice", nullptr, [](TWriter&) {}, true),
                 EStreamError);
    EXPECT_THROW(writer.DefineProperty(
                     "long", nullptr,
                     [](TWriter& w) {
                         w.WriteString(std::string(ComponentStream::MaxStringLength + 1, 'x'));
                     },
                     true),
                 EStreamError);
    EXPECT_THROW(writer.DefineProperty(
                     "many", nullptr,
                     [](TWriter& w) {
                         // The <= makes this one value more than MaxValues. The error has to pass
                         // out of DefineProperty to the caller.
                         for (int i = 0; i <= ComponentStream::MaxValues; ++i)
                             w.WriteBoolean(true);
                     },
                     true),
                 EStreamError);
    // The failed properties left nothing behind.
    TReader reader(writer.Data());
    // Stray bytes from a refused property would either break the parsing or show up here as
    // another entry.
    ASSERT_EQ(reader.Properties().size(), 1u);
    EXPECT_EQ(reader.Properties()[0].Name, "twice");
}

} // namespace
