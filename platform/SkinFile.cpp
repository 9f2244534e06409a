/*
 * Packs a list of named entries into the bytes of a skin file and unpacks them again. SaveToFile
 * goes through Encode and LoadFromFile through Decode, so the disk is touched only at the outer
 * ends. Both directions apply the same EntriesValid check, before packing and after unpacking.
 * Decode takes its sizes from the file itself, and Reader throws when one of them runs past the
 * bytes present. A refused skin leaves as an exception, never as a partly filled object.
 */
#include "platform/SkinFile.h"
#include "platform/LittleEndian.h"

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QFile>

#include <zlib.h>

#include <cstring>
#include <set>

namespace {

// A skin file is small; anything bigger than this on disk is not one.
constexpr qint64 MaxFileSize = TSkinFile::HeaderSize + TSkinFile::MaxBundleSize + 1024 * 1024;

[[noreturn]] void NotASkin(const std::string& fileName) {
    throw EInvalidGraphic("Not a valid skin file: " + fileName);
}

using Platform::PutU16;
using Platform::PutU32;

// Reads little-endian numbers and byte runs, refusing to step past the end.
class Reader {
public:
    // Keeps a pointer into the data and a reference to the name, so both must outlive the reader
    // and the array must not change meanwhile.
    Reader(const QByteArray& data, const std::string& fileName)
        : p_(reinterpret_cast<const unsigned char*>(data.constData())),
          size_(static_cast<std::size_t>(data.size())), fileName_(fileName) {}

    std::size_t Left() const { return size_ - pos_; }
    std::uint16_t U16() {
        Need(2);
        const std::uint16_t v = static_cast<std::uint16_t>(p_[pos_] | (p_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t U32() {
        Need(4);
        std::uint32_t v = 0;
        // Starts at the highest byte and shifts it up, so the bytes 10 01 00 00 (hex) give 0x0110,
        // which is 272.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | p_[pos_ + i];
        pos_ += 4;
        return v;
    }
    QByteArray Bytes(std::size_t n) {
        Need(n);
        QByteArray out(reinterpret_cast<const char*>(p_ + pos_), static_cast<qsizetype>(n));
        pos_ += n;
        return out;
    }

private:
    void Need(std::size_t n) const {
        // Compares with what is left instead of adding n to the position, so a huge n cannot
        // overflow the sum. The position never passes the size, so Left() does not wrap below
        // zero.
        if (n > Left())
            NotASkin(fileName_);
    }
    const unsigned char* p_;
    std::size_t size_;
    std::size_t pos_ = 0;
    const std::string& fileName_;
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether an entry of this name may hold this many bytes.
bool SizeAllowed(const std::string& name, std::uint64_t size) {
    // Only the style sheet has a limit of its own; a picture is bounded by the size of the whole
    // bundle.
    return name != TSkinFile::StyleSheetName || size <= TSkinFile::MaxStyleSheetSize;
}

// What makes a bundle usable, shared by writing and reading: valid unique
// names and a style sheet of a sensible size.
bool EntriesValid(const std::vector<TSkinEntry>& entries) {
    if (entries.size() > TSkinFile::MaxEntries)
        return false;
    std::set<std::string> names;
    for (const auto& entry : entries) {
        // The insert reports false for a name already in the set, which is how a duplicate is
        // refused.
        if (!TSkinFile::IsValidEntryName(entry.Name) || !names.insert(entry.Name).second ||
            !SizeAllowed(entry.Name, static_cast<std::uint64_t>(entry.Data.size())))
            return false;
    }
    // An empty list ends here as well, since the style sheet is the one entry that must be there.
    return names.count(TSkinFile::StyleSheetName) == 1;
}

} // namespace

bool TSkinFile::IsValidEntryName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength)
        return false;
    // A picture at twice the pixels: a plain name with "@2x" before ".png".
    static const std::string twice = "@2x.png";
    const bool doubled = EndsWith(name, twice);
    const std::size_t plainLength = doubled ? name.size() - twice.size() : name.size();
    if (plainLength == 0)
        return false;
    for (std::size_t i = 0; i < plainLength; ++i) {
        const char c = name[i];
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Punctuation is refused in first place, which rules out "..", ".png" and names that begin
        // like an option; slashes and spaces are refused everywhere.
        if (!alnum && (i == 0 || (c != '_' && c != '-' && c != '.')))
            return false;
    }
    return doubled || name == StyleSheetName || (EndsWith(name, ".png") && name.size() > 4);
}

// The pointer leads into Entries and becomes invalid when the vector grows or the skin is
// destroyed; null means that there is no such entry.
const TSkinEntry* TSkinFile::Find(const std::string& name) const {
    for (const auto& entry : Entries) {
        if (entry.Name == name)
            return &entry;
    }
    return nullptr;
}

// Nothing is checked here; a bad or repeated name shows up only when Encode runs.
void TSkinFile::Add(const std::string& name, const QByteArray& data) {
    Entries.push_back({name, data});
}

QByteArray TSkinFile::Encode() const {
    // Checked before anything is written, so that a name length is at most 64 and fits the 16-bit
    // field below.
    if (!EntriesValid(Entries))
        throw EInvalidGraphic("A skin needs a style sheet and pictures with plain file names");
    QByteArray bundle;
    PutU32(bundle, static_cast<std::uint32_t>(Entries.size()));
    for (const auto& entry : Entries) {
        // Tested before the append, so an oversized entry is never copied and its length fits 32
        // bits. The few bytes of lengths and name are not counted here; the test after the loop
        // catches them.
        if (static_cast<std::uint64_t>(bundle.size()) + entry.Data.size() > MaxBundleSize)
            throw EInvalidGraphic("The skin is too large");
        PutU16(bundle, static_cast<std::uint16_t>(entry.Name.size()));
        bundle.append(entry.Name.data(), static_cast<qsizetype>(entry.Name.size()));
        PutU32(bundle, static_cast<std::uint32_t>(entry.Data.size()));
        bundle.append(entry.Data);
    }
    if (static_cast<std::uint64_t>(bundle.size()) > MaxBundleSize)
        throw EInvalidGraphic("The skin is too large");

    // Room for the worst case, since data that does not compress grows a little. compress2 takes
    // this value as the capacity and replaces it with the real length, to which the array is then
    // cut.
    uLongf packedSize = compressBound(static_cast<uLong>(bundle.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(bundle.constData()),
                  static_cast<uLong>(bundle.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw EInvalidGraphic("The skin could not be compressed");
    packed.truncate(static_cast<qsizetype>(packedSize));

    // The length is given so that the terminating zero of the Magic array stays out of the file.
    QByteArray out(Magic, 6);
    PutU16(out, FormatVersion);
    PutU32(out, static_cast<std::uint32_t>(bundle.size()));
    PutU32(out, static_cast<std::uint32_t>(packed.size()));
    out.append(packed);
    return out;
}

TSkinFile TSkinFile::Decode(const QByteArray& bytes, const std::string& fileName) {
    // The length test must come first: it guarantees the bytes that memcmp and the header reads
    // use.
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Magic, 6) != 0)
        NotASkin(fileName);
    Reader header(bytes, fileName);
    header.Bytes(6);
    if (header.U16() != FormatVersion)
        NotASkin(fileName);
    const std::uint32_t bundleSize = header.U32();
    const std::uint32_t packedSize = header.U32();
    // A bundle holds at least its 4-byte entry count. The packed size must match the rest exactly,
    // so a 116-byte file has to state 100 after its 16-byte header; a cut-off file and one with
    // extra bytes both fail. The upper limit is tested before the memory is allocated.
    if (bundleSize < 4 || bundleSize > MaxBundleSize || packedSize != header.Left())
        NotASkin(fileName);

    QByteArray bundle(static_cast<qsizetype>(bundleSize), '\0');
    uLongf unpackedSize = bundleSize;
    const int rc = uncompress(reinterpret_cast<Bytef*>(bundle.data()), &unpackedSize,
                              reinterpret_cast<const Bytef*>(bytes.constData() + HeaderSize),
                              static_cast<uLong>(packedSize));
    // zlib reports an error when the data would overflow the buffer; data that ends early leaves a
    // smaller unpackedSize, which the second test catches.
    if (rc != Z_OK || unpackedSize != bundleSize)
        NotASkin(fileName);

    Reader reader(bundle, fileName);
    const std::uint32_t count = reader.U32();
    // Must precede reserve, or a false count could ask for a huge allocation.
    if (count > MaxEntries)
        NotASkin(fileName);
    TSkinFile skin;
    skin.Entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint16_t nameLength = reader.U16();
        const std::string name = reader.Bytes(nameLength).toStdString();
        const std::uint32_t dataLength = reader.U32();
        // Refused before the entry is copied out of the bundle.
        if (!SizeAllowed(name, dataLength))
            NotASkin(fileName);
        skin.Entries.push_back({name, reader.Bytes(dataLength)});
    }
    // Bytes after the last entry mean that the count and the contents disagree. Names are judged
    // only now, when all of them are known and repeats can be seen.
    if (reader.Left() != 0 || !EntriesValid(skin.Entries))
        NotASkin(fileName);
    return skin;
}

TSkinFile TSkinFile::LoadFromFile(const std::string& fileName) {
    QByteArray bytes;
    const auto read = Platform::ReadRegularFile(fileName, MaxFileSize, bytes);
    // Too big a file was found but cannot be a skin, so it gets the error of a bad skin and not
    // that of an unreadable file.
    if (read == Platform::TFileRead::frTooBig)
        NotASkin(fileName);
    if (read != Platform::TFileRead::frRead)
        throw EFOpenError(FormatMessage("Cannot open file %s", fileName));
    return Decode(bytes, fileName);
}

void TSkinFile::SaveToFile(const std::string& fileName) const {
    // Encoding comes first, so an invalid skin throws before the file at that name is touched.
    const QByteArray bytes = Encode();
    if (!Platform::WriteFileAtomically(fileName, bytes))
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName));
}
